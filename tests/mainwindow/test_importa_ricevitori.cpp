// The Hyundai and Digiquest/FortecStar files driven through the main window: the list replaced,
// saved into an image and read back; refusals that change nothing.
#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "BancoFinestra.h"
#include "data/Codec.h"
#include "data/Numeri.h"
#include "data/Posizione.h"
#include "data/Preferiti.h"
#include "data/ScambioTesto.h"
#include "data/Testo.h"
#include "mainwindow/Collegamenti.h"
#include "support/ImageBuilder.h"

namespace quorvin {
namespace {

using namespace prova;

// Dialog titles, queued with the path each time a test expects a receiver file to be chosen.
constexpr const char* TitoloHyundai = "Selezionare il file Hundy di input";
constexpr const char* TitoloDigiquest = "Selezionare il file Digiquest di input";

// `testo` from 1-based column `colonna` of `riga`, widened with blanks as needed.
void Metti(std::string& riga, std::size_t colonna, std::string_view testo) {
  // Only widens, so text already placed further right stays. `colonna` must be at least 1, since
  // `colonna - 1` is unsigned. A nine-character name at column 8 needs 7 + 9 = 16 characters.
  if (riga.size() < colonna - 1 + testo.size()) riga.resize(colonna - 1 + testo.size(), ' ');
  // Replaces as many characters as it writes, so the columns to the right do not move.
  riga.replace(colonna - 1, testo.size(), testo);
}

// The id comes with its own leading blank, as in " 1", and the quoted name starts at column 8.
std::string Sat(std::string_view id, std::string_view nome) {
  std::string r;
  Metti(r, 1, id);
  Metti(r, 8, "\"" + std::string(nome) + "\"");
  return r;
}
// `sat` repeats the id text given to Sat(), blank included; that is what ties a transponder to its
// satellite. The polarisation is one character at column 33.
std::string Tp(std::string_view id, std::string_view sat, std::string_view mhz, std::string_view sr, char pol,
               std::string_view nome) {
  std::string r;
  Metti(r, 1, id);
  Metti(r, 8, sat);
  Metti(r, 15, mhz);
  Metti(r, 24, sr);
  Metti(r, 33, std::string(1, pol));
  Metti(r, 37, "\"" + std::string(nome) + "\"");
  return r;
}
// `tp` repeats the id text of a Tp() line. `sid` is hexadecimal text: "1A2B" is expected back as
// 0x1A2B. No PID is written at all.
std::string Can(int n, std::string_view tp, std::string_view sid, std::string_view tipo, std::string_view nome) {
  std::string r;
  Metti(r, 1, Zeri(n, 4));
  Metti(r, 8, tp);
  Metti(r, 22, sid);
  Metti(r, 31, tipo);
  Metti(r, 40, "\"" + std::string(nome) + "\"");
  return r;
}

// The last line gets the terminator too. With `fine` as a parameter the same kind of lines can be
// tried with "\n", "\r" and "\r\n".
std::string Righe(const std::vector<std::string>& r, std::string_view fine) {
  std::string t;
  for (const std::string& x : r) t += x + std::string(fine);
  return t;
}

// Four channels on three transponders of two satellites; the fourth names a transponder the
// file never defines, so its slot is emptied.
std::string FileHyundai(bool completo = true) {
  // The names and numbers are chosen for their edge cases: a SID in lower case, a name of 20
  // characters where a slot holds 16, and channel 4 on transponder "  9", which no line defines.
  // Satellite 3 is defined and used by no transponder.
  std::vector<std::string> r = {"# Hyundai channel list", "[SATELLITE]", Sat(" 1", "HotBird"),
                                Sat(" 2", "Astra"),       Sat(" 3", "USER 1"), "",
                                "[DIGITAL TP]",           Tp("  1", " 1", "11766", "27500", 'H', "Pacchetto Base"),
                                Tp("  2", " 2", "10744", "22000", 'V', "Notizie"),
                                Tp("  3", " 1", "12380", "27500", 'V', "Terzo"),
                                "[DIGITAL CHANNEL]",      Can(1, "  1", "1A2B", "TV", "RAI UNO"),
                                Can(2, "  1", "00ff", "RA", "RADIO UNO"),
                                Can(3, "  2", "0100", "TV", "NOTIZIE 24 ORE LUNGO"),
                                Can(4, "  9", "0200", "TV", "SENZA TP"),
                                Can(5, "  3", "ABCD", "TV", "TERZO")};
  // This section closes the channel list. With `completo` false the file lacks it and is expected
  // to be refused.
  if (completo) {
    r.push_back("[DIGITAL PID CHANNEL]");
    r.push_back("   1 pid");
  }
  return Righe(r, "\n");  // line feeds only
}

// Each record is numbered "1", so the slots the tests expect can come only from the order of the
// records, not from this column.
std::string Dq(std::string_view nome, std::string_view mhz, std::string_view pol, std::string_view sr,
               std::string_view sat, std::string_view sid, std::string_view vpid, std::string_view apid,
               std::string_view pcr) {
  std::string r = "1";
  for (std::string_view f : {nome, mhz, pol, sr, sat, sid, vpid, apid, pcr}) r += "\t" + std::string(f);
  return r;
}

// Four lines come before the first record; the hand-written partial file further down also starts
// with four.
std::vector<std::string> TestataDq() {
  return {"Lista canali", "Versione 2", "", "No\tNome\tFreq\tPol\tSR\tSat\tSID\tVPID\tAPID\tPCR"};
}

// Three TV channels (one with a SID too large for its field) and two radio channels.
std::string FileDigiquest() {
  std::vector<std::string> r = TestataDq();
  for (const std::string& x : {Dq("RAI UNO", "11766", "H", "27500", "HOT BIRD 13E", "3401", "512", "650", "512"),
                               Dq("CANALE B", "10744", "V", "22000", "Astra 19E", "77", "101", "102", "101"),
                               Dq("TROPPO", "11766", "H", "27500", "HOT BIRD 13E", "70000", "1", "2", "1")})
    r.push_back(x);
  // Four heading lines stand between the TV and the radio records. They take no slot: the radio
  // channels are expected in slots 4 and 5, right after the three TV records.
  for (const std::string& x : {std::string("Radio"), std::string(""), std::string("No\tNome"), std::string("--")})
    r.push_back(x);
  // 65535 in the video and PCR fields is a value that fits, so this record converts, unlike the
  // one with SID 70000.
  r.push_back(Dq("RADIO UNO", "11766", "H", "27500", "HOT BIRD 13E", "3411", "65535", "700", "65535"));
  r.push_back(Dq("RADIO B", "12380", "V", "27500", "Astra", "3412", "65535", "701", "65535"));
  return Righe(r, "\r");  // carriage returns only
}

// The Hyundai file's fourth channel has no transponder in the file: its slot is emptied, and said.
const std::string SvuotatoUno = "Posti della lista svuotati da canali senza frequenza o nome: 1";

// Fixture with an image already loaded, so each test can tell the slots an import replaces from
// those it must leave alone.
class Ricevitori : public FinestraAvviata {
 protected:
  // The 300 channels made here are the rows that VistaCanaliDopo() walks through.
  void SetUp() override { Apri(Immagine("lista.dat", 300, 36)); }

