/*
 * Checks how the text of Bouquets.txt becomes a satellite table and a sorted bouquet table, and
 * how a transponder then gets its bouquet. Most tests pass text straight to LeggiBouquets; the
 * last two go through CaricaBouquets and a scratch folder named in CartellaProgramma. A satellite
 * line sets the key that the rows below it take, so the order of lines in the test text matters.
 * TrovaBouquet then walks the sorted rows by key and frequency, and AssegnaBouquet copies the
 * match into the transponder. Both tables count from 1, and their state lives in a Dati made
 * afresh for each load under test, except where a reload is the point.
 */
#include <gtest/gtest.h>

#include <memory>

#include "support/CartellaProva.h"
#include "data/Bouquets.h"
#include "data/Testo.h"

namespace quorvin {
namespace {

using Errori = std::vector<std::string>;

// Joins the codes in table order, with a blank after each, so one string comparison checks count,
// padding and sorting together. The tables are 1-based, so the loop starts at 1 and includes
// NumBouquets.
std::string Codici(const Dati& d) {
  std::string s;
  for (int b = 1; b <= d.NumBouquets; ++b) s += d.Bouquets[static_cast<std::size_t>(b)].Codice + " ";
  return s;
}

// A transponder on satellite `indice` at `mhz` (upper band: oscillator 10600).
void MettiTransponder(Dati& d, int t, int indice, int mhz) {
  // The record holds the offset above the oscillator in Hz, so 11805 is stored as 1205 * 1000000.
  // `mhz` must be at least 10600, since a negative difference would wrap when cast to unsigned. In
  // the flag, bit 0 selects the upper band and the satellite index starts at bit 3, so index 1
  // gives 9.
  RecordTransponder& r = d.Transponder[static_cast<std::size_t>(t)].Record;
  r.SetFrequenza(static_cast<std::uint32_t>(mhz - 10600) * 1000000u);
  r.SetFlag(static_cast<Byte>(indice << 3 | 1));
}

// The "SAT=1" in the first line would be a faulty satellite code if the leading # did not make the
// line a comment. The key is built as "SAT " plus the letter after "SAT=".
TEST(CaricaBouquets, SatelliteLinesGiveNameAndKey) {
  auto d = std::make_unique<Dati>();
  const EsitoBouquets e = LeggiBouquets(*d,
                                        "# commento SAT=1\r\n"
                                        "Hot Bird,13E,SAT=A\r\n"
                                        "  Sat Tre SAT=C\r\n"  // no comma: the name is what stands before
                                        "Sat Quattro,5W,SAT=d\r\n");
  EXPECT_FALSE(e.Errore);
  EXPECT_EQ(e.ListaErrori, Errori{});
  ASSERT_EQ(d->NumSatelliti, 3);
  EXPECT_EQ(d->Satelliti[1].Nome, "Hot Bird");
  EXPECT_EQ(d->Satelliti[1].Chiave, "SAT A");
  EXPECT_EQ(d->Satelliti[2].Nome, "  Sat Tre ");  // as read, like the text before a comma
  EXPECT_EQ(d->Satelliti[2].Chiave, "SAT C");
  EXPECT_EQ(d->Satelliti[3].Chiave, "SAT d");  // a lower-case letter passes and keeps its case
}

// The code is trimmed, padded on the left with zeros and cut to its last two characters: " 7 "
// gives "07", "" gives "00" and "123" gives "23". Rows are then sorted by that code, so the
// indexes used below are sorted positions, not file positions: Vuoto is 1, Orfano 2, Due 3, Cinque
// 4, Sette 5.
TEST(CaricaBouquets, BouquetRowsTakeTheKeyAboveAndATwoCharacterCode) {
  auto d = std::make_unique<Dati>();
  const EsitoBouquets e = LeggiBouquets(*d,
                                        "Orfano,11000,01\n"
                                        "Sat,13E,SAT=A\n"
                                        "Dieci,11100, 10\n"
                                        "Due,11200,2\n"
                                        "Cinque, 11300 ,05\n"
                                        "Vuoto,11400,\n"
                                        "Lungo,11500,123\n"
                                        "Sat Due,19E,SAT=B\n"
                                        "Sette,10800, 7 \n");
  ASSERT_FALSE(e.Errore);
  ASSERT_EQ(d->NumBouquets, 7);
  EXPECT_EQ(Codici(*d), "00 01 02 05 07 10 23 ");
  const RigaBouquet& orfano = d->Bouquets[2];
  EXPECT_EQ(orfano.Nome, "Orfano");
  // A row above the first satellite line is kept, with an empty key, and is not reported as an
  // error.
  EXPECT_EQ(orfano.Satellite, "");
  const RigaBouquet& cinque = d->Bouquets[4];
  EXPECT_EQ(cinque.Nome, "Cinque");
  EXPECT_EQ(cinque.Frequenza, " 11300 ");
  EXPECT_EQ(cinque.Satellite, "SAT A");
  EXPECT_EQ(d->Bouquets[5].Satellite, "SAT B");
  // The frequency text keeps its blanks in the table, so the lookup has to read " 11300 " as a
  // number. The result points into the table itself, which is why addresses can be compared.
  EXPECT_EQ(TrovaBouquet(*d, "SAT A", 11301), &cinque);
  EXPECT_EQ(TrovaBouquet(*d, "SAT A", 11000), nullptr);  // the orphan matches no satellite
}

TEST(CaricaBouquets, MalformedAndSurplusRowsAreListedAndDropped) {
  // A row needs exactly three fields, so the blank line, "a,b" and "a,b,c,d" are listed, trimmed
  // of outer blanks. Uno and the 253 generated rows fill the 254 places, which leaves Oltre and
  // Ancora as surplus even though they are well formed.
  std::string file = "Sat,13E,SAT=A\r\n\r\n  a,b  \r\nUno,11000,01\r\na,b,c,d\r\n";
  for (int i = 2; i <= 254; ++i) file += "R" + std::to_string(i) + ",11000,02\r\n";
  file += " Oltre,12000,03 \r\nAncora,12000,04\r\n";
  auto d = std::make_unique<Dati>();
  const EsitoBouquets e = LeggiBouquets(*d, file);
  // Bad bouquet rows are listed without raising Errore; the flag is reserved for faulty satellite
  // lines.
  EXPECT_FALSE(e.Errore);
  EXPECT_EQ(e.ListaErrori,
            (Errori{"Record Bouquet errato: ", "Record Bouquet errato: a,b", "Record Bouquet errato: a,b,c,d",
                    "Record Bouquet errato: Oltre,12000,03", "Record Bouquet errato: Ancora,12000,04"}));
  EXPECT_EQ(d->NumBouquets, 254);
  EXPECT_EQ(d->Bouquets[1].Nome, "Uno");
  // 254 usable rows plus the unused slot 0.
  EXPECT_EQ(d->Bouquets.size(), 255u);
}

TEST(CaricaBouquets, FaultySatelliteLinesSetTheErrorFlag) {
  // The two lines with a bad code take no place in the table, so 25 of the 27 generated satellites
  // still fit and the last two each give a message. The letter wraps back to A after Z, which
  // keeps those 27 codes valid and leaves the count as their one fault.
  std::string file = "Bad,1,SAT=1\r\nAnche,SAT=\r\n";
  for (int s = 0; s < 27; ++s)
    file += "S" + std::to_string(s) + ",x,SAT=" + static_cast<char>('A' + s % 26) + "\r\n";
  // Reading goes on after the satellite errors, so this malformed row is still listed, last.
  file += "a,b\r\n";
  auto d = std::make_unique<Dati>();
  const EsitoBouquets e = LeggiBouquets(*d, file);
  EXPECT_TRUE(e.Errore);
  EXPECT_EQ(e.ListaErrori,
            (Errori{"Codice satellite non compreso tra A e Z Bad,1,SAT=1",
                    "Codice satellite non compreso tra A e Z Anche,SAT=", "Troppi satelliti, max 25)",
                    "Troppi satelliti, max 25)", "Record Bouquet errato: a,b"}));
  EXPECT_EQ(d->NumSatelliti, 25);
}

// Pins the order of equal codes, which a stable sort would change. From X02 Y01 Z02 W01, the first
// pass swaps X and Y, and the second swaps X with W, giving Y W Z X. A stable sort would end in Y
// W X Z.
TEST(CaricaBouquets, EqualCodesEndInExchangeSortOrder) {
  auto d = std::make_unique<Dati>();
  ASSERT_FALSE(LeggiBouquets(*d, "S,1,SAT=A\nX,11000,02\nY,12000,01\nZ,11001,02\nW,12001,01\n").Errore);
  std::string nomi;
  for (int b = 1; b <= d->NumBouquets; ++b) nomi += d->Bouquets[static_cast<std::size_t>(b)].Nome;
  EXPECT_EQ(nomi, "YWZX");
  // Z at 11001 wins over X at exactly 11000 because it stands earlier in the table, so the sort
  // order decides which bouquet a transponder gets.
  EXPECT_EQ(TrovaBouquet(*d, "SAT A", 11000)->Nome, "Z");
}

// The difference must be less than 3 MHz. At 11766, Lontano (11769) and Sotto (11763) are exactly
// 3 away and lose despite their lower codes, while Vicino (11768) matches. At 11900 the exact Alto
// has code 09, so Basso, 1 MHz off with code 03, comes first.
TEST(TrovaBouquet, MatchesWithinThreeMegahertzAndLowerCodeWins) {
  auto d = std::make_unique<Dati>();
  ASSERT_FALSE(LeggiBouquets(*d,
                             "S,1,SAT=A\nVicino,11768,05\nLontano,11769,01\nSotto,11763,02\n"
                             "Alto,11900,09\nBasso,11901,03\nT,2,SAT=B\nAltro,11766,00\n")
                   .Errore);
  EXPECT_EQ(TrovaBouquet(*d, "SAT A", 11766)->Nome, "Vicino");
  EXPECT_EQ(TrovaBouquet(*d, "SAT A", 11900)->Nome, "Basso");
  EXPECT_EQ(TrovaBouquet(*d, "SAT B", 11766)->Nome, "Altro");
  EXPECT_EQ(TrovaBouquet(*d, "SAT C", 11766), nullptr);
  EXPECT_EQ(TrovaBouquet(*d, "SAT A", 11000), nullptr);
}

TEST(AssegnaBouquet, NameAndCodeOrNessuno) {
  auto d = std::make_unique<Dati>();
  ASSERT_FALSE(
      LeggiBouquets(*d, "S,1,SAT=A\nPacchetto Sport,11804,02\nM,2,SAT=b\nMinuscolo,11804,03\n").Errore);
  MettiTransponder(*d, 1, 0, 11805);
  MettiTransponder(*d, 2, 1, 11804);  // "SAT B" is not "SAT b"
  // Set beforehand to show that a transponder without a match gets the name "Nessuno" but keeps
  // the code it had.
  d->Transponder[2].CodiceBouquet = "77";
  AssegnaBouquet(*d, 1);
  AssegnaBouquet(*d, 2);
  EXPECT_EQ(d->Transponder[1].Bouquet, Fisso("Pacchetto Sport", 36));
  EXPECT_EQ(d->Transponder[1].CodiceBouquet, "02");
  EXPECT_EQ(d->Transponder[2].Bouquet, Fisso("Nessuno", 36));
  EXPECT_EQ(d->Transponder[2].CodiceBouquet, "77");
}

// With a lone CR, a reader that split on LF alone would see one long comment and load nothing. The
// last row has no line end in any variant and must still be read.
TEST(CaricaBouquets, AnyLineEndReadsTheSame) {
  for (const char* fine : {"\r\n", "\n", "\r"}) {
    const std::string f =
        std::string("#c") + fine + "S,1,SAT=A" + fine + "B1,11000,02" + fine + "B2,12000,01";
    auto d = std::make_unique<Dati>();
    const EsitoBouquets e = LeggiBouquets(*d, f);
    EXPECT_EQ(e.ListaErrori, Errori{}) << int(fine[0]);
    EXPECT_EQ(d->NumSatelliti, 1);
    EXPECT_EQ(Codici(*d), "01 02 ");
  }
}

TEST(CaricaBouquets, MissingOrUnreadableFileGivesEmptyTables) {
  CartellaProva cartella;
  auto d = std::make_unique<Dati>();
  d->CartellaProgramma = cartella.Percorso();
  // A good file is loaded first, so rows left over from it would show up in the checks after the
  // reload.
  cartella.Scrivi("Bouquets.txt", "S,1,SAT=A\r\nB,11000,01\r\n");
  ASSERT_FALSE(CaricaBouquets(*d).Errore);
  ASSERT_EQ(d->NumBouquets, 1);

  std::filesystem::remove(cartella.File("Bouquets.txt"));
  EsitoBouquets e = CaricaBouquets(*d);
  EXPECT_FALSE(e.Errore);
  EXPECT_EQ(e.ListaErrori, Errori{});
  EXPECT_EQ(d->NumBouquets, 0);
  EXPECT_EQ(d->NumSatelliti, 0);
  EXPECT_EQ(d->Satelliti[1].Nome, "");

  // A folder under the file's name exists but cannot be read as a file; it gives the same empty
  // result as a missing one, with no error flag.
  std::filesystem::create_directory(cartella.File("Bouquets.txt"));
  e = CaricaBouquets(*d);
  EXPECT_FALSE(e.Errore);
  EXPECT_EQ(d->NumSatelliti, 0);
}

TEST(CaricaBouquets, DefaultFileHasTwoSatellites) {
  CartellaProva cartella;
  std::filesystem::copy_file(QUORVIN_IMPOSTAZIONI "/Bouquets.txt", cartella.File("Bouquets.txt"));
  auto d = std::make_unique<Dati>();
  d->CartellaProgramma = cartella.Percorso();
  const EsitoBouquets e = CaricaBouquets(*d);
  EXPECT_FALSE(e.Errore);
  EXPECT_EQ(e.ListaErrori, Errori{});
  ASSERT_EQ(d->NumSatelliti, 2);
  EXPECT_EQ(d->Satelliti[1].Chiave, "SAT A");
  EXPECT_EQ(d->Satelliti[2].Chiave, "SAT B");
  EXPECT_GE(d->NumBouquets, 20);
  for (int f : {11766, 11804, 12111}) EXPECT_NE(TrovaBouquet(*d, "SAT A", f), nullptr) << f;
  // Codes have two characters each, so comparing them as text gives their order.
  for (int b = 2; b <= d->NumBouquets; ++b)
    EXPECT_LE(d->Bouquets[static_cast<std::size_t>(b - 1)].Codice,
              d->Bouquets[static_cast<std::size_t>(b)].Codice);
}

}  // namespace
}  // namespace quorvin
