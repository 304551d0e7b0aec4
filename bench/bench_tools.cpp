// The batch utilities on full lists, beside a full redraw of the channel view of 3,996
// channels (the work their command ends with) and the image copy.
#include <benchmark/benchmark.h>

#include "bench/Riferimento.h"

#include <memory>

#include "data/Flash.h"
#include "mainwindow/CopiaTCSTPT.h"
#include "support/ServiziFinti.h"
#include "support/ImageBuilder.h"
#include "support/ListaPiena.h"
#include "tools/CanaliDoppi.h"
#include "data/Codec.h"
#include "tools/Riordino.h"

using namespace quorvin;

namespace {

void VisualizzaCanPieno(benchmark::State& state) {
  auto d = prova::NuoviDati(2);
  CaricaFlash(*d, prova::ImmagineRealistica(2, 3996, 254), 0);
  ServiziFinti servizi;
  CopiaTCSTPT form(*d, servizi);
  for (auto _ : state) {
    form.VisualizzaCan();
    benchmark::DoNotOptimize(form.Griglia.Rows());
    benchmark::ClobberMemory();
  }
  if (form.Griglia.Rows() != 3997) state.SkipWithError("vista incompleta");
}
BENCHMARK(VisualizzaCanPieno)->Unit(benchmark::kMillisecond);

void CanaliDoppi3996(benchmark::State& state) {
  auto d = prova::ListaPiena();
  // Some real repeats among them.
  for (int k = 100; k <= 3996; k += 100) d->Canali[static_cast<std::size_t>(k)] = d->Canali[static_cast<std::size_t>(k - 1)];
  std::size_t trovati = 0;
  for (auto _ : state) {
    trovati = CercaCanaliDoppi(*d, false).size();
    benchmark::DoNotOptimize(trovati);
  }
  if (trovati < 39) state.SkipWithError("doppi mancanti");
}
BENCHMARK(CanaliDoppi3996)->Unit(benchmark::kMillisecond);

// 3,996 slots: 1,996 channels and 2,000 gaps, sorted from slot 1 and compacted.
void OrdinaPerBouquet3996(benchmark::State& state) {
  auto modello = prova::ListaPiena();
  modello->BloccoPreferiti = prova::BloccoPreferiti({{{1, 3, 5, 7}, {2000, 3995}}}, {});
  for (int k = 2; k <= 3996; k += 2) modello->Canali[static_cast<std::size_t>(k)].Svuota();
  modello->Canali[3].Svuota();  // 1,998 even slots and these two: 2,000 gaps
  modello->Canali[5].Svuota();
  auto d = std::make_unique<Dati>(*modello);
  for (auto _ : state) {
    d->Canali = modello->Canali;
    d->BloccoPreferiti = modello->BloccoPreferiti;
    const Effetti e = OrdinaPerBouquet(*d, 1);
    benchmark::DoNotOptimize(e.PreferitiCambiati);
    benchmark::ClobberMemory();
  }
  if (UltimoCanale(*d) != 1996) state.SkipWithError("compattazione errata");
}
BENCHMARK(OrdinaPerBouquet3996)->Unit(benchmark::kMillisecond);

// A full list of 3,996 channels: the sort is quadratic in the channels it orders (no goal).
void OrdinaPerBouquetPieno(benchmark::State& state) {
  auto modello = prova::ListaPiena();
  auto d = std::make_unique<Dati>(*modello);
  for (auto _ : state) {
    d->Canali = modello->Canali;
    const Effetti e = OrdinaPerBouquet(*d, 1);
    benchmark::DoNotOptimize(e.PreferitiCambiati);
    benchmark::ClobberMemory();
  }
}
BENCHMARK(OrdinaPerBouquetPieno)->Unit(benchmark::kMillisecond);

// 3,000 channels: radio channels to a block behind them, services deleted, gaps closed.
void Raggruppa3000(benchmark::State& state) {
  auto modello = prova::ListaPiena();
  modello->BloccoPreferiti = prova::BloccoPreferiti({{{7, 14, 23, 2999}, {46, 700}}}, {});
  for (int k = 3001; k <= 3996; ++k) modello->Canali[static_cast<std::size_t>(k)].Svuota();
  auto d = std::make_unique<Dati>(*modello);
  ParametriRaggruppa p;
  p.Radio = 3001;
  p.Compatta = true;
  p.EliminaServizi = true;
  for (auto _ : state) {
    d->Canali = modello->Canali;
    d->BloccoPreferiti = modello->BloccoPreferiti;
    const Effetti e = Raggruppa(*d, p);
    benchmark::DoNotOptimize(e.Rifiuto.size());
    benchmark::ClobberMemory();
    if (!e.Rifiuto.empty()) state.SkipWithError(e.Rifiuto.c_str());
  }
}
BENCHMARK(Raggruppa3000)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