  // The command choosing `percorso`; `messaggi` boxes answered after the dialog.
  void Importa(MenuItem& voce, const char* titolo, const std::string& percorso, int messaggi = 0,
               std::optional<std::string> testo = std::nullopt) {
    // The answers are queued before the command is chosen, because the dialog and the boxes come
    // up while Scegli() runs.
    servizi.AttendiFile(percorso, titolo);
    // Each box is queued with the same `testo`; a command that shows differing texts needs its own
    // queue.
    for (int i = 0; i < messaggi; ++i) servizi.AttendiMsgBox(Risposta::OK, testo);
    voce.Scegli();
  }
  void SalvaERileggi() {
    // The output file starts as an image with other contents, so what is read back must come from
    // the save. Apri() then replaces the loaded list: a test has to copy what it wants to compare
    // before calling this.
    const std::string uscita = File("uscita.dat", ImmagineRealistica(2, ContenutoRealistico(10, 2)));
    servizi.AttendiFile(uscita, TitoloOutput);
    form.ApriFlashOutput.Scegli();
    Apri(uscita);
  }
  std::vector<std::string> CelleSDX() const {
    // Row 0, the heading, is included; cells are taken row by row.
    std::vector<std::string> c;
    for (int r = 0; r < form.GrigliaSDX.Rows(); ++r)
      for (int k = 0; k < form.GrigliaSDX.Cols(); ++k) c.emplace_back(form.GrigliaSDX.TextMatrix(r, k));
    return c;
  }
  // The channel of slot i and the transponder record it links to.
  std::pair<RecordCanale, RecordTransponder> Voce(int i) const {
    // Both records are returned by value, so pairs taken before SalvaERileggi() stay valid after
    // the reload.
    const RecordCanale& c = dati->Canali[static_cast<std::size_t>(i)];
    return {c, dati->Transponder[c.Transponder()].Record};
  }
  // `righe` counts the records of the file, including those that only emptied their slot.
  void VistaCanaliDopo(int righe) {
    EXPECT_TRUE(form.VisualizzaCanali.Checked());
    EXPECT_FALSE(form.VisualizzaTransponder.Checked());
    EXPECT_EQ(form.Text1.Text(), "Canali");
    EXPECT_TRUE(form.Griglia.Visible());
    EXPECT_TRUE(form.TreeView2.Visible());
    EXPECT_FALSE(form.TreeView1.Visible());
    EXPECT_TRUE(form.ApriFlashOutput.Enabled());
    // One row more than the records, for the heading: five records give six rows.
    EXPECT_EQ(form.GrigliaSDX.Rows(), righe + 1);
    EXPECT_FALSE(servizi.ClessidraAttiva());
    EXPECT_TRUE(form.GrigliaInOrdineSlot());
    // Every row of the grid shows its slot.
    for (int r = 1; r <= 300; ++r) {
      const RecordCanale& c = dati->Canali[static_cast<std::size_t>(r)];
      ASSERT_EQ(form.Griglia.TextMatrix(r, 0), Zeri(r, 4));
      // An emptied slot is skipped here; the tests check its blank cell themselves.
      if (!c.Vuoto()) {
        ASSERT_EQ(form.Griglia.TextMatrix(r, 1), c.Nome()) << r;
      }
    }
  }

