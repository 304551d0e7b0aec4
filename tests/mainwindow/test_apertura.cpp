// The options check and "Apri Flash Input": fresh, append, refused, cancelled.
#include <functional>

#include "BancoFinestra.h"
#include "data/Codec.h"
#include "data/Posizione.h"

namespace quorvin::prova {
namespace {

using Opzioni = FinestraAvviata;

// ControllaOpzioni adds the chosen count to NumCanali and stops at the size of the chosen layout,
// so calling it again keeps growing the list. With choice 0 on layout 1 the steps are 999, 1998,
// 2997, 3996 and then 3996 again; on layout 2 the third step is cut to 2000, where 2997 would pass
// the end.
TEST_F(Opzioni, CountersGrowByTheChosenCountUpToTheLayout) {
  struct Caso {
    // Indexes of the option buttons to choose in QuantiCanali and FlashScrittura, not counts
    // themselves: Quanti 0 adds 999, 1 adds 2000 and 2 fills the whole layout.
    int Quanti, Flash;
    std::vector<int> NumCanali;  // after each successive check
    int Max, Tipo;
    bool Preferiti;
  };
  const Caso casi[] = {
      {2, 1, {3996, 3996}, 3996, 2, true},
      {0, 1, {999, 1998, 2997, 3996, 3996}, 3996, 2, true},
      {2, 0, {999, 999}, 999, 1, false},
      {1, 2, {2000, 2000}, 2000, 3, false},
      {0, 2, {999, 1998, 2000}, 2000, 3, false},
      {1, 1, {2000, 3996}, 3996, 2, true},
  };
  for (const Caso& c : casi) {
    SCOPED_TRACE(std::to_string(c.Quanti) + "/" + std::to_string(c.Flash));
    // All cases share one window and one set of tables. The check starts from the current
    // NumCanali, so without this reset a case would begin at the full count of the one before.
    dati->NumCanali = 0;
    form.QuantiCanali[c.Quanti].Scegli();
    form.FlashScrittura[c.Flash].Scegli();
    for (int atteso : c.NumCanali) {
      // False means that the options were accepted and the command may go on. The assertion stops
      // the test at a refusal, as the counters below would then say nothing.
      ASSERT_FALSE(form.ControllaOpzioni());
      EXPECT_EQ(dati->NumCanali, atteso);
    }
    EXPECT_EQ(dati->MaxCanali, c.Max);
    EXPECT_EQ(dati->TipoFlash, c.Tipo);
    // The transponder table has the same 254 slots in every layout tried here; just the channel
    // side follows the flash type.
    EXPECT_EQ(dati->NumTransponder, 254);
    // One row more than the channels, for the header row: 3996 channels give 3997 rows.
    EXPECT_EQ(form.Griglia.Rows(), c.Max + 1);
    EXPECT_EQ(form.VisualizzaPreferiti.Enabled(), c.Preferiti);
  }
  EXPECT_TRUE(servizi.Messaggi().empty());
}

// Each case clears one option group and leaves the other two set, so the message shown must come
// from that group.
TEST_F(Opzioni, AMissingOptionIsNamedAndNothingChanges) {
  struct Caso {
    OptionButtons* Gruppo;
    std::string Messaggio;
  };
  const Caso casi[] = {
      {&form.QuantiCanali, "Si deve selezionare il numero di canali da visualizzare"},
      {&form.FlashScrittura, "Si deve selezionare il tipo di FLASH da registrare"},
      {&form.SRDef, "Si deve definere la posizione dell' SR 22000"},
  };
  for (const Caso& c : casi) {
    SCOPED_TRACE(c.Messaggio);
    // Kept so that the same button can be set again at the end of the pass; otherwise the next
    // case would start with two groups empty and could not tell which one was reported.
    const int scelto = c.Gruppo->Scelto();
    (*c.Gruppo)[scelto].SetValue(false);
    servizi.AttendiMsgBox(Risposta::OK, c.Messaggio);
    form.ApriFlashInput.Scegli();  // stops before the file dialog
    // Both counters are still 0 because no check has succeeded on this window yet. A check that
    // moved them before finding the missing option would show here.
    EXPECT_EQ(dati->NumCanali, 0);
    EXPECT_EQ(dati->MaxCanali, 0);
    EXPECT_EQ(servizi.Mostrati().back().Titolo, "");
    (*c.Gruppo)[scelto].SetValue(true);
  }
  EXPECT_EQ(servizi.TerminazioniRichieste(), 0);
}

TEST_F(Opzioni, SRDefChoosesWhereTheRate22000Goes) {
  ASSERT_FALSE(form.ControllaOpzioni());
  // 18 characters are the first three entries, each of five digits and a closing backslash.
  EXPECT_EQ(dati->TabellaSRInput.substr(0, 18), "27500\\30000\\22000\\");
  form.SRDef[0].Scegli();
  ASSERT_FALSE(form.ControllaOpzioni());
  EXPECT_EQ(dati->TabellaSRInput.substr(0, 18), "22000\\30000\\27500\\");
}

using Apertura = FinestraAvviata;

TEST_F(Apertura, AFreshOpenLoadsTheImageAndShowsTheChannelView) {
  const ContenutoImmagine contenuto = ContenutoRealistico(300, 36);
  const std::string percorso = File("ingresso.dat", ImmagineRealistica(2, contenuto));
  Apri(percorso);

  // The first thing shown is already the file dialog: with no list loaded, the question about
  // appending is not asked.
  const Mostrato& dialogo = servizi.Mostrati().at(0);
  EXPECT_EQ(dialogo.File.Filtro, "Binary files(*.dat)|*.dat|Tutti i file (*.*)|*.*|");
  EXPECT_EQ(dialogo.File.Cartella, "");  // nothing remembered yet
  EXPECT_EQ(dialogo.File.NomeFile, "");

  // The tests compare single-byte text, so the accented letters and this sign are written as hex
  // escapes. An escape takes in every hex digit that follows it; here the space ends it.
  EXPECT_EQ(form.Finestra.Caption(), "Quorvin  - Versione 1.0\xDF (" + percorso + ")");
  EXPECT_EQ(dati->NomeFlashInput, percorso);
  // What is remembered is the folder of the image, not its full path.
  EXPECT_EQ(LeggiPosizione(*dati, 0), cartella.Percorso());
  // NumCanali counts the slots the options opened, not the channels found: the image holds 300,
  // and slots 301 to 3996 are empty.
  EXPECT_EQ(dati->NumCanali, 3996);
  // The table counts from 1 and the generated contents from 0, hence the c - 1. The assertion ends
  // the test at the first difference rather than reporting up to 300 of them.
  for (int c = 1; c <= 300; ++c) ASSERT_EQ(dati->Canali[static_cast<std::size_t>(c)], contenuto.Canali[static_cast<std::size_t>(c - 1)]);
  EXPECT_TRUE(dati->Canali[301].Vuoto());
  EXPECT_EQ(dati->Transponder[36].Record, contenuto.Transponder[35]);

  EXPECT_TRUE(form.ApriFlashInput.Checked());
  for (const MenuItem* m : {&form.ApriFlashOutput, &form.Salva, &form.ConvertiSR, &form.VisualizzaCanali,
                            &form.VisualizzaTransponder, &form.Azzera, &form.SDX, &form.ScaricaInternet,
                            &form.InvertiSatelliti, &form.RiportaAB, &form.FormatoTesto, &form.DaEsportatoTesto,
                            &form.VaiAlCanale, &form.VisualizzaBouquet, &form.OrdinaPerBouquet, &form.SpostaRadio,
                            &form.CanaliDoppi, &form.CaricaAggiuntiva, &form.StampaGriglia, &form.CercaCanale,
                            &form.VisualizzaPreferiti})
    EXPECT_TRUE(m->Enabled()) << m->Caption();
  EXPECT_FALSE(form.VediSDX.Enabled());
  EXPECT_TRUE(form.VisualizzaCanali.Checked());
  EXPECT_TRUE(form.VisualizzaBouquet.Checked());
  EXPECT_FALSE(form.VisualizzaTransponder.Checked());
  EXPECT_TRUE(form.Griglia.Visible());
  EXPECT_EQ(form.Griglia.Rows(), 3997);
  EXPECT_EQ(form.Griglia.TextMatrix(1, 1), contenuto.Canali[0].Nome());
  EXPECT_EQ(form.Text1.Text(), "Canali");
  EXPECT_TRUE(form.TreeView2.Visible());
  EXPECT_FALSE(form.Frame1.Visible());

  // The next dialog opens where the last image was.
  servizi.AttendiMsgBox(Risposta::No, "Si desidera accodare la nuova Flash a quella gi\xE0 caricata?");
  // An empty path plays a cancelled dialog. The toolbar button is used here to show that it leads
  // to the same question and dialog as the menu command.
  servizi.AttendiFile("", TitoloInput);
  form.Toolbar1.Premi("Open");
  EXPECT_EQ(servizi.Mostrati().back().File.Cartella, cartella.Percorso());
}

// One empty slot separates the two lists. The first ends at 120, 121 stays empty, the second
// begins at 122, and its 50 channels end at 122 + 49 = 171.
TEST_F(Apertura, AppendingStartsTwoSlotsAfterTheLastChannel) {
  Apri(Immagine("prima.dat", 120, 10));
  const ContenutoImmagine seconda = ContenutoRealistico(50, 5);
  const std::string percorso = File("seconda.dat", ImmagineRealistica(2, seconda));
  servizi.AttendiMsgBox(Risposta::Si, "Si desidera accodare la nuova Flash a quella gi\xE0 caricata?")
      .AttendiMsgBox(Risposta::Si, "La flash che si sta accodando \xE8 dello stesso dipo di quella gi\xE0 caricata?")
      .AttendiFile(percorso, TitoloInput);
  form.ApriFlashInput.Scegli();

  // Entry 0 is the dialog of the first open, so the two questions are entries 1 and 2, before the
  // second file dialog.
  EXPECT_EQ(servizi.Mostrati()[1].Bottoni, Pulsanti::SiNo);
  EXPECT_EQ(servizi.Mostrati()[2].Bottoni, Pulsanti::SiNo);
  EXPECT_FALSE(dati->Canali[120].Vuoto());
  EXPECT_TRUE(dati->Canali[121].Vuoto());
  EXPECT_EQ(dati->Canali[122].Nome(), seconda.Canali[0].Nome());
  EXPECT_EQ(dati->Canali[171].Nome(), seconda.Canali[49].Nome());
  EXPECT_EQ(UltimoCanale(*dati), 171);
  EXPECT_EQ(dati->NomeFlashInput, percorso);
  EXPECT_EQ(form.Griglia.TextMatrix(122, 1), seconda.Canali[0].Nome());
}

// The two refusals differ. No to the first question means replace, and goes on to the file dialog;
// Yes and then No abandons the command with the loaded list intact.
TEST_F(Apertura, TheSecondQuestionAnsweredNoStopsAndNoReplaces) {
  const ContenutoImmagine prima = ContenutoRealistico(120, 10);
  const std::string primaPercorso = File("prima.dat", ImmagineRealistica(2, prima));
  Apri(primaPercorso);
  servizi.AttendiMsgBox(Risposta::Si).AttendiMsgBox(Risposta::No);
  form.ApriFlashInput.Scegli();  // no file dialog
  EXPECT_EQ(UltimoCanale(*dati), 120);
  EXPECT_EQ(dati->NomeFlashInput, primaPercorso);

  const ContenutoImmagine seconda = ContenutoRealistico(50, 5);
  servizi.AttendiMsgBox(Risposta::No).AttendiFile(File("seconda.dat", ImmagineRealistica(2, seconda)));
  form.ApriFlashInput.Scegli();
  EXPECT_EQ(dati->Canali[1].Nome(), seconda.Canali[0].Nome());
  // 50 and not 120: the channels of the longer first list beyond the new end are gone too.
  EXPECT_EQ(UltimoCanale(*dati), 50);  // the load replaced the list
}

// A refused, cancelled or unreadable choice leaves the loaded list, its name and the window.
TEST_F(Apertura, ARefusedOrCancelledChoiceChangesNothing) {
  const std::string primaPercorso = Immagine("prima.dat", 120, 10);
  Apri(primaPercorso);
  const std::string caption = form.Finestra.Caption();
  const RecordCanale primo = dati->Canali[1];

  struct Caso {
    std::string Percorso;
    std::string Messaggio;  // "" = none
  };
  const Caso casi[] = {
      {File("lunga.dat", std::string(DimensioneImmagine + 1, '\0')), "Dimensione FLASH selezionata errata 524289"},
      {File("vuota.dat", ""), "Dimensione FLASH selezionata errata 0"},
      {"", ""},
      // Nothing that can be read says why.
      {cartella.File("manca.dat"), "Impossibile leggere il file " + cartella.File("manca.dat") + " - Impossibile trovare il file"},
      {cartella.Percorso(), "Impossibile leggere il file " + cartella.Percorso() + " - Errore di accesso al percorso/file"},
      {"/dev/zero", "Impossibile leggere il file /dev/zero - Errore di accesso al percorso/file"},
  };
  for (const Caso& c : casi) {
    SCOPED_TRACE(c.Percorso);
    // The record of what was shown grows through the whole test, so each case is measured from its
    // size here.
    const std::size_t prima = servizi.Mostrati().size();
    servizi.AttendiMsgBox(Risposta::No).AttendiFile(c.Percorso, TitoloInput);
    // Queued after the dialog because the file is examined once it has been chosen.
    if (!c.Messaggio.empty()) servizi.AttendiMsgBox(Risposta::OK, c.Messaggio);
    form.ApriFlashInput.Scegli();
    if (!c.Messaggio.empty()) {
      EXPECT_EQ(servizi.Mostrati().back().Titolo, "Errore FLASH di Input");
      // Three more entries: the append question, the file dialog and the error. A cancelled dialog
      // has no error, hence two below.
      EXPECT_EQ(servizi.Mostrati().size(), prima + 3);
    } else {
      EXPECT_EQ(servizi.Mostrati().size(), prima + 2);
    }
    EXPECT_EQ(dati->NomeFlashInput, primaPercorso);
    EXPECT_EQ(form.Finestra.Caption(), caption);
    EXPECT_EQ(dati->Canali[1], primo);
    EXPECT_TRUE(form.ApriFlashInput.Checked());
    EXPECT_TRUE(form.VisualizzaCanali.Checked());
    EXPECT_TRUE(form.Griglia.Visible());
    EXPECT_EQ(form.Griglia.TextMatrix(1, 1), primo.Nome());
  }
  // The remembered folder moves with an accepted image, not with a choice: /dev/zero lies in
  // another folder and was refused.
  EXPECT_EQ(LeggiPosizione(*dati, 0), cartella.Percorso());
}

// What the options check changed before the dialog is put back: in the channel view with a
// smaller layout chosen (the check cuts the grid to 1,000 rows) and in the transponder view (it
// adds rows without numbers), the grid, the tables and the menus stay as they were.
TEST_F(Apertura, ACancelledOrRefusedOpenPutsBackWhatTheOptionsCheckChanged) {
  Apri(Immagine("prima.dat", 300, 36));
  const std::string corta = File("corta.dat", std::string(1000, '\0'));
  // Functions, because the answers are used up by the command they are queued for: each ending is
  // queued again in both views, just before its own run. The last one has no file dialog, as the
  // second question already stops the command.
  const std::function<void()> finali[] = {
      [&] { servizi.AttendiMsgBox(Risposta::No).AttendiFile("", TitoloInput); },
      [&] {
        servizi.AttendiMsgBox(Risposta::No).AttendiFile(corta, TitoloInput).AttendiMsgBox(
            Risposta::OK, "Dimensione FLASH selezionata errata 1000");
      },
      [&] {
        servizi.AttendiMsgBox(Risposta::No).AttendiFile(cartella.File("manca.dat"), TitoloInput).AttendiMsgBox(
            Risposta::OK, "Impossibile leggere il file " + cartella.File("manca.dat") + " - Impossibile trovare il file");
      },
      [&] { servizi.AttendiMsgBox(Risposta::Si).AttendiMsgBox(Risposta::No); },
  };
  for (const bool transponder : {false, true}) {
    SCOPED_TRACE(transponder ? "transponder view" : "channel view");
    if (transponder) {
      form.Toolbar1.Premi("TRANSPONDERS");
      form.Griglia.SetTopRow(100);
    } else {
      // These choices mean a layout of 999 channels, so 1000 rows. The scroll position 2500 and
      // the current row 2600 set below lie past that cut, so a grid that merely got its rows back
      // would not pass.
      form.QuantiCanali[0].Scegli();
      form.FlashScrittura[0].Scegli();
      form.Griglia.SetTopRow(2500);
      form.Griglia.SetRow(2600);
      form.Griglia.SetCol(3);
    }
    for (std::size_t i = 0; i < std::size(finali); ++i) {
      SCOPED_TRACE(i);
      // Taken after the view and options are set and before the command, so it holds the state the
      // user would expect to find again.
      const Istantanea prima(form);
      finali[i]();
      form.ApriFlashInput.Scegli();
      EXPECT_TRUE(Istantanea(form) == prima);
      // Header row included: 254 transponders or 3996 channels.
      EXPECT_EQ(form.Griglia.Rows(), transponder ? 255 : 3997);
    }
  }
}

// Whatever view is on, an accepted image ends in the channel view with its own tree.
TEST_F(Apertura, AnOpenFromAnyViewEndsInTheChannelView) {
  const ContenutoImmagine seconda = ContenutoRealistico(40, 3);
  const std::string percorso = File("seconda.dat", ImmagineRealistica(2, seconda));
  // From the transponder view, from the channel view, from the start screen.
  const char* tasti[] = {"TRANSPONDERS", nullptr, "Canali"};
  // The first open stays outside the loop because it asks no question; from here on a list is
  // loaded and each open must answer No to replace it.
  Apri(Immagine("prima.dat", 120, 10));
  // The order matters: nullptr presses nothing and so starts from the channel view that the
  // previous pass ended in.
  for (const char* tasto : tasti) {
    SCOPED_TRACE(tasto != nullptr ? tasto : "");
    if (tasto != nullptr) form.Toolbar1.Premi(tasto);
    servizi.AttendiMsgBox(Risposta::No).AttendiFile(percorso, TitoloInput);
    form.ApriFlashInput.Scegli();
    EXPECT_TRUE(form.VisualizzaCanali.Checked());
    EXPECT_FALSE(form.VisualizzaTransponder.Checked());
    EXPECT_EQ(form.Griglia.Rows(), 3997);
    EXPECT_EQ(form.Griglia.TextMatrix(1, 1), seconda.Canali[0].Nome());
    EXPECT_EQ(form.Text1.Text(), "Canali");
    EXPECT_TRUE(form.Griglia.Visible());
    EXPECT_TRUE(form.TreeView2.Visible());
    EXPECT_FALSE(form.TreeView1.Visible());
    EXPECT_FALSE(form.Frame1.Visible());
    EXPECT_EQ(form.StampaGriglia.Caption(), "Stampa Canali");
  }
}

TEST_F(Apertura, CancellingTheFirstOpenLeavesTheStartScreen) {
  Apri("");
  EXPECT_EQ(form.Finestra.Caption(), "Quorvin  - Versione 1.0\xDF");
  EXPECT_FALSE(form.ApriFlashInput.Checked());
  EXPECT_FALSE(form.Griglia.Visible());
  EXPECT_TRUE(form.Frame1.Visible());
  EXPECT_FALSE(form.Salva.Enabled());
  EXPECT_EQ(dati->NomeFlashInput, "");
  // The positions file is not created by a cancelled dialog, so a first start that opens nothing
  // leaves the program folder as it was.
  EXPECT_FALSE(cartella.Esiste("POS.ini"));
}

TEST_F(Apertura, LoaderNoticesAreShown) {
  // Two images of 254 distinct transponders each: appending finds no free slot.
  Apri(Immagine("piena.dat", 300, 254));
  ContenutoImmagine altra = ContenutoRealistico(10, 1);
  // With all 254 slots taken, a transponder equal to a loaded one could still share its slot. This
  // one matches none, so it needs a free slot and cannot get it.
  altra.Transponder[0] = TransponderMHz(10701, true, 3);  // a satellite the first image lacks
  servizi.AttendiMsgBox(Risposta::Si).AttendiMsgBox(Risposta::Si).AttendiFile(File("altra.dat", ImmagineRealistica(2, altra)));
  servizi.AttendiMsgBox(Risposta::OK,
                        "Superato il numero di transponders gestibili  254\ncollego i canali restanti sul transponder  254");
  form.ApriFlashInput.Scegli();
  // The first appended channel, at 300 + 2, is tied to the last transponder slot instead of being
  // dropped.
  EXPECT_EQ(dati->Canali[302].Transponder(), 254);
}

// A notice a hostile image repeats is shown once with its count, the kinds in the order they
// first came: an appended image of many transponders none of which finds a slot, and
// favourites whose every entry is past the last channel slot (each with its own number).
TEST_F(Apertura, ARepeatedNoticeIsShownOnceWithItsCount) {
  Apri(Immagine("piena.dat", 300, 254));
  ContenutoImmagine altra = ContenutoRealistico(40, 200);
  // Frequencies from 10700 to 12690 in steps of 10 keep the 200 transponders distinct. The notice
  // comes once for each of them, not for each of the 40 channels, which gives the count of 200.
  for (int t = 0; t < 200; ++t)
    altra.Transponder[static_cast<std::size_t>(t)] = TransponderMHz(10700 + 10 * t, true, 3);
  servizi.AttendiMsgBox(Risposta::Si).AttendiMsgBox(Risposta::Si).AttendiFile(File("altra.dat", ImmagineRealistica(2, altra)));
  servizi.AttendiMsgBox(Risposta::OK,
                        "Superato il numero di transponders gestibili  254\ncollego i canali restanti sul transponder  254"
                        " (ripetuto 200 volte)");
  form.ApriFlashInput.Scegli();

  ContenutoImmagine guasta = ContenutoRealistico(20, 2);
  // Eight lists of 128 entries, numbered from 4000 to 4000 + 128 * 7 + 127 = 5023, all past
  // channel slot 3996 and all different.
  for (int k = 0; k < 8; ++k) {
    auto& lista = guasta.Liste[static_cast<std::size_t>(k)];
    lista.clear();
    for (int i = 0; i < 128; ++i) lista.push_back(4000 + 128 * k + i);
  }
  // Replacing one of the 1024 entries with a valid channel leaves the 1023 of the notice, and
  // shows that bad entries do not stop the good one from loading.
  guasta.Liste[2][5] = 7;  // one entry that is shown
  // The block is encoded from the lists and names, so it has to be built again after the lists
  // change.
  guasta.Preferiti = BloccoPreferiti(guasta.Liste, guasta.Nomi);
  const std::string percorso = File("guasta.dat", ImmagineRealistica(2, guasta));
  const char* notizia = "CaricaFormPreferiti - Indice non compreso nell'intervallo (ripetuto 1023 volte)";
  servizi.AttendiMsgBox(Risposta::No).AttendiFile(percorso).AttendiMsgBox(Risposta::OK, notizia);
  form.ApriFlashInput.Scegli();
  // The valid entry is alone in its list: the 127 bad ones around it leave no blank lines.
  EXPECT_EQ(dati->Preferiti.List1[2].size(), 1u);
  // The ".fls" export loads the image twice in one command: the notice is shown once.
  servizi.AttendiMsgBox(Risposta::No).AttendiFile(percorso).AttendiMsgBox(Risposta::OK, notizia);
  // A second file choice, for the output, follows the notice; a notice repeated by the second load
  // would have no answer queued for it.
  servizi.AttendiFile(cartella.File("guasta.fls"), "Selezionare il file di output");
  form.FormatoFLASH.Scegli();
  EXPECT_TRUE(cartella.Esiste("guasta.fls"));
}

}  // namespace
}  // namespace quorvin::prova
