/*
 * Checks the FLS exchange format, a file of 30-byte records. EsportaFls writes three sections,
 * channels, transponders and the favourites block, each a header record with a count followed by
 * its data. LeggiFls parses a file into an import of its own, and ApplicaSeCompleto moves that
 * import into the program's data only when it is complete; otherwise it returns a message and
 * changes nothing. The tests follow this path with filled tables, blocks of several lengths,
 * counts at the limits and a corpus of broken files.
 */
#include <gtest/gtest.h>

#include <filesystem>

#include "FixtureScambio.h"
#include "data/ScambioFls.h"
#include "support/Importa.h"

namespace quorvin {
namespace {

// Records count from 1: record 14 starts at byte 390.
std::string Record(const std::string& file, std::size_t n) { return file.substr((n - 1) * 30, 30); }
std::string Riempito(std::string testo) {
  testo.resize(30, ' ');
  return testo;
}

// An image-style list: NUL-padded names, any encryption byte, a 2488-byte block with bytes
// outside lists and names.
Dati DatiImmagine() {
  Dati d;
  scambio::RiempiProva(d);
  RecordCanale c = scambio::Canale("Ciao", 4, 1, 2, 3, 0xB7);
  std::fill(c.b.begin() + 4, c.b.begin() + 16, Byte{0});
  d.Canali[7] = c;
  d.Transponder[4].Record = scambio::Transponder(11111, 4 + 1, 1, 2, 3, 200, 9);
  d.Transponder[4].Record.SetFrequenza(1234567);  // not a whole MHz
  scambio::ImpostaPreferiti(d, 2488, {{0, "TV", {1, 5}}, {7, "ULTIMA78", {12}}}, '\x7F');
  return d;
}

void AttendiImportUguale(const Dati& letto, const Dati& originale) {
  for (std::size_t k = 1; k <= SlotCanali; ++k) {
    // Slots past the original's count must be empty after an import, not keep what the target
    // held. NumCanali is not compared, as an import leaves it alone.
    const RecordCanale atteso = k <= static_cast<std::size_t>(originale.NumCanali) ? originale.Canali[k] : RecordCanale{};
    EXPECT_EQ(letto.Canali[k], atteso) << "canale " << k;
  }
  for (std::size_t k = 1; k <= SlotTransponder; ++k) {
    const RecordTransponder atteso =
        k <= static_cast<std::size_t>(originale.NumTransponder) ? originale.Transponder[k].Record : RecordTransponder{};
    EXPECT_EQ(letto.Transponder[k].Record, atteso) << "transponder " << k;
  }
  EXPECT_EQ(letto.NumTransponder, originale.NumTransponder);
  EXPECT_EQ(letto.BloccoPreferiti, originale.BloccoPreferiti);
}

TEST(ScambioFls, RoundTripReplacesRecordsAndBlockExactly) {
  const Dati originale = DatiImmagine();
  Dati letto;
  letto.NumCanali = 999;
  // Slot 500 lies beyond the 12 channels of the file, so the import has to clear it.
  letto.Canali[500] = scambio::Canale("Stantio", 1, 1, 1, 1, 0x04);
  letto.Transponder[200].Record = scambio::Transponder(10900, 0, 1, 1, 1, 0, 0);
  // The file carries 12 bytes for each transponder, its record, so bouquet name and code have no
  // source there and must stay.
  letto.Transponder[3].Bouquet = scambio::Bouquet("Resta");
  letto.Transponder[3].CodiceBouquet = "42";
  ASSERT_EQ(ApplicaSeCompleto(letto, LeggiFls(EsportaFls(originale))), "");
  AttendiImportUguale(letto, originale);
  EXPECT_EQ(letto.NumCanali, 999);  // the options check's count stays
  EXPECT_EQ(letto.Transponder[3].Bouquet, scambio::Bouquet("Resta"));
  EXPECT_EQ(letto.Transponder[3].CodiceBouquet, "42");
}

TEST(ScambioFls, LayoutOfRecords) {
  Dati d = DatiImmagine();
  d.NumTransponder = 12;
  const std::string file = EsportaFls(d);
  // 110 records in all. The block of 2488 bytes needs 83, since 82 * 30 = 2460 leaves 28 bytes
  // over, filled up with two blanks.
  ASSERT_EQ(file.size(), 30u * (1 + 12 + 1 + 12 + 1 + 83));
  EXPECT_EQ(Record(file, 1), Riempito("[CANALI] 0012"));
  for (std::size_t k = 1; k <= 12; ++k)
    EXPECT_EQ(Record(file, k + 1), std::string(reinterpret_cast<const char*>(d.Canali[k].b.data()), 30)) << k;
  EXPECT_EQ(Record(file, 14), "[TRANSPONDERS] 12" + std::string(13, ' '));
  // Record 14 is the header, so transponder 2 is record 16.
  EXPECT_EQ(Record(file, 16),
            std::string(reinterpret_cast<const char*>(d.Transponder[2].Record.b.data()), 12) + std::string(18, ' '));
  EXPECT_EQ(Record(file, 27), "[PREFERITI] 2488" + std::string(14, ' '));
  for (std::size_t k = 0; k < 82; ++k) EXPECT_EQ(Record(file, 28 + k), d.BloccoPreferiti.substr(30 * k, 30)) << k;
  EXPECT_EQ(Record(file, 110), d.BloccoPreferiti.substr(2460) + "  ");

  const EsitoFls e = LeggiFls(file);
  ASSERT_TRUE(e.Completo());
  // The two padding blanks are gone, because the length in the header decides where the block
  // ends.
  EXPECT_EQ(e.Import.BloccoPreferiti.size(), 2488u);
  EXPECT_EQ(e.Import.NumTransponder, 12);
  EXPECT_EQ(e.Import.NumCanaliFile, 12);

  d.NumCanali = 2000;
  d.NumTransponder = 254;
  const std::string grande = EsportaFls(d);
  EXPECT_EQ(Record(grande, 2002), "[TRANSPONDERS] 254" + std::string(12, ' '));
  EXPECT_EQ(LeggiFls(grande).Import.NumTransponder, 254);
}

TEST(ScambioFls, BlocksOfAnyLengthReadBack) {
  for (std::size_t lunghezza : {std::size_t{0}, std::size_t{1}, std::size_t{30}, std::size_t{2291}, std::size_t{12345}}) {
    Dati d = DatiImmagine();
    d.BloccoPreferiti.clear();
    // Seven is odd, so 256 steps run through all byte values: in the longer blocks blanks, NULs
    // and line breaks occur as data and must not be taken for padding or an end.
    for (std::size_t i = 0; i < lunghezza; ++i) d.BloccoPreferiti += static_cast<char>(i * 7);
    const std::string file = EsportaFls(d);
    Dati letto;
    ASSERT_EQ(ApplicaSeCompleto(letto, LeggiFls(file)), "") << lunghezza;
    EXPECT_EQ(letto.BloccoPreferiti, d.BloccoPreferiti) << lunghezza;
    // The last record's padding may be missing; a block cut short may not.
    if (lunghezza % 30 != 0) {
      // For 2291 bytes the last record holds 11, and the file may end right after them.
      EXPECT_TRUE(LeggiFls(file.substr(0, file.size() - (30 - lunghezza % 30))).Completo());
    }
    if (lunghezza > 0) {
      EXPECT_FALSE(LeggiFls(file.substr(0, file.size() - 30)).Completo()) << lunghezza;
    }
  }
}

TEST(ScambioFls, CountsOutsideTheTablesAreRefused) {
  struct Caso {
    const char* canali;
    const char* transponder;
    bool completo;
  } casi[] = {{"[CANALI] 3996", "[TRANSPONDERS] 254", true}, {"[CANALI] 3997", "[TRANSPONDERS] 1", false},
              {"[CANALI] 0000", "[TRANSPONDERS] 1", false},  {"[CANALI] -001", "[TRANSPONDERS] 1", false},
              {"[CANALI] 0001", "[TRANSPONDERS] 255", false}, {"[CANALI] 0001", "[TRANSPONDERS] 0", false},
              {"[CANALI] 0001", "[TRANSPONDERS] 1.5", true},  {"[CANALI] 0002.5", "[TRANSPONDERS] 1", true}};
  for (const Caso& c : casi) {
    const std::string testa(c.canali);
    // Four columns are read, so 0002.5 counts as 2.
    const std::int64_t n = LeggiIntero(testa.substr(9, 4));
    const std::int64_t m = LeggiIntero(std::string(c.transponder).substr(15, 3));
    std::string file = Riempito(testa);
    // The file gets as many records as its header announces, so a refusal comes from the count
    // alone. A negative count adds none.
    for (std::int64_t k = 0; k < std::max<std::int64_t>(n, 0); ++k) file += std::string(30, '\1');
    file += Riempito(c.transponder);
    for (std::int64_t k = 0; k < std::max<std::int64_t>(m, 0); ++k) file += std::string(30, '\2');
    file += Riempito("[PREFERITI] 0000");
    const EsitoFls e = LeggiFls(file);
    EXPECT_EQ(e.Completo(), c.completo) << c.canali << " " << c.transponder;
    EXPECT_EQ(e.Messaggio, c.completo ? "" : "Formato input sconosciuto");
    if (c.completo) {
      EXPECT_EQ(e.Import.NumCanaliFile, n);
      EXPECT_EQ(e.Import.NumTransponder, m);
    }
  }
}

TEST(ScambioFls, CorpusOfBrokenFilesChangesNothing) {
  // The corpus is looked up beside this source file, so the test needs the source tree when it
  // runs.
  const std::filesystem::path cartella = std::filesystem::path(__FILE__).parent_path() / "corpus" / "fls";
  const Dati originale = DatiImmagine();
  int provati = 0;
  for (const auto& voce : std::filesystem::directory_iterator(cartella)) {
    const std::string bytes = scambio::LeggiFileProva(voce.path());
    Dati d = originale;
    EXPECT_EQ(ApplicaSeCompleto(d, LeggiFls(bytes)), "Formato input sconosciuto") << voce.path().filename();
    for (std::size_t k = 0; k <= SlotCanali; ++k) ASSERT_EQ(d.Canali[k], originale.Canali[k]) << voce.path();
    for (std::size_t k = 0; k <= SlotTransponder; ++k)
      ASSERT_EQ(d.Transponder[k].Record, originale.Transponder[k].Record) << voce.path();
    EXPECT_EQ(d.NumTransponder, originale.NumTransponder);
    EXPECT_EQ(d.BloccoPreferiti, originale.BloccoPreferiti);
    ++provati;
  }
  // An empty corpus folder would pass the loop without checking anything.
  EXPECT_GE(provati, 10);
}

}  // namespace
}  // namespace quorvin
