#include <gtest/gtest.h>
#include <sys/stat.h>

#include <cerrno>
#include <memory>

#include "support/CartellaProva.h"
#include "data/File.h"
#include "data/TabelleSR.h"

namespace quorvin {
namespace {

// The table with only the forced slots 0 and 2 of the default option.
std::string SoloForzati() { return "27500\\" + std::string(6, '\\') + "22000\\" + std::string(78, '\\'); }

// Slot k starts at character 6 * k; a rate of five digits leaves one backslash at the end.
std::string Slot(const Dati& d, int k) { return d.TabellaSRInput.substr(static_cast<std::size_t>(6 * k), 6); }

TEST(CaricaTabelleSR, InputLinesFillSlotsListAndCount) {
  auto d = std::make_unique<Dati>();
  const EsitoSR e =
      LeggiTabelleSR(*d, "[INPUT]\r\n03=22000\r\n1 =27500\r\n09=6111\r\n07=0\r\n07=abc\r\n", false);
  ASSERT_FALSE(e.FineProgramma);
  EXPECT_EQ(Slot(*d, 3), "22000\\");
  EXPECT_EQ(d->ListaSR[4], "22000");
  EXPECT_EQ(Slot(*d, 1), "27500\\");   // a blank in column 2 still reads slot 1
  EXPECT_EQ(Slot(*d, 9), "6111\\\\");  // a short rate leaves the slot's last filler
  EXPECT_EQ(d->ListaSR[10], "6111");
  EXPECT_EQ(Slot(*d, 7), "\\\\\\\\\\\\");  // rates that read 0 are skipped
  EXPECT_EQ(d->ListaSR[8], "");
  // Slot 9 gives 9 + 1 = 10; the two lines for slot 7 come later but are skipped, so they do not
  // change it.
  EXPECT_EQ(d->NumSR, 10);  // the last accepted line decides
  EXPECT_EQ(d->TabellaSROutput, std::string(96, '\\'));
}

// The count is the last line's slot plus one, 1 + 1 = 2, and not the highest slot filled, which
// here would give 6. The marker is also accepted without brackets.
TEST(CaricaTabelleSR, LastAcceptedLineDecidesTheCount) {
  auto d = std::make_unique<Dati>();
  ASSERT_FALSE(LeggiTabelleSR(*d, "INPUT\n05=30000\n01=27500\n", false).FineProgramma);
  EXPECT_EQ(d->NumSR, 2);
}

// A line needs its slot, 0 to 15, in the first two columns and "=" in the third. Each bad line
// follows a good one, so a valid start does not save the file.
TEST(CaricaTabelleSR, MalformedInputLineEndsTheProgram) {
  for (const char* riga : {"3=22000", "16=27500", "0 =27500", "+1=27500", "15", "1", "1:=27500", "\t"}) {
    auto d = std::make_unique<Dati>();
    const EsitoSR e = LeggiTabelleSR(*d, std::string("[INPUT]\r\n00=27500\r\n") + riga + "\r\n", true);
    EXPECT_TRUE(e.FineProgramma) << riga;
    EXPECT_EQ(e.Messaggio, "Formato invalido del file SR.INI - Correggere e rilanciare") << riga;
  }
}

// Text before a marker and lines under OUTPUT may hold anything, and the marker's case does not
// matter. A line of blanks inside INPUT is skipped, whereas a lone tab is malformed.
TEST(CaricaTabelleSR, OnlyInputSectionLinesAreChecked) {
  auto d = std::make_unique<Dati>();
  const EsitoSR e = LeggiTabelleSR(*d,
                                   "rubbish before any marker\r\n"
                                   "[OUTPUT]\r\n99=xx\r\n04=11111\r\n"
                                   "[input]\r\n   \r\n04=28000\r\n"
                                   "[Output]\r\n3=zz\r\n",
                                   false);
  ASSERT_FALSE(e.FineProgramma);
  EXPECT_EQ(Slot(*d, 4), "28000\\");
  EXPECT_EQ(d->NumSR, 5);
}

// The forced rates replace what the file gives for slots 0 and 2 in the table, and the option
// swaps them.
TEST(CaricaTabelleSR, SlotsZeroAndTwoFollowTheOption) {
  const char* file = "[INPUT]\r\n00=11111\r\n02=33333\r\n";
  auto d = std::make_unique<Dati>();
  ASSERT_FALSE(LeggiTabelleSR(*d, file, false).FineProgramma);
  EXPECT_EQ(Slot(*d, 0), "27500\\");
  EXPECT_EQ(Slot(*d, 2), "22000\\");
  EXPECT_EQ(d->ListaSR[1], "11111");  // the list keeps what the file says
  ASSERT_FALSE(LeggiTabelleSR(*d, file, true).FineProgramma);
  EXPECT_EQ(Slot(*d, 0), "22000\\");
  EXPECT_EQ(Slot(*d, 2), "27500\\");
}

// The second text has no INPUT lines, so the table falls back to the forced slots and the count to
// 0, while the list still holds the rate from the first read.
TEST(CaricaTabelleSR, EachReadRebuildsTheTableButNotTheList) {
  auto d = std::make_unique<Dati>();
  ASSERT_FALSE(LeggiTabelleSR(*d, "[INPUT]\r\n05=30000\r\n", false).FineProgramma);
  ASSERT_FALSE(LeggiTabelleSR(*d, "[OUTPUT]\r\n05=30000\r\n", false).FineProgramma);
  EXPECT_EQ(d->NumSR, 0);
  EXPECT_EQ(d->TabellaSRInput, SoloForzati());
  EXPECT_EQ(d->ListaSR[6], "30000");
}

TEST(CaricaTabelleSR, AnyLineEndReadsTheSame) {
  for (const char* fine : {"\r\n", "\n", "\r"}) {
    const std::string f = std::string("[INPUT]") + fine + "01=30000" + fine + "03=29900" + fine;
    auto d = std::make_unique<Dati>();
    ASSERT_FALSE(LeggiTabelleSR(*d, f, false).FineProgramma);
    EXPECT_EQ(Slot(*d, 1), "30000\\");
    EXPECT_EQ(Slot(*d, 3), "29900\\");
    EXPECT_EQ(d->NumSR, 4);
  }
}

TEST(CaricaTabelleSR, ReadsTheFileOfTheProgramFolder) {
  CartellaProva cartella;
  auto d = std::make_unique<Dati>();
  d->CartellaProgramma = cartella.Percorso();

  // Whatever keeps the file from being read, the message names it.
  EsitoSR e = CaricaTabelleSR(*d, false);
  EXPECT_TRUE(e.FineProgramma);
  EXPECT_EQ(e.Messaggio, "CaricaTabelleSR - Impossibile trovare il file SR.INI");

  std::filesystem::create_directory(cartella.File("SR.INI"));
  e = CaricaTabelleSR(*d, false);
  EXPECT_TRUE(e.FineProgramma);
  EXPECT_EQ(e.Messaggio, "CaricaTabelleSR - Impossibile leggere il file SR.INI: Errore di accesso al percorso/file");
  std::filesystem::remove(cartella.File("SR.INI"));

  // A pipe has no size to take: it ends the program like a missing file, without waiting on it.
  ASSERT_EQ(::mkfifo(cartella.File("SR.INI").c_str(), 0600), 0);
  e = CaricaTabelleSR(*d, false);
  EXPECT_TRUE(e.FineProgramma);
  EXPECT_EQ(e.Messaggio, "CaricaTabelleSR - Impossibile leggere il file SR.INI: Errore di accesso al percorso/file");
  std::filesystem::remove(cartella.File("SR.INI"));

  cartella.Scrivi("SR.INI", "[INPUT]\r\n06=06111\r\n");
  prova::GuastoFile(1, EIO, "read");
  e = CaricaTabelleSR(*d, false);
  prova::GuastoFile(0, 0);
  EXPECT_TRUE(e.FineProgramma);
  EXPECT_EQ(e.Messaggio, "CaricaTabelleSR - Impossibile leggere il file SR.INI: Errore di I/O della periferica");

  cartella.Scrivi("SR.INI", "[INPUT]\r\n06=06111\r\n");
  e = CaricaTabelleSR(*d, false);
  EXPECT_FALSE(e.FineProgramma);
  EXPECT_EQ(Slot(*d, 6), "06111\\");
}

TEST(CaricaTabelleSR, DefaultFileGivesSixteenRates) {
  CartellaProva cartella;
  std::filesystem::copy_file(QUORVIN_IMPOSTAZIONI "/SR.INI", cartella.File("SR.INI"));
  auto d = std::make_unique<Dati>();
  d->CartellaProgramma = cartella.Percorso();
  ASSERT_FALSE(CaricaTabelleSR(*d, false).FineProgramma);
  EXPECT_EQ(d->NumSR, 16);
  // Two fillers in a row would mean an unset slot or a rate shorter than five digits.
  EXPECT_EQ(d->TabellaSRInput.find("\\\\"), std::string::npos);  // every slot set
  EXPECT_EQ(SRDelCodice(*d, 0), "27500");
  EXPECT_EQ(SRDelCodice(*d, 2), "22000");
  EXPECT_EQ(CodiceDelSR(*d, "22000"), 2);
  EXPECT_EQ(CodiceDelSR(*d, "6111"), CodiceDelSR(*d, "06111"));
  // An unknown rate also gives 0, so without this check the comparison above would pass even if
  // neither form were found.
  EXPECT_NE(CodiceDelSR(*d, "6111"), 0);
  ASSERT_FALSE(CaricaTabelleSR(*d, true).FineProgramma);
  // 0 alone could also mean not found; that 27500 now has code 2 confirms the swap.
  EXPECT_EQ(CodiceDelSR(*d, "22000"), 0);
  EXPECT_EQ(CodiceDelSR(*d, "27500"), 2);
}

TEST(CaricaTabelleSR, LookupsOfCodesAndRates) {
  auto d = std::make_unique<Dati>();
  ASSERT_FALSE(LeggiTabelleSR(*d, "[INPUT]\r\n15=30000\r\n", false).FineProgramma);
  EXPECT_EQ(SRDelCodice(*d, 15), "30000");
  EXPECT_EQ(SRDelCodice(*d, 7), "\\\\\\\\\\");  // an unset slot shows its filler
  // A code past slot 15 gives an empty text, not filler.
  EXPECT_EQ(SRDelCodice(*d, 16), "");
  EXPECT_EQ(CodiceDelSR(*d, "30000"), 15);
  // An unknown rate gives 0, the same answer as the rate in slot 0, so a caller cannot tell the
  // two apart.
  EXPECT_EQ(CodiceDelSR(*d, "12345"), 0);
}

}  // namespace
}  // namespace quorvin
