// The toolbars' pictures: each key of a toolbar shows its own picture from the icon theme.
#include <gtest/gtest.h>

#include <QImage>
#include <QToolBar>
#include <QToolButton>
#include <map>
#include <string>

#include "AppTest.h"
#include "qt/Applicazione.h"
#include "qt/Icone.h"
#include "support/CartellaProva.h"

namespace quorvin {
namespace {

// Every key of the bar: a theme picture at the bar's size, and a button that looks like no
// other button of the bar.
void ControllaBarra(QToolBar& barra, const Toolbar& modello, int pulsanti) {
  ASSERT_EQ(modello.Count(), pulsanti);
  ASSERT_EQ(barra.actions().size(), pulsanti);
  std::map<std::string, QImage> viste;
  for (QAction* a : barra.actions()) {
    const std::string key = a->data().toString().toStdString();
    SCOPED_TRACE(key);
    const char* nome = NomeIconaTema(modello.Button(key).Image);
    ASSERT_NE(*nome, '\0');
    EXPECT_TRUE(QIcon::hasThemeIcon(QString::fromLatin1(nome)));
    const QImage immagine = a->icon().pixmap(barra.iconSize()).toImage();
    ASSERT_FALSE(immagine.isNull());
    // Not a blank square either.
    bool disegnata = false;
    for (int y = 0; y < immagine.height() && !disegnata; ++y)
      for (int x = 0; x < immagine.width() && !disegnata; ++x) disegnata = qAlpha(immagine.pixel(x, y)) > 128;
    EXPECT_TRUE(disegnata);
    QWidget* pulsante = barra.widgetForAction(a);
    ASSERT_NE(pulsante, nullptr);
    const QImage vista = pulsante->grab().toImage();
    for (const auto& [altra, v] : viste) EXPECT_NE(vista, v) << "same picture as " << altra;
    viste[key] = vista;
  }
}

TEST(Icone, EveryToolbarKeyShowsItsOwnThemePicture) {
  AppTest();
  CartellaProva cartella;
  Applicazione app(cartella.Percorso());
  QToolBar* barra = app.finestra().findChild<QToolBar*>();
  ASSERT_NE(barra, nullptr);
  app.finestra().show();
  Elabora();
  ControllaBarra(*barra, app.form().Toolbar1, 17);

  FinestraPreferitiQt& preferiti = app.finestraPreferiti();
  QToolBar* barraPreferiti = preferiti.findChild<QToolBar*>();
  ASSERT_NE(barraPreferiti, nullptr);
  preferiti.show();
  Elabora();
  ControllaBarra(*barraPreferiti, app.preferiti().Toolbar1, 4);
}

}  // namespace
}  // namespace quorvin
