// Staging imports against the copy of an image: a 4,000-line SatcoDX file through every filter
// (presence and duplicate SID against a full list), a full second image with "only present",
// the conversion of a full staging table and the staging grid filled with 4,000 rows.
#include <benchmark/benchmark.h>

#include <string>

#include "Riferimento.h"
#include "data/Codec.h"
#include "mainwindow/StagingGriglia.h"
#include "staging/ConvertiSDX.h"
#include "staging/FlashAggiuntiva.h"
#include "staging/LettoreSDX.h"
#include "support/ImageBuilder.h"
#include "support/ListaPiena.h"

namespace quorvin::banco {
namespace {

void Metti(std::string& r, std::size_t col, const std::string& t, std::size_t w) {
  for (std::size_t i = 0; i < w && i < t.size(); ++i) r[col - 1 + i] = t[i];
}

// 4,000 lines: television, radio and data, half of them with a SID of the list, codes cycling.
std::string FileSDX(const Dati& lista) {
  static const char* const codici[] = {"____", "IRDT", "MGRD", "NAGV", "BCRT", "VICS"};
  std::string file;
  for (int i = 0; i < 4000; ++i) {
    std::string r(127, ' ');
    Metti(r, 1, "SATCODX103HOT BIRD 13E", 22);
    const int k = i % 10;
    r[28] = k < 6 ? 'T' : k < 9 ? 'R' : 'D';
    Metti(r, 30, "MPG2", 4);
    Metti(r, 34, std::to_string(10700 + (i * 7) % 2000), 6);
    Metti(r, 43, i % 2 ? "1" : "0", 1);
    Metti(r, 44, "CANALE " + std::to_string(i), 8);
    Metti(r, 70, "27500", 5);
    Metti(r, 75, "3", 1);
    Metti(r, 76, std::to_string(100 + i % 8000), 4);
    Metti(r, 80, std::to_string(200 + i % 7000), 4);
    const int sid = i % 2 ? lista.Canali[static_cast<std::size_t>(1 + i % 3996)].SID() : 20000 + i;
    Metti(r, 88, std::to_string(sid), 5);
    Metti(r, 93, "318", 5);
    Metti(r, 98, std::to_string(1 + i / 20), 5);
    Metti(r, 112, codici[i % 6], 4);
    file += r;
    file += "\r\n";
  }
  return file;
}

void BM_SDX4000OgniFiltro(benchmark::State& state) {
  auto lista = prova::ListaPiena();
  const std::string file = FileSDX(*lista);
  OpzioniSDX o;
  o.ChiaveSatellite = "SAT A";
  o.TV = o.Radio = o.Servizio = true;
  o.Codici = {"____", "IRDT", "MGRD", "NAGV", "BCRT"};
  o.SoloNonInLista = o.FiltraSID = o.ListaMancanti = true;
  for (auto _ : state) {
    EsitoLetturaSDX e = LeggiFileSDX(*lista, file, o);
    benchmark::DoNotOptimize(e.Tabella.Num);
  }
}
BENCHMARK(BM_SDX4000OgniFiltro)->Unit(benchmark::kMicrosecond);

void BM_SDX4000SenzaFiltri(benchmark::State& state) {
  auto lista = prova::ListaPiena();
  const std::string file = FileSDX(*lista);
  OpzioniSDX o;
  o.ChiaveSatellite = "SAT A";
  o.TV = o.Radio = o.Servizio = true;
  o.Tutte = true;
  for (auto _ : state) {
    EsitoLetturaSDX e = LeggiFileSDX(*lista, file, o);
    benchmark::DoNotOptimize(e.Tabella.Num);
  }
}
BENCHMARK(BM_SDX4000SenzaFiltri)->Unit(benchmark::kMicrosecond);

void BM_FlashAggiuntivaSoloPresenti(benchmark::State& state) {
  auto lista = prova::ListaPiena();
  lista->NumCanali = 3996;
  const std::string img = prova::ImmagineRealistica(2, prova::ContenutoRealistico(3996, 254));
  OpzioniFlashAggiuntiva o;
  o.SoloNonInLista = true;
  for (auto _ : state) {
    EsitoLetturaSDX e = ImportaFlashAggiuntiva(*lista, img, o);
    benchmark::DoNotOptimize(e.Tabella.Num);
  }
}
BENCHMARK(BM_FlashAggiuntivaSoloPresenti)->Unit(benchmark::kMicrosecond);

// 3,995 staged records into slots 1..3995 of an empty list.
void BM_ConvertiTutti3995(benchmark::State& state) {
  auto lista = prova::ListaPiena();
  const std::string img = prova::ImmagineRealistica(2, prova::ContenutoRealistico(3996, 254));
  lista->NumCanali = 3996;
  EsitoLetturaSDX e = ImportaFlashAggiuntiva(*lista, img, {});
  auto d = prova::NuoviDati(2);
  ApplicaLettura(*d, e);
  const int righe = std::min(3995, d->NumRecordSDX);
  for (auto _ : state) {
    state.PauseTiming();
    for (int t = 1; t <= SlotTransponder; ++t) d->Transponder[static_cast<std::size_t>(t)].Record.Svuota();
    state.ResumeTiming();
    ContoConversione conto;
    auto r = ConvertiTuttiSDX(*d, righe, conto);
    benchmark::DoNotOptimize(r.data());
  }
}
BENCHMARK(BM_ConvertiTutti3995)->Unit(benchmark::kMicrosecond);

// The staging grid filled with 4,000 rows of a SatcoDX import.
void BM_RiempiGrigliaSDX4000(benchmark::State& state) {
  auto lista = prova::ListaPiena();
  OpzioniSDX o;
  o.ChiaveSatellite = "SAT A";
  o.TV = o.Radio = o.Servizio = o.Tutte = true;
  EsitoLetturaSDX e = LeggiFileSDX(*lista, FileSDX(*lista), o);
  auto d = prova::NuoviDati(2);
  ApplicaLettura(*d, e);
  Grid g{2, 12};
  g.SetFillStyle(Riempimento::Ripeti);
  for (auto _ : state) {
    RiempiGrigliaSDX(*d, g, false);
    benchmark::DoNotOptimize(g.Rows());
  }
  state.counters["righe"] = d->NumRigheSDX;
}
BENCHMARK(BM_RiempiGrigliaSDX4000)->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace quorvin::banco

BENCHMARK_MAIN();
