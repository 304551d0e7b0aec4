// File names with letters beyond ASCII: the file system's bytes open and save the file, and the
// window shows the name as the desktop does.
#include <QLabel>

#include "BancoApplicazione.h"
#include "data/Flash.h"
#include "qt/Testo1252.h"
#include "support/Limiti.h"

namespace quorvin {
namespace {

// Each name here has two forms: the QString seen on screen and the UTF-8 bytes in the path.
class NomiFile : public BancoApplicazione {
 protected:
  // The file's name as the window shows it, and as the disk holds it.
  static std::string SuDisco(const QString& nome) { return nome.toUtf8().toStdString(); }
  // copy_file without options throws when the target exists, so a name can be used once in a
  // folder.
  void Copia(const std::string& origine, const QString& nome) {
    std::filesystem::copy_file(origine, cartella.File(SuDisco(nome)));
  }
  // Matches the whole text and skips hidden labels, so a stale label that is no longer on screen
  // does not count. Null when none matches.
  QLabel* Etichetta(const QString& testo) {
    for (QLabel* l : app->finestra().findChildren<QLabel*>())
      if (l->isVisible() && l->text() == testo) return l;
    return nullptr;
  }
};

TEST_F(NomiFile, AccentedNamesOpenSaveAndShowAsTheyAre) {
  const QString ingresso = QString::fromUtf8("Entr\u00e0ta.dat"), uscita = QString::fromUtf8("Usc\u00edta.dat");
  Copia(Demo(), ingresso);
  Copia(std::string(QUORVIN_DEMO) + "/demo-vuota.dat", uscita);
  Apri(cartella.File(SuDisco(ingresso)));
  ASSERT_TRUE(app->form().ApriFlashInput.Checked());
  EXPECT_EQ(app->dati().NomeFlashInput, cartella.File(SuDisco(ingresso)));  // the bytes of the disk
  EXPECT_TRUE(app->finestra().windowTitle().endsWith(QStringLiteral("/") + ingresso + QStringLiteral(")")))
      << app->finestra().windowTitle().toStdString();

  // The old content is kept because a save that went to a differently encoded name would leave
  // this file unchanged.
  const std::string prima = cartella.Leggi(SuDisco(uscita));
  servizi->File.push_back(cartella.File(SuDisco(uscita)));
  app->form().ApriFlashOutput.Click();
  Elabora();
  // front() is evaluated only when the check fails, that is, when there is a message to print.
  EXPECT_TRUE(servizi->Messaggi.empty()) << servizi->Messaggi.front();
  EXPECT_NE(cartella.Leggi(SuDisco(uscita)), prima);
  EXPECT_NE(Etichetta(QStringLiteral("Flash di output : ") + uscita), nullptr);
}

TEST_F(NomiFile, ANameOutsideTheCodePageStillOpensAndSaves) {
  const QString ingresso = QString::fromUtf8("\u03a9mega \u6587.dat"), uscita = QString::fromUtf8("\u0416.dat");
  Copia(Demo(), ingresso);
  Copia(std::string(QUORVIN_DEMO) + "/demo-vuota.dat", uscita);
  Apri(cartella.File(SuDisco(ingresso)));
  ASSERT_TRUE(app->form().ApriFlashInput.Checked());
  // Channels were read, so the file was opened by its real bytes and not by the name with question
  // marks.
  EXPECT_GT(app->dati().NumCanali, 0);
  // What cannot be shown in the program's texts is a "?", never bytes read as letters.
  EXPECT_TRUE(app->finestra().windowTitle().endsWith(QStringLiteral("/?mega ?.dat)")))
      << app->finestra().windowTitle().toStdString();

  const std::string prima = cartella.Leggi(SuDisco(uscita));
  servizi->File.push_back(cartella.File(SuDisco(uscita)));
  app->form().ApriFlashOutput.Click();
  Elabora();
  EXPECT_TRUE(servizi->Messaggi.empty()) << servizi->Messaggi.front();
  const std::string dopo = cartella.Leggi(SuDisco(uscita));
  ASSERT_EQ(dopo.size(), DimensioneImmagine);
  EXPECT_NE(dopo, prima);
  EXPECT_NE(Etichetta(QStringLiteral("Flash di output : ?.dat")), nullptr);
}

TEST_F(NomiFile, AMessageNamesTheFileAsItIs) {
  Apri(Demo());
  // This folder is never created, so writing the list into it has to fail.
  const QString cartellaMancante = QString::fromUtf8("Cartèlla mancante");
  servizi->File.push_back(cartella.File(SuDisco(cartellaMancante) + "/lista.txt"));
  app->form().FormatoTesto.Click();
  Elabora();
  ASSERT_EQ(servizi->Messaggi.size(), 1u);
  // Message texts are Windows-1252, so they are decoded before being compared with a QString.
  const QString messaggio = DaWindows1252(servizi->Messaggi[0]);
  EXPECT_TRUE(messaggio.startsWith(QStringLiteral("Impossibile scrivere il file ")));
  EXPECT_TRUE(messaggio.contains(QStringLiteral("/") + cartellaMancante + QStringLiteral("/lista.txt - ")))
      << messaggio.toStdString();
}

TEST_F(NomiFile, AFailedSaveNamesTheImageAsItIs) {
  const QString uscita = QString::fromUtf8("Usc\u00edta.dat");
  Copia(std::string(QUORVIN_DEMO) + "/demo-vuota.dat", uscita);
  Apri(Demo());
  servizi->File.push_back(cartella.File(SuDisco(uscita)));
  {
    // The disk takes no file as large as an image.
    prova::LimiteDimensioneFile limite(4096);
    // Only the click runs while limite exists; the events and checks after the block are outside
    // it.
    app->form().ApriFlashOutput.Click();
  }
  Elabora();
  ASSERT_EQ(servizi->Messaggi.size(), 1u);
  const QString messaggio = DaWindows1252(servizi->Messaggi[0]);
  EXPECT_TRUE(messaggio.contains(QStringLiteral("/") + uscita + QStringLiteral(": "))) << messaggio.toStdString();
}

}  // namespace
}  // namespace quorvin
