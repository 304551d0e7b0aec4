// The files the main window writes, as a user meets them: an image saved through a link or
// write-protected, an image without a TPT section, and both exports under a failure of the
// disk at each system call of the writer.
#include <sys/stat.h>

#include <algorithm>
#include <cerrno>
#include <filesystem>
#include <string_view>

#include "BancoFinestra.h"
#include "data/File.h"
#include "data/Flash.h"

namespace quorvin::prova {
namespace {

namespace fs = std::filesystem;

class ScritturaFile : public FinestraAvviata {
 protected:
  void SalvaCome(const std::string& percorso) {
    servizi.AttendiFile(percorso, TitoloOutput);
    form.ApriFlashOutput.Scegli();
  }
};

TEST_F(ScritturaFile, SaveAsThroughALinkWritesTheImageItPointsTo) {
  Apri(Immagine("ingresso.dat", 300, 36));
  fs::create_directories(cartella.File("immagini"));
  const std::string vera = File("immagini/uscita.dat", ImmagineRealistica(2, 10, 2));
  fs::permissions(vera, fs::perms::owner_read | fs::perms::owner_write);
  fs::create_symlink("immagini/uscita.dat", cartella.File("collegamento.dat"));
  std::string atteso = cartella.Leggi("immagini/uscita.dat");
  {
    auto copia = std::make_unique<Dati>(*dati);
    ASSERT_TRUE(ScriviFlash(*copia, atteso).Scritta);
  }
  SalvaCome(cartella.File("collegamento.dat"));
  EXPECT_TRUE(fs::is_symlink(cartella.File("collegamento.dat")));
  EXPECT_EQ(cartella.Leggi("immagini/uscita.dat"), atteso);
  EXPECT_EQ(fs::status(vera).permissions() & fs::perms::all, fs::perms::owner_read | fs::perms::owner_write);
  EXPECT_TRUE(form.Frame2.Visible());
  EXPECT_EQ(form.NomeOutput.Caption(), "Flash di output : collegamento.dat");
}

TEST_F(ScritturaFile, AWriteProtectedImageIsRefused) {
  const std::string ingresso = Immagine("ingresso.dat", 300, 36);
  Apri(ingresso);
  const std::string uscita = Immagine("uscita.dat", 10, 2);
  const std::string prima = cartella.Leggi("uscita.dat");
  fs::permissions(uscita, fs::perms::owner_read | fs::perms::group_read | fs::perms::others_read);
  servizi.AttendiFile(uscita, TitoloOutput)
      .AttendiMsgBox(Risposta::OK, "ApriFashOutput - Impossibile scrivere il file " + uscita + ": Autorizzazione negata");
  form.ApriFlashOutput.Scegli();
  EXPECT_EQ(cartella.Leggi("uscita.dat"), prima);
  EXPECT_FALSE(form.Frame2.Visible());
  EXPECT_TRUE(form.ApriFlashInput.Checked());

  // "Salva" into a write-protected input image says so too.
  fs::permissions(ingresso, fs::perms::owner_read);
  const std::string immagine = cartella.Leggi("ingresso.dat");
  servizi.AttendiMsgBox(Risposta::OK, "Salva - Impossibile scrivere il file " + ingresso + ": Autorizzazione negata");
  form.Salva.Click();
  EXPECT_EQ(cartella.Leggi("ingresso.dat"), immagine);
}

TEST_F(ScritturaFile, AnImageWithoutTPTReportsTheTranspondersNotWritten) {
  Apri(Immagine("ingresso.dat", 300, 36));
  ImageBuilder senzaTPT;
  senzaTPT.TCS(1, 256, {}, 1998);
  senzaTPT.TCS(2, 256, {}, 1998);
  const std::string uscita = File("uscita.dat", senzaTPT.Immagine());
  servizi.AttendiFile(uscita, TitoloOutput)
      .AttendiMsgBox(Risposta::OK, "Transponders non registrati per mancanza di spazio nella sezione TPT : 36");
  form.ApriFlashOutput.Scegli();
  EXPECT_TRUE(form.Frame2.Visible());
  EXPECT_EQ(form.Text2[0].Text(), "2");
}

// One export command with the n-th call of `chiamata` failing: the export file is the old one
// (and the user is told) or the new one, POS.ini likewise, and nothing else is in the folder.
struct Caso {
  const char* comando;
  const char* file;
};

TEST(ScritturaFileGuasti, BothExportsLeaveTheOldFileOrTheNewOne) {
  for (const Caso& caso : {Caso{"testo", "lista.txt"}, Caso{"fls", "lista.fls"}}) {
    std::string nuovo;  // the export's bytes from a run without failures
    int avvisi = 0;
    const bool testo = std::string(caso.comando) == "testo";
    for (const char* chiamata : {"", "lstat", "access", "open", "fstat", "write", "fsync", "close", "rename"}) {
      // The ".fls" export reads "SR.INI", "POS.ini" and the image first: only the calls no
      // reader makes are failed there.
      const std::string_view nome(chiamata);
      if (!testo && (nome == "open" || nome == "fstat" || nome == "lstat")) continue;
      for (int n = 1; n <= (*chiamata ? 3 : 1); ++n) {
        SCOPED_TRACE(std::string(caso.comando) + " " + chiamata + " " + std::to_string(n));
        CartellaProva cartella;
        cartella.Scrivi("SR.INI", SRIniProva);
        cartella.Scrivi("Bouquets.txt", BouquetsProva);
        cartella.Scrivi("POS.ini", "0:/a\r\n1:/b\r\n2:/c\r\n");
        cartella.Scrivi("ingresso.dat", ImmagineRealistica(2, 300, 36));
        cartella.Scrivi(caso.file, "vecchio contenuto");
        auto dati = std::make_unique<Dati>();
        dati->CartellaProgramma = cartella.Percorso();
        ServiziFinti servizi;
        CopiaTCSTPT form{*dati, servizi};
        form.Form_Load();
        if (testo) {
          servizi.AttendiFile(cartella.File("ingresso.dat"), TitoloInput);
          form.ApriFlashInput.Click();
          ASSERT_EQ(servizi.Verifica(), "");
          cartella.Scrivi("POS.ini", "0:/a\r\n1:/b\r\n2:/c\r\n");
        } else {
          servizi.AttendiFile(cartella.File("ingresso.dat"), TitoloInput);
        }
        servizi.AttendiFile(cartella.File(caso.file), "Selezionare il file di output").AttendiMsgBox(Risposta::OK);

        GuastoFile(n, std::string(chiamata) == "fsync" ? EIO : ENOSPC, chiamata);
        if (*chiamata == '\0') GuastoFile(0, 0);
        if (testo)
          form.FormatoTesto.Click();
        else
          form.FormatoFLASH.Click();
        GuastoFile(0, 0);

        const bool avvisato = servizi.PassiRimasti() == 0;
        const std::string ora = cartella.Leggi(caso.file);
        if (*chiamata == '\0') {
          ASSERT_FALSE(avvisato);
          nuovo = ora;
          ASSERT_NE(nuovo, "vecchio contenuto");
        } else if (avvisato) {
          ++avvisi;
          EXPECT_EQ(ora, "vecchio contenuto");
          EXPECT_EQ(servizi.Messaggi().back().rfind("Impossibile scrivere il file " + cartella.File(caso.file), 0), 0u);
        } else {
          EXPECT_EQ(ora, nuovo);
        }
        const std::string pos = cartella.Leggi("POS.ini");
        EXPECT_TRUE(pos == "0:/a\r\n1:/b\r\n2:/c\r\n" || pos == "0:" + cartella.Percorso() + "\r\n1:/b\r\n2:/c\r\n") << pos;
        std::vector<std::string> nomi;
        for (const auto& e : fs::directory_iterator(cartella.Percorso())) nomi.push_back(e.path().filename().string());
        std::sort(nomi.begin(), nomi.end());
        std::vector<std::string> attesi = {"Bouquets.txt", "POS.ini", "SR.INI", "ingresso.dat", caso.file};
        std::sort(attesi.begin(), attesi.end());
        EXPECT_EQ(nomi, attesi);
      }
    }
    // A failing close comes after the rename, when the bytes are already flushed and in place.
    EXPECT_GE(avvisi, testo ? 8 : 4) << caso.comando;
  }
}

}  // namespace
}  // namespace quorvin::prova
