// What the user sees in the favourites window after a command of the main window replaced the
// favourites: the window on screen shows the new lists and names, not the old ones.
#include <QLabel>
#include <QListWidget>
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "AppTest.h"
#include "mainwindow/Collegamenti.h"
#include "support/ServiziFinti.h"
#include "qt/FinestraPreferitiQt.h"
#include "qt/Testo1252.h"
#include "support/CartellaProva.h"
#include "support/ImageBuilder.h"

namespace quorvin {
namespace {

// The favourites window stays open while a second image replaces the first, so its lists and
// labels must change without being reopened.
TEST(PreferitiInPassoQt, DopoUnaNuovaImmagineLaFinestraMostraLeSueListe) {
  AppTest();
  CartellaProva cartella;
  cartella.Scrivi("SR.INI", "[INPUT]\r\n00=27500\r\n01=30000\r\n02=22000\r\n[OUTPUT]\r\n00=22000\r\n");
  cartella.Scrivi("Bouquets.txt", "Sat Uno,13.0E,SAT=A\r\nPacchetto Base,11766,01\r\n");
  cartella.Scrivi("a.dat", prova::ImmagineRealistica(2, prova::ContenutoRealistico(300, 36)));
  prova::ContenutoImmagine b = prova::ContenutoRealistico(120, 10);
  b.Liste = {{{9, 17}, {}, {}, {}, {}, {}, {}, {}}};
  b.Nomi = {"NUOVA", "", "", "", "", "", "", ""};
  // The block is encoded from Liste and Nomi, so it is set after both have their final values.
  b.Preferiti = prova::BloccoPreferiti(b.Liste, b.Nomi);
  cartella.Scrivi("b.dat", prova::ImmagineRealistica(2, b));

  auto dati = std::make_unique<Dati>();
  dati->CartellaProgramma = cartella.Percorso();
  ServiziFinti servizi;
  {
    CopiaTCSTPT form(*dati, servizi);
    Collegamenti collegamenti(form);
    FinestraPreferitiQt faccia(collegamenti.Preferiti);
    form.Form_Load();
    servizi.AttendiFile(cartella.File("a.dat"));
    form.ApriFlashInput.Scegli();
    form.VisualizzaPreferiti.Scegli();
    Elabora();
    ASSERT_TRUE(faccia.isVisible());
    EXPECT_EQ(faccia.Etichetta(0).text(), QStringLiteral("TV"));
    // List 1 has entries in the first image, which gives meaning to the count of 0 expected after
    // the second.
    EXPECT_GT(faccia.Lista(1).count(), 2);

    // The answers are queued before Scegli because the command asks for them while it runs.
    servizi.AttendiMsgBox(Risposta::No).AttendiFile(cartella.File("b.dat"));
    form.ApriFlashInput.Scegli();
    Elabora();
    EXPECT_EQ(faccia.Etichetta(0).text(), QStringLiteral("NUOVA"));
    EXPECT_EQ(faccia.Etichetta(1).text(), QString());
    ASSERT_EQ(faccia.Lista(0).count(), 2);
    const std::string nome = dati->Canali[9].Nome();
    // The name is cut at its first NUL; without one, find gives npos and substr keeps it whole.
    // Channel 9 heads the list because Liste starts with 9, 17.
    EXPECT_EQ(faccia.Lista(0).item(0)->text(), DaWindows1252("0009 " + nome.substr(0, nome.find('\0'))));
    EXPECT_EQ(faccia.Lista(1).count(), 0);
  }
  // Checked after the block, so the teardown of the window and form is covered too.
  EXPECT_EQ(servizi.Verifica(), "");
}

}  // namespace
}  // namespace quorvin
