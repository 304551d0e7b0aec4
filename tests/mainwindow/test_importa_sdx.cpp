// "Carica File (.sdx)": the file dialog, the modal import-options window and what an import
// leaves in the staging table, its grid, the menus and the missing-channel list.
#include <algorithm>
#include <string>

#include "BancoSDX.h"
#include "data/Posizione.h"
#include "data/Testo.h"
#include "staging/LettoreSDX.h"
#include "tools/CanaliDoppi.h"
#include "support/ClicLista.h"

namespace quorvin::prova {
namespace {

using ImportaSDX = BancoSDX;

// Copies the entries in order, so a whole list can be compared in one check.
std::vector<std::string> Voci(const ListBox& l) {
  std::vector<std::string> v;
  for (int i = 0; i < l.ListCount(); ++i) v.push_back(l.List(i));
  return v;
}
std::vector<std::string> Voci(const ComboBox& l) {
  std::vector<std::string> v;
  for (int i = 0; i < l.ListCount(); ++i) v.push_back(l.List(i));
  return v;
}

// The staging side of the window, as a cancelled command must leave it.
struct StatoStaging {
  // Holds the grid's cells and then the names of the staged records, so a table and a grid that no
  // longer agree show up as a difference.
  std::vector<std::string> Celle;
  int Righe, NumRecord;
  std::string Etichetta, Satellite;
  bool Visibile;
  explicit StatoStaging(const CopiaTCSTPT& w)
      : Righe(w.GrigliaSDX.Rows()), NumRecord(w.dati.NumRecordSDX), Etichetta(w.Label11.Caption()),
        Satellite(w.dati.NomeSatelliteSDX), Visibile(w.GrigliaSDX.Visible()) {
    // The grid is read from row 0, its heading, while the staged records start at 1.
    for (int r = 0; r < w.GrigliaSDX.Rows(); ++r)
      for (int c = 0; c < w.GrigliaSDX.Cols(); ++c) Celle.emplace_back(w.GrigliaSDX.TextMatrix(r, c));
    for (int i = 1; i <= w.dati.NumRecordSDX; ++i) Celle.push_back(w.dati.RecordSDX[static_cast<std::size_t>(i)].Nome());
  }
  // Compares each member, the cells included.
  bool operator==(const StatoStaging&) const = default;
};

TEST_F(ImportaSDX, RefusedWithoutTheChannelViewAndEndedByACancelledOrUnreadableFile) {
  // No list has been opened yet, so the command must stop at this message without a file dialog.
  servizi.AttendiMsgBox(Risposta::OK, "Per Caricare un file SDX si deve visualizzare la griglia Canali");
  form.SDX.Click();

  ApriLista();
  const Istantanea prima(form);
  // Taken once: the three attempts that follow must all leave this same state.
  const StatoStaging staging(form);
  servizi.AttendiFile("", TitoloSDX);  // cancelled: no window, no message
  form.SDX.Scegli();
  servizi.AttendiFile(cartella.File("manca.sdx"), TitoloSDX);
  servizi.AttendiMsgBox(Risposta::OK);
  form.SDX.Scegli();
  // `rfind` at position 0 checks that the message starts with this text; the rest depends on the
  // path.
  EXPECT_EQ(servizi.Messaggi().back().rfind("Impossibile leggere il file ", 0), 0u) << servizi.Messaggi().back();
  // A name as the desktop writes it (UTF-8) is shown in the program's own text.
  servizi.AttendiFile(cartella.File("citt\xC3\xA0.sdx"), TitoloSDX)
      .AttendiMsgBox(Risposta::OK, "Impossibile leggere il file " + cartella.File("citt\xE0.sdx") + " - Impossibile trovare il file");
  form.SDX.Scegli();
  EXPECT_EQ(Istantanea(form), prima);
  EXPECT_EQ(StatoStaging(form), staging);
  // The last thing shown is the message box, so the dialog is the one before it.
  EXPECT_EQ(servizi.Mostrati()[servizi.Mostrati().size() - 2].File.Filtro, "SatcoDX files(*.sdx)|*.sdx|Tutti i file (*.*)|*.*|");
}

TEST_F(ImportaSDX, TheWindowShowsTheFileCodesModallyAndEveryWayOfCancellingChangesNothing) {
  ApriLista();
  // Two records are staged first, so a cancelled command has something it could wrongly clear.
  Importa(FileSDX("prima.sdx", {Linea("PRIMO"), Linea("SECONDO")}));
  ASSERT_EQ(dati->NumRecordSDX, 2);
  // IRDT appears twice and "____" once. The window is expected to list IRDT a single time and to
  // give "____" no entry, which leaves "Tutte", "IRDT" and "NAGV".
  const std::string file = FileSDX("codici.sdx", {Linea("A", 'T', "IRDT"), Linea("B", 'T', "____"),
                                                  Linea("C", 'R', "NAGV"), Linea("D", 'T', "IRDT")});
  const Istantanea prima(form);
  const StatoStaging staging(form);

  // "Annulla", the close box, and the main window being closed.
  const std::vector<std::function<void(quib_frm1&)>> modi = {
      [](quib_frm1& f) { f.cmdAnnulla.Clic(); },
      [](quib_frm1& f) { f.Form_Unload(); },
  };
  for (const auto& modo : modi) {
    // The checks run while the window is open, since it exists only during the command.
    Carica(file, [&](quib_frm1& f) {
      EXPECT_TRUE(f.Visible());
      EXPECT_EQ(Voci(f.List1), (std::vector<std::string>{"Tutte", "IRDT", "NAGV"}));
      EXPECT_EQ(Voci(f.Combo1), (std::vector<std::string>{"SAT A", "SAT B"}));
      // The main window must name the modal form as its active dialog; once the window is closed
      // this goes back to null.
      EXPECT_EQ(form.Finestra.DialogoAttivo(), &ModelloFinestra::FormModale());
      Imposta(f, {});  // choices made, then dropped
      modo(f);
    });
    EXPECT_EQ(form.FinestraImportaSDX(), nullptr);
    EXPECT_EQ(form.Finestra.DialogoAttivo(), nullptr);
    // Set after a cancelled window; an import that goes through leaves it false.
    EXPECT_TRUE(form.FlagUscita);
    EXPECT_EQ(Istantanea(form), prima);
    EXPECT_EQ(StatoStaging(form), staging);
  }

  // Here the main window is closed from under the open import window, which must end the command
  // without touching the staged records.
  Carica(file, [&](quib_frm1&) { form.Form_Unload(); });
  EXPECT_EQ(StatoStaging(form), staging);
  EXPECT_TRUE(form.Chiuso());
}

TEST_F(ImportaSDX, ChecksKeepTheWindowOpenWithTheUsersChoices) {
  ApriLista();
  const std::string file = FileSDX("codici.sdx", {Linea("A", 'T', "IRDT"), Linea("B", 'T', "MGRD")});
  servizi.AttendiFile(file, TitoloSDX);
  // Steps and message boxes are queued in turn: each rejected click brings up a message, and the
  // next step finds the same window still open. Nothing runs until SDX.Scegli() at the end, and
  // each step asks the form for the window again because it does not exist before that.
  servizi.AttendiPasso([&] {
    quib_frm1& f = *form.FinestraImportaSDX();
    Scelte s;
    // "Tutte" together with a single code contradict each other, so the click must be rejected.
    s.Codici = {"Tutte", "IRDT"};
    Imposta(f, s);
    f.Command1.Clic();
  });
  servizi.AttendiMsgBox(Risposta::OK, MessaggioTroppeCodifiche);
  servizi.AttendiPasso([&] {
    quib_frm1& f = *form.FinestraImportaSDX();
    EXPECT_TRUE(f.List1.Selected(0));
    EXPECT_FALSE(f.List1.Selected(1));  // the other codes were deselected
    // "Tutte" was the only entry still selected, so nothing is selected now and the next message
    // is the one for no code.
    f.List1.SetSelected(0, false);
    f.Command1.Clic();
  });
  servizi.AttendiMsgBox(Risposta::OK, MessaggioNessunaCodifica);
  servizi.AttendiPasso([&] {
    quib_frm1& f = *form.FinestraImportaSDX();
    // Entry 2 is "MGRD", after "Tutte" and "IRDT", so only channel B can pass the filter.
    f.List1.SetSelected(2, true);
    // Only the missing satellite key sends the user to the combo box.
    EXPECT_EQ(f.Combo1.RichiesteFocus(), 0u);
    // Blanks do not count as a satellite key.
    f.Combo1.SetText("  ");
    f.Command1.Clic();
  });
  servizi.AttendiMsgBox(Risposta::OK, MessaggioChiaveSDX);
  servizi.AttendiPasso([&] {
    quib_frm1& f = *form.FinestraImportaSDX();
    EXPECT_EQ(f.Combo1.RichiesteFocus(), 1u);
    f.Combo1.SetText("SAT 1");  // not a letter key
    f.Command1.Clic();
  });
  servizi.AttendiMsgBox(Risposta::OK, MessaggioChiaveSDX);
  servizi.AttendiPasso([&] {
    quib_frm1& f = *form.FinestraImportaSDX();
    EXPECT_EQ(f.Combo1.RichiesteFocus(), 2u);
    EXPECT_TRUE(f.Visible());
    f.Combo1.SetText("SAT B");
    f.Check1[0].SetValue(true);
    f.Command1.Clic();
  });
  // Starts the command that works through the whole queue above.
  form.SDX.Scegli();
  // Channel A is coded IRDT and was filtered out.
  ASSERT_EQ(dati->NumRecordSDX, 1);
  EXPECT_EQ(TrimDestra(dati->RecordSDX[1].Nome()), "B");
  // "SAT B" becomes satellite index 1, and the grid shows it as the key again.
  EXPECT_EQ(dati->RecordSDX[1].Satellite(), 1);
  EXPECT_EQ(form.GrigliaSDX.TextMatrix(1, 10), "SAT B");
}

// The window's controls reach the reader: the same file with each filter.
TEST_F(ImportaSDX, EachFilterOfTheWindowShapesTheStagingTableAndItsGrid) {
  ApriLista();
  const std::string file = FileSDX("realistico.sdx", ListaSDXRealistica(300));
  struct Caso {
    const char* nome;
    Scelte scelte;
  };
  // The trailing underscore keeps `dati_` apart from the fixture's `dati`, which the checks below
  // still need.
  Scelte tv, radio, dati_, irdt, doppi;
  // Each of these three leaves one type on by turning the other two off.
  tv.Radio = tv.Dati = false;
  radio.TV = radio.Dati = false;
  dati_.TV = dati_.Radio = false;
  irdt.Codici = {"IRDT", "NAGV"};
  doppi.FiltraSID = true;
  const std::vector<Caso> casi = {{"tutto", {}}, {"tv", tv}, {"radio", radio}, {"dati", dati_},
                                  {"codici", irdt}, {"sid", doppi}};
  for (const Caso& c : casi) {
    SCOPED_TRACE(c.nome);
    Importa(file, c.scelte);
    // The same choices are turned into reader options by hand and the file is read directly. That
    // result is what the window must have staged, so a control wired to the wrong option shows as
    // a difference.
    OpzioniSDX o;
    // Relies on "Tutte" being the first code when it is chosen; the code list is passed on only
    // without it.
    o.Tutte = c.scelte.Codici[0] == "Tutte";
    if (!o.Tutte) o.Codici = c.scelte.Codici;
    o.ChiaveSatellite = c.scelte.Satellite;
    o.TV = c.scelte.TV, o.Radio = c.scelte.Radio, o.Servizio = c.scelte.Dati;
    o.FiltraSID = c.scelte.FiltraSID;
    const EsitoLetturaSDX atteso = LeggiFileSDX(*dati, cartella.Leggi("realistico.sdx"), o);
    // An empty result would let the loop below pass without checking anything.
    ASSERT_GT(atteso.Tabella.Num, 0);
    ASSERT_EQ(dati->NumRecordSDX, atteso.Tabella.Num);
    for (int i = 1; i <= dati->NumRecordSDX; ++i) {
      const DatiSDX& r = dati->RecordSDX[static_cast<std::size_t>(i)];
      // Compares the raw bytes of the records, not just the fields the grid shows.
      ASSERT_EQ(r.b, atteso.Tabella.Record[static_cast<std::size_t>(i)].b) << i;
      if (!c.scelte.TV) {
        EXPECT_NE(r.Tipo(), "T");
      }
      if (!o.Tutte) {
        // The two values allowed are those of the two codes chosen, IRDT and NAGV.
        EXPECT_TRUE(r.Codifica() == 0x84 || r.Codifica() == 0x44) << r.Codifica();
      }
    }
    EXPECT_EQ(form.GrigliaSDX.Rows(), dati->NumRecordSDX + 1);
    // Both sides are trimmed, so padding does not matter.
    EXPECT_EQ(TrimDestra(form.GrigliaSDX.TextMatrix(1, 1)), TrimDestra(dati->RecordSDX[1].Nome()));
  }
  EXPECT_TRUE(form.GrigliaSDX.Visible());
  EXPECT_TRUE(form.Label11.Visible());
  EXPECT_EQ(form.Label11.Caption(), dati->NomeSatelliteSDX);
  EXPECT_EQ(TrimDestra(dati->NomeSatelliteSDX), "HOT BIRD 13E");
  // The staging pane takes the place of the bouquet tree, so the tree is hidden and its menu item
  // unchecked.
  EXPECT_FALSE(form.TreeView2.Visible());
  EXPECT_FALSE(form.VisualizzaBouquet.Checked());
  for (const MenuItem* m : {&form.RicercaSDX, &form.StampaSDX, &form.ImportaTuttoSDX, &form.VediSDX, &form.ApriFlashOutput})
    EXPECT_TRUE(m->Enabled()) << m->Caption();
  EXPECT_TRUE(form.SDX.Checked());
  EXPECT_TRUE(form.VediSDX.Checked());
  // False after an accepted import, the opposite of what cancelling leaves.
  EXPECT_FALSE(form.FlagUscita);
  // The file dialog remembers the file and its folder.
  EXPECT_EQ(form.NomeFileDialogo, file);
  EXPECT_EQ(LeggiPosizione(*dati, 1), cartella.Percorso());

  // "Visualizza" hides the pane and shows it again.
  form.VediSDX.Scegli();
  EXPECT_FALSE(form.GrigliaSDX.Visible());
  // Searching the staged records makes no sense with the pane hidden, so the command goes off with
  // it.
  EXPECT_FALSE(form.RicercaSDX.Enabled());
  form.VediSDX.Scegli();
  EXPECT_TRUE(form.GrigliaSDX.Visible());
}

TEST_F(ImportaSDX, OnlyMissingChannelsAndTheListOfThoseTheFileLacks) {
  ApriLista(20, 4);
  // A line matching channel 3 of the list by SID on satellite A, one new channel.
  const RecordCanale& tre = dati->Canali[3];
  // Makes sure that the sample channel has a real video PID and not 65535.
  ASSERT_NE(tre.VPID(), 65535);
  LineaSDX presente;
  // Only the SID comes from channel 3; the name is a different one, so the match cannot rest on
  // the name.
  presente.SID = std::to_string(tre.SID());
  presente.Nome = "GIA IN LISTA";
  LineaSDX nuova;
  nuova.SID = "09999";
  nuova.Nome = "NUOVA";
  const std::string file = FileSDX("mancanti.sdx", {presente.Testo(), nuova.Testo()}, "\n");
  Scelte s;
  // The two options look in opposite directions: this one stages only the lines whose channel the
  // list does not have, while `Lista` fills the panel with the channels of the list that the file
  // does not have.
  s.SoloNonInLista = true;
  s.Lista = true;
  Importa(file, s);
  ASSERT_EQ(dati->NumRecordSDX, 1);
  EXPECT_EQ(TrimDestra(dati->RecordSDX[1].Nome()), "NUOVA");
  EXPECT_EQ(form.Frame7.Caption(), "Elenco canali Non in SDX");
  EXPECT_TRUE(form.Frame7.Visible());
  const std::vector<std::string> voci = Voci(form.ListaCanali);
  EXPECT_FALSE(voci.empty());
  // Each entry starts with its slot in four digits. The file holds the SID of channel 3, so no
  // entry may start with "0003 ".
  EXPECT_EQ(std::count_if(voci.begin(), voci.end(), [](const std::string& v) { return v.rfind("0003 ", 0) == 0; }), 0);
  // The entry is rebuilt from its own slot number and must come out the same.
  EXPECT_EQ(voci.front(), VoceMancante(*dati, std::stoi(voci.front().substr(0, 4))));

  // The list asked for without "only missing": emptied, captioned, not shown.
  form.Frame7.SetVisible(false);
  s.SoloNonInLista = false;
  Importa(file, s);
  // Without the filter the line already in the list is staged too.
  EXPECT_EQ(dati->NumRecordSDX, 2);
  EXPECT_EQ(form.ListaCanali.ListCount(), 0);
  EXPECT_FALSE(form.Frame7.Visible());
}

// The channels a file lacks (every channel of the list but those with channel 3's SID) in the
// panel.
class PannelloMancanti : public ImportaSDX {
 protected:
  // A reference to the live slot, so tests can change a channel through it and see what a command
  // did to it.
  RecordCanale& C(int n) { return dati->Canali[static_cast<std::size_t>(n)]; }
  // Stages the two-line file and returns the number of entries in the panel. This name hides the
  // fixture's Importa() with a file and choices.
  int Importa() {
    LineaSDX presente;
    presente.SID = std::to_string(C(3).SID());
    presente.Nome = "GIA IN LISTA";
    LineaSDX nuova;
    nuova.SID = "09999";
    nuova.Nome = "NUOVA";
    Scelte s;
    s.SoloNonInLista = true;
    s.Lista = true;
    // The qualified name is needed: a plain Importa() would find only the one without parameters.
    ImportaSDX::Importa(FileSDX("mancanti.sdx", {presente.Testo(), nuova.Testo()}), s);
    EXPECT_EQ(form.Frame7.Caption(), "Elenco canali Non in SDX");
    EXPECT_TRUE(form.Frame7.Visible());
    return form.ListaCanali.ListCount();
  }
  // Returns -1 for a slot not listed. Positions can change when the list does, so look them up
  // right before use.
  int Indice(int slot) const {
    for (int i = 0; i < form.ListaCanali.ListCount(); ++i)
      if (NumeroVoce(form.ListaCanali.List(i)) == slot) return i;
    return -1;
  }
  // The staging grid's row 1 put at `slot`, moving the channels down or not.
  void Inserisci(int slot, bool sposta) {
    // The press asks for the slot first and then whether to shift: yes moves the channels down, no
    // overwrites the one at `slot`.
    servizi.AttendiInputBox(std::to_string(slot)).AttendiMsgBox(sposta ? Risposta::Si : Risposta::No);
    form.GrigliaSDX.PremiMouse(1, 1, 1);
  }
};

// Names padded with NULs, as images hold them, are blanked like any other.
TEST_F(PannelloMancanti, EliminaBlanksTheListedChannelsWhateverPadsTheirNames) {
  ApriLista(20, 4);
  // Three letters and thirteen NULs fill the 16 characters of a name. The count is given because a
  // literal would end at its first NUL.
  for (int k : {5, 7}) C(k).SetNome(std::string("NUL") + std::string(13, '\0'));
  // More than two, so entries are left for the second button once 5 and 7 are gone.
  ASSERT_GT(Importa(), 2);
  ASSERT_GE(Indice(5), 0);
  ASSERT_GE(Indice(7), 0);
  // The entry keeps the NULs, so finding the channel again must not depend on a text that ends at
  // the first one.
  EXPECT_NE(form.ListaCanali.List(Indice(5)).find('\0'), std::string::npos);
  ClicVoce(form.ListaCanali, Indice(5));
  ClicVoce(form.ListaCanali, Indice(7));
  form.Command1.Clic();
  EXPECT_TRUE(C(5).Vuoto());
  EXPECT_TRUE(C(7).Vuoto());
  EXPECT_EQ(form.Griglia.TextMatrix(5, 1), "");
  // Removing only the selected entries keeps the panel open for the others.
  EXPECT_TRUE(form.Frame7.Visible());

  // The slots are noted first, because the button empties the list.
  std::vector<int> elencati;
  for (int i = 0; i < form.ListaCanali.ListCount(); ++i) elencati.push_back(NumeroVoce(form.ListaCanali.List(i)));
  servizi.AttendiMsgBox(Risposta::Si, "Sei sicuro di voler eliminare tutti i canali in elenco?");
  form.Command2.Clic();
  for (int n : elencati) EXPECT_TRUE(C(n).Vuoto()) << n;
  // Channel 3 is in the file, so it was never listed and must survive.
  EXPECT_FALSE(C(3).Vuoto());
  EXPECT_FALSE(form.Frame7.Visible());
  EXPECT_EQ(form.ListaCanali.ListCount(), 0);
}

TEST_F(PannelloMancanti, AShiftHidesAndEmptiesThePanel) {
  ApriLista(20, 4);
  ASSERT_GT(Importa(), 0);
  // A shift gives the channels after the slot new numbers, so the slots listed in the panel would
  // name other channels.
  Inserisci(1, true);
  EXPECT_EQ(TrimDestra(C(1).Nome()), "NUOVA");
  EXPECT_FALSE(form.Frame7.Visible());
  EXPECT_EQ(form.ListaCanali.ListCount(), 0);
}

// The list replaces the duplicate check's: a change at a slot only the old list named leaves it.
TEST_F(PannelloMancanti, ANewListDropsTheDuplicateChecksEntries) {
  ApriLista(20, 4);
  // Makes slot 6 a duplicate of channel 3, so the duplicate check has it to list.
  C(6) = C(3);
  servizi.AttendiMsgBox(Risposta::No, DomandaEscludiServizi).AttendiMsgBox(Risposta::OK);
  form.CanaliDoppi.Scegli();
  ASSERT_GE(Indice(6), 0);
  const int voci = Importa();
  ASSERT_GT(voci, 0);
  // Slot 6 carries the SID of channel 3, which the file has, so the new list does not name it.
  ASSERT_LT(Indice(6), 0);  // on the file by its SID
  // Slot 6 was named only by the duplicate check. If its entry had been kept, this change would
  // close the panel.
  Inserisci(6, false);
  EXPECT_EQ(TrimDestra(C(6).Nome()), "NUOVA");
  EXPECT_TRUE(form.Frame7.Visible());
  EXPECT_EQ(form.ListaCanali.ListCount(), voci);
  EXPECT_EQ(form.Frame7.Caption(), "Elenco canali Non in SDX");
  // A listed slot overwritten: that list goes.
  Inserisci(NumeroVoce(form.ListaCanali.List(0)), false);
  EXPECT_FALSE(form.Frame7.Visible());
  EXPECT_EQ(form.ListaCanali.ListCount(), 0);
}

// Another image, or the ".fls" export that opens one, leaves the staging pane as "Visualizza"
// off does; turning the bouquet tree off then shows no staging grid under it.
TEST_F(ImportaSDX, OpeningAnImageHidesTheStagingPane) {
  ApriLista(20, 4);
  Importa(FileSDX("uno.sdx", {Linea("UNO")}));
  // Both are needed first: the pane shown and the tree hidden under it.
  ASSERT_TRUE(form.GrigliaSDX.Visible());
  ASSERT_FALSE(form.TreeView2.Visible());
  // Answering no replaces the loaded list instead of appending to it.
  servizi.AttendiMsgBox(Risposta::No, "Si desidera accodare la nuova Flash a quella gi\xE0 caricata?");
  Apri(Immagine("altra.dat", 30, 4));
  VerificaPannelloSDXNascosto(form);
  form.VisualizzaBouquet.Scegli();
  EXPECT_FALSE(form.TreeView2.Visible());
  EXPECT_FALSE(form.GrigliaSDX.Visible());
}

// While the staging pane is shown, a redraw of the channel view or a view switch leaves the trees
// hidden under it, as showing the pane did.
TEST_F(ImportaSDX, RedrawsAndViewSwitchesKeepTheTreesOffTheStagingPane) {
  ApriLista(20, 4);
  Importa(FileSDX("uno.sdx", {Linea("UNO")}));
  ASSERT_TRUE(form.GrigliaSDX.Visible());
  // `dopo` names the command just run, so a failure tells which one brought a tree back.
  auto nessunAlbero = [&](const char* dopo) {
    EXPECT_TRUE(form.GrigliaSDX.Visible()) << dopo;
    EXPECT_FALSE(form.TreeView1.Visible()) << dopo;
    EXPECT_FALSE(form.TreeView2.Visible()) << dopo;
    EXPECT_FALSE(form.VisualizzaBouquet.Checked()) << dopo;
  };
  form.InvertiSatelliti.Scegli();  // redraws the channel view
  nessunAlbero("Inverti Satelliti");
  form.VisualizzaTransponder.Scegli();
  nessunAlbero("Visualizza Transponders");
  form.VisualizzaCanali.Scegli();
  nessunAlbero("Visualizza Canali");
  // With the pane hidden again the bouquet tree comes back.
  form.VediSDX.Scegli();
  VerificaPannelloSDXNascosto(form);
}

TEST_F(ImportaSDX, AnImportThatLeavesNothingEmptiesTheGridAndALongFileIsBounded) {
  ApriLista();
  Importa(FileSDX("uno.sdx", {Linea("UNO"), Linea("DUE")}));
  Scelte nessuno;
  // With every type off no line passes, but the import still goes through and must clear the two
  // records staged before.
  nessuno.TV = nessuno.Radio = nessuno.Dati = false;
  Importa(FileSDX("uno.sdx", {Linea("UNO"), Linea("DUE")}), nessuno);
  EXPECT_EQ(dati->NumRecordSDX, 0);
  // Only the heading row is left.
  EXPECT_EQ(form.GrigliaSDX.Rows(), 1);

  std::vector<std::string> righe;
  // Each line has its own SID, from 1 to 4001, and the file is one line over the 4000 records the
  // table takes.
  for (int i = 0; i < 4001; ++i) righe.push_back(Linea("C" + std::to_string(i), 'T', "____", std::to_string(1 + i)));
  servizi.AttendiFile(FileSDX("lungo.sdx", righe, "\r"), TitoloSDX);
  // Queued by hand, because a message box has to follow the step in which the window is accepted.
  servizi.AttendiPasso([&] {
    Imposta(*form.FinestraImportaSDX(), {});
    form.FinestraImportaSDX()->Command1.Clic();
  });
  servizi.AttendiMsgBox(Risposta::OK);
  form.SDX.Scegli();
  EXPECT_EQ(dati->NumRecordSDX, 4000);
  // 4000 records and the heading row.
  EXPECT_EQ(form.GrigliaSDX.Rows(), 4001);
  // One line of the 4001 was left out, and the message must say so.
  EXPECT_NE(servizi.Messaggi().back().find('1'), std::string::npos) << servizi.Messaggi().back();
}

TEST_F(ImportaSDX, AnAcceptedDownloadOpensTheWindowOnTheStoredFile) {
  ApriLista();
  const std::string file = FileSDX("scaricato.sdx", {Linea("UNO"), Linea("DUE"), Linea("TRE")});
  // No file dialog is queued: the window has to open straight on the path handed over.
  servizi.AttendiPasso([&] {
    ASSERT_NE(form.FinestraImportaSDX(), nullptr);
    Imposta(*form.FinestraImportaSDX(), {});
    form.FinestraImportaSDX()->Command1.Clic();
  });
  // The form holds this as a callable that must be set before it can be called.
  ASSERT_TRUE(form.VisualizzaSDXScaricato);
  form.VisualizzaSDXScaricato(file, "");
  EXPECT_EQ(dati->NumRecordSDX, 3);
  EXPECT_TRUE(form.GrigliaSDX.Visible());
}

TEST_F(ImportaSDX, TheToolbarsSDXKeysCheckTheirViewsFirst) {
  // With no list loaded the two keys give different messages; once a list is open in the
  // transponder view, "Apri SDX" asks for the channel list as well.
  servizi.AttendiMsgBox(Risposta::OK, "Deve essere visibile la lista canali");
  form.Toolbar1.Premi("Copy SDX");
  servizi.AttendiMsgBox(Risposta::OK, MessaggioCaricarePrima);
  form.Toolbar1.Premi("Apri SDX");
  ApriLista();
  form.VisualizzaTransponder.Scegli();
  servizi.AttendiMsgBox(Risposta::OK, "Deve essere visibile la lista canali");
  form.Toolbar1.Premi("Apri SDX");
  form.VisualizzaCanali.Scegli();
  // Row 0 is the heading, so no channel counts as selected.
  form.GrigliaSDX.SetRow(0);
  servizi.AttendiMsgBox(Risposta::OK, "Nessun canale SDX selezionato");
  form.Toolbar1.Premi("Copy SDX");
  // "Apri SDX" goes on into the file dialog.
  servizi.AttendiFile("", TitoloSDX);
  form.Toolbar1.Premi("Apri SDX");
}

}  // namespace
}  // namespace quorvin::prova
