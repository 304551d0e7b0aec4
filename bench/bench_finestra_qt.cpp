// Start-to-shown path of the main window with the demo image loaded, beside an empty main
// window with an empty table view. Run with QT_QPA_PLATFORM=offscreen.
#include <benchmark/benchmark.h>

#include <QApplication>
#include <QMainWindow>
#include <QStandardItemModel>
#include <QTableView>
#include <filesystem>

#include "qt/Applicazione.h"
#include "qt/VistaGriglia.h"

namespace {

// QApplication keeps a reference to argc and may use argv later, so they are statics that live as
// long as it does. Both benchmarks call this first, because no widget can exist before the
// application object.
QApplication& App() {
  static int argc = 1;
  static char nome[] = "bench";
  static char* argv[] = {nome, nullptr};
  static QApplication app(argc, argv);
  return app;
}

// Handling one event may post others, so three rounds give follow-up layout and paint requests a
// chance to run.
void Elabora() {
  for (int i = 0; i < 3; ++i) QCoreApplication::processEvents();
}

// Answers a file request with the demo image and a message with OK, so the benchmark runs without
// a user.
class ServiziDemo : public quorvin::ServiziQt {
 public:
  ServiziDemo() : ServiziQt("Quorvin") {}
  std::string ScegliFile(const quorvin::RichiestaFile&) override { return std::string(QUORVIN_DEMO) + "/demo-layout2.dat"; }
  quorvin::Risposta MsgBox(const std::string&, quorvin::Pulsanti, const std::string&) override {
    return quorvin::Risposta::OK;
  }
};

std::string Cartella() {
  static const std::string c = [] {
    const auto p = std::filesystem::temp_directory_path() / "quorvin-bench-finestra";
    std::filesystem::create_directories(p);
    // Done once per process; overwriting replaces copies left in the temporary folder by an
    // earlier run.
    for (const char* f : {"SR.INI", "Bouquets.txt"})
      std::filesystem::copy_file(std::string(QUORVIN_IMPOSTAZIONI) + "/" + f, p / f,
                                 std::filesystem::copy_options::overwrite_existing);
    return p.string();
  }();
  return c;
}

void BM_FinestraVuota(benchmark::State& state) {
  App();
  for (auto _ : state) {
    QMainWindow w;
    auto* t = new QTableView(&w);
    auto* m = new QStandardItemModel(t);
    t->setModel(m);
    w.setCentralWidget(t);
    w.resize(880, 620);
    w.show();
    Elabora();
    // grab() renders the viewport into a pixmap, so painting is part of the measured time even
    // offscreen.
    benchmark::DoNotOptimize(t->viewport()->grab());
  }
}
BENCHMARK(BM_FinestraVuota)->Unit(benchmark::kMillisecond);

void BM_AvvioConDemo(benchmark::State& state) {
  App();
  for (auto _ : state) {
    quorvin::Applicazione a(Cartella(), std::make_unique<ServiziDemo>());
    a.Avvia();
    a.form().ApriFlashInput_Click();
    Elabora();
    benchmark::DoNotOptimize(a.finestra().Griglia().viewport()->grab());
  }
}
BENCHMARK(BM_AvvioConDemo)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
