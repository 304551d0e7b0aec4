// CaricaTP for a full list (3,996 channels on 254 transponders of two satellites, bouquets for
// part of them, 20 empty ones) into the two tree models, beside copying an image's 524,288 bytes.
#include <benchmark/benchmark.h>

#include <memory>
#include <string>

#include "data/Bouquets.h"
#include "data/Codec.h"
#include "mainwindow/Alberi.h"
#include "support/ImageBuilder.h"

namespace {

using namespace quorvin;

std::unique_ptr<Dati> ListaPiena() {
  auto d = std::make_unique<Dati>();
  const prova::ContenutoImmagine c = prova::ContenutoRealistico(SlotCanali, SlotTransponder);
  for (std::size_t i = 0; i < c.Canali.size(); ++i) d->Canali[i + 1] = c.Canali[i];
  for (std::size_t i = 0; i < c.Transponder.size(); ++i) d->Transponder[i + 1].Record = c.Transponder[i];
  d->NumCanali = SlotCanali;
  d->MaxCanali = SlotCanali;
  d->NumTransponder = SlotTransponder;
  // A bouquet for every third transponder; the others land in the "Nessuno" folders.
  std::string bouquets = "Sat Uno,13.0E,SAT=A\r\n";
  std::string secondo = "Sat Due,19.2E,SAT=B\r\n";
  for (std::size_t i = 0; i < c.Transponder.size(); i += 3) {
    const RecordTransponder& r = c.Transponder[i];
    const std::string riga = "Bouquet " + std::to_string(i) + "," + std::to_string(CalcolaFrequenza(r)) + "," +
                             std::to_string(10 + (i / 3) % 90) + "\r\n";
    (r.Satellite() == 0 ? bouquets : secondo) += riga;
  }
  // Bouquets without transponders, which the pruning removes from both trees.
  for (int i = 0; i < 20; ++i) (i % 2 ? bouquets : secondo) += "Vuoto " + std::to_string(i) + ",9000,99\r\n";
  LeggiBouquets(*d, bouquets + secondo);
  for (int t = 1; t <= SlotTransponder; ++t) AssegnaBouquet(*d, t);
  return d;
}

void BM_CopiaImmagine(benchmark::State& state) {
  const std::string immagine(DimensioneImmagine, '\x5A');
  for (auto _ : state) {
    std::string copia = immagine;
    benchmark::DoNotOptimize(copia.data());
    benchmark::ClobberMemory();
  }
  state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations()) * static_cast<std::int64_t>(DimensioneImmagine));
}
BENCHMARK(BM_CopiaImmagine);

void BM_CaricaTP(benchmark::State& state) {
  const auto d = ListaPiena();
  TreeView t1, t2;
  for (auto _ : state) {
    CaricaTP(*d, t1, t2);
    benchmark::DoNotOptimize(t1.Count());
  }
  state.counters["nodi TreeView1"] = t1.Count();
  state.counters["nodi TreeView2"] = t2.Count();
}
BENCHMARK(BM_CaricaTP)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
