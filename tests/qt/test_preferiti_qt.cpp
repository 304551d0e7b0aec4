/*
 * Drives the favourites window with real clicks and keys and checks that the window and its
 * ListePreferiti model stay in step. The first fixture joins the two without a main window: input
 * on the window changes the model, the model redraws the window, and questions go to fake services
 * whose answers are queued before the input that raises them. Elabora lets pending events run
 * between an action and its checks. The last test opens the window inside the whole application,
 * to check its place relative to the main window.
 */
#include <QCloseEvent>
#include <QLabel>
#include <QListWidget>
#include <QMenuBar>
#include <QTest>
#include <QToolBar>
#include <QWindow>
#include <gtest/gtest.h>

#include <memory>

#include "AppTest.h"
#include "BancoApplicazione.h"
#include "data/Numeri.h"
#include "data/Preferiti.h"
#include "support/ServiziFinti.h"
#include "qt/ControlliQt.h"
#include "qt/FinestraPreferitiQt.h"
#include "support/ImageBuilder.h"

namespace quorvin {
namespace {

// Member order matters: the window refers to the model, and the model to the data, services and
// menu item, so each is declared after what it uses and destroyed before it.
struct PreferitiQt : ::testing::Test {
  std::unique_ptr<Dati> d = std::make_unique<Dati>();
  ServiziFinti s;
  MenuItem VisualizzaPreferiti{"Visualizza Preferiti"};
  std::unique_ptr<ListePreferiti> modello;
  std::unique_ptr<FinestraPreferitiQt> faccia;

