// The channel edit operations, the header sort and the row-header press on a full list (3,996
// channels, both trees: about 26,000 nodes), each beside the full redraw of the channel view
// (VisualizzaCan with its trees) in the same run.
#include <benchmark/benchmark.h>

#include <array>
#include <memory>
#include <vector>

#include "bench/Riferimento.h"
#include "mainwindow/Alberi.h"
#include "mainwindow/CopiaTCSTPT.h"
#include "support/ServiziFinti.h"
#include "support/ImageBuilder.h"
#include "support/ListaPiena.h"

using namespace quorvin;

namespace {

// Full favourite lists spread over the whole list.
std::string PreferitiPieni() {
  std::array<std::vector<int>, 8> liste;
  for (int k = 0; k < 8; ++k)
    for (int i = 0; i < 128; ++i) liste[static_cast<std::size_t>(k)].push_back(1 + (i * 31 + k * 7) % 3996);
  return prova::BloccoPreferiti(liste, {"A", "B", "C", "D", "E", "F", "G", "H"});
}

// A channel view of the full list with its trees linked; `originale` restores the tables.
struct Banco {
  std::unique_ptr<Dati> originale = prova::ListaPiena();
  std::unique_ptr<Dati> dati = std::make_unique<Dati>();
  ServiziFinti servizi;
  CopiaTCSTPT form{*dati, servizi};
  explicit Banco(bool alberi = true, int canali = SlotCanali) {
    originale->BloccoPreferiti = PreferitiPieni();
    for (int c = canali + 1; c <= SlotCanali; ++c) originale->Canali[static_cast<std::size_t>(c)].Svuota();
    if (alberi)
      form.CaricaTP = [this] { form.NodoCorrente = CaricaTP(*dati, form.TreeView1, form.TreeView2).Id; };
    form.VisualizzaCanali.SetChecked(true);
    Ripristina();
  }
  void Ripristina() {
    *dati = *originale;
    form.VisualizzaCan();
  }
};

void Ridisegno(benchmark::State& state) {
  Banco b(state.range(0) != 0);
  for (auto _ : state) {
    b.form.VisualizzaCan();
    benchmark::DoNotOptimize(b.form.TreeView1.Count());
  }
  state.counters["nodi"] = b.form.TreeView1.Count() + b.form.TreeView2.Count();
}
BENCHMARK(Ridisegno)->ArgName("alberi")->Arg(1)->Arg(0)->Unit(benchmark::kMillisecond);

void EliminaTutti(benchmark::State& state) {
  Banco b;
  for (auto _ : state) {
    state.PauseTiming();
    b.Ripristina();
    state.ResumeTiming();
    std::int16_t i = 1, f = 3996;
    if (!b.form.EliminaCanale(i, f)) state.SkipWithError("rifiutata");
  }
  if (!b.dati->Canali[1].Vuoto()) state.SkipWithError("lista non vuota");
}
BENCHMARK(EliminaTutti)->Unit(benchmark::kMillisecond);

void Inserisci2000(benchmark::State& state) {
  Banco b(true, 1996);
  for (auto _ : state) {
    state.PauseTiming();
    b.Ripristina();
    state.ResumeTiming();
    std::int16_t i = 1, f = 2000;
    if (!b.form.InserisciCanaleVuoto(i, f)) state.SkipWithError("rifiutato");
  }
}
BENCHMARK(Inserisci2000)->Unit(benchmark::kMillisecond);

// Arg 0: PastCanali alone, over slots the overwrite already prepared; 1: the overwriting road
// (AzzeraCanali, then PastCanali); 2: the moving road (InserisciCanaleVuoto, then PastCanali).
void Incolla2000(benchmark::State& state) {
  Banco b(true, state.range(0) == 2 ? 1996 : SlotCanali);
  std::int16_t i = 1001, f = 3000;
  b.form.CopiaCanali(i, f);
  for (auto _ : state) {
    state.PauseTiming();
    b.Ripristina();
    std::int16_t da = 1, fino = 2000;
    if (state.range(0) == 0) b.form.AzzeraCanali(da, fino);
    state.ResumeTiming();
    bool fatto = true;
    if (state.range(0) == 1) fatto = b.form.AzzeraCanali(da, fino);
    if (state.range(0) == 2) fatto = b.form.InserisciCanaleVuoto(da, fino);
    fatto = fatto && b.form.PastCanali(da);
    if (!fatto || da != 2001) state.SkipWithError("incolla rifiutato");
  }
}
BENCHMARK(Incolla2000)->ArgName("strada")->Arg(0)->Arg(1)->Arg(2)->Unit(benchmark::kMillisecond);

// Arg: the column pressed, 3 (SID, numbers) or 1 (Canale, text).
void OrdinaIntestazione(benchmark::State& state) {
  Banco b;
  const int col = static_cast<int>(state.range(0));
  for (auto _ : state) {
    state.PauseTiming();
    b.form.Griglia.PremiMouse(0, 0, PulsanteSinistro);  // slot order again
    state.ResumeTiming();
    b.form.Griglia.PremiMouse(0, col, PulsanteDestro);
  }
  if (b.form.GrigliaInOrdineSlot()) state.SkipWithError("non ordinata");
}
BENCHMARK(OrdinaIntestazione)->ArgName("colonna")->Arg(3)->Arg(1)->Unit(benchmark::kMillisecond);

// Rows spread over the list, so the channels searched for lie all over both trees.
void PressioneIntestazioneRiga(benchmark::State& state) {
  Banco b;
  int r = 1;
  for (auto _ : state) {
    b.form.Griglia.PremiMouse(r, 0, PulsanteSinistro);
    r = r % 3996 + 397;
    if (r > 3996) r -= 3996;
  }
  if (b.form.NodoTV2.Indice() == 0) state.SkipWithError("nessun nodo evidenziato");
  state.counters["nodi"] = b.form.TreeView1.Count() + b.form.TreeView2.Count();
}
BENCHMARK(PressioneIntestazioneRiga)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
