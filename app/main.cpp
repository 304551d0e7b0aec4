// Quorvin: editor of the channel list of a satellite receiver's flash image.
#include <QApplication>

#include "qt/Applicazione.h"
#include "qt/Testo1252.h"

int main(int argc, char** argv) {
  QApplication app(argc, argv);
  QApplication::setApplicationName(quorvin::TitoloApplicazione);
  quorvin::CaricaTraduzioni();
  // The settings files live beside the program.
  quorvin::Applicazione programma(quorvin::APercorso(QCoreApplication::applicationDirPath()));
  if (!programma.Avvia()) return 0;
  return QApplication::exec();
}
