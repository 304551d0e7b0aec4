/*
 * Checks that a Qt menu bar and toolbar, once built from the program's own MenuItem and Toolbar
 * objects, keep following those objects. Each test fills a model, hands it to a Costruisci
 * function, then works in both directions: it changes the model and reads the QAction, or triggers
 * the QAction and reads what the model's handler recorded. The models are locals declared before
 * the Qt bars, so each bar is destroyed first.
 */
#include <QAction>
#include <QMenu>
#include <QMenuBar>
#include <QToolBar>
#include <gtest/gtest.h>

#include "AppTest.h"
#include "qt/MenuQt.h"

namespace quorvin {
namespace {

// Compares the whole text of the menu's direct entries only: an entry inside a submenu is not
// found, and a renamed one answers to its new caption. Null when nothing matches.
QAction* Azione(QMenu* menu, const QString& testo) {
  for (QAction* a : menu->actions())
    if (a->text() == testo) return a;
  return nullptr;
}

TEST(MenuQt, TheBarMirrorsTheItemsLiveAndTheCheckMarkStaysTheModels) {
  AppTest();
  MenuItem file("&File"), apri("Apri Flash Input"), salva("Salva", false), fine("Fine");
  MenuItem utilita("&Utilities"), canali("Visualizza Canali", false);
  MenuItem importa("Importa"), testo("Da formato TESTO");
  MenuItem about("&About");
  file.Aggiungi(apri);
  file.AggiungiSeparatore();
  file.Aggiungi(salva);
  file.Aggiungi(fine);
  utilita.Aggiungi(canali);
  utilita.Aggiungi(importa);
  importa.Aggiungi(testo);
  int aperture = 0, circa = 0;
  apri.Click = [&] { ++aperture; };
  about.Click = [&] { ++circa; };
  // Unlike the other handlers, this one changes its own item's check mark.
  canali.Click = [&] { canali.SetChecked(!canali.Checked()); };

  QMenuBar barra;
  CostruisciBarraMenu(barra, {&file, &utilita, &about});
  ASSERT_EQ(barra.actions().size(), 3);
  QMenu* menuFile = barra.actions()[0]->menu();
  ASSERT_NE(menuFile, nullptr);
  EXPECT_EQ(barra.actions()[0]->text(), QStringLiteral("&File"));
  ASSERT_EQ(menuFile->actions().size(), 4);
  EXPECT_TRUE(menuFile->actions()[1]->isSeparator());
  QAction* aSalva = Azione(menuFile, QStringLiteral("Salva"));
  ASSERT_NE(aSalva, nullptr);
  EXPECT_FALSE(aSalva->isEnabled());
  // aSalva was fetched before these changes, so the same QAction has to be updated in place;
  // rebuilding the menu would leave the pointer dangling.
  salva.SetEnabled(true);
  salva.SetCaption("Salva ora");
  EXPECT_TRUE(aSalva->isEnabled());
  EXPECT_EQ(aSalva->text(), QStringLiteral("Salva ora"));
  Azione(menuFile, QStringLiteral("Apri Flash Input"))->trigger();
  EXPECT_EQ(aperture, 1);
  // An item the handler does not check stays unchecked even if Qt toggled it.
  apri.SetChecked(true);
  QAction* aApri = Azione(menuFile, QStringLiteral("Apri Flash Input"));
  EXPECT_TRUE(aApri->isChecked());
  // Qt flips a checkable action before it signals the trigger, and this handler only counts, so
  // the mark must be put back from the model.
  aApri->trigger();
  EXPECT_TRUE(aApri->isChecked());
  EXPECT_TRUE(apri.Checked());

  QMenu* menuUt = barra.actions()[1]->menu();
  QAction* aCanali = Azione(menuUt, QStringLiteral("Visualizza Canali"));
  canali.SetEnabled(true);
  // Qt's flip and the handler's flip must end as one change, from unchecked to checked, and not
  // cancel out.
  aCanali->trigger();
  EXPECT_TRUE(canali.Checked());
  EXPECT_TRUE(aCanali->isChecked());
  QAction* sotto = Azione(menuUt, QStringLiteral("Importa"));
  ASSERT_NE(sotto, nullptr);
  ASSERT_NE(sotto->menu(), nullptr);
  EXPECT_EQ(sotto->menu()->actions()[0]->text(), QStringLiteral("Da formato TESTO"));
  importa.SetVisible(false);
  EXPECT_FALSE(sotto->isVisible());

  barra.actions()[2]->trigger();  // a top item without items is an action
  EXPECT_EQ(circa, 1);
}

TEST(MenuQt, TheToolbarFollowsItsModel) {
  AppTest();
  Toolbar modello;
  modello.Aggiungi("Open", "Apri Flash", "Open");
  modello.Aggiungi("Fine Programma", "Fine Programma", "MSGBOX01");
  std::vector<std::string> premuti;
  modello.ButtonClick = [&](const std::string& k) { premuti.push_back(k); };
  QToolBar barra;
  std::vector<std::string> immagini;
  CostruisciToolbar(barra, modello, [&](const std::string& i) {
    immagini.push_back(i);
    return QIcon();
  });
  ASSERT_EQ(barra.actions().size(), 2);
  EXPECT_EQ(immagini, (std::vector<std::string>{"Open", "MSGBOX01"}));
  EXPECT_EQ(barra.actions()[0]->toolTip(), QStringLiteral("Apri Flash"));
  barra.actions()[1]->trigger();
  // A button added after the bar was built must appear and report its own key.
  modello.Aggiungi("Save", "Salva Flash", "Save");
  ASSERT_EQ(barra.actions().size(), 3);
  barra.actions()[2]->trigger();
  EXPECT_EQ(premuti, (std::vector<std::string>{"Fine Programma", "Save"}));
  // The bar's own state reaches the bar and leaves its buttons as they were.
  const QList<QAction*> prima = barra.actions();
  // The list of QAction pointers is compared below, so buttons that were recreated would fail even
  // if they looked the same.
  modello.SetEnabled(false);
  EXPECT_FALSE(barra.isEnabled());
  EXPECT_EQ(barra.actions(), prima);
  EXPECT_EQ(barra.actions()[2]->toolTip(), QStringLiteral("Salva Flash"));
}

}  // namespace
}  // namespace quorvin
