// The baseline of bench/avvio.sh: an empty main window with an empty table view, of the size of
// the editor's window (given as arguments), that quits after the table's first paint.
//   avvio_vuoto LARGHEZZA ALTEZZA
#include <QApplication>
#include <QMainWindow>
#include <QStandardItemModel>
#include <QTableView>
#include <cstdio>
#include <cstdlib>

#include "bench/PrimaPittura.h"

int main(int argc, char** argv) {
  if (argc != 3) {
    std::fprintf(stderr, "uso: %s LARGHEZZA ALTEZZA\n", argv[0]);
    return 2;
  }
  const int larghezza = std::atoi(argv[1]), altezza = std::atoi(argv[2]);
  QApplication app(argc, argv);
  QMainWindow w;
  auto* t = new QTableView(&w);
  t->setModel(new QStandardItemModel(t));
  w.setCentralWidget(t);
  w.resize(larghezza, altezza);
  quorvin::banco::PrimaPittura pittura;
  pittura.Osserva(t->viewport());
  w.show();
  return QApplication::exec();
}
