// The whole program's start-up, for bench/avvio.sh: builds everything as main() does, opens a
// full 3,996-channel image through the open command (the file dialog answered by a script) and
// quits once the grid and the bouquet tree have painted for the first time.
//   avvio_quorvin --crea FILE   writes the image
//   avvio_quorvin FILE          starts, opens FILE, quits after the first paint and prints the
//                               window's size for the baseline
#include <QApplication>
#include <QCoreApplication>
#include <QTimer>
#include <cstdio>
#include <string>

#include "bench/PrimaPittura.h"
#include "data/File.h"
#include "qt/Applicazione.h"
#include "qt/Testo1252.h"
#include "qt/VistaAlbero.h"
#include "qt/VistaGriglia.h"
#include "support/ImageBuilder.h"

namespace {

using namespace quorvin;

// The open dialog answers with the image; any message box is unexpected and fails the run.
class ServiziCopione : public ServiziQt {
 public:
  explicit ServiziCopione(std::string immagine) : ServiziQt(quorvin::TitoloApplicazione), immagine_(std::move(immagine)) {}
  std::string ScegliFile(const RichiestaFile&) override { return immagine_; }
  Risposta MsgBox(const std::string& testo, Pulsanti, const std::string&) override {
    std::fprintf(stderr, "messaggio inatteso: %s\n", testo.c_str());
    QCoreApplication::exit(1);
    return Risposta::Annulla;
  }

 private:
  std::string immagine_;
};

}  // namespace

int main(int argc, char** argv) {
  if (argc == 3 && std::string(argv[1]) == "--crea") {
    std::string errore;
    const std::string img = prova::ImmagineRealistica(2, prova::ContenutoRealistico(3996, 254));
    if (ScriviFileAtomico(argv[2], img, &errore)) return 0;
    std::fprintf(stderr, "%s: %s\n", argv[2], errore.c_str());
    return 1;
  }
  if (argc != 2) {
    std::fprintf(stderr, "uso: %s IMMAGINE | --crea IMMAGINE\n", argv[0]);
    return 2;
  }
  QApplication app(argc, argv);
  QApplication::setApplicationName(TitoloApplicazione);
  CaricaTraduzioni();
  Applicazione programma(APercorso(QCoreApplication::applicationDirPath()),
                         std::make_unique<ServiziCopione>(argv[1]));
  if (!programma.Avvia()) return 1;
  banco::PrimaPittura pittura;
  // As a click on "Apri Flash Input" once the window is up.
  QTimer::singleShot(0, [&] {
    programma.form().ApriFlashInput.Click();
    if (programma.dati().NumCanali != 3996 || !programma.form().Griglia.Visible()) {
      std::fprintf(stderr, "immagine non aperta\n");
      QCoreApplication::exit(1);
      return;
    }
    pittura.Osserva(programma.finestra().Griglia().viewport());
    pittura.Osserva(programma.finestra().Albero2().viewport());
  });
  const int esito = QApplication::exec();
  std::printf("%d %d\n", programma.finestra().width(), programma.finestra().height());
  return esito;
}
