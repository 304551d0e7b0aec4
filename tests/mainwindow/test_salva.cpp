// "Salva Flash come", "Salva" and "Azzera Canali e Transponder".
#include "BancoFinestra.h"
#include <filesystem>

#include "data/Codec.h"
#include "data/File.h"
#include "data/Flash.h"
#include "data/Posizione.h"
#include "support/Limiti.h"

namespace quorvin::prova {
namespace {

class Salvataggio : public FinestraAvviata {
 protected:
  // What ScriviFlash makes of `immagine` with the tables as they are now.
  std::string Atteso(std::string immagine) {
    // Works on a copy, so the tables of the running window stay as they are. Call it before the
    // save: afterwards the output file has been overwritten, and a save under another name sets
    // NumCanali to 0.
    auto copia = std::make_unique<Dati>(*dati);
    EXPECT_TRUE(ScriviFlash(*copia, immagine).Scritta);
    return immagine;
  }
  void SalvaCome(const std::string& percorso) {
    // The answer for the file box has to be queued before the menu item is chosen. A message box
    // expected on the way must be queued by the caller.
    servizi.AttendiFile(percorso, TitoloOutput);
    form.ApriFlashOutput.Scegli();
  }
};

TEST_F(Salvataggio, SaveAsWritesTheImageShowsTheSummaryAndReturnsToTheStart) {
  Apri(Immagine("ingresso.dat", 300, 36));
  const RecordCanale primo = dati->Canali[1];
  // The output begins with other content, built from 10 and 2, so the 300 and 36 in the summary
  // can only come from the opened list.
  const std::string uscita = File("uscita.dat", ImmagineRealistica(2, ContenutoRealistico(10, 2)));
  const std::string atteso = Atteso(cartella.Leggi("uscita.dat"));
  SalvaCome(uscita);

  EXPECT_EQ(cartella.Leggi("uscita.dat"), atteso);
  EXPECT_EQ(servizi.Mostrati().back().File.Filtro, FiltroFlash);
  EXPECT_EQ(dati->NomeFlashOutput, uscita);
  EXPECT_EQ(LeggiPosizione(*dati, 2), cartella.Percorso());

  EXPECT_TRUE(form.Frame2.Visible());
  EXPECT_EQ(form.Label2.Caption(), "Sono sate caricate");
  EXPECT_EQ(form.Label3.Caption(), "Sezioni TCS per 300 Canali effettivi");
  EXPECT_EQ(form.Text2[0].Text(), "2");
  EXPECT_EQ(form.Label5.Caption(), "Sezioni Preferiti");
  EXPECT_EQ(form.Text2[1].Text(), "1");
  EXPECT_EQ(form.Label12.Caption(), "Transponders");
  EXPECT_EQ(form.Text2[2].Text(), "36");
  EXPECT_EQ(form.NomeOutput.Caption(), "Flash di output : uscita.dat");

  // Start screen, no list loaded as far as the menus know; the tables keep it.
  EXPECT_EQ(dati->NumCanali, 0);
  EXPECT_EQ(dati->Canali[1], primo);
  for (const Controllo* c : {static_cast<const Controllo*>(&form.Frame1), static_cast<const Controllo*>(&form.Frame3),
                             static_cast<const Controllo*>(&form.DefinisciSRDef)})
    EXPECT_TRUE(c->Visible());
  for (const Controllo* c : {static_cast<const Controllo*>(&form.Griglia), static_cast<const Controllo*>(&form.Frame7),
                             static_cast<const Controllo*>(&form.GrigliaSDX), static_cast<const Controllo*>(&form.Text1),
                             static_cast<const Controllo*>(&form.TreeView1),
                             static_cast<const Controllo*>(&form.TreeView2)})
    EXPECT_FALSE(c->Visible());
  for (const MenuItem* m : {&form.VisualizzaCanali, &form.VisualizzaTransponder, &form.VediSDX, &form.SDX,
                            &form.ApriFlashInput})
    EXPECT_FALSE(m->Checked()) << m->Caption();
  for (const MenuItem* m : {&form.VisualizzaCanali, &form.VisualizzaTransponder, &form.VisualizzaPreferiti,
                            &form.RicercaSDX, &form.StampaSDX, &form.ImportaTuttoSDX, &form.VediSDX, &form.Azzera,
                            &form.OrdinaPerBouquet, &form.SpostaRadio, &form.CanaliDoppi})
    EXPECT_FALSE(m->Enabled()) << m->Caption();
  EXPECT_TRUE(form.ApriFlashOutput.Checked());

  // Both saves now ask for an image first.
  servizi.AttendiMsgBox(Risposta::OK, MessaggioCaricarePrima).AttendiMsgBox(Risposta::OK, MessaggioCaricarePrima);
  // The menu item and the toolbar key both refuse now, although the records are still in the
  // tables.
  form.Salva.Scegli();
  form.Toolbar1.Premi("Save");
  form.NomeOutput.Clic();
  EXPECT_FALSE(form.Frame2.Visible());
}

// Back at the start NumCanali is 0: a text export would write an empty channel section while
// the tables still hold the list, so it waits for a list as at start.
TEST_F(Salvataggio, AfterSaveAsTheTextExportWaitsForAListAgain) {
  const std::string ingresso = Immagine("ingresso.dat", 300, 36);
  Apri(ingresso);
  EXPECT_TRUE(form.FormatoTesto.Enabled());
  SalvaCome(File("uscita.dat", ImmagineRealistica(2, ContenutoRealistico(10, 2))));
  EXPECT_FALSE(form.FormatoTesto.Enabled());
  form.FormatoTesto.Scegli();  // no dialog
  EXPECT_FALSE(cartella.Esiste("lista.txt"));

  Apri(ingresso);
  EXPECT_TRUE(form.FormatoTesto.Enabled());
  servizi.AttendiFile(cartella.File("lista.txt"), "Selezionare il file di output");
  form.FormatoTesto.Scegli();
  EXPECT_NE(cartella.Leggi("lista.txt").find("\r\n0300 "), std::string::npos);
}

TEST_F(Salvataggio, TheSummaryCountsTheLastUsedTransponderSlot) {
  Apri(Immagine("ingresso.dat", 10, 0));
  SalvaCome(Immagine("uscita.dat", 5, 5));
  // With no transponder in the list the count is 0; the 5 and 5 of the output image play no part
  // in the summary.
  EXPECT_EQ(form.Text2[2].Text(), "0");
  EXPECT_EQ(form.Label3.Caption(), "Sezioni TCS per 10 Canali effettivi");
}

TEST_F(Salvataggio, SaveAsBeforeAnyImageOnlyAsks) {
  servizi.AttendiMsgBox(Risposta::OK, MessaggioCaricarePrima);
  form.ApriFlashOutput.Click();
  EXPECT_EQ(servizi.Mostrati().size(), 1u);
  EXPECT_EQ(servizi.Mostrati()[0].Titolo, "");
}

TEST_F(Salvataggio, ARefusedOutputLeavesTheListAndTheView) {
  Apri(Immagine("ingresso.dat", 30, 4));
  struct Caso {
    std::string Percorso;
    std::string Messaggio;
    std::string Titolo;
  };
  const Caso casi[] = {
      {"", "ApriFashOutput - Nessun file selezionato", ""},
      {File("corta.dat", std::string(1000, 'x')), "Dimensione FLASH selezionata errata 1000", "Errore FLASH di Output"},
      {cartella.File("manca.dat"), "ApriFashOutput - Impossibile trovare il file " + cartella.File("manca.dat"), ""},
      // The name as the desktop writes it (UTF-8), shown in the program's own text.
      {cartella.File("citt\xC3\xA0.dat"), "ApriFashOutput - Impossibile trovare il file " + cartella.File("citt\xE0.dat"), ""},
  };
  for (const Caso& c : casi) {
    SCOPED_TRACE(c.Messaggio);
    servizi.AttendiFile(c.Percorso, TitoloOutput).AttendiMsgBox(Risposta::OK, c.Messaggio);
    form.ApriFlashOutput.Scegli();
    EXPECT_EQ(servizi.Mostrati().back().Titolo, c.Titolo);
    EXPECT_TRUE(form.ApriFlashInput.Checked());
    EXPECT_TRUE(form.VisualizzaCanali.Checked());
    EXPECT_TRUE(form.Griglia.Visible());
    EXPECT_FALSE(form.Frame2.Visible());
    EXPECT_EQ(dati->NumCanali, 3996);
  }
  EXPECT_EQ(cartella.Leggi("corta.dat"), std::string(1000, 'x'));
  EXPECT_FALSE(cartella.Esiste("manca.dat"));
}

TEST_F(Salvataggio, AnImageWithoutChannelSectionsIsReportedAndTheListStaysLoaded) {
  Apri(Immagine("ingresso.dat", 30, 4));
  ImageBuilder senzaTCS;
  // An image with a TPT section but no TCS one. The save then shows the panel with the reason and
  // a count of 0, but does not go back to the start, so the list can still be saved elsewhere.
  senzaTCS.TPT(1, 256, {}, 254);
  const std::string uscita = File("senza.dat", senzaTCS.Immagine());
  SalvaCome(uscita);
  EXPECT_TRUE(form.Frame2.Visible());
  EXPECT_EQ(form.Label3.Caption(), MessaggioNessunaTCS);
  EXPECT_EQ(form.Text2[0].Text(), "0");
  EXPECT_TRUE(form.ApriFlashInput.Checked());
  EXPECT_TRUE(form.VisualizzaCanali.Checked());
  EXPECT_EQ(dati->NumCanali, 3996);

  // A proper image afterwards gets the list and the usual summary.
  SalvaCome(Immagine("uscita.dat", 5, 5));
  EXPECT_EQ(form.Label3.Caption(), "Sezioni TCS per 30 Canali effettivi");
  EXPECT_FALSE(form.ApriFlashInput.Checked());
}

TEST_F(Salvataggio, SaveWritesIntoTheLoadedImageEvenAfterARefusedChoice) {
  const std::string ingresso = Immagine("ingresso.dat", 30, 4);
  Apri(ingresso);
  const std::string originale = cartella.Leggi("ingresso.dat");
  // A refused and a cancelled choice do not rename the loaded image.
  servizi.AttendiMsgBox(Risposta::No).AttendiFile(File("corta.dat", "xyz")).AttendiMsgBox(Risposta::OK);
  form.ApriFlashInput.Scegli();
  servizi.AttendiMsgBox(Risposta::No).AttendiFile("");
  form.ApriFlashInput.Scegli();

  dati->Canali[1].SetNome("Modificato");
  // Taken after the rename, so it includes the change, and from the bytes read before the save.
  const std::string atteso = Atteso(originale);
  // If the change did not reach the image, the comparison after the save would pass even when
  // nothing was written.
  ASSERT_NE(atteso, originale);
  form.Salva.Scegli();
  EXPECT_EQ(cartella.Leggi("ingresso.dat"), atteso);
  EXPECT_EQ(cartella.Leggi("corta.dat"), "xyz");
  EXPECT_TRUE(form.Salva.Checked());
  // Salva takes the input path as its output path: the image that was opened, not corta.dat.
  EXPECT_EQ(dati->NomeFlashOutput, ingresso);
  // No summary, no change of view.
  EXPECT_FALSE(form.Frame2.Visible());
  EXPECT_TRUE(form.ApriFlashInput.Checked());
  EXPECT_TRUE(form.VisualizzaCanali.Checked());
}

TEST_F(Salvataggio, SaveReportsAFailureNamingTheFileAndLeavesItWhole) {
  const std::string ingresso = Immagine("ingresso.dat", 30, 4);
  Apri(ingresso);
  const std::string originale = cartella.Leggi("ingresso.dat");
  {
    LimiteDimensioneFile limite(1000);
    servizi.AttendiMsgBox(Risposta::OK);
    form.Salva.Click();
  }
  const std::string messaggio = servizi.Messaggi().back();
  EXPECT_EQ(messaggio.rfind("Salva - Impossibile scrivere il file " + ingresso, 0), 0u) << messaggio;
  EXPECT_EQ(cartella.Leggi("ingresso.dat"), originale);

  cartella.Scrivi("ingresso.dat", "abc");  // no longer an image
  servizi.AttendiMsgBox(Risposta::OK, "Salva - Il file " + ingresso + " ha 3 byte invece di 524288");
  form.Salva.Click();
  EXPECT_EQ(cartella.Leggi("ingresso.dat"), "abc");

  ImageBuilder senzaTCS;
  senzaTCS.TPT(1, 256, {}, 254);
  cartella.Scrivi("ingresso.dat", senzaTCS.Immagine());
  servizi.AttendiMsgBox(Risposta::OK, "Salva - " + std::string(MessaggioNessunaTCS) + " (" + ingresso + ")");
  form.Salva.Click();

  // "Salva Flash come" reports the same failure after its own name, and the list stays.
  const std::string uscita = Immagine("uscita.dat", 5, 5);
  const std::string primaUscita = cartella.Leggi("uscita.dat");
  {
    LimiteDimensioneFile limite(1000);
    servizi.AttendiFile(uscita, TitoloOutput).AttendiMsgBox(Risposta::OK);
    form.ApriFlashOutput.Click();
  }
  EXPECT_EQ(servizi.Messaggi().back().rfind("ApriFashOutput - Impossibile scrivere il file " + uscita, 0), 0u);
  EXPECT_EQ(cartella.Leggi("uscita.dat"), primaUscita);
  EXPECT_FALSE(form.Frame2.Visible());
  EXPECT_TRUE(form.ApriFlashInput.Checked());
}

// The copy an interrupted in-place save left beside the image: the open and both saves refuse,
// naming the copy and what to do with it, and the list stays; once the copy is gone the image
// saves again.
TEST_F(Salvataggio, TheCopyOfAnInterruptedSaveStopsOpenAndSavesUntilItIsRemoved) {
  const std::string ingresso = Immagine("ingresso.dat", 30, 4);
  Apri(ingresso);
  const auto canali = dati->Canali;
  const std::string blocco = dati->BloccoPreferiti;
  const std::string copia = CopiaDiSicurezza(ingresso);
  cartella.Scrivi(".ingresso.dat.copia", cartella.Leggi("ingresso.dat"));
  const std::string originale = cartella.Leggi("ingresso.dat");
  const std::string causa = "Un salvataggio precedente del file \xE8 stato interrotto: il contenuto di prima \xE8 in " +
                            copia + ". Se il file \xE8 integro eliminare la copia, altrimenti ricopiarla sul file e poi eliminarla";
  servizi.AttendiMsgBox(Risposta::OK, "Salva - Impossibile leggere il file " + ingresso + ": " + causa);
  form.Salva.Click();
  servizi.AttendiFile(ingresso, TitoloOutput)
      .AttendiMsgBox(Risposta::OK, "ApriFashOutput - Impossibile leggere il file " + ingresso + ": " + causa);
  form.ApriFlashOutput.Click();
  servizi.AttendiMsgBox(Risposta::No)
      .AttendiFile(ingresso, TitoloInput)
      .AttendiMsgBox(Risposta::OK, "Impossibile leggere il file " + ingresso + " - " + causa);
  form.ApriFlashInput.Click();
  EXPECT_EQ(cartella.Leggi("ingresso.dat"), originale);
  EXPECT_TRUE(cartella.Esiste(".ingresso.dat.copia"));
  EXPECT_TRUE(dati->Canali == canali);
  EXPECT_EQ(dati->BloccoPreferiti, blocco);
  EXPECT_TRUE(form.ApriFlashInput.Checked());
  EXPECT_TRUE(form.Griglia.Visible());

  std::filesystem::remove(copia);
  form.Salva.Click();
  EXPECT_EQ(cartella.Leggi("ingresso.dat"), Atteso(originale));
}

TEST_F(Salvataggio, ClearingEmptiesChannelsAndTranspondersButNotTheFavourites) {
  servizi.AttendiMsgBox(Risposta::OK, "Si deve selezionare prima le FLASH di Input");
  form.Azzera.Click();

  Apri(Immagine("ingresso.dat", 120, 10));
  const std::string preferiti = dati->BloccoPreferiti;
  ASSERT_FALSE(preferiti.empty());
  servizi.AttendiMsgBox(Risposta::OK, "Sono stati azzerati  120 Canali");
  form.Azzera.Scegli();
  EXPECT_EQ(UltimoCanale(*dati), 0);
  for (int t = 1; t <= 254; ++t) ASSERT_EQ(dati->Transponder[static_cast<std::size_t>(t)].Record, RecordTransponder{});
  EXPECT_EQ(dati->BloccoPreferiti, preferiti);
  EXPECT_TRUE(form.ApriFlashInput.Checked());
  EXPECT_EQ(form.Griglia.TextMatrix(1, 1), "");
  EXPECT_EQ(form.Griglia.ColoreSfondo(1, 1), ColoriVista::Vuoto);
  EXPECT_EQ(dati->NumCanali, 3996);
}

// The view that was on stays on, with the layout its marks name and its tree.
TEST_F(Salvataggio, ClearingKeepsTheViewThatIsOn) {
  struct Caso {
    const char* Tasto;  // toolbar key that switches to the view; nullptr: the one the open left on
    int Righe;
    std::string Cella11, Titolo, Stampa;
    Colore Sfondo;
    bool Albero1, Albero2;
  };
  // Rows are slots plus one heading row: 3996 + 1 for channels, 254 + 1 for transponders. An empty
  // channel shows a blank first cell, an empty transponder a 0.
  const Caso casi[] = {
      {nullptr, 3997, "", "Canali", "Stampa Canali", ColoriVista::Vuoto, false, true},
      {"TRANSPONDERS", 255, "0", "Transponders", "Stampa Transponder", ColoriVista::TransponderVuoto, true, false},
  };
  Apri(Immagine("ingresso.dat", 120, 10));
  int alberi = 0;
  // Puts a counter in place of the tree loader, which shows how often clearing asks for the trees.
  form.CaricaTP = [&] { ++alberi; };
  for (const Caso& c : casi) {
    SCOPED_TRACE(c.Titolo);
    if (c.Tasto != nullptr) form.Toolbar1.Premi(c.Tasto);
    const bool canali = form.VisualizzaCanali.Checked();
    const bool transponder = form.VisualizzaTransponder.Checked();
    // Switching the view may have called the loader already; only the calls made by clearing are
    // to count.
    alberi = 0;
    servizi.AttendiMsgBox(Risposta::OK);
    form.Azzera.Scegli();
    EXPECT_EQ(alberi, 1);
    EXPECT_EQ(form.VisualizzaCanali.Checked(), canali);
    EXPECT_EQ(form.VisualizzaTransponder.Checked(), transponder);
    EXPECT_EQ(form.Griglia.Rows(), c.Righe);
    EXPECT_EQ(form.Griglia.TextMatrix(1, 1), c.Cella11);
    EXPECT_EQ(form.Griglia.ColoreSfondo(1, 1), c.Sfondo);
    EXPECT_EQ(form.Text1.Text(), c.Titolo);
    EXPECT_EQ(form.StampaGriglia.Caption(), c.Stampa);
    EXPECT_TRUE(form.Griglia.Visible());
    EXPECT_TRUE(form.CercaCanale.Enabled());
    EXPECT_EQ(form.TreeView1.Visible(), c.Albero1);
    EXPECT_EQ(form.TreeView2.Visible(), c.Albero2);
  }
}

}  // namespace
}  // namespace quorvin::prova
