/*
 * Checks the text exchange format, with sections for channels, transponders and favourites.
 * EsportaTesto writes the tables as fixed-column lines; LeggiTesto parses such a text into an
 * import of its own, using the present state for the channel limit and the symbol rate table, and
 * ApplicaSeCompleto takes it over only when it is complete. The tests compare exact text, round
 * trips in which some codes change, and hand-edited files whose odd fields are skipped or limited.
 * Broken files at the end must leave the tables as they were.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>

#include "FixtureScambio.h"
#include "data/ScambioTesto.h"
#include "support/Importa.h"

namespace quorvin {
namespace {

using scambio::Canale;
using scambio::RiempiProva;

std::string SostituisciFineRiga(std::string testo, std::string_view nuova) {
  std::string out;
  for (std::size_t i = 0; i < testo.size(); ++i) {
    // Only a CR directly followed by LF is replaced; a lone one of either is copied.
    if (testo[i] == '\r' && i + 1 < testo.size() && testo[i + 1] == '\n') {
      out += nuova;
      ++i;
    } else {
      out += testo[i];
    }
  }
  return out;
}

// A fresh program state ready for an import: the options check has run.
Dati DatiVuoti() {
  Dati d;
  d.MaxCanali = 999;
  d.NumTransponder = 254;
  // Symbol rates are written and read as text from this table, so both sides need the same one.
  d.TabellaSRInput = scambio::TabellaSR();
  return d;
}

void AttendiTabelleUguali(const Dati& a, const Dati& b) {
  // The window's copy in Preferiti is not compared, because the caller refills it from the block
  // after an import.
  EXPECT_EQ(a.NumCanali, b.NumCanali);
  EXPECT_EQ(a.NumTransponder, b.NumTransponder);
  for (std::size_t k = 0; k <= SlotCanali; ++k) EXPECT_EQ(a.Canali[k], b.Canali[k]) << "canale " << k;
  for (std::size_t k = 0; k <= SlotTransponder; ++k) {
    EXPECT_EQ(a.Transponder[k].Record, b.Transponder[k].Record) << "transponder " << k;
    EXPECT_EQ(a.Transponder[k].Bouquet, b.Transponder[k].Bouquet) << "transponder " << k;
    EXPECT_EQ(a.Transponder[k].CodiceBouquet, b.Transponder[k].CodiceBouquet) << "transponder " << k;
  }
  EXPECT_EQ(a.BloccoPreferiti, b.BloccoPreferiti);
}

TEST(ScambioTesto, RoundTripKeepsEveryTableWithAnyLineEnd) {
  Dati originale = DatiVuoti();
  RiempiProva(originale);
  const std::string file = EsportaTesto(originale);
  for (const char* fine : {"\r\n", "\n", "\r"}) {
    Dati letto = DatiVuoti();
    ASSERT_EQ(ApplicaSeCompleto(letto, LeggiTesto(SostituisciFineRiga(file, fine), letto, "x.txt")), "") << int(fine[0]);
    AttendiTabelleUguali(letto, originale);
  }
  // A second export of what was read is the same file.
  Dati letto = DatiVuoti();
  ASSERT_EQ(ApplicaSeCompleto(letto, LeggiTesto(file, letto, "x.txt")), "");
  letto.Preferiti = originale.Preferiti;  // the window's copy, refilled from the block by the caller
  EXPECT_EQ(EsportaTesto(letto), file);
}

TEST(ScambioTesto, LayoutOfNamesCodesAndShiftedFec) {
  Dati d = DatiVuoti();
  // Channels 1 and 3 and transponder 2 are empty: they count in the headers but get no line.
  d.NumCanali = 3;
  d.NumTransponder = 3;
  RecordCanale c = Canale("RAI 1", 1, 3401, 512, 650, 0x20, 0, 0, 512);
  std::fill(c.b.begin() + 5, c.b.begin() + 16, Byte{0});  // a name as an image stores it
  d.Canali[2] = c;
  d.Transponder[1].Record = scambio::Transponder(12188, 1 + 2 + 8, 1, 2, 3, 0, 7);
  d.Transponder[1].Bouquet = scambio::Bouquet("Sky");
  d.Transponder[3].Record = scambio::Transponder(12750, 0, 0, 0, 0, 2, 2);
  const std::string atteso =
      "[CANALI] 0003\r\n"
      "0002 RAI 1            001 03401 00512 00650 00000 00000 00512 20 N\r\n"
      "[END CANALI] 0003\r\n"
      "[TRANSPONDERS] 0003\r\n"
      "001 12188 00001 00002 00003 27500 Auto H On  SAT B Sky" + std::string(33, ' ') + "\r\n"
      "003 12750 00000 00000 00000 22000 3/4 V Off SAT A " + std::string(36, ' ') + "\r\n"
      "[END TRANSPONDERS] 0003\r\n";
  const std::string file = EsportaTesto(d);
  EXPECT_EQ(file, atteso);

  Dati letto = DatiVuoti();
  ASSERT_EQ(ApplicaSeCompleto(letto, LeggiTesto(file, letto, "x.txt")), "");
  EXPECT_EQ(letto.Canali[2].Nome(), "RAI 1           ");
  // Code 20, marked N in the file, comes back as 0, just as the name comes back with blanks where
  // it had NULs.
  EXPECT_EQ(letto.Canali[2].Codifica(), 0);
  const RecordTransponder& auto1 = letto.Transponder[1].Record;
  // Code 7 is written as Auto, and Auto reads back as 5, so a round trip does not keep the code.
  EXPECT_EQ(auto1.CodiceFEC(), 5);
  EXPECT_EQ(auto1.Flag(), 11);
  // On selects the 10600 MHz oscillator, Off the 9750 one: 12188 is stored as 1588 MHz in Hz, and
  // 12750 below as 3000 MHz, which fits 32 bits only without a sign.
  EXPECT_EQ(auto1.Frequenza(), (12188u - 10600u) * 1000000u);
  EXPECT_EQ(letto.Transponder[1].Bouquet, scambio::Bouquet("Sky"));
  EXPECT_EQ(letto.Transponder[3].Record.Frequenza(), 3000000000u);
  EXPECT_EQ(letto.Transponder[3].Record.CodiceSR(), 2);
  EXPECT_EQ(letto.BloccoPreferiti, std::string(2291, '\0'));
}

TEST(ScambioTesto, SymbolRateColumnShowsTheTableSlot) {
  struct Caso {
    Byte codice;
    const char* colonne;
    Byte letto;
  } casi[] = {{1, "30000", 1}, {3, "4000\\", 3}, {4, "06000", 0}, {15, "\\\\\\\\\\", 5}, {200, "     ", 0}};
  for (const Caso& c : casi) {
    Dati d = DatiVuoti();
    // Slots are six characters wide, so offset 24 is slot 4. Its leading blank is written as 0,
    // and the resulting 06000 reads back as code 0 instead of 4.
    d.TabellaSRInput.replace(24, 6, " 6000\\");
    d.NumTransponder = 1;
    d.Transponder[1].Record = scambio::Transponder(10827, 0, 1, 1, 1, c.codice, 0);
    const std::string file = EsportaTesto(d);
    const std::size_t riga = file.find("001 10827");
    ASSERT_NE(riga, std::string::npos);
    // The rate follows the slot number and four five-digit numbers, each with a blank behind it: 4
    // + 4 * 6 = 28.
    EXPECT_EQ(file.substr(riga + 28, 5), c.colonne) << int(c.codice);
    // d itself is passed, since it holds the changed table. The text need not name a single slot:
    // code 15 comes back as 5.
    const EsitoTesto e = LeggiTesto(file, d, "");
    ASSERT_TRUE(e.Completo());
    EXPECT_EQ(e.Import.Transponder[1].Record.CodiceSR(), c.letto) << int(c.codice);
  }
}

TEST(ScambioTesto, EncryptionCodesReadBackAsTheEditorStoresThem) {
  struct Caso {
    Byte scritto;
    const char* colonne;
    Byte letto;
  } casi[] = {{0xA4, "A4 S", 0xA4}, {0x84, "84 S", 0x84}, {0x24, "24 S", 0x24}, {0x04, "04 S", 0x04},
              {0x20, "20 N", 0x00}, {0xB4, "B4 S", 0x04}, {0x00, "00 N", 0x00}};
  // An A as first digit is kept but a B counts as 0, so B4 turns into 04; the codes marked N come
  // back as 00.
  for (const Caso& c : casi) {
    Dati d = DatiVuoti();
    d.NumCanali = 1;
    d.Canali[1] = Canale("X", 0, 0, 0, 0, c.scritto);
    const std::string file = EsportaTesto(d);
    // Skips the header line. The encryption columns start at 5 + 17 + 4 + 6 * 6 = 62.
    const std::string riga = file.substr(file.find("\r\n") + 2, 66);
    EXPECT_EQ(riga.substr(62), c.colonne);
    Dati letto = DatiVuoti();
    ASSERT_EQ(ApplicaSeCompleto(letto, LeggiTesto(file, letto, "")), "");
    EXPECT_EQ(letto.Canali[1].Codifica(), c.letto) << c.colonne;
  }
}

TEST(ScambioTesto, FavouritesSectionOnlyWithFavourites) {
  Dati d = DatiVuoti();
  RiempiProva(d);
  const std::string atteso =
      "[PREFERITI]\r\n"
      "00| TV\r\n0001 RAI 1           \r\n0005 Nome Di 16 Byte!\r\n"
      "01| \r\n"
      "02| RADIO\r\n0003 Radio Tre Tre   \r\n"
      "03| \r\n04| \r\n05| \r\n06| \r\n"
      "07| ULTIMA78\r\n0012 Spenta          \r\n0002 Canale+ Sport   \r\n0001 RAI 1           \r\n"
      "[END PREFERITI]\r\n";
  // All eight headings appear, also those of empty lists, and entries keep the order of their
  // list: 12, 2, 1 in the last one.
  EXPECT_EQ(ScriviPreferitiTesto(d), atteso);

  // NUL bytes count as blanks; the window's copy does not matter.
  for (const std::string& blocco : {std::string(), std::string(2291, '\0'), std::string(2488, ' '),
                                    std::string("\0 \0 ", 4)}) {
    d.BloccoPreferiti = blocco;
    EXPECT_EQ(ScriviPreferitiTesto(d), "");
  }
  d.BloccoPreferiti = std::string(2488, '\0');
  // In a block of 2488 the lists end at 2048 and the names fill 2247 to 2310, so 2400 is in
  // neither. The lists written still come from the window's copy, as those of the block are empty
  // now.
  d.BloccoPreferiti[2400] = 'x';  // a byte outside lists and names still counts
  EXPECT_EQ(ScriviPreferitiTesto(d), atteso);
}

TEST(ScambioTesto, LineBreaksInsideNamesAreWrittenAsBlanks) {
  Dati d = DatiVuoti();
  d.NumCanali = 2;
  d.NumTransponder = 1;
  d.Canali[1] = Canale("Uno\rDue\nTre\r\n", 1, 1, 1, 1, 0x04);
  d.Canali[2] = Canale("Dopo", 1, 2, 2, 2, 0x04);
  d.Transponder[1].Record = scambio::Transponder(10827, 0, 1, 1, 1, 0, 0);
  d.Transponder[1].Bouquet = scambio::Bouquet("Bou\nquet");
  scambio::ImpostaPreferiti(d, 2291, {{1, "a\rb", {1, 2}}});
  const std::string file = EsportaTesto(d);
  EXPECT_NE(file.find("0001 Uno Due Tre   "), std::string::npos);
  // 4 lines for channels, 3 for transponders and 12 for favourites make 19; a line feed left
  // inside a name would add one.
  EXPECT_EQ(std::count(file.begin(), file.end(), '\n'), 2 + 2 + 1 + 2 + 1 + 8 + 2 + 1);

  Dati letto = DatiVuoti();
  ASSERT_EQ(ApplicaSeCompleto(letto, LeggiTesto(file, letto, "")), "");
  EXPECT_EQ(letto.Canali[1].Nome(), "Uno Due Tre     ");
  EXPECT_EQ(letto.Canali[2], d.Canali[2]);
  EXPECT_EQ(letto.Transponder[1].Bouquet, scambio::Bouquet("Bou quet"));
  EXPECT_EQ(letto.BloccoPreferiti.substr(256, 6), std::string("\0\1\0\2\0\0", 6));
  EXPECT_EQ(letto.BloccoPreferiti.substr(2291 - 241 + 8, 8), std::string("a b\0\0\0\0\0", 8));
}

TEST(ScambioTesto, ImageBlockComesBackWithTheSameListsAndNames) {
  Dati d = DatiVuoti();
  RiempiProva(d);
  scambio::ImpostaPreferiti(d, 2488, {{0, "TV", {1, 5}}, {6, "SEI", {12}}}, '\x55');
  Dati letto = DatiVuoti();
  ASSERT_EQ(ApplicaSeCompleto(letto, LeggiTesto(EsportaTesto(d), letto, "")), "");
  const std::string& b = letto.BloccoPreferiti;
  // The reader builds a block of 2291 bytes though 2488 were exported. Names are placed from the
  // end, hence at 2050 here and at 2247 in the original.
  ASSERT_EQ(b.size(), 2291u);
  EXPECT_EQ(b.substr(0, 2048), d.BloccoPreferiti.substr(0, 2048));
  for (std::size_t k = 0; k < 8; ++k)
    EXPECT_EQ(b.substr(2291 - 241 + 8 * k, 8), d.BloccoPreferiti.substr(2488 - 241 + 8 * k, 8)) << k;
}

// A reader for hand-edited files: fields that do not fit, slots outside the list, counts and
// list numbers out of range.
TEST(ScambioTesto, ReaderKeepsWhatDoesNotFitAndClampsCounts) {
  Dati d = DatiVuoti();
  d.Canali[5] = Canale("Sparisce", 1, 1, 1, 1, 0x04);
  d.Canali[20] = Canale("Vecchio", 9, 111, 222, 333, 0x04, 444);
  d.Canali[30] = Canale("Resta", 9, 111, 222, 333, 0x04);
  d.Transponder[9].Record = scambio::Transponder(11000, 0, 1, 1, 1, 0, 0);
  d.Transponder[9].Bouquet = scambio::Bouquet("Vecchio");
  d.Transponder[9].CodiceBouquet = "07";
  const std::string file =
      "[CANALI] 0010\r\n"
      "0000 Zero             001 00001 00001 00001 00001 00001 00001 04 S\r\n"
      "3997 Oltre            001 00001 00001 00001 00001 00001 00001 04 S\r\n"
      "0020 Vecchio          009 00111 00222 00333 00444 00000 00000 04 S\r\n"
      "0020 Nuovo            300 70000 002.5 003.5 -0001 00000 00000 C4 S\r\n"
      "0004 Corta\r\n"
      "[END CANALI] 0010\r\n"
      "[TRANSPONDERS] 0300\r\n"
      "001 09000 00001 00001 00001 27500 1/2 V Off SAT A Sotto l'oscillatore\r\n"
      "002 11000 99999 00002 00300 99999 9/9 H On  SAT z   spazi   \r\n"
      "255 11000 00001 00001 00001 27500 1/2 V Off SAT A Oltre\r\n"
      "[END TRANSPONDERS] 0300\r\n"
      "[PREFERITI]\r\n"
      "0001 prima di ogni intestazione\r\n"
      "09| NOVE-NOVE\r\n"
      "0003\r\n"
      "-1| meno\r\n"
      "[END PREFERITI]\r\n"
      "righe dopo la fine\r\n";
  Dati letto = d;
  ASSERT_EQ(ApplicaSeCompleto(letto, LeggiTesto(file, letto, "")), "");

  EXPECT_EQ(letto.NumCanali, 10);
  EXPECT_TRUE(letto.Canali[5].Vuoto());   // inside the list: cleared
  EXPECT_TRUE(letto.Canali[30].Vuoto());  // beyond it and not in the file: cleared too, as a fresh load
  // The count of 10 does not limit which lines are read: slot 20 is filled all the same, while the
  // lines for 0 and 3997 are ignored.
  const RecordCanale& c = letto.Canali[20];
  EXPECT_EQ(c.Nome(), "Nuovo           ");
  EXPECT_EQ(c.Transponder(), 9);  // 300 does not fit a byte: the earlier line's value stays
  EXPECT_EQ(c.SID(), 111);        // nor 70000 two bytes
  EXPECT_EQ(c.VPID(), 2);         // halves to even
  EXPECT_EQ(c.APID(), 4);
  // -0001 does not fit either, so the 444 of the first line for this slot stays.
  EXPECT_EQ(c.AECM(), 444);
  EXPECT_EQ(c.Codifica(), 0x04);  // a letter counts as 0
  // A line may end after the name; the fields it lacks are 0.
  EXPECT_EQ(letto.Canali[4].Nome(), "Corta           ");
  EXPECT_EQ(letto.Canali[4].SID(), 0);
  EXPECT_TRUE(letto.Canali[0].Vuoto());

  EXPECT_EQ(letto.NumTransponder, 254);
  // 9000 lies below the 9750 MHz oscillator, so there is no frequency to store.
  EXPECT_EQ(letto.Transponder[1].Record.Frequenza(), 0u);
  EXPECT_EQ(letto.Transponder[1].Bouquet, scambio::Bouquet("Sotto l'oscillatore"));
  const RecordTransponder& t = letto.Transponder[2].Record;
  EXPECT_EQ(t.Frequenza(), 400000000u);
  // 99999 does not fit two bytes, nor the 300 further on one byte, and no earlier line gave a
  // value, so both are 0.
  EXPECT_EQ(t.TID(), 0);
  EXPECT_EQ(t.NID(), 2);
  EXPECT_EQ(t.NumCanaliTP(), 0);
  // A symbol rate not in the table reads as 0, an unknown FEC as 5, the same as Auto.
  EXPECT_EQ(t.CodiceSR(), 0);
  EXPECT_EQ(t.CodiceFEC(), 5);
  EXPECT_EQ(t.Flag(), 0);  // 'z' gives a flag above 255
  EXPECT_EQ(letto.Transponder[2].Bouquet, scambio::Bouquet("spazi"));
  EXPECT_TRUE(letto.Transponder[9].Record.Vuoto());
  // A slot missing from the file loses its record but keeps its bouquet name and code.
  EXPECT_EQ(letto.Transponder[9].Bouquet, d.Transponder[9].Bouquet);
  EXPECT_EQ(letto.Transponder[9].CodiceBouquet, "07");

  const std::string& b = letto.BloccoPreferiti;
  ASSERT_EQ(b.size(), 2291u);
  // An entry before the first heading goes to list 0. List numbers are limited to 0 to 7, so 09
  // means 7 and -1 means 0; that late heading names list 0 without removing the entry it already
  // has.
  EXPECT_EQ(b.substr(0, 4), std::string("\0\1\0\0", 4));
  EXPECT_EQ(b.substr(7 * 256, 4), std::string("\0\3\0\0", 4));
  EXPECT_EQ(b.substr(2291 - 241, 8), std::string("meno\0\0\0\0", 8));
  EXPECT_EQ(b.substr(2291 - 241 + 56, 8), "NOVE-NOV");
}

// A slot given twice takes the second line; a line without a frequency, or with one that has no
// stored form, empties the slot's frequency, while one too large for 32 bits leaves it alone.
TEST(ScambioTesto, LaterLineOfASlotSetsItsFrequency) {
  struct Caso {
    const char* frequenza;
    std::uint32_t letta;
  } casi[] = {{"11000", 1250000000u}, {"00000", 0u}, {"abcde", 0u}, {"09000", 0u}, {"20000", 1077000000u}};
  // Off subtracts 9750, so 20000 would be 10250 MHz, more than the 4294967295 Hz that fit, and the
  // 1077 MHz of the first line stays. The other fields of the second line are taken in each case.
  for (const Caso& c : casi) {
    const std::string file = std::string("[CANALI] 0000\r\n[END CANALI]\r\n[TRANSPONDERS] 0001\r\n") +
                             "001 10827 00001 00001 00001 27500 1/2 V Off SAT A Uno\r\n" + "001 " + c.frequenza +
                             " 00002 00001 00001 27500 1/2 V Off SAT A Due\r\n[END TRANSPONDERS] 0001\r\n";
    const EsitoTesto e = LeggiTesto(file, DatiVuoti(), "");
    ASSERT_TRUE(e.Completo());
    const DatiTransponder& t = e.Import.Transponder[1];
    EXPECT_EQ(t.Record.Frequenza(), c.letta) << c.frequenza;
    EXPECT_EQ(t.Record.TID(), 2) << c.frequenza;
    EXPECT_EQ(t.Bouquet, scambio::Bouquet("Due"));
  }
}

TEST(ScambioTesto, ChannelCountStopsAtTheLayoutCapacityAndListsAt128) {
  Dati d = DatiVuoti();
  std::string file = "[CANALI] 2000\r\n[END CANALI]\r\n[TRANSPONDERS] -003\r\n[END TRANSPONDERS]\r\n[PREFERITI]\r\n03| tanti\r\n";
  for (int k = 1; k <= 130; ++k) file += Zeri(k, 4) + "\r\n";
  file += "[END PREFERITI]\r\n";
  const EsitoTesto e = LeggiTesto(file, d, "");
  ASSERT_TRUE(e.Completo());
  // 2000 is cut to the MaxCanali set by DatiVuoti, and the -003 below becomes 0.
  EXPECT_EQ(e.Import.NumCanali, 999);
  EXPECT_EQ(e.Import.NumTransponder, 0);
  const std::string& b = e.Import.BloccoPreferiti;
  EXPECT_EQ(static_cast<unsigned char>(b[3 * 256 + 254]), 0);
  // The 128th entry of list 3 ends at byte 1023; a 129th would land at 1024, the start of list 4.
  // The cast matters because 128 is negative in a signed char.
  EXPECT_EQ(static_cast<unsigned char>(b[3 * 256 + 255]), 128);
  EXPECT_EQ(b.substr(4 * 256, 2), std::string(2, '\0'));
}

// Each broken file is refused with its section's message and the tables stay as they were.
TEST(ScambioTesto, CorpusOfBrokenFilesChangesNothing) {
  const std::filesystem::path cartella = std::filesystem::path(__FILE__).parent_path() / "corpus" / "testo";
  Dati originale = DatiVuoti();
  RiempiProva(originale);
  int provati = 0;
  for (const auto& voce : std::filesystem::directory_iterator(cartella)) {
    const std::string nome = voce.path().filename().string();
    const std::string bytes = scambio::LeggiFileProva(voce.path());
    std::string atteso;
    if (nome.rfind("canali_", 0) == 0) atteso = MessaggioTestoCanali;
    if (nome.rfind("transponders_", 0) == 0) atteso = MessaggioTestoTransponders;
    if (nome.rfind("preferiti_", 0) == 0) atteso = MessaggioTestoPreferiti;
    // A corpus file whose prefix names no section stops the test, as no message could be expected
    // for it.
    ASSERT_FALSE(atteso.empty()) << nome;
    Dati d = originale;
    // The path needs no real file behind it: the content is passed in bytes and the path just ends
    // the message.
    EXPECT_EQ(ApplicaSeCompleto(d, LeggiTesto(bytes, d, "/dati/" + nome)), atteso + "/dati/" + nome);
    AttendiTabelleUguali(d, originale);
    ++provati;
  }
  EXPECT_GE(provati, 10);
}

}  // namespace
}  // namespace quorvin
