// Every writer of a file under a failure of each system call in turn (the disk full, an I/O
// error): afterwards the file holds exactly its old bytes or exactly its new ones, keeps its mode
// and its link, and no temporary file is left in the folder.
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <algorithm>
#include <cerrno>
#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "data/File.h"
#include "data/Flash.h"
#include "data/Posizione.h"
#include "data/ScambioFls.h"
#include "data/ScambioTesto.h"
#include "support/CartellaProva.h"
#include "support/ImageBuilder.h"

namespace quorvin {
namespace {

namespace fs = std::filesystem;
using namespace prova;

struct Scrittore {
  const char* nome;
  std::string file;                 // the file written, in the program folder
  std::string vecchio, nuovo;       // its bytes before and after a complete write
  std::function<bool(Dati&)> scrivi;  // true when the writer reports the file written
  bool riporta = true;                // false: failures are ignored by design (POS.ini)
};

std::vector<std::string> Elenco(const fs::path& cartella) {
  std::vector<std::string> nomi;
  for (const auto& e : fs::directory_iterator(cartella)) nomi.push_back(e.path().filename().string());
  std::sort(nomi.begin(), nomi.end());
  return nomi;
}

std::unique_ptr<Dati> Caricati(const std::string& img) {
  auto d = NuoviDati(2);
  CaricaFlash(*d, img, 0);
  d->NumCanali = 300;
  d->Canali[3].SetNome("Cambiato");
  return d;
}

TEST(GuastiScrittura, EveryWriterLeavesTheOldFileOrTheNewOneAndNoTemporaryFile) {
  const std::string immagine = ImmagineRealistica(2, 300, 36);
  std::string patchata = immagine;
  {
    auto d = Caricati(immagine);
    ASSERT_TRUE(ScriviFlash(*d, patchata).Scritta);
  }
  auto base = Caricati(immagine);
  const std::string pos = "0:/a\r\n1:/b\r\n2:/c\r\n";

  std::vector<Scrittore> scrittori = {
      {"image", "flash.dat", immagine, patchata,
       [](Dati& d) { return ScriviFlashSuFile(d, FileProgramma(d, "link.dat")).Scritta; }},
      {"POS.ini", "POS.ini", pos, "0:/a\r\n1:/nuova\r\n2:/c\r\n",
       [](Dati& d) { return SalvaPosizione(d, 1, "/nuova/file.sdx") == "/nuova"; }, false},
      {"text export", "lista.txt", "vecchia lista", EsportaTesto(*base),
       [](Dati& d) { return ScriviFileAtomico(FileProgramma(d, "link.dat"), EsportaTesto(d)); }},
      {"fls export", "lista.fls", std::string(5000, 'v'), EsportaFls(*base),
       [](Dati& d) { return ScriviFileAtomico(FileProgramma(d, "link.dat"), EsportaFls(d)); }},
  };
  for (const Scrittore& s : scrittori) {
    for (int codice : {ENOSPC, EIO}) {
      SCOPED_TRACE(std::string(s.nome) + " " + std::to_string(codice));
      int falliti = 0, riusciti = 0;
      for (int n = 1;; ++n) {
        SCOPED_TRACE(n);
        CartellaProva cartella;
        cartella.Scrivi(s.file, s.vecchio);
        fs::permissions(cartella.File(s.file), fs::perms::owner_read | fs::perms::owner_write | fs::perms::group_read);
        fs::create_symlink(s.file, cartella.File("link.dat"));
        const auto prima = Elenco(cartella.Percorso());
        auto d = Caricati(immagine);
        d->CartellaProgramma = cartella.Percorso();
        const std::string bloccoPrima = d->BloccoPreferiti;

        GuastoFile(n, codice);
        bool scritto = s.scrivi(*d);
        const int chiamate = ChiamateFile();
        GuastoFile(0, 0);

        const std::string ora = cartella.Leggi(s.file);
        if (!s.riporta) scritto = ora == s.nuovo;
        EXPECT_EQ(Elenco(cartella.Percorso()), prima);
        EXPECT_TRUE(fs::is_symlink(cartella.File("link.dat")));
        EXPECT_EQ(fs::status(cartella.File(s.file)).permissions() & fs::perms::all,
                  fs::perms::owner_read | fs::perms::owner_write | fs::perms::group_read);
        if (scritto) {
          EXPECT_EQ(ora, s.nuovo);
          ++riusciti;
        } else {
          EXPECT_TRUE(ora == s.vecchio) << "the file is neither the old one nor the new one";
          EXPECT_EQ(d->BloccoPreferiti, bloccoPrima);
          ++falliti;
        }
        if (chiamate < n) {
          // The fault came after the last call: a clean run.
          EXPECT_TRUE(scritto);
          break;
        }
        ASSERT_LT(n, 200);
      }
      // Some failures are fatal to the write, a failure to flush the folder after the rename is not.
      EXPECT_GT(falliti, 5);
      EXPECT_GE(riusciti, 1);
    }
  }
}

TEST(GuastiScrittura, APosIniThatCannotBeReadIsNotRewritten) {
  CartellaProva cartella;
  auto d = NuoviDati(2);
  d->CartellaProgramma = cartella.Percorso();
  cartella.Scrivi("POS.ini", "0:/a\r\n1:/b\r\n2:/c\r\n");
  for (const char* chiamata : {"open", "fstat", "read"}) {
    GuastoFile(1, EIO, chiamata);
    EXPECT_EQ(SalvaPosizione(*d, 2, "/nuova/flash.dat"), "") << chiamata;
    GuastoFile(0, 0);
    EXPECT_EQ(cartella.Leggi("POS.ini"), "0:/a\r\n1:/b\r\n2:/c\r\n") << chiamata;
  }
  // A folder in its place cannot be read either.
  fs::remove(cartella.File("POS.ini"));
  fs::create_directories(cartella.File("POS.ini") + "/dentro");
  EXPECT_EQ(SalvaPosizione(*d, 2, "/nuova/flash.dat"), "");
  EXPECT_TRUE(fs::is_directory(cartella.File("POS.ini") + "/dentro"));
  // A missing one is made.
  fs::remove_all(cartella.File("POS.ini"));
  EXPECT_EQ(SalvaPosizione(*d, 2, "/nuova/flash.dat"), "/nuova");
  EXPECT_EQ(cartella.Leggi("POS.ini"), "0:\r\n1:\r\n2:/nuova\r\n");
}

}  // namespace
}  // namespace quorvin
