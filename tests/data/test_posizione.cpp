/*
 * Checks how the last folder of three file dialogs is kept in POS.ini, and how a folder is cut out
 * of a path. SalvaPosizione takes a line index and a full path, stores the path's folder on that
 * line and returns it; LeggiPosizione gives the line back without its two-character prefix. Both
 * work in the folder named by CartellaProgramma, which the fixture points at a test folder, so the
 * tests look at the file's raw bytes as well as at the results.
 */
#include <gtest/gtest.h>

#include "support/Limiti.h"

#include <sys/stat.h>

#include <memory>

#include "support/CartellaProva.h"
#include "data/File.h"
#include "data/Posizione.h"

namespace quorvin {
namespace {

class Posizione : public ::testing::Test {
 protected:
  // cartella is declared before d, so it exists when its path is taken and outlives the data that
  // refers to it.
  Posizione() : d(std::make_unique<Dati>()) { d->CartellaProgramma = cartella.Percorso(); }
  CartellaProva cartella;
  std::unique_ptr<Dati> d;
};

TEST_F(Posizione, WithoutAFileEveryLineIsEmptyAndTheFirstSaveCreatesIt) {
  for (int t : {0, 1, 2}) EXPECT_EQ(LeggiPosizione(*d, t), "");
  EXPECT_EQ(SalvaPosizione(*d, 2, "C:\\Uscite\\flash.dat"), "C:\\Uscite");
  EXPECT_EQ(cartella.Leggi("POS.ini"), "0:\r\n1:\r\n2:C:\\Uscite\r\n");
  EXPECT_EQ(LeggiPosizione(*d, 2), "C:\\Uscite");
  EXPECT_FALSE(cartella.Esiste("POS.ini.tmp"));
}

TEST_F(Posizione, TwoLinesReadAsNothingAndAreRewrittenAsThree) {
  cartella.Scrivi("POS.ini", "0:/home/anna/immagini\r\n1:/home/anna/sdx\r\n");
  for (int t : {0, 1, 2}) EXPECT_EQ(LeggiPosizione(*d, t), "") << t;
  EXPECT_EQ(SalvaPosizione(*d, 0, "/media/chiavetta/flash.dat"), "/media/chiavetta");
  EXPECT_EQ(cartella.Leggi("POS.ini"), "0:/media/chiavetta\r\n1:/home/anna/sdx\r\n2:\r\n");
}

TEST_F(Posizione, TrailingBlanksAndPrefixesDoNotCount) {
  // The prefixes are not checked: the line's position decides.
  cartella.Scrivi("POS.ini", "0:C:\\Dati   \nxyD:\\Import\r2:\n");
  EXPECT_EQ(LeggiPosizione(*d, 0), "C:\\Dati");
  // This line ends in a lone CR, and its first two characters are dropped whatever they are.
  EXPECT_EQ(LeggiPosizione(*d, 1), "D:\\Import");
  EXPECT_EQ(LeggiPosizione(*d, 2), "");
  EXPECT_EQ(LeggiPosizione(*d, 3), "");
  EXPECT_EQ(LeggiPosizione(*d, -1), "");
}

TEST_F(Posizione, APathWithoutSeparatorOnlyRewritesTheFile) {
  cartella.Scrivi("POS.ini", "0:C:\\Dati  \n1:x\n2:y\n");
  // With no folder in the path the stored one is returned; the rewrite drops its trailing blanks
  // and turns LF into CRLF.
  EXPECT_EQ(SalvaPosizione(*d, 0, "flash.dat"), "C:\\Dati");
  EXPECT_EQ(cartella.Leggi("POS.ini"), "0:C:\\Dati\r\n1:x\r\n2:y\r\n");
  EXPECT_EQ(SalvaPosizione(*d, 5, "/tmp/flash.dat"), "");  // no such line: nothing stored
  EXPECT_EQ(cartella.Leggi("POS.ini"), "0:C:\\Dati\r\n1:x\r\n2:y\r\n");
}

TEST_F(Posizione, TheSameFolderAgainLeavesTheFileAsItIs) {
  EXPECT_EQ(SalvaPosizione(*d, 0, "/home/anna/flash.dat"), "/home/anna");
  struct stat prima {};
  // ASSERT, because after a failed stat the zeroed struct would make the inode comparison below
  // meaningless.
  ASSERT_EQ(stat(cartella.File("POS.ini").c_str(), &prima), 0);
  // Written atomically, a rewritten file would be a new one.
  EXPECT_EQ(SalvaPosizione(*d, 0, "/home/anna/altra.dat"), "/home/anna");
  struct stat dopo {};
  ASSERT_EQ(stat(cartella.File("POS.ini").c_str(), &dopo), 0);
  EXPECT_EQ(dopo.st_ino, prima.st_ino);
  EXPECT_EQ(SalvaPosizione(*d, 0, "/home/bruno/flash.dat"), "/home/bruno");
  ASSERT_EQ(stat(cartella.File("POS.ini").c_str(), &dopo), 0);
  EXPECT_NE(dopo.st_ino, prima.st_ino);
  EXPECT_EQ(cartella.Leggi("POS.ini"), "0:/home/bruno\r\n1:\r\n2:\r\n");
}

TEST_F(Posizione, AFailedWriteKeepsTheOldFile) {
  cartella.Scrivi("POS.ini", "0:a\r\n1:b\r\n2:c\r\n");
  {
    const prova::LimiteDimensioneFile limite(4);
    // The folder comes back although it could not be stored, so the return value does not tell
    // whether the file was written.
    EXPECT_EQ(SalvaPosizione(*d, 1, "/nuova/cartella/file.sdx"), "/nuova/cartella");
  }
  EXPECT_EQ(cartella.Leggi("POS.ini"), "0:a\r\n1:b\r\n2:c\r\n");
}

// An interrupted save of POS.ini left it half written beside the whole copy of its folders: the
// dialogs go on opening there, and the next save puts the file right and drops the copy.
TEST_F(Posizione, TheCopyOfAnInterruptedSaveKeepsTheFoldersAndTheNextSaveEndsIt) {
  cartella.Scrivi("POS.ini", "0:/me");
  cartella.Scrivi(".POS.ini.copia", "0:/a\r\n1:/b\r\n2:/c\r\n");
  EXPECT_EQ(LeggiPosizione(*d, 0), "/a");
  EXPECT_EQ(LeggiPosizione(*d, 2), "/c");
  // The save starts from the copy's three lines, so /a and /c survive and the cut-off /me is lost.
  EXPECT_EQ(SalvaPosizione(*d, 1, "/nuova/file.sdx"), "/nuova");
  EXPECT_EQ(cartella.Leggi("POS.ini"), "0:/a\r\n1:/nuova\r\n2:/c\r\n");
  EXPECT_FALSE(cartella.Esiste(".POS.ini.copia"));
  EXPECT_EQ(LeggiPosizione(*d, 1), "/nuova");
}

TEST(CartellaDelPercorso, SplitsOnEitherSeparator) {
  struct Caso {
    const char* percorso;
    bool trovata;
    const char* cartella;
  } casi[] = {
      {"C:\\Uscite\\flash.dat", true, "C:\\Uscite"},
      {"C:\\flash.dat", true, "C:"},
      {"/home/anna/flash.dat", true, "/home/anna"},
      {"C:\\a/b\\c/flash.dat", true, "C:\\a/b\\c"},
      {"/home/anna/", true, "/home/anna"},
      {"flash.dat", false, ""},
      {"", false, ""},
      {"/home/a\nb/flash.dat", false, ""},  // would split the line in two
  };
  // The cut is at the last separator of either kind, which is dropped: C:\a/b\c/flash.dat gives
  // C:\a/b\c, and C:\flash.dat gives C: alone.
  for (const auto& c : casi) {
    std::string cartella;
    EXPECT_EQ(CartellaDelPercorso(c.percorso, cartella), c.trovata) << c.percorso;
    EXPECT_EQ(cartella, c.cartella) << c.percorso;
  }
}

}  // namespace
}  // namespace quorvin
