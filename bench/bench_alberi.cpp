// CaricaTP for a full list (3,996 channels on 254 transponders of two satellites, bouquets for
// part of them, some empty ones) into the two tree models, both read or the channel tree left
// unread, beside copying an image's 524,288 bytes.
#include <benchmark/benchmark.h>

#include "bench/Riferimento.h"

#include <string>

#include "mainwindow/Alberi.h"
#include "support/ListaPiena.h"

namespace {

using namespace quorvin;

// Arg: bouquets without transponders, which the pruning removes from both trees.
void BM_CaricaTP(benchmark::State& state) {
  const auto d = prova::ListaPiena(static_cast<int>(state.range(0)));
  TreeView t1, t2;
  for (auto _ : state) {
    CaricaTP(*d, t1, t2);
    benchmark::DoNotOptimize(t1.Count());
  }
  state.counters["nodi TreeView1"] = t1.Count();
  state.counters["nodi TreeView2"] = t2.Count();
}
BENCHMARK(BM_CaricaTP)->Arg(0)->Arg(20)->Arg(160)->Unit(benchmark::kMillisecond);

// What a load pays while the channel tree stays hidden and unread: it is finished when first read.
void BM_CaricaTPAlberoCanaliNascosto(benchmark::State& state) {
  const auto d = prova::ListaPiena(20);
  TreeView t1, t2;
  for (auto _ : state) {
    CaricaTP(*d, t1, t2);
    benchmark::DoNotOptimize(t2.Count());
  }
}
BENCHMARK(BM_CaricaTPAlberoCanaliNascosto)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
