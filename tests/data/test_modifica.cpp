// Rows of the grid turned into records, the editors' entries, and a channel added to a list.
#include <gtest/gtest.h>

#include "data/Bouquets.h"
#include "data/Codec.h"
#include "data/Modifica.h"
#include "data/Numeri.h"
#include "data/Preferiti.h"
#include "data/TabelleSR.h"
#include "data/Testo.h"
#include "support/ImageBuilder.h"

namespace quorvin {
namespace {

using namespace prova;

// A rate's code is its number in the input list, so 27500 is 0 and 30000 is 1. The tests below
// expect 30000 to give code 1, and 12345 must stay absent from the list.
constexpr const char* SRIni =
    "[INPUT]\r\n00=27500\r\n01=30000\r\n02=22000\r\n[OUTPUT]\r\n00=22000\r\n";
// A transponder line belongs to the satellite line above it. 11766 is therefore known for SAT A
// and 10744 for SAT B, and the bouquet tests rely on that split.
constexpr const char* BouquetsTxt =
    "Sat Uno 13E,13.0E,SAT=A\r\nPacchetto Base,11766,01\r\nSat Due 19E,19.2E,SAT=B\r\nNotizie,10744,02\r\n";

// Columns in order: slot, name, transponder, SID, VPID, APID, AECM, VECM, PCR, encryption code,
// active. The defaults form a valid row for slot 5, so a test can spoil a single column and know
// which one caused the refusal.
TestiRiga RigaCanale(std::string nome, std::string tp = "007", std::string vpid = "512", std::string apid = "650",
                     std::string codifica = "04", std::string attivo = "S") {
  return {"0005", std::move(nome), std::move(tp), "10", std::move(vpid), std::move(apid), "0", "0", "512",
          std::move(codifica), std::move(attivo)};
}

// The AECM and VECM columns get different values, so a swap of the two would show. The comparison
// of whole records also catches a value that lands in a field it does not belong to.
TEST(CanaleDaTesti, StoresEveryColumnIntoItsField) {
  auto d = NuoviDati();
  TestiRiga r = RigaCanale("  Uno TV  ");
  r[6] = "1501";
  r[7] = "1601";
  const EsitoCanale e = CanaleDaTesti(*d, r);
  ASSERT_EQ(e.Errore, "");
  EXPECT_EQ(e.Canale, 5);
  EXPECT_FALSE(e.Svuota);
  RecordCanale atteso = Canale("Uno TV", 7, 10, 512, 650, 0x04);
  atteso.SetAECM(1501);
  atteso.SetVECM(1601);
  EXPECT_EQ(e.Record, atteso);
  // A long name is cut to 16.
  EXPECT_EQ(CanaleDaTesti(*d, RigaCanale("Nome di venti car")).Record.Nome(), "Nome di venti ca");
}

// The leading hex digits give the code and a word after them is ignored, so "84 Ird" is 0x84. The
// code counts when the active cell is an S, with blanks and letter case ignored; with "N" or an
// empty cell the result is 0 whatever the code.
TEST(CanaleDaTesti, EncryptionCodeFollowsCodificaAndAttivo) {
  struct Caso {
    const char* Codifica;
    const char* Attivo;
    Byte Atteso;
  };
  const Caso casi[] = {
      {"24", "S", 0x24},     {"84 Ird", "S", 0x84}, {"04", "S", 0x04},  {"A4", "S", 0xA4},
      {"A4 Via", "S", 0xA4}, {"a4", " s ", 0xA4},   {" 44 ", "S", 0x44}, {"24", "N", 0x00},
      {"A4", "N", 0x00},     {"24", "", 0x00},      {"", "S", 0x00},
  };
  for (const Caso& c : casi) {
    SCOPED_TRACE(std::string(c.Codifica) + "/" + c.Attivo);
    EXPECT_EQ(CodificaDaTesti(c.Codifica, c.Attivo), c.Atteso);
  }
}

// The name is looked at before the numbers. Transponder 999 and VPID 70000 would both be refused
// in a named row, yet here the row is accepted as a request to clear slot 5. A name of blanks
// counts as empty.
TEST(CanaleDaTesti, EmptyNameClearsTheSlot) {
  auto d = NuoviDati();
  for (const char* nome : {"", "    "}) {
    const EsitoCanale e = CanaleDaTesti(*d, RigaCanale(nome, "999", "70000"));
    EXPECT_EQ(e.Errore, "");
    EXPECT_TRUE(e.Svuota);
    EXPECT_EQ(e.Canale, 5);
  }
}

// The transponder is limited to one byte and the other numbers to two. An empty transponder cell
// is accepted, and a number too long for any integer type gets the ordinary range message instead
// of wrapping into a valid value.
TEST(CanaleDaTesti, RefusesValuesOutsideTheirFieldsAndRowsThatAreNoSlot) {
  auto d = NuoviDati(2, 3996);
  struct Caso {
    int Col;
    const char* Testo;
    const char* Messaggio;  // nullptr: accepted
  };
  const Caso casi[] = {
      {2, "256", "Valore non valido in Transponder: deve essere tra 0 e 255"},
      {2, "-1", "Valore non valido in Transponder: deve essere tra 0 e 255"},
      {2, "255", nullptr},
      {2, "", nullptr},
      {4, "70000", "Valore non valido in VPID: deve essere tra 0 e 65535"},
      {8, "65536", "Valore non valido in PCR: deve essere tra 0 e 65535"},
      {3, "-5", "Valore non valido in SID: deve essere tra 0 e 65535"},
      {5, "99999999999999999999", "Valore non valido in APID: deve essere tra 0 e 65535"},
      {7, "65535", nullptr},
      {0, "0000", MessaggioRigaNonCanale},
      {0, "3997", MessaggioRigaNonCanale},
      {0, "3996", nullptr},
  };
  for (const Caso& c : casi) {
    SCOPED_TRACE(std::to_string(c.Col) + " " + c.Testo);
    TestiRiga r = RigaCanale("X");
    r[static_cast<std::size_t>(c.Col)] = c.Testo;
    EXPECT_EQ(CanaleDaTesti(*d, r).Errore, c.Messaggio ? c.Messaggio : "");
  }
  // The last valid row follows MaxCanali and not the size of the table: slot 1000 was within the
  // limit of 3996 and is refused once the limit is 999.
  d->MaxCanali = 999;
  TestiRiga r = RigaCanale("X");
  r[0] = "1000";
  EXPECT_EQ(CanaleDaTesti(*d, r).Errore, MessaggioRigaNonCanale);
}

// Rows are converted against the symbol rate and bouquet tables, so both are loaded before each
// test. NumTransponder is 20, which makes 020 the last slot a row may name.
class TransponderDaRiga : public ::testing::Test {
 protected:
  TransponderDaRiga() {
    EXPECT_FALSE(LeggiTabelleSR(*d, SRIni, true).FineProgramma);
    EXPECT_FALSE(LeggiBouquets(*d, BouquetsTxt).Errore);
    d->NumTransponder = 20;
  }
  // Columns in order: slot, frequency, TID, NID, channel count, symbol rate, FEC, polarity, 22k,
  // satellite, bouquet. The "Off" and "Nessuno" given here are not taken over: the conversion
  // works out both again from the frequency and the satellite.
  static TestiRiga Riga(std::string f, std::string sat = "SAT A") {
    return {"003", std::move(f), "1", "2", "0", "27500", "3/4", "H", "Off", std::move(sat), "Nessuno"};
  }
  std::unique_ptr<Dati> d = NuoviDati();
};

// The record holds the frequency after the oscillator is subtracted, in Hz. From 11700 MHz up the
// oscillator is 10600, so 11700 is stored as 1100000000 with 22k on; below that it is 9750, so
// 11699.5 becomes 1949500000 with 22k off. CalcolaFrequenza must add back the same oscillator.
TEST_F(TransponderDaRiga, FrequencyDecidesThe22kBitAndTheOscillator) {
  const EsitoTransponder sopra = TransponderDaTesti(*d, Riga("11700"));
  ASSERT_EQ(sopra.Errore, "");
  EXPECT_EQ(sopra.Slot, 3);
  EXPECT_EQ(sopra.Testo22k, "On");
  EXPECT_EQ(sopra.Record.Frequenza(), 1100000000u);
  EXPECT_TRUE(sopra.Record.Banda22k());
  EXPECT_EQ(CalcolaFrequenza(sopra.Record), 11700);

  const EsitoTransponder sotto = TransponderDaTesti(*d, Riga("11699.5"));
  ASSERT_EQ(sotto.Errore, "");
  EXPECT_EQ(sotto.Testo22k, "Off");
  EXPECT_EQ(sotto.Record.Frequenza(), 1949500000u);
  EXPECT_FALSE(sotto.Record.Banda22k());

  // An empty or unreadable frequency is stored as 0 and is not an error, although subtracting the
  // oscillator from 0 would give a negative value.
  for (const char* vuota : {"", "0", "abc"}) {
    const EsitoTransponder e = TransponderDaTesti(*d, Riga(vuota));
    ASSERT_EQ(e.Errore, "") << vuota;
    EXPECT_EQ(e.Record.Frequenza(), 0u);
    EXPECT_EQ(e.Testo22k, "Off");
  }
}

// The flag carries the satellite in steps of 8, counted from A, plus 2 for horizontal polarity.
// SAT C with vertical gives 2 * 8 = 16, and SAT B with horizontal gives 8 + 2 = 10.
TEST_F(TransponderDaRiga, FieldsAndFlagFromTheirColumns) {
  TestiRiga r = Riga("10744", "SAT C");
  r[2] = "700";
  r[3] = "65535";
  r[4] = " 12 ";
  r[5] = "30000";
  r[6] = "Auto";
  r[7] = "h";  // not "H": vertical
  const EsitoTransponder e = TransponderDaTesti(*d, r);
  ASSERT_EQ(e.Errore, "");
  EXPECT_EQ(e.Record.TID(), 700);
  EXPECT_EQ(e.Record.NID(), 65535);
  EXPECT_EQ(e.Record.NumCanaliTP(), 12);
  EXPECT_EQ(e.Record.CodiceSR(), 1);
  EXPECT_EQ(e.Record.CodiceFEC(), 5);
  EXPECT_EQ(e.Record.Flag(), 16);
  EXPECT_EQ(e.Bouquet, "Nessuno");

  // The channel count is rounded to the nearest whole number, so 12.6 is stored as 13.
  r[4] = "12.6";  // a decimal point in every locale
  // An unknown rate falls back to code 0, the code of 27500 in this table, and the row is still
  // accepted.
  r[5] = "12345";  // not in the table
  r[6] = "3/4";
  r[7] = "H";
  r[9] = "SAT B";
  const EsitoTransponder b = TransponderDaTesti(*d, r);
  ASSERT_EQ(b.Errore, "");
  EXPECT_EQ(b.Record.NumCanaliTP(), 13);
  EXPECT_EQ(b.Record.CodiceSR(), 0);
  EXPECT_EQ(b.Record.CodiceFEC(), 2);
  EXPECT_EQ(b.Record.Flag(), 8 + 2);
  EXPECT_EQ(b.Bouquet, "Notizie");
}

// The limit itself is outside: 11768.9 is 2.9 MHz from 11766 and matches, while 11769 and 11763
// are exactly 3 MHz away and do not. The satellite must match too, after its blanks are trimmed.
TEST_F(TransponderDaRiga, BouquetMatchesSatelliteAndFrequencyWithinThreeMHz) {
  struct Caso {
    const char* F;
    const char* Sat;
    const char* Bouquet;
  };
  const Caso casi[] = {{"11766", "SAT A", "Pacchetto Base"}, {"11768.9", "SAT A", "Pacchetto Base"},
                       {"11769", "SAT A", "Nessuno"},        {"11763", "SAT A", "Nessuno"},
                       {"11766", "SAT B", "Nessuno"},        {"11766", " SAT A ", "Pacchetto Base"}};
  for (const Caso& c : casi) {
    SCOPED_TRACE(std::string(c.F) + " " + c.Sat);
    const EsitoTransponder e = TransponderDaTesti(*d, Riga(c.F, c.Sat));
    ASSERT_EQ(e.Errore, "");
    EXPECT_EQ(e.Bouquet, c.Bouquet);
  }
}

// The frequency left after the oscillator must lie between 0 and 2147483647 Hz. 12747.5 - 10600
// gives 2147500000, just too much, and 9000 - 9750 is negative. One message serves for all the
// columns. An empty channel count is refused here, and the satellite letter must be a capital.
TEST_F(TransponderDaRiga, RefusesIncoherentRowsWhole) {
  struct Caso {
    int Col;
    const char* Testo;
  };
  const Caso casi[] = {{1, "12800"}, {1, "9000"}, {1, "12747.5"}, {2, "65536"}, {3, "-1"}, {4, "abc"},
                       {4, "256"},   {4, ""},     {9, ""},        {9, "SAT a"}, {9, "SAT @"}};
  for (const Caso& c : casi) {
    SCOPED_TRACE(std::to_string(c.Col) + " " + c.Testo);
    TestiRiga r = Riga("11766");
    r[static_cast<std::size_t>(c.Col)] = c.Testo;
    EXPECT_EQ(TransponderDaTesti(*d, r).Errore, MessaggioFrequenza22k);
  }
  // Column 8 follows the frequency even when the row is refused.
  EXPECT_EQ(TransponderDaTesti(*d, Riga("12800")).Testo22k, "On");
  // Still inside the range: the last frequency the four bytes hold.
  EXPECT_EQ(TransponderDaTesti(*d, Riga("12747.483647")).Errore, "");
}

// Slot 021 is refused because the list ends at 20. The 22k text stays empty for these rows, unlike
// a row refused for its frequency, which still gets its "On" or "Off".
TEST_F(TransponderDaRiga, RefusesRowsThatAreNoSlot) {
  for (const char* slot : {"000", "021", "abc", "255"}) {
    TestiRiga r = Riga("11766");
    r[0] = slot;
    const EsitoTransponder e = TransponderDaTesti(*d, r);
    EXPECT_EQ(e.Errore, MessaggioRigaNonTransponder) << slot;
    EXPECT_EQ(e.Testo22k, "");
  }
}

// Applying a row replaces the record and the bouquet name, which is padded to 36 characters. The
// bouquet code has no column in the grid, so the old "07" must survive.
TEST_F(TransponderDaRiga, ApplyKeepsTheBouquetCode) {
  DatiTransponder& tp = d->Transponder[3];
  tp.CodiceBouquet = "07";
  const EsitoTransponder e = TransponderDaTesti(*d, Riga("11766"));
  ApplicaTransponder(*d, e);
  EXPECT_EQ(tp.Record, e.Record);
  EXPECT_EQ(tp.Bouquet, Fisso("Pacchetto Base", 36));
  EXPECT_EQ(tp.CodiceBouquet, "07");
}

// A slot is listed when its frequency is at least 1 MHz, in slot order whatever the order of
// filling. The first choice compares numbers, so "12" finds "012" at index 2. Cells that name no
// slot choose the empty entry at 0, while 007, a valid slot missing from the list, gives -1.
TEST(VociTransponder, UsedSlotsAfterAnEmptyEntryAndTheFirstChoice) {
  auto d = NuoviDati();
  EXPECT_EQ(VociTransponder(*d), std::vector<std::string>{""});
  d->Transponder[12].Record = TransponderMHz(11766, false, 0);
  d->Transponder[3].Record = TransponderMHz(10744, false, 0);
  d->Transponder[4].Record.SetFrequenza(999999);  // below 1 MHz: not in use
  d->Transponder[254].Record = TransponderMHz(12000, false, 1);
  const std::vector<std::string> voci = VociTransponder(*d);
  EXPECT_EQ(voci, (std::vector<std::string>{"", "003", "012", "254"}));
  struct Caso {
    const char* Cella;
    int Indice;
  };
  for (const Caso& c : {Caso{"", 0}, Caso{"000", 0}, Caso{"255", 0}, Caso{"abc", 0}, Caso{"012", 2},
                        Caso{"12", 2}, Caso{"007", -1}, Caso{"254", 3}}) {
    EXPECT_EQ(VoceTransponderIniziale(voci, c.Cella), c.Indice) << c.Cella;
  }
}

// The name is padded to 8 characters, then come a blank and the count in three digits: "SPORT" is
// followed by 3 + 1 blanks. A list without a name still shows its 9 blanks, and an ampersand is
// left single.
TEST(PreferitiDallaGriglia, CaptionsShowNameWithBlanksAndCount) {
  auto d = NuoviDati();
  d->BloccoPreferiti = BloccoPreferiti({}, {"SPORT", "12345678", "A&B"});
  d->Preferiti.List1[0] = std::vector<std::string>(12, "x");
  d->Preferiti.List1[1] = std::vector<std::string>(128, "x");
  EXPECT_EQ(DidascaliaPreferiti(*d, 0), "SPORT    (012)");
  EXPECT_EQ(DidascaliaPreferiti(*d, 1), "12345678 (128)");
  EXPECT_EQ(DidascaliaPreferiti(*d, 2), "A&B      (000)");
  EXPECT_EQ(DidascaliaPreferiti(*d, 7), "         (000)");
}

// Eight lists of 128 entries of two bytes take 8 * 128 * 2 = 2048 bytes. One byte less leaves the
// last entry incomplete, so the whole block is turned down.
TEST(PreferitiDallaGriglia, OnlyABlockWithAllEightListsOffersThem) {
  auto d = NuoviDati();
  EXPECT_FALSE(BloccoPreferitiCompleto(*d));
  d->BloccoPreferiti.assign(2047, '\0');
  EXPECT_FALSE(BloccoPreferitiCompleto(*d));
  d->BloccoPreferiti.assign(2048, '\0');
  EXPECT_TRUE(BloccoPreferitiCompleto(*d));
}

// Channel 9 is added to a list that already holds it, and the duplicate is kept. The lists in
// memory are loaded from the block first, so that both start equal before the additions.
TEST(PreferitiDallaGriglia, AddAppendsTheSlotAndRewritesTheList) {
  auto d = NuoviDati();
  d->Canali[9].SetNome("Nove");
  d->BloccoPreferiti = BloccoPreferiti({std::vector<int>{}, {9}}, {"A", "B"});
  ASSERT_TRUE(CaricaFormPreferiti(*d).empty());
  ASSERT_TRUE(AggiungiAPreferiti(*d, 1, 9));
  // This name is filled with NULs instead of blanks, so its list text ends after "Nul", while
  // "Nove" keeps its blanks up to 16 characters.
  d->Canali[11] = Canale("Nul", 1, 1, 1, 1, 0x04, true);
  ASSERT_TRUE(AggiungiAPreferiti(*d, 1, 11));
  ASSERT_TRUE(AggiungiAPreferiti(*d, 1, 20));  // an empty slot: no check
  const auto& lista = d->Preferiti.List1[1];
  ASSERT_EQ(lista.size(), 4u);
  EXPECT_EQ(lista[1], "0009 " + Fisso("Nove", 16));
  EXPECT_EQ(lista[2], "0011 Nul");
  EXPECT_EQ(lista[3], "0020 ");
  // The entry just added becomes the selected one: index 3 of 4.
  EXPECT_EQ(d->Preferiti.ListIndex[1], 3);
  // As a load of the block shows the lists with a name.
  Dati ricaricati = *d;
  // After a reload the entry for slot 20 is gone from the shown list because the slot has no name,
  // though its number is still in the block.
  ASSERT_TRUE(CaricaFormPreferiti(ricaricati).empty());
  EXPECT_EQ(ricaricati.Preferiti.List1[1], std::vector<std::string>(lista.begin(), lista.begin() + 3));
  // List 1 starts at byte 256, after the 128 two-byte entries of list 0. Its four numbers are
  // stored high byte first, and the 0 after them ends the list.
  const auto* b = reinterpret_cast<const Byte*>(d->BloccoPreferiti.data() + 256);
  EXPECT_EQ(LeggiBE16(b), 9);
  EXPECT_EQ(LeggiBE16(b + 2), 9);
  EXPECT_EQ(LeggiBE16(b + 4), 11);
  EXPECT_EQ(LeggiBE16(b + 6), 20);
  EXPECT_EQ(LeggiBE16(b + 8), 0);

  // A full list takes no more.
  std::array<std::vector<int>, 8> liste;
  liste[3] = std::vector<int>(128, 9);
  d->BloccoPreferiti = BloccoPreferiti(liste, {});
  ASSERT_TRUE(CaricaFormPreferiti(*d).empty());
  const std::string prima = d->BloccoPreferiti;
  // The refusal must come before any write: a 129th entry would fall on the first bytes of list 4.
  EXPECT_FALSE(AggiungiAPreferiti(*d, 3, 9));
  EXPECT_EQ(d->Preferiti.List1[3].size(), 128u);
  EXPECT_EQ(d->BloccoPreferiti, prima);
}

}  // namespace
}  // namespace quorvin
