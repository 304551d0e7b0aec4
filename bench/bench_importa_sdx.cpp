// "Importa tutto SDX" of 3,995 staged rows into a full list, the trees rebuilt, beside a fresh
// open of a full image (load, channel view and trees) and copying the image's 524,288 bytes.
#include <benchmark/benchmark.h>

#include "bench/Riferimento.h"

#include <memory>
#include <string>

#include "data/Flash.h"
#include "mainwindow/Collegamenti.h"
#include "mainwindow/CopiaTCSTPT.h"
#include "mainwindow/StagingGriglia.h"
#include "support/ServiziFinti.h"
#include "support/ImageBuilder.h"

using namespace quorvin;

namespace {

constexpr int Righe = 3995;

const std::string& Immagine() {
  static const std::string img = prova::ImmagineRealistica(2, 3996, 254);
  return img;
}

// TV, radio and data channels on 200 frequencies of two satellites, both polarisations.
void RiempiStaging(Dati& d) {
  for (int i = 1; i <= Righe; ++i) {
    DatiSDX& r = d.RecordSDX[static_cast<std::size_t>(i)];
    const int k = i % 10;
    const int f = 10750 + 10 * (i % 100);
    r.SetTipo(k < 6 ? "T" : k < 9 ? "R" : "S");
    r.SetFrequenza(std::to_string(f));
    r.SetPolarizzazione(static_cast<Byte>(i % 2));
    r.SetNome("CANALE STAGING " + std::to_string(i));
    r.SetBanda(f >= 11700 ? 1 : 0);
    r.SetSR("27500");
    r.SetFEC("3");
    r.SetVPID(k < 6 ? std::to_string(160 + i) : "65535");
    r.SetAPID(std::to_string(80 + i));
    r.SetPCR(std::to_string(160 + i));
    r.SetSID(std::to_string(1000 + i));
    r.SetNID("318");
    r.SetTID(std::to_string(10000 + i / 10));
    r.SetAECM("65535");
    r.SetVECM("65535");
    r.SetRiservato("0");
    r.SetSatellite(static_cast<Byte>((i / 2) % 2));
    r.SetCodifica(i % 3 ? 4 : 0x24);
    r.SetBouquet("Nessuno");
  }
  d.NumRecordSDX = Righe;
}

// Baseline: load the full image, draw the channel view and rebuild the trees.
void AperturaCompleta(benchmark::State& state) {
  auto d = prova::NuoviDati(2);
  ServiziFinti servizi;
  CopiaTCSTPT form(*d, servizi);
  Collegamenti collegamenti(form);
  for (auto _ : state) {
    CaricaFlash(*d, Immagine(), 0);
    form.VisualizzaCan();
    benchmark::DoNotOptimize(form.TreeView1.Count());
    benchmark::ClobberMemory();
  }
  if (form.Griglia.Rows() != 3997) state.SkipWithError("vista incompleta");
}
BENCHMARK(AperturaCompleta)->Unit(benchmark::kMillisecond);

// The whole command with "Dall' Inizio": the list cleared, 3,995 conversions drawn into the
// channel grid, the trees rebuilt once at its end.
void ImportaTuttoSDX(benchmark::State& state) {
  auto d = prova::NuoviDati(2);
  CaricaFlash(*d, Immagine(), 0);
  RiempiStaging(*d);
  ServiziFinti servizi;
  auto form = std::make_unique<CopiaTCSTPT>(*d, servizi);
  Collegamenti collegamenti(*form);
  form->VisualizzaCanali.SetChecked(true);
  form->VisualizzaCan();
  RiempiGrigliaSDX(*d, form->GrigliaSDX, false);
  for (auto _ : state) {
    servizi.AttendiPasso([&] { form->Option1[0].Scegli(); });
    form->ImportaTuttoSDX.Click();
    benchmark::DoNotOptimize(form->Griglia.TextMatrix(Righe, 1));
    benchmark::ClobberMemory();
  }
  if (servizi.Verifica() != "" || d->Canali[Righe].Vuoto() || !d->Canali[Righe + 1].Vuoto())
    state.SkipWithError("importazione incompleta");
}
BENCHMARK(ImportaTuttoSDX)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
