/*
 * Exercises reading and saving of whole files on a real file system, in a fresh folder for each
 * test. Saves normally go through a temporary file beside the target and a rename; a file with
 * several hard links, or one whose owner the saver cannot reproduce, is rewritten in place under
 * the protection of a copy. The tests provoke failures with injected call errors, size limits,
 * foreign owners and killed child processes, then check the content, the mode and the exact list
 * of names left behind. Injected faults, observers and the umask are process-wide, so they are
 * reset after use.
 */
#include <fcntl.h>
#include <grp.h>
#include <gtest/gtest.h>
#include <sys/file.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <csignal>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <functional>
#include <iostream>
#include <iterator>
#include <random>

#include "data/File.h"
#include "support/CartellaProva.h"
#include "support/Limiti.h"

namespace quorvin {
namespace {

namespace fs = std::filesystem;
using prova::LimiteDimensioneFile;

// Gives each test its own folder. The tests compare complete listings of it, so nothing else may
// write there.
class CartellaTemporanea : public ::testing::Test {
 protected:
  void SetUp() override {
    // The process id and the test name keep parallel runs apart; the removal below clears what an
    // earlier run with the same id may have left.
    cartella = fs::temp_directory_path() / ("quorvin-file-" + std::to_string(::getpid()) + "-" +
                                            ::testing::UnitTest::GetInstance()->current_test_info()->name());
    fs::remove_all(cartella);
    fs::create_directories(cartella);
  }
  void TearDown() override {
    // remove_all has to list and unlink inside the folder, so the owner's rights are put back
    // first.
    fs::permissions(cartella, fs::perms::owner_all);
    fs::remove_all(cartella);
  }
  std::string Percorso(const std::string& nome) const { return (cartella / nome).string(); }
  // Dot files are listed too, so a forgotten temporary file or copy shows up. The names are sorted
  // because directory order is unspecified.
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
  // 37 is odd, so the low byte of i * 37 runs through all 256 values. The three zero bytes added
  // next show that nothing stops at a terminator: 1000 + 3 = 1003.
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
  // The preset text shows that a failed read empties its output instead of leaving old content
  // there.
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
  // The failed save did not create the missing folders either.
  EXPECT_TRUE(Contenuto().empty());
}

TEST_F(File, AFailedReplaceLeavesTheOldFile) {
  ASSERT_TRUE(ScriviFileAtomico(Percorso("a.dat"), "vecchio"));
  std::string errore, letto;
  {
    // Writing stops at the file size limit (root is bound by it too).
    LimiteDimensioneFile limite(4);
    // 15 bytes against a limit of 4: the write fails on the temporary file, before a.dat is
    // touched.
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
  // Names a temporary file had or could have had, a link among them: only the regular file
  // under the writer's own name for this target is a leftover, and goes.
  for (const char* nome : {"a.dat.tmp0", ".a.dat.000000000000.tmp", ".a.dat.tmp", ".a.dat.00000000000g.tmp",
                           ".b.dat.000000000000.tmp"})
    ASSERT_TRUE(ScriviFileAtomico(Percorso(nome), "altro"));
  // This name does fit the pattern, but it is a link and not a regular file, so it has to survive.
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
  for (const char* nome : {"a.dat.tmp0", ".a.dat.tmp", ".a.dat.00000000000g.tmp", ".b.dat.000000000000.tmp"}) {
    ASSERT_TRUE(LeggiFile(Percorso(nome), letto));
    EXPECT_EQ(letto, "altro") << nome;
  }
  // Of all the names made above, only .a.dat.000000000000.tmp is gone.
  EXPECT_EQ(Contenuto(), (std::vector<std::string>{".a.dat.00000000000g.tmp", ".a.dat.111111111111.tmp", ".a.dat.tmp",
                                                   ".b.dat.000000000000.tmp", "a.dat", "a.dat.tmp0"}));
}

TEST_F(File, ALinkIsFollowedAndStaysALink) {
  fs::create_directories(cartella / "sub");
  ASSERT_TRUE(ScriviFileAtomico(Percorso("sub/vero.dat"), "vecchio"));
  fs::permissions(Percorso("sub/vero.dat"), fs::perms::owner_read | fs::perms::owner_write);
  fs::create_symlink("sub/vero.dat", cartella / "a.dat");  // relative to the link's folder
  fs::create_symlink(cartella / "a.dat", cartella / "b.dat");  // a link to a link
  std::string errore, letto;
  // The save passes through b.dat and a.dat to sub/vero.dat, and it is that file whose mode is
  // kept.
  ASSERT_TRUE(ScriviFileAtomico(Percorso("b.dat"), "nuovo", &errore)) << errore;
  EXPECT_TRUE(fs::is_symlink(cartella / "a.dat"));
  EXPECT_TRUE(fs::is_symlink(cartella / "b.dat"));
  ASSERT_TRUE(LeggiFile(Percorso("sub/vero.dat"), letto));
  EXPECT_EQ(letto, "nuovo");
  EXPECT_EQ(fs::status(Percorso("sub/vero.dat")).permissions() & fs::perms::all,
            fs::perms::owner_read | fs::perms::owner_write);
  EXPECT_EQ(Contenuto(), (std::vector<std::string>{"a.dat", "b.dat", "sub"}));
  // One entry in sub means that no temporary file stayed beside the real file; the line above
  // shows the same for the folder of the links.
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
  // Mode 0444 has no write bit for anyone. The refusal has to come from the mode itself, because
  // the system would let root write.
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
  // With umask 022 a file created as 0666 comes out as 0644, so the mode survives only if it is
  // set explicitly after creation. The previous umask is put back at the end because it belongs to
  // the whole process.
  const mode_t prima = ::umask(022);
  for (fs::perms modo : {fs::perms::owner_read | fs::perms::owner_write,
                         fs::perms::owner_read | fs::perms::owner_write | fs::perms::group_read,
                         fs::perms::owner_read | fs::perms::owner_write | fs::perms::group_read |
                             fs::perms::group_write | fs::perms::others_read | fs::perms::others_write,
                         fs::perms::owner_all | fs::perms::group_read | fs::perms::group_exec}) {
    // Creates the file in the first round; in later rounds it already replaces one.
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
  // EPERM from fchmod is tolerated: the content is saved even if the mode may not be kept.
  prova::GuastoFile(1, EPERM, "fchmod");
  std::string errore, letto;
  EXPECT_TRUE(ScriviFileAtomico(Percorso("a.dat"), "fat", &errore)) << errore;
  // The save before could not set the mode, so 0666 is restored to give the next one a mode that
  // the umask trims.
  fs::permissions(Percorso("a.dat"), tutti);
  prova::GuastoFile(1, EIO, "fchmod");
  EXPECT_FALSE(ScriviFileAtomico(Percorso("a.dat"), "perso", &errore));
  prova::GuastoFile(0, 0);
  ::umask(prima);
  ASSERT_TRUE(LeggiFile(Percorso("a.dat"), letto));
  // The save that met EIO left the content of the one before it.
  EXPECT_EQ(letto, "fat");
  EXPECT_EQ(Contenuto(), std::vector<std::string>{"a.dat"});
}

// Looks at the temporary file while a save is running. If it had a wider mode than the target even
// for a moment, others could read content that the target keeps from them.
TEST_F(File, TheTemporaryFileHasTheFinalModeFromTheStart) {
  const mode_t prima = ::umask(022);
  ASSERT_TRUE(ScriviFileAtomico(Percorso("a.dat"), "vecchio"));
  for (fs::perms modo : {fs::perms::owner_read | fs::perms::owner_write,
                         fs::perms::owner_read | fs::perms::owner_write | fs::perms::group_read |
                             fs::perms::group_write | fs::perms::others_read | fs::perms::others_write}) {
    fs::permissions(Percorso("a.dat"), modo);
    // What lies beside the target when the bytes are written and when the file is renamed.
    std::vector<std::string> visti;
    // The callback runs before the observed call takes effect, so at write the file is still
    // empty. It holds references to locals of this round and must be removed before they go out of
    // scope.
    prova::OsservaFile([&](std::string_view chiamata) {
      if (chiamata != "write" && chiamata != "rename") return;
      for (const auto& e : fs::directory_iterator(cartella)) {
        const std::string nome = e.path().filename().string();
        if (nome == "a.dat") continue;
        // rfind with position 0 can match only at the start, which makes it a prefix test.
        EXPECT_EQ(nome.rfind(".a.dat.", 0), 0u) << nome;
        EXPECT_FALSE(fs::is_symlink(e.symlink_status()));
        EXPECT_EQ(fs::status(e.path()).permissions() & fs::perms::all, modo) << chiamata;
        visti.push_back(std::string(chiamata) + " " + std::to_string(fs::file_size(e.path())));
      }
    });
    ASSERT_TRUE(ScriviFileAtomico(Percorso("a.dat"), "nuovo!"));
    prova::OsservaFile({});
    // One write, seen at size 0, then one rename with all 6 bytes of the new text in place. The
    // mode was therefore final before any content arrived.
    EXPECT_EQ(visti, (std::vector<std::string>{"write 0", "rename 6"}));
  }
  ::umask(prima);
}

TEST_F(File, AReadWhoseSizeCannotBeTakenFails) {
  // A plain blocking open of a pipe for reading waits until a writer comes, so a read that did not
  // avoid this would hang the test.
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
  // Fails in turn the call that takes the size and the one that fetches the bytes. Both must
  // report the same text, hand back the errno value and leave the output empty.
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


namespace altri {

// Another user and group for the tests that need a file the saver does not own.
constexpr uid_t Utente = 12345;
constexpr gid_t Gruppo = 12346;

// Giving a file to another user takes root, so the tests that need it ask here first.
bool Root() { return ::geteuid() == 0; }

// Runs `corpo` in a forked child; its exit code (or 128 + the signal that ended it).
int InFiglio(const std::function<int()>& corpo) {
  const pid_t pid = ::fork();
  // _exit skips the exit handlers and does not flush stdio buffers inherited from the parent, so
  // test output is not printed twice.
  if (pid == 0) ::_exit(corpo());
  int stato = 0;
  ::waitpid(pid, &stato, 0);
  // Exit codes of the bodies should stay below 128, or they could not be told from a signal.
  return WIFEXITED(stato) ? WEXITSTATUS(stato) : 128 + WTERMSIG(stato);
}

}  // namespace altri

// Covers three cases: a file with two links, a foreign file saved by root, and a foreign file
// saved by a member of its group. The inode number tells an in-place rewrite, which keeps it, from
// a rename.
TEST_F(File, ASaveKeepsOwnerGroupModeAndHardLinks) {
  std::string errore, letto;
  // Hard links: every name sees the new bytes, the file stays the same file.
  ASSERT_TRUE(ScriviFileAtomico(Percorso("a.dat"), "vecchio"));
  fs::create_hard_link(Percorso("a.dat"), Percorso("altro.dat"));
  // inode holds the link count, 2 here; the inode number itself is compared through st_ino.
  const auto inode = fs::hard_link_count(Percorso("a.dat"));
  struct stat prima {}, dopo {};
  ::stat(Percorso("a.dat").c_str(), &prima);
  // Grows the file from 7 to 16 bytes in place. The save to altro.dat below shrinks it to 5, which
  // also needs the old tail cut off.
  ASSERT_TRUE(ScriviFileAtomico(Percorso("a.dat"), "nuovo, pi\xF9 lungo", &errore)) << errore;
  ::stat(Percorso("a.dat").c_str(), &dopo);
  EXPECT_EQ(dopo.st_ino, prima.st_ino);
  EXPECT_EQ(fs::hard_link_count(Percorso("a.dat")), inode);
  ASSERT_TRUE(LeggiFile(Percorso("altro.dat"), letto));
  EXPECT_EQ(letto, "nuovo, pi\xF9 lungo");
  ASSERT_TRUE(ScriviFileAtomico(Percorso("altro.dat"), "corto", &errore)) << errore;
  ASSERT_TRUE(LeggiFile(Percorso("a.dat"), letto));
  EXPECT_EQ(letto, "corto");
  EXPECT_EQ(Contenuto(), (std::vector<std::string>{"a.dat", "altro.dat"}));

  // Returns instead of failing, so the hard link checks above still count for an ordinary user.
  if (!altri::Root()) {
    std::cout << "[ SKIPPED  ] owner and group of another user: the test needs root to chown\n";
    return;
  }
  // A file of another user and group, saved by root: it stays theirs, by rename.
  ASSERT_TRUE(ScriviFileAtomico(Percorso("b.dat"), "vecchio"));
  ASSERT_EQ(::chown(Percorso("b.dat").c_str(), altri::Utente, altri::Gruppo), 0);
  ASSERT_EQ(::chmod(Percorso("b.dat").c_str(), 0664), 0);
  ASSERT_TRUE(ScriviFileAtomico(Percorso("b.dat"), "di root", &errore)) << errore;
  ::stat(Percorso("b.dat").c_str(), &dopo);
  EXPECT_EQ(dopo.st_uid, altri::Utente);
  EXPECT_EQ(dopo.st_gid, altri::Gruppo);
  EXPECT_EQ(dopo.st_mode & 0777, 0664u);

  // A member of the group saves the owner's 664 file in a shared folder: it cannot give a new
  // file to the owner, so the file is rewritten where it stands and stays the owner's.
  fs::create_directories(cartella / "comune");
  const std::string comune = (cartella / "comune" / "c.dat").string();
  ASSERT_TRUE(ScriviFileAtomico(comune, "del proprietario"));
  ASSERT_EQ(::chown(comune.c_str(), altri::Utente, altri::Gruppo), 0);
  ASSERT_EQ(::chmod(comune.c_str(), 0664), 0);
  // The group gets write access to the folder, so the child could create a temporary file there;
  // only the ownership stands in the way of a rename. The outer folder is opened to 0755 so that
  // the child can reach it.
  ASSERT_EQ(::chown((cartella / "comune").c_str(), altri::Utente, altri::Gruppo), 0);
  ASSERT_EQ(::chmod((cartella / "comune").c_str(), 0775), 0);
  ASSERT_EQ(::chmod(cartella.c_str(), 0755), 0);
  ::stat(comune.c_str(), &prima);
  const int esito = altri::InFiglio([&] {
    const gid_t gruppi[] = {altri::Gruppo};
    // Groups are changed before the user, since a process that has given up root may no longer
    // change them. The child ends as user 12346 with group 12347 and belongs to 12346, the file's
    // group, only as a supplementary group. Dropping all the ids cannot be undone, which is why
    // this runs in a child.
    if (::setgroups(1, gruppi) != 0 || ::setresgid(altri::Gruppo + 1, altri::Gruppo + 1, altri::Gruppo + 1) != 0 ||
        ::setresuid(altri::Utente + 1, altri::Utente + 1, altri::Utente + 1) != 0)
      return 10;
    std::string e;
    // Exit code 10 means that the identity could not be changed, 11 that the save itself failed.
    return ScriviFileAtomico(comune, "del collega", &e) ? 0 : 11;
  });
  ASSERT_EQ(esito, 0);
  ::stat(comune.c_str(), &dopo);
  EXPECT_EQ(dopo.st_ino, prima.st_ino);
  EXPECT_EQ(dopo.st_uid, altri::Utente);
  EXPECT_EQ(dopo.st_gid, altri::Gruppo);
  EXPECT_EQ(dopo.st_mode & 0777, 0664u);
  ASSERT_TRUE(LeggiFile(comune, letto));
  EXPECT_EQ(letto, "del collega");
  // Neither a temporary file nor a copy remains in the shared folder.
  EXPECT_EQ(std::distance(fs::directory_iterator(cartella / "comune"), fs::directory_iterator{}), 1);
}

// Repeats one in-place save and makes a later file call fail each time: the first in round 1, the
// second in round 2, and so on until a round ends before reaching its fault. Every step of the
// save is thus interrupted once.
TEST_F(File, AnInPlaceSaveThatFailsLeavesTheOldBytesAndACopyOnlyWhenItMust) {
  const std::string vecchio(3000, 'v'), nuovo(5000, 'n');
  int falliti = 0;
  for (int n = 1;; ++n) {
    SCOPED_TRACE(n);
    fs::remove_all(cartella);
    fs::create_directories(cartella);
    ASSERT_TRUE(ScriviFileAtomico(Percorso("a.dat"), vecchio));
    // The second link forces the in-place path.
    fs::create_hard_link(Percorso("a.dat"), Percorso("b.dat"));
    prova::GuastoFile(n, ENOSPC);
    std::string errore, letto;
    const bool scritto = ScriviFileAtomico(Percorso("a.dat"), nuovo, &errore);
    // Taken before the fault is switched off, and compared with n at the end of the round.
    const int chiamate = prova::ChiamateFile();
    prova::GuastoFile(0, 0);
    const std::string copia = CopiaDiSicurezza(Percorso("a.dat"));
    // Read through the other name, which also proves that both names still lead to the same file.
    const std::string ora = LeggiGrezzo(Percorso("b.dat"));
    if (fs::exists(copia)) {
      // Left only when the old bytes could not be put back or the copy could not be removed.
      EXPECT_EQ(LeggiGrezzo(copia), vecchio);
      EXPECT_FALSE(LeggiFile(Percorso("a.dat"), letto, &errore));
      EXPECT_NE(errore.find(copia), std::string::npos) << errore;
      EXPECT_FALSE(ScriviFileAtomico(Percorso("a.dat"), "x", &errore));
      EXPECT_NE(errore.find(copia), std::string::npos) << errore;
    } else if (scritto) {
      EXPECT_EQ(ora, nuovo);
      EXPECT_EQ(Contenuto(), (std::vector<std::string>{"a.dat", "b.dat"}));
    } else {
      EXPECT_EQ(ora, vecchio);
      EXPECT_EQ(Contenuto(), (std::vector<std::string>{"a.dat", "b.dat"}));
      ++falliti;
    }
    // Fewer calls than n means the fault never struck, so there are no more steps to try. The
    // limit of 200 below stops a loop that would not end.
    if (chiamate < n) break;
    ASSERT_LT(n, 200);
  }
  // Guards against a test that passes without having made enough saves fail.
  EXPECT_GT(falliti, 5);
}

TEST_F(File, ACopyLeftBesideAFileIsNamedAtItsNextOpenAndSave) {
  ASSERT_TRUE(ScriviFileAtomico(Percorso("a.dat"), "a met\xE0"));
  fs::create_symlink("a.dat", cartella / "link.dat");
  // Puts the copy there by hand, which is the state an interrupted in-place save leaves.
  ASSERT_TRUE(ScriviFileAtomico(CopiaDiSicurezza(Percorso("a.dat")), "intero"));
  // The copy is named after the real file and not after the link, so it is found whichever name is
  // used.
  EXPECT_EQ(CopiaDiSicurezza(Percorso("link.dat")), CopiaDiSicurezza(Percorso("a.dat")));
  for (const char* nome : {"a.dat", "link.dat"}) {
    std::string letto, errore;
    int codice = 0;
    EXPECT_FALSE(LeggiFile(Percorso(nome), letto, &errore, &codice)) << nome;
    EXPECT_EQ(errore, "Un salvataggio precedente del file \xE8 stato interrotto: il contenuto di prima \xE8 in " +
                          CopiaDiSicurezza(Percorso("a.dat")) +
                          ". Se il file \xE8 integro eliminare la copia, altrimenti ricopiarla sul file e poi eliminarla");
    // EEXIST lets a caller tell this refusal from a missing or unreadable file.
    EXPECT_EQ(codice, EEXIST);
    errore.clear();
    EXPECT_FALSE(ScriviFileAtomico(Percorso(nome), "nuovo", &errore));
    EXPECT_NE(errore.find(CopiaDiSicurezza(Percorso("a.dat"))), std::string::npos);
  }
  // A later save never takes the copy for a leftover.
  ASSERT_TRUE(ScriviFileAtomico(Percorso("b.dat"), "altro"));
  // The copy is still there after the refused saves and after the save of another file in the same
  // folder.
  EXPECT_EQ(Contenuto(), (std::vector<std::string>{".a.dat.copia", "a.dat", "b.dat", "link.dat"}));
}

TEST_F(File, ASaveRemovesOnlyTheLeftoversNoOneHolds) {
  // Both names fit the temporary pattern of a.dat; only the lock taken below tells them apart.
  const std::string avanzo = Percorso(".a.dat.0123456789ab.tmp"), tenuto = Percorso(".a.dat.aaaaaaaaaaaa.tmp");
  for (const std::string& p : {avanzo, tenuto}) ASSERT_TRUE(ScriviFileAtomico(p, "x"));
  // A running save holds its temporary locked.
  const int fd = ::open(tenuto.c_str(), O_RDONLY);
  // A flock lock belongs to the open file description, so it holds off the save even though that
  // runs in the same process and opens the file anew.
  ASSERT_EQ(::flock(fd, LOCK_EX), 0);
  std::vector<std::string> attesi = {".a.dat.aaaaaaaaaaaa.tmp", "a.dat"};
  if (altri::Root()) {
    // Root could delete this file, so its survival shows that ownership is checked and not merely
    // left to the system.
    const std::string altrui = Percorso(".a.dat.bbbbbbbbbbbb.tmp");
    ASSERT_TRUE(ScriviFileAtomico(altrui, "x"));
    ASSERT_EQ(::chown(altrui.c_str(), altri::Utente, altri::Gruppo), 0);
    // Inserted second to keep the list in the sorted order of Contenuto.
    attesi.insert(attesi.begin() + 1, ".a.dat.bbbbbbbbbbbb.tmp");
  } else {
    std::cout << "[ SKIPPED  ] a leftover of another user: the test needs root to chown\n";
  }
  std::string errore;
  ASSERT_TRUE(ScriviFileAtomico(Percorso("a.dat"), "y", &errore)) << errore;
  ::close(fd);
  // Only the unlocked leftover of the same user has gone.
  EXPECT_EQ(Contenuto(), attesi);
}

TEST_F(File, SavesKilledAtRandomLeaveAWholeFileAndNoLeftoversForLong) {
  // The two contents differ in both fill character and length, so a mixture or a cut file equals
  // neither.
  const std::string uno(200000, '1'), due(300000, '2');
  ASSERT_TRUE(ScriviFileAtomico(Percorso("a.dat"), uno));
  fs::create_hard_link(Percorso("a.dat"), Percorso("legato.dat"));
  // The fixed seed repeats the same series of delays, though where a kill lands still depends on
  // scheduling.
  std::mt19937 caso(12345);
  for (int giro = 0; giro < 40; ++giro) {
    // Every other round the file has a second link and is rewritten in place.
    const std::string bersaglio = Percorso(giro % 2 ? "legato.dat" : "solo.dat");
    if (!fs::exists(bersaglio)) {
      ASSERT_TRUE(ScriviFileAtomico(bersaglio, uno));
    }
    // The child saves without pause until it is killed, 0.2 to 20 milliseconds after the fork.
    const pid_t pid = ::fork();
    if (pid == 0) {
      for (int i = 0;; ++i) ScriviFileAtomico(bersaglio, i % 2 ? uno : due);
    }
    ::usleep(std::uniform_int_distribution<useconds_t>(200, 20000)(caso));
    ::kill(pid, SIGKILL);
    ::waitpid(pid, nullptr, 0);
    const std::string copia = CopiaDiSicurezza(bersaglio);
    std::string letto, errore;
    if (fs::exists(copia)) {
      const std::string salvato = LeggiGrezzo(copia);
      EXPECT_TRUE(salvato == uno || salvato == due) << giro;
      EXPECT_FALSE(LeggiFile(bersaglio, letto, &errore));
      EXPECT_NE(errore.find(copia), std::string::npos);
      // The user puts the old bytes back into the file, its links kept, and drops the copy.
      {
        // Opening with both in and out neither truncates nor replaces the file, so a.dat and
        // legato.dat stay linked.
        std::ofstream w(bersaglio, std::ios::binary | std::ios::in | std::ios::out);
        w.write(salvato.data(), static_cast<std::streamsize>(salvato.size()));
      }
      // Cuts the tail when the old content is shorter, for example 200000 bytes over 300000. The
      // stream has to be closed first, or buffered bytes could land after the cut.
      fs::resize_file(bersaglio, salvato.size());
      // Dropped last, so the whole bytes exist somewhere at every moment; LeggiFile refuses the
      // file until then.
      fs::remove(copia);
    }
    ASSERT_TRUE(LeggiFile(bersaglio, letto, &errore)) << errore;
    EXPECT_TRUE(letto == uno || letto == due) << giro << " " << letto.size();
    // The next save clears what the killed ones left.
    ASSERT_TRUE(ScriviFileAtomico(bersaglio, uno, &errore)) << errore;
    for (const auto& e : fs::directory_iterator(cartella))
      EXPECT_EQ(e.path().filename().string().find(".tmp"), std::string::npos) << e.path();
  }
}

TEST_F(File, AFileSizeLimitFailsTheSaveInsteadOfEndingTheProgram) {
  ASSERT_TRUE(ScriviFileAtomico(Percorso("a.dat"), "vecchio"));
  // Runs in a child because the limit applies to the whole process and the signal may end it. Exit
  // code 1 means the save went through, 2 that the error text was a different one.
  auto salva = [&](bool ignora) {
    return altri::InFiglio([&] {
      if (ignora) IgnoraLimiteDimensione();
      rlimit r{};
      ::getrlimit(RLIMIT_FSIZE, &r);
      // Lowers only the soft limit; the hard one stays as it was.
      r.rlim_cur = 4;
      ::setrlimit(RLIMIT_FSIZE, &r);
      std::string errore;
      if (ScriviFileAtomico(Percorso("a.dat"), "nuovo contenuto", &errore)) return 1;
      return errore == "Disco pieno" ? 0 : 2;
    });
  };
  // SIGXFSZ ends the child, which InFiglio reports as 128 plus the signal number.
  EXPECT_EQ(salva(false), 128 + SIGXFSZ);  // what the limit does to a program that does not ask
  EXPECT_EQ(salva(true), 0);
  std::string letto;
  ASSERT_TRUE(LeggiFile(Percorso("a.dat"), letto));
  // Holds after both runs, including the one killed in the middle of its save.
  EXPECT_EQ(letto, "vecchio");
}

TEST_F(File, AFileLargerThanItsBoundIsRefusedUnread) {
  ASSERT_TRUE(ScriviFileAtomico(Percorso("a.txt"), "0123456789"));
  std::string letto, errore;
  int codice = 0;
  // The bound is inclusive: 10 bytes pass with 10 and fail with 9.
  EXPECT_TRUE(LeggiFile(Percorso("a.txt"), letto, &errore, &codice, 10));
  EXPECT_FALSE(LeggiFile(Percorso("a.txt"), letto, &errore, &codice, 9));
  EXPECT_EQ(errore, "File troppo grande: 10 byte (al massimo 9)");
  EXPECT_EQ(codice, EFBIG);
  // Texts: above 64 MiB, however sparse.
  {
    std::ofstream f(Percorso("grande.txt"));
  }
  // Extends the file without writing data, so the test needs hardly any disk space. 64 * 1024 *
  // 1024 + 1 gives the 67108865 in the message.
  fs::resize_file(Percorso("grande.txt"), MassimoTesto + 1);
  prova::GuastoFile(0, 0);
  EXPECT_FALSE(LeggiFile(Percorso("grande.txt"), letto, &errore));
  EXPECT_EQ(errore, "File troppo grande: 67108865 byte (al massimo 67108864)");
}

// Asks for the size, a read and a save of the same path and expects one and the same message from
// each.
TEST(FileCause, EachFailureHasItsOwnCause) {
  CartellaProva c;
  fs::create_directories(c.File("cartella"));
  ASSERT_EQ(::mkfifo(c.File("tubo").c_str(), 0600), 0);
  fs::create_symlink("giro2", c.File("giro1"));
  fs::create_symlink("giro1", c.File("giro2"));
  struct Caso {
    std::string percorso, causa;
  };
  // /dev/zero never reaches an end, so it has to be refused by its type before anything is read.
  for (const Caso& k : {Caso{c.File("manca"), "Impossibile trovare il file"},
                        Caso{c.File("cartella"), "Errore di accesso al percorso/file"},
                        Caso{c.File("tubo"), "Errore di accesso al percorso/file"},
                        Caso{"/dev/zero", "Errore di accesso al percorso/file"},
                        Caso{c.File("giro1"), "Troppi livelli di collegamenti simbolici"}}) {
    SCOPED_TRACE(k.percorso);
    std::string errore, letto;
    EXPECT_EQ(DimensioneFile(k.percorso, &errore), -1);
    EXPECT_EQ(errore, k.causa);
    EXPECT_FALSE(LeggiFile(k.percorso, letto, &errore));
    EXPECT_EQ(errore, k.causa);
    // A save to the missing path would succeed by creating it, and one to /dev/zero would aim at a
    // real device of the system.
    if (k.percorso == "/dev/zero" || k.percorso == c.File("manca")) continue;
    EXPECT_FALSE(ScriviFileAtomico(k.percorso, "x", &errore));
    EXPECT_EQ(errore, k.causa);
  }
}

}  // namespace
}  // namespace quorvin
