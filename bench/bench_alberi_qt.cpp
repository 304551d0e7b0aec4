// CaricaTP for a full list with both trees shown by their Qt faces (offscreen): the rebuild,
// the model reset and one paint, beside copying an image's 524,288 bytes.
#include <benchmark/benchmark.h>

#include "bench/Riferimento.h"

#include <QApplication>
#include <QWidget>
#include <string>

#include "mainwindow/Alberi.h"
#include "qt/VistaAlbero.h"
#include "support/ListaPiena.h"

namespace {

using namespace quorvin;

void BM_CaricaTPConViste(benchmark::State& state) {
  const auto d = prova::ListaPiena();
  TreeView t1, t2;
  QWidget finestra;
  finestra.resize(900, 700);
  VistaAlbero v1(t1, &finestra), v2(t2, &finestra);
  v1.setGeometry(0, 0, 450, 700);
  v2.setGeometry(450, 0, 450, 700);
  finestra.show();
  for (auto _ : state) {
    CaricaTP(*d, t1, t2);
    QCoreApplication::processEvents();
    v1.repaint();
    v2.repaint();
  }
  state.counters["nodi"] = t1.Count() + t2.Count();
}
BENCHMARK(BM_CaricaTPConViste)->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv) {
  if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
  QApplication app(argc, argv);
  benchmark::Initialize(&argc, argv);
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  return 0;
}
