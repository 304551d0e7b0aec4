/*
 * Exercises whole-file reading, size queries and atomic replacement on a real file system. Each
 * test works in its own scratch folder, made in SetUp and removed in TearDown. Besides contents
 * and return values, the tests list the folder after writes, because a replacement goes through a
 * temporary file that must be gone whether it succeeded or failed. After a failed replacement the
 * old contents must still be there.
 */
#include <gtest/gtest.h>
#include <unistd.h>

#include <algorithm>
#include <filesystem>
#include <fstream>

#include "data/File.h"
#include "support/Limiti.h"

namespace quorvin {
namespace {

namespace fs = std::filesystem;
using prova::LimiteDimensioneFile;

// The process id and the test name go into the folder name, so tests running at the same time do
// not share files. SetUp deletes first, in case an earlier process with the same id left its
// folder behind.
class CartellaTemporanea : public ::testing::Test {
 protected:
  void SetUp() override {
    cartella = fs::temp_directory_path() / ("quorvin-file-" + std::to_string(::getpid()) + "-" +
                                            ::testing::UnitTest::GetInstance()->current_test_info()->name());
    fs::remove_all(cartella);
    fs::create_directories(cartella);
  }
  void TearDown() override {
    // Owner permissions are restored first, since a folder without them could not be emptied.
    fs::permissions(cartella, fs::perms::owner_all);
    fs::remove_all(cartella);
  }
  std::string Percorso(const std::string& nome) const { return (cartella / nome).string(); }
  std::vector<std::string> Contenuto() const {
    std::vector<std::string> nomi;
    for (const auto& e : fs::directory_iterator(cartella)) nomi.push_back(e.path().filename().string());
    // Directory iteration has no defined order, so the names are sorted before they are compared.
    std::sort(nomi.begin(), nomi.end());
    return nomi;
  }
  fs::path cartella;
};

using File = CartellaTemporanea;

TEST_F(File, WrittenBytesReadBackExactly) {
  std::string dati;
  // 37 is odd, so its multiples modulo 256 run through all byte values, including NUL, CR and LF,
  // which text handling would alter. The three NULs added after the loop check that the end is not
  // trimmed: 1000 + 3 = 1003 bytes.
  for (int i = 0; i < 1000; ++i) dati += static_cast<char>(i * 37);
  dati += std::string(3, '\0');
  std::string errore;
  ASSERT_TRUE(ScriviFileAtomico(Percorso("a.dat"), dati, &errore)) << errore;
  std::string letto;
  ASSERT_TRUE(LeggiFile(Percorso("a.dat"), letto));
  EXPECT_EQ(letto, dati);
  EXPECT_EQ(DimensioneFile(Percorso("a.dat")), 1003);
  // Replacing leaves no temporary file and keeps the old file's permissions.
  fs::permissions(Percorso("a.dat"), fs::perms::owner_read | fs::perms::owner_write);
  // The new text is much shorter than the old, so bytes left from the old file would show in the
  // next read.
  ASSERT_TRUE(ScriviFileAtomico(Percorso("a.dat"), "corto"));
  ASSERT_TRUE(LeggiFile(Percorso("a.dat"), letto));
  EXPECT_EQ(letto, "corto");
  EXPECT_EQ(Contenuto(), std::vector<std::string>{"a.dat"});
  EXPECT_EQ(fs::status(Percorso("a.dat")).permissions() & fs::perms::all,
            fs::perms::owner_read | fs::perms::owner_write);
  // An empty file is a file.
  ASSERT_TRUE(ScriviFileAtomico(Percorso("vuoto"), ""));
  EXPECT_TRUE(LeggiFile(Percorso("vuoto"), letto));
  EXPECT_EQ(letto, "");
}

TEST_F(File, FailuresAreReportedWithADescription) {
  // The starting text shows that a failed read empties the output instead of leaving old data in
  // it.
  std::string letto = "resto", errore;
  EXPECT_FALSE(LeggiFile(Percorso("manca.dat"), letto, &errore));
  EXPECT_EQ(letto, "");
  EXPECT_FALSE(errore.empty());
  errore.clear();
  EXPECT_FALSE(LeggiFile(cartella.string(), letto, &errore));
  EXPECT_FALSE(errore.empty());
  EXPECT_EQ(DimensioneFile(Percorso("manca.dat")), -1);
  EXPECT_EQ(DimensioneFile(cartella.string()), -1);

  errore.clear();
  EXPECT_FALSE(ScriviFileAtomico(Percorso("nessuna/cartella/a.dat"), "x", &errore));
  EXPECT_FALSE(errore.empty());
  // A missing parent folder is an error; it is not created on the way.
  EXPECT_TRUE(Contenuto().empty());
}

TEST_F(File, AFailedReplaceLeavesTheOldFile) {
  ASSERT_TRUE(ScriviFileAtomico(Percorso("a.dat"), "vecchio"));
  std::string errore, letto;
  {
    // Writing stops at the file size limit (root is bound by it too).
    LimiteDimensioneFile limite(4);
    EXPECT_FALSE(ScriviFileAtomico(Percorso("a.dat"), "nuovo contenuto", &errore));
  }
  EXPECT_FALSE(errore.empty());
  // This runs after the limit's scope has closed, so the 4-byte limit covers just the write under
  // test, whose 15 bytes exceed it.
  ASSERT_TRUE(LeggiFile(Percorso("a.dat"), letto));
  EXPECT_EQ(letto, "vecchio");
  EXPECT_EQ(Contenuto(), std::vector<std::string>{"a.dat"});

  // The rename fails over a folder: the folder stays and no temporary file remains.
  fs::create_directories(cartella / "d" / "pieno");
  errore.clear();
  // The target is a folder with something in it, which a file cannot replace by renaming. The
  // failure comes at the last step, when the temporary file has already been written and must be
  // cleaned up.
  EXPECT_FALSE(ScriviFileAtomico(Percorso("d"), "x", &errore));
  EXPECT_FALSE(errore.empty());
  EXPECT_TRUE(fs::is_directory(cartella / "d" / "pieno"));
  EXPECT_EQ(Contenuto(), (std::vector<std::string>{"a.dat", "d"}));
}

TEST_F(File, ATemporaryNameInUseIsNotClobbered) {
  // Takes a temporary-style name beforehand with unrelated contents. Writing a.dat must use
  // another name, so this file keeps its text and no third file remains.
  ASSERT_TRUE(ScriviFileAtomico(Percorso("a.dat.tmp0"), "altro"));
  ASSERT_TRUE(ScriviFileAtomico(Percorso("a.dat"), "mio"));
  std::string letto;
  ASSERT_TRUE(LeggiFile(Percorso("a.dat.tmp0"), letto));
  EXPECT_EQ(letto, "altro");
  EXPECT_EQ(Contenuto(), (std::vector<std::string>{"a.dat", "a.dat.tmp0"}));
}

}  // namespace
}  // namespace quorvin
