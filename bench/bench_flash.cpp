// Loading and writing a full layout-2 image, each beside copying the image's bytes.
#include <benchmark/benchmark.h>

#include "bench/Riferimento.h"

#include <cstring>

#include "data/Flash.h"
#include "support/ImageBuilder.h"

using namespace quorvin;

namespace {

// Built once on first use and shared by both benchmarks, which call it before their timed loops.
const std::string& Immagine() {
  static const std::string img = prova::ImmagineRealistica(2, 3996, 254);
  return img;
}

// Tables as at start-up, with a bouquet table of the usual size.
std::unique_ptr<Dati> Tabelle() {
  auto d = prova::NuoviDati(2);
  const char* const frequenze[] = {"11766", "11804", "12111", "10719", "10834", "10892", "10949",
                                   "11013", "11137", "11240", "11373", "11585", "11642", "12015",
                                   "12380", "10744", "10818", "10891", "11156", "11303", "11494",
                                   "11719", "12070", "12363", "12604"};
  // Rows start at 1 and carry the codes "11" to "35", already ascending as after a sorted read.
  // The first is 11766 with SAT A and code 11; from row 16 on the satellite is SAT B.
  for (const char* f : frequenze) {
    ++d->NumBouquets;
    d->Bouquets[static_cast<std::size_t>(d->NumBouquets)] = {"Pacchetto " + std::string(f), f,
                                                             d->NumBouquets <= 15 ? "SAT A" : "SAT B",
                                                             std::to_string(10 + d->NumBouquets)};
  }
  return d;
}

void CaricaFlashLayout2(benchmark::State& state) {
  const std::string& img = Immagine();
  auto d = Tabelle();
  for (auto _ : state) {
    // Set again each time, so every load starts from the same channel count whatever the previous
    // one left.
    d->NumCanali = 3996;
    auto esito = CaricaFlash(*d, img, 0);
    benchmark::DoNotOptimize(esito);
    benchmark::ClobberMemory();
  }
  state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations()) *
                          static_cast<std::int64_t>(img.size()));
}
BENCHMARK(CaricaFlashLayout2);

void ScriviFlashLayout2(benchmark::State& state) {
  auto d = Tabelle();
  // One load outside the timed loop fills the tables that are then written.
  CaricaFlash(*d, Immagine(), 0);
  // ScriviFlash gets this copy, since the shared image must stay as built for the load benchmark.
  std::string img = Immagine();
  for (auto _ : state) {
    auto esito = ScriviFlash(*d, img);
    benchmark::DoNotOptimize(esito);
    benchmark::ClobberMemory();
  }
  state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations()) *
                          static_cast<std::int64_t>(img.size()));
}
BENCHMARK(ScriviFlashLayout2);

}  // namespace

BENCHMARK_MAIN();