  // As a member of the derived fixture it is built after the base class and its form, and
  // destroyed before them.
  Collegamenti collegamenti{form};
};

TEST_F(Ricevitori, HyundaiReplacesTheFirstSlotsAndSurvivesASave) {
  // Start from the transponder view: the import switches to the channel view.
  form.VisualizzaTransponder.Scegli();
  // Slot 6 is the first one past the file's five records; this copy shows that the import stops
  // there.
  const RecordCanale sesto = dati->Canali[6];
  const auto preferiti = dati->Preferiti.List1;
  Importa(form.Hundy, TitoloHyundai, File("hyundai.txt", FileHyundai()), 1, SvuotatoUno);
  // The favourites show the new names at their numbers.
  auto copia = std::make_unique<Dati>(*dati);
  // The favourites are blanked in a copy of the data and rebuilt from the imported channels. If
  // the live ones are equal, the import refreshed them; if they also differ from the old ones, the
  // new names really arrived.
  copia->Preferiti = FinestraPreferitiDati{};
  CaricaFormPreferiti(*copia);
  EXPECT_EQ(dati->Preferiti.List1, copia->Preferiti.List1);
  EXPECT_NE(dati->Preferiti.List1, preferiti);
  // The message box is the last thing shown, so the file dialog is the one before it.
  EXPECT_EQ(servizi.Mostrati()[servizi.Mostrati().size() - 2].File.Filtro, "SatcoDX files(*.txt)|*.txt");
  VistaCanaliDopo(5);
  EXPECT_TRUE(form.Hundy.Checked());
  EXPECT_EQ(TrimDestra(form.GrigliaSDX.TextMatrix(1, 1)), "RAI UNO");
  // Column 10 shows the satellite as a key: index 0 is "SAT A" and index 1 is "SAT B".
  EXPECT_EQ(form.GrigliaSDX.TextMatrix(1, 10), "SAT A");
  EXPECT_EQ(form.GrigliaSDX.TextMatrix(3, 10), "SAT B");
  EXPECT_GT(form.TreeView2.Count(), 0);

  const auto& c = dati->Canali;
  EXPECT_EQ(c[1].Nome(), Fisso("RAI UNO", 16));
  EXPECT_EQ(c[1].SID(), 0x1A2B);
  // The file gives no PID, and the channel gets 65535 in its place.
  EXPECT_EQ(c[1].VPID(), 65535);
  EXPECT_EQ(c[1].Codifica(), 4);
  EXPECT_EQ(c[2].SID(), 255);  // lower-case hexadecimal digits
  // The 20 characters of the name are cut to 16.
  EXPECT_EQ(c[3].Nome(), "NOTIZIE 24 ORE L");
  EXPECT_TRUE(c[4].Vuoto());   // its transponder is not in the file
  EXPECT_EQ(c[5].SID(), 0xABCD);
  EXPECT_EQ(c[6], sesto);      // beyond the file's channels the list stays
  // Both channels name transponder "  1", so they must share one slot instead of getting a copy
  // each.
  EXPECT_EQ(c[1].Transponder(), c[2].Transponder());
  const RecordTransponder& t1 = dati->Transponder[c[1].Transponder()].Record;
  // The frequency is worked out from the record together with its local oscillator, so a wrong
  // oscillator would show here as well.
  EXPECT_EQ(CalcolaFrequenza(t1, t1.OscillatoreLocale()), 11766);
  // The satellites count from 0 in the record and from 1 in the file.
  EXPECT_EQ(t1.Satellite(), 0);
  EXPECT_TRUE(t1.Orizzontale());
  const RecordTransponder& t3 = dati->Transponder[c[3].Transponder()].Record;
  EXPECT_EQ(CalcolaFrequenza(t3, t3.OscillatoreLocale()), 10744);
  EXPECT_EQ(t3.Satellite(), 1);
  EXPECT_FALSE(t3.Orizzontale());
  EXPECT_TRUE(form.Griglia.TextMatrix(4, 1).empty());

  std::vector<std::pair<RecordCanale, RecordTransponder>> prima;
  // Slot 6 is taken along, so the save is checked on an untouched channel as well as on the
  // imported ones.
  for (int i = 1; i <= 6; ++i) prima.push_back(Voce(i));
  SalvaERileggi();
  for (int i = 1; i <= 6; ++i) {
    // For the emptied slot 4 only its emptiness has to survive, not the bytes left in the record.
    if (prima[static_cast<std::size_t>(i - 1)].first.Vuoto()) {
      EXPECT_TRUE(dati->Canali[static_cast<std::size_t>(i)].Vuoto()) << i;
      continue;
    }
    EXPECT_EQ(Voce(i), prima[static_cast<std::size_t>(i - 1)]) << i;
  }
}

// A channel whose name is blanks is a channel: it takes its slot and its transponder.
TEST_F(Ricevitori, AHyundaiChannelWithABlankNameTakesItsSlot) {
  std::string file = FileHyundai();
  const std::string primo = "\"RAI UNO\"";
  // The replacement is shorter, but the name is the last field of its line, so no other column
  // moves.
  file.replace(file.find(primo), primo.size(), "\"   \"");
  Importa(form.Hundy, TitoloHyundai, File("vuoto.txt", file), 1, SvuotatoUno);  // "SENZA TP"
  const auto& c = dati->Canali;
  ASSERT_FALSE(c[1].Vuoto());
  // Sixteen blanks are a name; Vuoto() must tell them from an emptied slot.
  EXPECT_EQ(c[1].Nome(), std::string(16, ' '));
  EXPECT_EQ(c[1].SID(), 0x1A2B);
  EXPECT_EQ(c[2].Transponder(), c[1].Transponder());
  EXPECT_EQ(form.Griglia.TextMatrix(1, 1), c[1].Nome());
}

// A receiver's file read while the staging pane is shown leaves it as "Visualizza" off does.
TEST_F(Ricevitori, AReceiverFileHidesTheStagingPane) {
  // `voce` is a reference, so the command chosen is the form's own menu item and not a copy.
  struct Caso {
    MenuItem& voce;
    const char* titolo;
    std::string file;
    int messaggi;
  };
  for (const Caso& c : {Caso{form.Hundy, TitoloHyundai, File("hyundai.txt", FileHyundai()), 1},
                        Caso{form.Digiquest, TitoloDigiquest, File("dq.txt", FileDigiquest()), 1}}) {
    SCOPED_TRACE(c.titolo);
    // One record is staged by hand, without an SDX import. The count has to agree with the 1-based
    // table before the pane is shown.
    dati->NumRecordSDX = 1;
    dati->RecordSDX[1].SetNome("STAGED");
    dati->NomeSatelliteSDX = "HOT BIRD 13E";
    form.VisualizzaSDX(1);
    // Without a visible pane at this point, finding it hidden after the import would prove
    // nothing.
    ASSERT_TRUE(form.GrigliaSDX.Visible());
    ASSERT_TRUE(form.VediSDX.Checked());
    Importa(c.voce, c.titolo, c.file, c.messaggi);
    VerificaPannelloSDXNascosto(form);
  }
}

TEST_F(Ricevitori, DigiquestReplacesTheFirstSlotsAndSurvivesASave) {
  // The box counts the single record with SID 70000. The accented letter is one byte, as in the
  // program's own text.
  servizi.AttendiFile(File("dq.txt", FileDigiquest()), TitoloDigiquest)
      .AttendiMsgBox(Risposta::OK, "Canali non convertiti perch\xE9 con valori non validi: 1");
  form.Digiquest.Scegli();
  VistaCanaliDopo(5);
  EXPECT_TRUE(form.Digiquest.Checked());
  const auto& c = dati->Canali;
  EXPECT_EQ(c[1].Nome(), Fisso("RAI UNO", 16));
  // The SID is decimal in this format, while the Hyundai file has it in hexadecimal.
  EXPECT_EQ(c[1].SID(), 3401);
  EXPECT_EQ(c[1].VPID(), 512);
  EXPECT_EQ(c[1].APID(), 650);
  EXPECT_EQ(c[2].SID(), 77);
  EXPECT_TRUE(c[3].Vuoto());  // SID 70000 does not fit
  EXPECT_TRUE(form.Griglia.TextMatrix(3, 1).empty());
  EXPECT_EQ(c[4].VPID(), 65535);
  EXPECT_EQ(c[4].APID(), 700);
  // The radio channel repeats the frequency, polarisation, symbol rate and satellite of channel 1,
  // so it links to the same transponder.
  EXPECT_EQ(c[4].Transponder(), c[1].Transponder());
  const RecordTransponder& t2 = dati->Transponder[c[2].Transponder()].Record;
  EXPECT_EQ(t2.Satellite(), 1);
  EXPECT_EQ(CalcolaFrequenza(t2, t2.OscillatoreLocale()), 10744);
  // The grid numbers the row by its slot, although the record itself is numbered "1".
  EXPECT_EQ(form.GrigliaSDX.TextMatrix(4, 0), "0004");

  std::vector<std::pair<RecordCanale, RecordTransponder>> prima;
  for (int i = 1; i <= 5; ++i) prima.push_back(Voce(i));
  SalvaERileggi();
  for (int i = 1; i <= 5; ++i) {
    // Slot 3 was emptied by the import, so it has no channel to compare.
    if (prima[static_cast<std::size_t>(i - 1)].first.Vuoto()) continue;
    EXPECT_EQ(Voce(i), prima[static_cast<std::size_t>(i - 1)]) << i;
  }
}

TEST_F(Ricevitori, RefusedFilesChangeNothing) {
  // A Digiquest list first, so the staging table and grid have something to keep.
  servizi.AttendiFile(File("dq.txt", FileDigiquest()), TitoloDigiquest).AttendiMsgBox(Risposta::OK);
  form.Digiquest.Scegli();
  form.Digiquest.SetChecked(false);
  const Istantanea lista(form);
  const std::vector<std::string> griglia = CelleSDX();
  const int num = dati->NumRecordSDX;
  const std::string nome = dati->RecordSDX[1].Nome();
  // Each refusal is compared with the one state saved above, so a change made by an earlier case
  // would show in the later ones too. The hourglass must be gone even when the command stops
  // early.
  auto uguale = [&](const char* caso) {
    SCOPED_TRACE(caso);
    EXPECT_TRUE(Istantanea(form) == lista);
    EXPECT_EQ(CelleSDX(), griglia);
    EXPECT_EQ(dati->NumRecordSDX, num);
    EXPECT_EQ(dati->RecordSDX[1].Nome(), nome);
    EXPECT_FALSE(servizi.ClessidraAttiva());
  };

  // An empty path is a cancelled dialog: no message is queued, unlike for the refusals below.
  Importa(form.Hundy, TitoloHyundai, "");
  uguale("cancelled");
  Importa(form.Digiquest, TitoloDigiquest, "");
  uguale("cancelled Digiquest");
  Importa(form.Hundy, TitoloHyundai, cartella.File("manca.txt"), 1);
  uguale("missing file");
  Importa(form.Hundy, TitoloHyundai, File("rotto.txt", FileHyundai(false)), 1,
          "File Hyundai non valido: manca [DIGITAL PID CHANNEL]");
  uguale("no end marker");

  // More channels than the list holds.
  std::vector<std::string> r = TestataDq();
  // The loop includes MaxCanali, which makes MaxCanali + 1 records, just one too many.
  for (int i = 0; i <= dati->MaxCanali; ++i)
    r.push_back(Dq("C" + std::to_string(i), "11766", "H", "27500", "HOT", std::to_string(i), "1", "2", "1"));
  const std::string troppi = File("troppi.txt", Righe(r, "\r\n"));
  Importa(form.Digiquest, TitoloDigiquest, troppi, 1);
  const std::string m = servizi.Messaggi().back();
  // The message must name both the number of channels found and the limit.
  EXPECT_NE(m.find(std::to_string(dati->MaxCanali + 1)), std::string::npos) << m;
  EXPECT_NE(m.find(std::to_string(dati->MaxCanali)), std::string::npos) << m;
  uguale("too many channels");
}

// No image loaded: the file alone makes the list, shown as channels.
class RicevitoriSenzaLista : public Ricevitori {
 protected:
  // Leaves out the Apri() of the base fixture, so the import starts with no list loaded.
  void SetUp() override {}
};

TEST_F(RicevitoriSenzaLista, AFileAloneMakesTheList) {
  Importa(form.Hundy, TitoloHyundai, File("hyundai.txt", FileHyundai()), 1, SvuotatoUno);
  EXPECT_FALSE(form.Frame1.Visible());
  EXPECT_TRUE(form.VisualizzaCanali.Checked());
  EXPECT_TRUE(form.Griglia.Visible());
  // The grid has a row for every slot of the list plus the heading, not just for the five records
  // read.
  EXPECT_EQ(form.Griglia.Rows(), dati->MaxCanali + 1);
  EXPECT_EQ(form.Griglia.TextMatrix(1, 1), Fisso("RAI UNO", 16));
  // The staging grid stands 50 units to the right of the channel grid.
  EXPECT_EQ(form.GrigliaSDX.Left(), form.Griglia.Left() + form.Griglia.Width() + 50);
  EXPECT_EQ(LeggiPosizione(*dati, 1), cartella.Percorso());
}

TEST_F(Ricevitori, OpenEditorIsHiddenWhenTheListIsReplaced) {
  // An editor open over row 2, as a press on a cell leaves it.
  form.Text4.SetText("RAI");
  form.Text4.SetVisible(true);
  Importa(form.Hundy, TitoloHyundai, File("hyundai.txt", FileHyundai()), 1, SvuotatoUno);
  // Left open, the editor would stand over a row whose channel has just been replaced.
  EXPECT_FALSE(form.Text4.Visible());
  EXPECT_EQ(form.Text4.Text(), "");
}

}  // namespace
// A file that is no receiver list (the program's own export, "SR.INI") is refused with a message
// and the list stays whole; a file of which some records convert says how many slots it emptied.
TEST_F(Ricevitori, AFileOfWhichNoChannelConvertsLeavesTheList) {
  const auto canali = dati->Canali;
  const auto transponder = dati->Transponder;
  // The list written as text by the program itself, read back as if it were a Digiquest file.
  const std::string esportato = File("esportato.txt", EsportaTesto(*dati));
  for (const std::string& file : {esportato, cartella.File("SR.INI")}) {
    SCOPED_TRACE(file);
    Importa(form.Digiquest, TitoloDigiquest, file, 1,
            "Nessun canale del file Digiquest ha frequenza, nome e valori validi: la lista non \xE8 stata cambiata");
    // Compared inside EXPECT_TRUE, so a failure does not print the whole list.
    EXPECT_TRUE(dati->Canali == canali);
    EXPECT_FALSE(form.Digiquest.Checked());
    EXPECT_FALSE(form.GrigliaSDX.Visible());
  }
  // Slot 0 is left out, and only the records are compared, not the rest of each slot.
  for (std::size_t t = 1; t <= SlotTransponder; ++t) EXPECT_EQ(dati->Transponder[t].Record, transponder[t].Record);
  // After four heading lines, record 1 has no frequency and record 2 has 12750, which counts as
  // none. Both empty their slots, record 3 is written and slot 4 keeps its channel, so the message
  // says 2.
  const std::string parziale = "a\r\nb\r\nc\r\nd\r\n1\tSENZA FREQUENZA\t\tH\r\n2\tTROPPO ALTA\t12750\tH\r\n"
                               "3\tRAI UNO\t11766\tH\t27500\tHOT BIRD\t1\t512\t650\t512\r\n";
  Importa(form.Digiquest, TitoloDigiquest, File("parziale.txt", parziale), 1,
          "Posti della lista svuotati da canali senza frequenza o nome: 2");
  EXPECT_TRUE(dati->Canali[1].Vuoto());
  EXPECT_TRUE(dati->Canali[2].Vuoto());
  EXPECT_EQ(dati->Canali[3].Nome(), Fisso("RAI UNO", 16));
  EXPECT_EQ(dati->Canali[4], canali[4]);
}

}  // namespace quorvin
