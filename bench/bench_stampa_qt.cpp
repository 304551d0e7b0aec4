// Printing a full channel list in both layouts and 4,000 staging rows, into the recording
// printer and into a PDF file, beside a full redraw of the channel view.
#include <benchmark/benchmark.h>
#include <malloc.h>

#include <QApplication>
#include <QDir>
#include <QTemporaryDir>
#include <memory>

#include "data/Flash.h"
#include "data/Numeri.h"
#include "mainwindow/CopiaTCSTPT.h"
#include "support/ServiziFinti.h"
#include "support/StampanteFinta.h"
#include "qt/stampa/StampanteSistema.h"
#include "support/ImageBuilder.h"
#include "tools/Stampa.h"

using namespace quorvin;

namespace {

struct Lista {
  std::unique_ptr<Dati> d = prova::NuoviDati(2);
  ServiziFinti servizi;
  CopiaTCSTPT form{*d, servizi};
  Grid sdx{4001, 12};
  Lista() {
    CaricaFlash(*d, prova::ImmagineRealistica(2, 3996, 254), 0);
    form.VisualizzaCan();
    for (int c = 0; c < 12; ++c) sdx.SetTextMatrix(0, c, c == 1 ? "Canale" : "Colonna " + std::to_string(c));
    for (int r = 1; r <= 4000; ++r)
      for (int c = 0; c < 12; ++c) sdx.SetTextMatrix(r, c, c == 1 ? "Nome " + Zeri(r, 4) : Zeri(r, 5));
  }
};

Lista& L() {
  static Lista l;
  return l;
}

void VisualizzaCanPieno(benchmark::State& state) {
  for (auto _ : state) {
    L().form.VisualizzaCan();
    benchmark::ClobberMemory();
  }
}
BENCHMARK(VisualizzaCanPieno)->Unit(benchmark::kMillisecond);

enum Lavoro { Tabella, Nomi, SDX };

void Stampa(Lavoro lavoro, Stampante& p) {
  Lista& l = L();
  if (lavoro == SDX) {
    StampaListaSDX(l.sdx, 4000, p);
    return;
  }
  PreparaStampante(p);
  if (lavoro == Tabella) {
    StampaTabella(l.form.Griglia, 1, 3996, 65, p);
  } else {
    StampaNomi(l.form.Griglia, *l.d, 1, 3996, 65, p);
  }
}

void NelDoppio(benchmark::State& state) {
  for (auto _ : state) {
    StampanteFinta p;
    Stampa(static_cast<Lavoro>(state.range(0)), p);
    benchmark::DoNotOptimize(p.Testi().size());
  }
}
BENCHMARK(NelDoppio)->Arg(Tabella)->Arg(Nomi)->Arg(SDX)->Unit(benchmark::kMillisecond);

void NelPdf(benchmark::State& state) {
  QTemporaryDir cartella;
  const QString file = QDir(cartella.path()).filePath("lista.pdf");
  for (auto _ : state) {
    StampanteSistema p(file.toStdString());
    Stampa(static_cast<Lavoro>(state.range(0)), p);
  }
}
BENCHMARK(NelPdf)->Arg(Tabella)->Arg(Nomi)->Arg(SDX)->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv) {
  // Freed blocks stay with the process, as in a long-running editor: otherwise glibc hands each
  // job's 2 MB back to the kernel, and the figure becomes the kernel's zeroing of fresh pages.
  mallopt(M_MMAP_THRESHOLD, 64 << 20);
  mallopt(M_TRIM_THRESHOLD, 256 << 20);
  if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
  QApplication app(argc, argv);
  L();
  benchmark::Initialize(&argc, argv);
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  return 0;
}
