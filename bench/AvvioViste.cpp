// A second reference for bench/avvio.sh: the baseline's window with Qt's own item views holding
// what the editor's open shows of a full list (a table of 3,996 rows of 11 texts and a tree of
// 254 transponders with their details and channels), filled after reading the image, as the
// open does. It tells how much of the editor's figure any window showing those rows pays.
//   avvio_viste LARGHEZZA ALTEZZA IMMAGINE
#include <QAbstractTableModel>
#include <QApplication>
#include <QFile>
#include <QMainWindow>
#include <QSplitter>
#include <QStandardItemModel>
#include <QTableView>
#include <QTimer>
#include <QTreeView>
#include <cstdio>
#include <cstdlib>

#include "bench/PrimaPittura.h"

namespace {

constexpr int Canali = 3996, Colonne = 11, Transponder = 254, Dettagli = 8;

class Tabella : public QAbstractTableModel {
 public:
  int rowCount(const QModelIndex& padre) const override { return padre.isValid() ? 0 : Canali; }
  int columnCount(const QModelIndex& padre) const override { return padre.isValid() ? 0 : Colonne; }
  QVariant data(const QModelIndex& i, int ruolo) const override {
    if (ruolo != Qt::DisplayRole) return {};
    if (i.column() == 0) return QStringLiteral("%1").arg(i.row() + 1, 4, 10, QLatin1Char('0'));
    if (i.column() == 1) return QStringLiteral("Canale %1").arg(i.row() + 1);
    return QString::number((i.row() + 1) * i.column());
  }
};

}  // namespace

int main(int argc, char** argv) {
  if (argc != 4) {
    std::fprintf(stderr, "uso: %s LARGHEZZA ALTEZZA IMMAGINE\n", argv[0]);
    return 2;
  }
  QApplication app(argc, argv);
  QMainWindow w;
  auto* divisore = new QSplitter(&w);
  auto* albero = new QTreeView(divisore);
  auto* tabella = new QTableView(divisore);
  w.setCentralWidget(divisore);
  w.resize(std::atoi(argv[1]), std::atoi(argv[2]));
  quorvin::banco::PrimaPittura pittura;
  QTimer::singleShot(0, [&] {
    QFile file(QString::fromLocal8Bit(argv[3]));
    if (!file.open(QIODevice::ReadOnly) || file.readAll().isEmpty()) {
      std::fprintf(stderr, "%s: non leggibile\n", argv[3]);
      QCoreApplication::exit(1);
      return;
    }
    tabella->setModel(new Tabella);
    auto* nodi = new QStandardItemModel(albero);
    for (int t = 0; t < Transponder; ++t) {
      auto* tp = new QStandardItem(QStringLiteral("TP=%1").arg(t + 1, 3, 10, QLatin1Char('0')));
      for (int d = 0; d < Dettagli; ++d) tp->appendRow(new QStandardItem(QStringLiteral("Freq = %1").arg(10700 + d)));
      for (int c = t; c < Canali; c += Transponder)
        tp->appendRow(new QStandardItem(QStringLiteral("%1 Canale").arg(c + 1, 4, 10, QLatin1Char('0'))));
      nodi->appendRow(tp);
    }
    albero->setModel(nodi);
    pittura.Osserva(tabella->viewport());
    pittura.Osserva(albero->viewport());
  });
  w.show();
  return QApplication::exec();
}
