// Quorvin: editor of the channel list of a satellite receiver's flash image.
#include <QApplication>

#include "data/File.h"
#include "qt/Applicazione.h"
#include "qt/Testo1252.h"

int main(int argc, char** argv) {
  QApplication app(argc, argv);
  QApplication::setApplicationName(quorvin::TitoloApplicazione);
  quorvin::CaricaTraduzioni();
  // A file size limit fails a save ("Disco pieno") instead of ending the program with the list.
  quorvin::IgnoraLimiteDimensione();
  // The settings files live beside the program.
  quorvin::Applicazione programma(quorvin::APercorso(QCoreApplication::applicationDirPath()));
  if (!programma.Avvia()) return 0;
  return QApplication::exec();
}