  void SetUp() override {
    AppTest();
    // Channel slots are used from 1, as the numbers in the favourites lists are.
    for (int n = 1; n <= 5; ++n) d->Canali[static_cast<std::size_t>(n)] = prova::Canale("Canale " + std::to_string(n), 1, 1, 1, 1);
    d->Canali[2].SetNome("Caf\xE9 <b>TV</b>");
    d->NumCanali = 5;
    d->BloccoPreferiti = prova::BloccoPreferiti({{{1, 2, 3}, {}, {}, {}, {}, {}, {}, {4}}},
                                                {"Sport", "Film", "", "", "", "", "", "Vari"});
    CaricaFormPreferiti(*d);
    modello = std::make_unique<ListePreferiti>(*d, s, VisualizzaPreferiti);
    faccia = std::make_unique<FinestraPreferitiQt>(*modello);
    // Set by hand because no menu click opens the window here; the closing test watches the mark
    // go off.
    VisualizzaPreferiti.SetChecked(true);
    modello->Show();
    Elabora();
  }
  void TearDown() override {
    // The window goes first, so anything asked while it is destroyed still reaches the check on
    // the services.
    faccia.reset();
    EXPECT_EQ(s.Verifica(), "");
  }
  // i must be below the list's count: item() gives null past the end.
  QString Voce(int k, int i) { return faccia->Lista(k).item(i)->text(); }
};

TEST_F(PreferitiQt, MostraListeEtichetteEBarraNellaDisposizioneProgettata) {
  EXPECT_TRUE(faccia->isVisible());
  EXPECT_EQ(faccia->windowTitle(), QStringLiteral("Liste Preferiti"));
  EXPECT_EQ(faccia->size(), QSize(616, 490));
  EXPECT_EQ(faccia->Lista(5).geometry(), QRect(160, 288, 145, 186));
  // Label 5 ends at y 281 (264 + 17), above list 5, which runs from 288 to 474 in a window 490
  // high.
  EXPECT_EQ(faccia->Etichetta(5).geometry(), QRect(160, 264, 145, 17));
  EXPECT_EQ(faccia->Lista(0).font().family(), QStringLiteral("Arial"));
  // 8.25 pt in pixels, as the layout: the desktop's dots per inch leave it as designed.
  EXPECT_EQ(faccia->Lista(0).font().pixelSize(), 11);
  EXPECT_EQ(faccia->Lista(0).toolTip().left(3), QStringLiteral("DEL"));
  ASSERT_EQ(faccia->Lista(0).count(), 3);
  // Names are plain Windows-1252 text.
  EXPECT_EQ(Voce(0, 1), QString::fromUtf8("0002 Caf\u00e9 <b>TV</b>  "));
  EXPECT_EQ(faccia->Etichetta(7).text(), QStringLiteral("Vari"));
  // A QLabel left on its default format would take text with tags as rich text.
  EXPECT_EQ(faccia->Etichetta(7).textFormat(), Qt::PlainText);
  const auto azioni = faccia->Barra().actions();
  ASSERT_EQ(azioni.size(), 4);
  EXPECT_EQ(azioni[2]->toolTip(), QStringLiteral("Inserisci canale preferito"));
}

TEST_F(PreferitiQt, ClicSuListaEBarraAgisconoSulModello) {
  QListWidget& lista = faccia->Lista(0);
  const QRect r = lista.visualItemRect(lista.item(2));
  QTest::mouseClick(lista.viewport(), Qt::LeftButton, {}, r.center());
  Elabora();
  EXPECT_EQ(modello->ListaCorrente, 0);
  EXPECT_EQ(modello->List1[0].ListIndex(), 2);
  // Channel 3 moves from index 2 to 1, giving 1, 3, 2, and the selection moves with it.
  faccia->Barra().actions()[0]->trigger();  // "In Alto"
  Elabora();
  EXPECT_EQ(Voce(0, 1).left(4), QStringLiteral("0003"));
  EXPECT_EQ(lista.currentRow(), 1);

  // The prompt carries the label's old text, "Film", and the label changes only through the
  // answer.
  s.AttendiInputBox("Notizie", "Nuova descrizione per Film");
  QTest::mouseClick(&faccia->Etichetta(1), Qt::LeftButton);
  Elabora();
  EXPECT_EQ(faccia->Etichetta(1).text(), QStringLiteral("Notizie"));
}

TEST_F(PreferitiQt, LaSelezioneDaTastieraArrivaAlModelloEIlPulsanteAgisceSuQuellaVoce) {
  QListWidget& lista = faccia->Lista(0);
  // The click makes list 0 the current one and selects index 0; two Down keys then reach index 2,
  // channel 3.
  QTest::mouseClick(lista.viewport(), Qt::LeftButton, {}, lista.visualItemRect(lista.item(0)).center());
  Elabora();
  ASSERT_EQ(modello->List1[0].ListIndex(), 0);
  QTest::keyClick(&lista, Qt::Key_Down);
  QTest::keyClick(&lista, Qt::Key_Down);
  Elabora();
  EXPECT_EQ(lista.currentRow(), 2);
  EXPECT_EQ(modello->List1[0].ListIndex(), 2);
  EXPECT_EQ(d->Preferiti.ListIndex[0], 2);
  // The keys never change the list the buttons act on: only a mouse press does.
  QListWidget& altra = faccia->Lista(7);
  // List 7 holds a single entry and nothing is selected yet, so Down lands on index 0.
  altra.setFocus();
  QTest::keyClick(&altra, Qt::Key_Down);
  Elabora();
  EXPECT_EQ(modello->List1[7].ListIndex(), 0);
  EXPECT_EQ(modello->ListaCorrente, 0);
  // "Delete" asks about the entry the keys reached.
  s.AttendiMsgBox(Risposta::Si, "Sei sicuro di voler eliminare Canale 3        \rdalla lista Sport");
  faccia->Barra().actions()[3]->trigger();
  Elabora();
  // Channel 3 was the last entry, so channels 1 and 2 remain.
  ASSERT_EQ(lista.count(), 2);
  EXPECT_EQ(Voce(0, 1).left(4), QStringLiteral("0002"));
}

TEST_F(PreferitiQt, ChiusuraODoppioClicSulloSfondoScaricanoLaFinestra) {
  QTest::mouseDClick(&faccia->Etichetta(0), Qt::LeftButton);
  EXPECT_TRUE(VisualizzaPreferiti.Checked());
  // The lists end at y 474, so y 480 hits the bare background; the double click on a label just
  // before leaves the window open.
  QTest::mouseDClick(faccia.get(), Qt::LeftButton, {}, QPoint(5, 480));
  Elabora();
  EXPECT_FALSE(VisualizzaPreferiti.Checked());
  EXPECT_FALSE(faccia->isVisible());

  VisualizzaPreferiti.SetChecked(true);
  modello->Show();
  // Closing empties the lists, as the last check shows, so they are filled again after Show.
  modello->MostraListe();
  Elabora();
  EXPECT_TRUE(faccia->isVisible());
  EXPECT_EQ(faccia->Lista(0).count(), 3);
  faccia->close();
  Elabora();
  EXPECT_FALSE(VisualizzaPreferiti.Checked());
  EXPECT_FALSE(faccia->isVisible());
  EXPECT_EQ(faccia->Lista(0).count(), 0);
}

// In the program: a window of the main window, kept above it whatever is clicked or asked, and
// first shown clear of the main window's menu bar and toolbar.
class PreferitiNelProgramma : public BancoApplicazione {};

TEST_F(PreferitiNelProgramma, TheFavouritesWindowStaysAboveTheMainWindowClearOfItsBars) {
  Apri(Demo());
  app->form().VisualizzaPreferiti.Scegli();
  Elabora();
  FinestraPreferitiQt& preferiti = app->finestraPreferiti();
  QMainWindow& principale = app->finestra();
  ASSERT_TRUE(preferiti.isVisible());
  // The window system keeps a dialog-type window above the window it is transient for.
  EXPECT_EQ(preferiti.windowType(), Qt::Dialog);
  ASSERT_NE(preferiti.windowHandle(), nullptr);
  EXPECT_EQ(preferiti.windowHandle()->transientParent(), principale.windowHandle());
  EXPECT_EQ(preferiti.windowModality(), Qt::NonModal);
  // Converts to screen coordinates, which frameGeometry already uses for a top-level window.
  auto globale = [](QWidget& w) { return QRect(w.mapToGlobal(QPoint(0, 0)), w.size()); };
  QToolBar* barra = nullptr;
  // findChildren also descends into windows owned by the main one, so window() rules out a toolbar
  // that belongs to one of them.
  for (QToolBar* b : principale.findChildren<QToolBar*>())
    if (b->isVisible() && b->window() == &principale) barra = b;
  ASSERT_NE(barra, nullptr);
  const QRect posto = preferiti.frameGeometry();
  EXPECT_FALSE(posto.intersects(globale(*principale.menuBar()))) << posto.y();
  EXPECT_FALSE(posto.intersects(globale(*barra))) << posto.y();
  // Without this, a window placed wholly outside the main one would pass the two checks above.
  EXPECT_TRUE(posto.intersects(principale.frameGeometry()));
}

}  // namespace
}  // namespace quorvin
