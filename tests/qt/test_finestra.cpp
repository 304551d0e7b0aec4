// The whole program under the offscreen platform: the window builds, opens an image, shows its
// colours and writes it back.
#include <gtest/gtest.h>

#include <QDialogButtonBox>
#include <QImage>
#include <QListWidget>
#include <QPushButton>
#include <QTimer>
#include <QMenuBar>
#include <deque>
#include <filesystem>
#include <memory>

#include "AppTest.h"
#include "BancoApplicazione.h"
#include "data/Flash.h"
#include "qt/Applicazione.h"
#include "qt/ModelloGriglia.h"
#include "qt/ControlliQt.h"
#include "qt/VistaAlbero.h"
#include "qt/VistaGriglia.h"
#include "support/CartellaProva.h"
#include "support/ImageBuilder.h"

namespace quorvin {
namespace {

// Fixture tests act on the application's form or window, call Elabora so that pending work reaches
// the widgets, then compare what Qt shows with the form and the loaded tables. ColoreCella does
// this for colours, taking grid numbers in which row 0 and column 0 are the fixed ones. The last
// two tests stand apart from the fixture: one checks translated buttons, the other starts its own
// Applicazione on a folder with a bad Bouquets.txt.
class Finestra : public BancoApplicazione {
 protected:
  // Colour painted in the middle of a data cell, with the row scrolled to the top.
  QColor ColoreCella(int riga, int col) {
    VistaGriglia& v = app->finestra().Griglia();
    // Brings the row into the viewport first; a row scrolled out of sight has no pixels in the
    // grab.
    app->form().Griglia.SetTopRow(riga);
    Elabora();
    // Grid cell (5, 3) is model index (4, 2), because the model leaves out the fixed row and
    // column.
    const QModelIndex i = v.Modello().index(riga - 1, col - 1);
    const QRect r = v.visualRect(i);
    const QImage img = v.viewport()->grab().toImage();
    // Half way down the cell but 3 pixels in from its left edge. The rectangle is in viewport
    // coordinates, so it fits the grab as long as one image pixel is one logical pixel.
    return img.pixelColor(r.left() + 3, r.center().y());
  }
};

TEST_F(Finestra, StartsOnTheOptionScreen) {
  FinestraPrincipale& f = app->finestra();
  EXPECT_TRUE(f.isVisible());
  EXPECT_EQ(f.windowTitle(), QString::fromUtf8("Quorvin  - Versione 1.0ß"));
  EXPECT_FALSE(f.Griglia().isVisible());
  const QStringList menu = [&] {
    QStringList m;
    for (QAction* a : f.menuBar()->actions()) m << a->text();
    return m;
  }();
  EXPECT_EQ(menu, (QStringList{"&File", "&Utilities", "&SDX", "&Importa-Esporta", "&About"}));
}

TEST_F(Finestra, OpeningTheDemoShowsEveryChannelSlotInItsColour) {
  const std::string demo = std::string(QUORVIN_DEMO) + "/demo-layout2.dat";
  ASSERT_TRUE(std::filesystem::exists(demo));
  Apri(demo);
  VistaGriglia& v = app->finestra().Griglia();
  ASSERT_TRUE(v.isVisible());
  EXPECT_EQ(app->form().Griglia.Rows(), 3997);
  EXPECT_EQ(v.Modello().rowCount(), 3996);  // the fixed row is the header

  // One row of each kind, found in the loaded tables.
  const Dati& d = app->dati();
  // Returns the first slot, counted from 1, that meets the condition, or 0 if none does. The slot
  // number then serves as the grid row in ColoreCella.
  auto primo = [&](auto cond) {
    for (int k = 1; k <= SlotCanali; ++k)
      if (cond(d.Canali[static_cast<std::size_t>(k)])) return k;
    return 0;
  };
  // The kind is asked of active channels alone, since an inactive one has a grey of its own
  // whatever its kind.
  const int tv = primo([](const RecordCanale& c) { return !c.Vuoto() && c.Attivo() && TipoDi(c) == TipoCanale::TV; });
  const int radio =
      primo([](const RecordCanale& c) { return !c.Vuoto() && c.Attivo() && TipoDi(c) == TipoCanale::Radio; });
  const int servizio =
      primo([](const RecordCanale& c) { return !c.Vuoto() && c.Attivo() && TipoDi(c) == TipoCanale::Servizio; });
  const int inattivo = primo([](const RecordCanale& c) { return !c.Vuoto() && !c.Attivo(); });
  const int vuoto = primo([](const RecordCanale& c) { return c.Vuoto(); });
  ASSERT_GT(tv * radio * servizio * inattivo * vuoto, 0);

  EXPECT_EQ(ColoreCella(tv, 3).name(), QColor(255, 255, 0).name());
  EXPECT_EQ(ColoreCella(radio, 3).name(), QColor(128, 255, 255).name());
  EXPECT_EQ(ColoreCella(servizio, 3).name(), QColor(255, 128, 255).name());
  EXPECT_EQ(ColoreCella(inattivo, 3).name(), QColor(192, 192, 192).name());
  EXPECT_EQ(ColoreCella(vuoto, 3).name(), QColor(224, 224, 224).name());
}

TEST_F(Finestra, SavingIntoASecondImageWritesWhatTheWriterMakes) {
  cartella.Scrivi("ingresso.dat", prova::ImmagineRealistica(2, 500, 40));
  const std::string uscita = prova::ImmagineRealistica(2, 10, 3);
  cartella.Scrivi("uscita.dat", uscita);
  Apri(cartella.File("ingresso.dat"));
  ASSERT_TRUE(app->form().ApriFlashInput.Checked());

  // What the writer must produce from the same tables, computed before the save.
  std::string atteso = uscita;
  // ScriviFlash changes the string it is given, so the expected image starts as a copy of the
  // destination, not of the input.
  ScriviFlash(app->dati(), atteso);

  // The path is queued before the click, which needs it to choose the output file.
  servizi->File.push_back(cartella.File("uscita.dat"));
  app->form().ApriFlashOutput.Click();
  Elabora();
  // The streamed text is evaluated on failure alone, so front() is not called on an empty list.
  EXPECT_TRUE(servizi->Messaggi.empty()) << servizi->Messaggi.front();
  const std::string scritto = cartella.Leggi("uscita.dat");
  ASSERT_EQ(scritto.size(), DimensioneImmagine);
  // Compared inside EXPECT_TRUE so that a failure does not print two whole images.
  EXPECT_TRUE(scritto == atteso);
  // Without this, a writer that changed nothing would pass: the expected image would still equal
  // the old one.
  EXPECT_NE(scritto, uscita);
  // Back on the start screen, with the summary shown.
  EXPECT_FALSE(app->finestra().Griglia().isVisible());
  EXPECT_TRUE(app->form().Frame2.Visible());
}

TEST_F(Finestra, FavouritesWindowOpensFromTheMenuAndClosesWithTheMainWindow) {
  Apri(std::string(QUORVIN_DEMO) + "/demo-layout2.dat");
  ASSERT_TRUE(app->form().VisualizzaPreferiti.Enabled());
  app->form().VisualizzaPreferiti.Scegli();
  Elabora();
  // Shown by the menu alone, before anything asks for its face.
  bool mostrata = false;
  // Looks the window up by title among the top-level widgets, because calling finestraPreferiti()
  // here could hide that the menu had not shown it.
  for (QWidget* w : QApplication::topLevelWidgets())
    mostrata = mostrata || (w->isVisible() && w->windowTitle() == QStringLiteral("Liste Preferiti"));
  EXPECT_TRUE(mostrata);
  FinestraPreferitiQt& p = app->finestraPreferiti();
  EXPECT_TRUE(p.isVisible());
  EXPECT_TRUE(app->form().VisualizzaPreferiti.Checked());
  // Two empty lists would satisfy the next comparison, so the list must hold something.
  EXPECT_GT(p.Lista(0).count(), 0);
  EXPECT_EQ(p.Lista(0).count(), static_cast<int>(app->dati().Preferiti.List1[0].size()));
  // The trees of the channel view are filled too.
  EXPECT_GT(app->form().TreeView2.Count(), 0);

  // Closing goes through the Qt window, not the form, to prove that the form hears of it and the
  // favourites window follows.
  app->finestra().close();
  Elabora();
  EXPECT_TRUE(app->form().Chiuso());
  EXPECT_FALSE(p.isVisible());
  EXPECT_FALSE(app->finestra().isVisible());
}

TEST_F(Finestra, TheChannelTreeAppearsWithTheTransponderView) {
  Apri(std::string(QUORVIN_DEMO) + "/demo-layout2.dat");
  EXPECT_EQ(app->finestra().Albero1(), nullptr);  // hidden so far: not built
  app->form().VisualizzaTransponder.Click();
  Elabora();
  // Asked for again after the click, as the earlier pointer was null.
  VistaAlbero* albero = app->finestra().Albero1();
  ASSERT_NE(albero, nullptr);
  EXPECT_TRUE(albero->isVisible());
  EXPECT_FALSE(app->finestra().Albero2().isVisible());
  EXPECT_EQ(albero->model()->rowCount(), app->dati().NumSatelliti);
  // The form's measures go through Pixel before they can be compared with a widget's geometry.
  EXPECT_EQ(albero->geometry(), QRect(Pixel(app->form().TreeView1.Left()), Pixel(app->form().TreeView1.Top()),
                                      Pixel(app->form().TreeView1.Width()), Pixel(app->form().TreeView1.Height())));
}

TEST(Traduzioni, StandardDialogsSpeakItalian) {
  AppTest();
  // Loaded before the button box exists, because the standard buttons get their texts when they
  // are created.
  CaricaTraduzioni();
  QDialogButtonBox b(QDialogButtonBox::Yes | QDialogButtonBox::Cancel);
  EXPECT_EQ(b.button(QDialogButtonBox::Yes)->text(), QString::fromUtf8("&Sì"));
  EXPECT_EQ(b.button(QDialogButtonBox::Cancel)->text(), QStringLiteral("Annulla"));
}

TEST(FinestraErrori, AFaultyBouquetsFileShowsItsErrorsAndTheOkEndsTheProgram) {
  AppTest();
  CartellaProva cartella;
  std::filesystem::copy_file(std::string(QUORVIN_IMPOSTAZIONI) + "/SR.INI", cartella.File("SR.INI"));
  // Both lines are faulty: the first gives 1 where a satellite letter is wanted, the second has
  // too few fields. Each must come back in its own message, in file order.
  cartella.Scrivi("Bouquets.txt", "Sat Uno,13.0E,SAT=1\r\nPacchetto,11766\r\n");
  Applicazione app(cartella.Percorso(), std::make_unique<ServiziScritti>());
  QStringList errori;
  // The start-up waits in the error frame: read it and press its OK from the event loop. Should
  // the frame never show, closing the window ends the wait, so the test cannot hang.
  QTimer prova;
  int giri = 0;
  QObject::connect(&prova, &QTimer::timeout, [&] {
    for (QPushButton* b : app.finestra().findChildren<QPushButton*>()) {
      if (!b->isVisible() || b->text() != QStringLiteral("OK")) continue;
      // The messages are collected before the click, since OK ends the wait and the frame with it.
      for (QListWidget* l : app.finestra().findChildren<QListWidget*>())
        if (l->isVisible())
          for (int i = 0; i < l->count(); ++i) errori << l->item(i)->text();
      // Stopped first, so that no further tick can press the button again.
      prova.stop();
      b->click();
      return;
    }
    // At 20 ms a tick, the 251st comes after about 5 seconds.
    if (++giri > 250) {
      prova.stop();
      app.finestra().close();
    }
  });
  // Started before Avvia, which does not return until the wait is over; the ticks arrive from the
  // event loop running inside it.
  prova.start(20);
  EXPECT_FALSE(app.Avvia());
  EXPECT_EQ(errori, (QStringList{"Codice satellite non compreso tra A e Z Sat Uno,13.0E,SAT=1",
                                 "Record Bouquet errato: Pacchetto,11766"}));
  EXPECT_TRUE(app.servizi().TerminazioneRichiesta());
}

}  // namespace
}  // namespace quorvin
