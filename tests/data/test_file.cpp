#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>

#include <algorithm>
#include <filesystem>
#include <fstream>

#include "data/File.h"
#include "support/Limiti.h"

namespace quorvin {
namespace {

namespace fs = std::filesystem;
using prova::LimiteDimensioneFile;

class CartellaTemporanea : public ::testing::Test {
 protected:
  void SetUp() override {
    cartella = fs::temp_directory_path() / ("quorvin-file-" + std::to_string(::getpid()) + "-" +
                                            ::testing::UnitTest::GetInstance()->current_test_info()->name());
    fs::remove_all(cartella);
    fs::create_directories(cartella);
  }
  void TearDown() override {
    fs::permissions(cartella, fs::perms::owner_all);
    fs::remove_all(cartella);
  }
  std::string Percorso(const std::string& nome) const { return (cartella / nome).string(); }
  std::vector<std::string> Contenuto() const {
    std::vector<std::string> nomi;
    for (const auto& e : fs::directory_iterator(cartella)) nomi.push_back(e.path().filename().string());
    std::sort(nomi.begin(), nomi.end());
    return nomi;
  }
  fs::path cartella;
};

using File = CartellaTemporanea;

TEST_F(File, WrittenBytesReadBackExactly) {
  std::string dati;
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
  ASSERT_TRUE(LeggiFile(Percorso("a.dat"), letto));
  EXPECT_EQ(letto, "vecchio");
  EXPECT_EQ(Contenuto(), std::vector<std::string>{"a.dat"});

  // The rename fails over a folder: the folder stays and no temporary file remains.
  fs::create_directories(cartella / "d" / "pieno");
  errore.clear();
  EXPECT_FALSE(ScriviFileAtomico(Percorso("d"), "x", &errore));
  EXPECT_FALSE(errore.empty());
  EXPECT_TRUE(fs::is_directory(cartella / "d" / "pieno"));
  EXPECT_EQ(Contenuto(), (std::vector<std::string>{"a.dat", "d"}));
}

TEST_F(File, LeftoversOfAnInterruptedSaveNeverBlockALaterOne) {
  // Names a temporary file had or could have had, a link among them.
  for (const char* nome : {"a.dat.tmp0", ".a.dat.000000000000.tmp", ".a.dat.tmp"})
    ASSERT_TRUE(ScriviFileAtomico(Percorso(nome), "altro"));
  fs::create_symlink("a.dat.tmp0", cartella / ".a.dat.111111111111.tmp");
  ASSERT_TRUE(ScriviFileAtomico(Percorso("a.dat"), "mio"));
  // A name that turns out to be taken when the file is created: another one is tried.
  prova::GuastoFile(1, EEXIST, "open");
  std::string errore;
  EXPECT_TRUE(ScriviFileAtomico(Percorso("a.dat"), "ancora", &errore)) << errore;
  prova::GuastoFile(0, 0);
  std::string letto;
  ASSERT_TRUE(LeggiFile(Percorso("a.dat"), letto));
  EXPECT_EQ(letto, "ancora");
  for (const char* nome : {"a.dat.tmp0", ".a.dat.000000000000.tmp", ".a.dat.tmp"}) {
    ASSERT_TRUE(LeggiFile(Percorso(nome), letto));
    EXPECT_EQ(letto, "altro") << nome;
  }
  EXPECT_EQ(Contenuto(), (std::vector<std::string>{".a.dat.000000000000.tmp", ".a.dat.111111111111.tmp", ".a.dat.tmp",
                                                   "a.dat", "a.dat.tmp0"}));
}

TEST_F(File, ALinkIsFollowedAndStaysALink) {
  fs::create_directories(cartella / "sub");
  ASSERT_TRUE(ScriviFileAtomico(Percorso("sub/vero.dat"), "vecchio"));
  fs::permissions(Percorso("sub/vero.dat"), fs::perms::owner_read | fs::perms::owner_write);
  fs::create_symlink("sub/vero.dat", cartella / "a.dat");  // relative to the link's folder
  fs::create_symlink(cartella / "a.dat", cartella / "b.dat");  // a link to a link
  std::string errore, letto;
  ASSERT_TRUE(ScriviFileAtomico(Percorso("b.dat"), "nuovo", &errore)) << errore;
  EXPECT_TRUE(fs::is_symlink(cartella / "a.dat"));
  EXPECT_TRUE(fs::is_symlink(cartella / "b.dat"));
  ASSERT_TRUE(LeggiFile(Percorso("sub/vero.dat"), letto));
  EXPECT_EQ(letto, "nuovo");
  EXPECT_EQ(fs::status(Percorso("sub/vero.dat")).permissions() & fs::perms::all,
            fs::perms::owner_read | fs::perms::owner_write);
  EXPECT_EQ(Contenuto(), (std::vector<std::string>{"a.dat", "b.dat", "sub"}));
  EXPECT_EQ(std::distance(fs::directory_iterator(cartella / "sub"), fs::directory_iterator{}), 1);

  // A link to nothing yet: the file it names is made.
  fs::create_symlink("sub/nuovo.dat", cartella / "c.dat");
  ASSERT_TRUE(ScriviFileAtomico(Percorso("c.dat"), "creato", &errore)) << errore;
  EXPECT_TRUE(fs::is_symlink(cartella / "c.dat"));
  ASSERT_TRUE(LeggiFile(Percorso("sub/nuovo.dat"), letto));
  EXPECT_EQ(letto, "creato");

  // Links in a ring lead nowhere.
  fs::create_symlink("d.dat", cartella / "e.dat");
  fs::create_symlink("e.dat", cartella / "d.dat");
  errore.clear();
  EXPECT_FALSE(ScriviFileAtomico(Percorso("d.dat"), "x", &errore));
  EXPECT_FALSE(errore.empty());
  EXPECT_TRUE(fs::is_symlink(cartella / "d.dat"));
}

TEST_F(File, AWriteProtectedFileIsRefused) {
  // Refused for every user, root included, though root could replace it.
  ASSERT_TRUE(ScriviFileAtomico(Percorso("a.dat"), "protetto"));
  fs::permissions(Percorso("a.dat"), fs::perms::owner_read | fs::perms::group_read | fs::perms::others_read);
  fs::create_symlink("a.dat", cartella / "link.dat");
  for (const char* nome : {"a.dat", "link.dat"}) {
    std::string errore;
    EXPECT_FALSE(ScriviFileAtomico(Percorso(nome), "nuovo", &errore)) << nome;
    EXPECT_EQ(errore, "Autorizzazione negata");
  }
  std::string letto;
  ASSERT_TRUE(LeggiFile(Percorso("a.dat"), letto));
  EXPECT_EQ(letto, "protetto");
  EXPECT_EQ(Contenuto(), (std::vector<std::string>{"a.dat", "link.dat"}));
}

TEST_F(File, TheReplacedFileKeepsItsModeWhateverTheUmask) {
  const mode_t prima = ::umask(022);
  for (fs::perms modo : {fs::perms::owner_read | fs::perms::owner_write,
                         fs::perms::owner_read | fs::perms::owner_write | fs::perms::group_read,
                         fs::perms::owner_read | fs::perms::owner_write | fs::perms::group_read |
                             fs::perms::group_write | fs::perms::others_read | fs::perms::others_write,
                         fs::perms::owner_all | fs::perms::group_read | fs::perms::group_exec}) {
    ASSERT_TRUE(ScriviFileAtomico(Percorso("a.dat"), "x"));
    fs::permissions(Percorso("a.dat"), modo);
    ASSERT_TRUE(ScriviFileAtomico(Percorso("a.dat"), "y"));
    EXPECT_EQ(fs::status(Percorso("a.dat")).permissions() & fs::perms::all, modo);
  }
  ::umask(prima);

  // A file system without modes refuses the change: the save goes on. Any other failure of it
  // ends the save with the file as it was.
  const auto tutti = fs::perms::owner_read | fs::perms::owner_write | fs::perms::group_read |
                     fs::perms::group_write | fs::perms::others_read | fs::perms::others_write;
  fs::permissions(Percorso("a.dat"), tutti);
  ::umask(022);
  prova::GuastoFile(1, EPERM, "fchmod");
  std::string errore, letto;
  EXPECT_TRUE(ScriviFileAtomico(Percorso("a.dat"), "fat", &errore)) << errore;
  fs::permissions(Percorso("a.dat"), tutti);
  prova::GuastoFile(1, EIO, "fchmod");
  EXPECT_FALSE(ScriviFileAtomico(Percorso("a.dat"), "perso", &errore));
  prova::GuastoFile(0, 0);
  ::umask(prima);
  ASSERT_TRUE(LeggiFile(Percorso("a.dat"), letto));
  EXPECT_EQ(letto, "fat");
  EXPECT_EQ(Contenuto(), std::vector<std::string>{"a.dat"});
}

TEST_F(File, TheTemporaryFileHasTheFinalModeFromTheStart) {
  const mode_t prima = ::umask(022);
  ASSERT_TRUE(ScriviFileAtomico(Percorso("a.dat"), "vecchio"));
  for (fs::perms modo : {fs::perms::owner_read | fs::perms::owner_write,
                         fs::perms::owner_read | fs::perms::owner_write | fs::perms::group_read |
                             fs::perms::group_write | fs::perms::others_read | fs::perms::others_write}) {
    fs::permissions(Percorso("a.dat"), modo);
    // What lies beside the target when the bytes are written and when the file is renamed.
    std::vector<std::string> visti;
    prova::OsservaFile([&](std::string_view chiamata) {
      if (chiamata != "write" && chiamata != "rename") return;
      for (const auto& e : fs::directory_iterator(cartella)) {
        const std::string nome = e.path().filename().string();
        if (nome == "a.dat") continue;
        EXPECT_EQ(nome.rfind(".a.dat.", 0), 0u) << nome;
        EXPECT_FALSE(fs::is_symlink(e.symlink_status()));
        EXPECT_EQ(fs::status(e.path()).permissions() & fs::perms::all, modo) << chiamata;
        visti.push_back(std::string(chiamata) + " " + std::to_string(fs::file_size(e.path())));
      }
    });
    ASSERT_TRUE(ScriviFileAtomico(Percorso("a.dat"), "nuovo!"));
    prova::OsservaFile({});
    EXPECT_EQ(visti, (std::vector<std::string>{"write 0", "rename 6"}));
  }
  ::umask(prima);
}

TEST_F(File, AReadWhoseSizeCannotBeTakenFails) {
  ASSERT_EQ(::mkfifo(Percorso("tubo").c_str(), 0600), 0);
  std::string letto = "resto", errore;
  int codice = -1;
  EXPECT_FALSE(LeggiFile(Percorso("tubo"), letto, &errore, &codice));  // and does not wait for a writer
  EXPECT_EQ(errore, "Errore di accesso al percorso/file");
  EXPECT_EQ(letto, "");
  // Nor is a pipe replaced by a save.
  EXPECT_FALSE(ScriviFileAtomico(Percorso("tubo"), "x", &errore));
  EXPECT_EQ(fs::status(Percorso("tubo")).type(), fs::file_type::fifo);

  ASSERT_TRUE(ScriviFileAtomico(Percorso("a.dat"), "contenuto"));
  for (const char* chiamata : {"fstat", "read"}) {
    prova::GuastoFile(1, EIO, chiamata);
    letto = "resto";
    errore.clear();
    EXPECT_FALSE(LeggiFile(Percorso("a.dat"), letto, &errore, &codice)) << chiamata;
    EXPECT_EQ(errore, "Errore di I/O della periferica");
    EXPECT_EQ(codice, EIO);
    EXPECT_EQ(letto, "");
  }
  prova::GuastoFile(0, 0);
  EXPECT_FALSE(LeggiFile(Percorso("manca"), letto, &errore, &codice));
  EXPECT_EQ(codice, ENOENT);
}

}  // namespace
}  // namespace quorvin
