// The channel view of a full 3,996-channel list written into the grid model, beside copying
// the image's 524,288 bytes.
#include <benchmark/benchmark.h>

#include "bench/Riferimento.h"

#include <cstring>
#include <memory>

#include "data/Flash.h"
#include "mainwindow/CopiaTCSTPT.h"
#include "support/ServiziFinti.h"
#include "support/ImageBuilder.h"

using namespace quorvin;

namespace {

const std::string& Immagine() {
  static const std::string img = prova::ImmagineRealistica(2, 3996, 254);
  return img;
}

// The trees are not rebuilt here: the window's CaricaTP link is left empty.
void VisualizzaCanPieno(benchmark::State& state) {
  auto d = prova::NuoviDati(2);
  CaricaFlash(*d, Immagine(), 0);
  ServiziFinti servizi;
  CopiaTCSTPT form(*d, servizi);
  for (auto _ : state) {
    form.VisualizzaCan();
    benchmark::DoNotOptimize(form.Griglia.Rows());
    benchmark::ClobberMemory();
  }
  if (form.Griglia.Rows() != 3997 || form.Griglia.TextMatrix(3996, 0) != "3996") state.SkipWithError("vista incompleta");
}
BENCHMARK(VisualizzaCanPieno)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
