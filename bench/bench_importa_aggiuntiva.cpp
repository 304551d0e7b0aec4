// "Carica Flash aggiuntiva" through the main window's command: a second full image (3,996
// channels) with "Mostra solo quelli non in lista canali" against a full list, the file read,
// Frame8 answered, the staging table and grid filled; beside copying the image's 524,288 bytes.
#include <benchmark/benchmark.h>

#include "bench/Riferimento.h"

#include <memory>
#include <string>

#include "data/Flash.h"
#include "mainwindow/CopiaTCSTPT.h"
#include "support/ServiziFinti.h"
#include "support/CartellaProva.h"
#include "support/ImageBuilder.h"

using namespace quorvin;

namespace {

// Argument 1: with "Mostra solo quelli non in lista canali"; 0: every channel.
void CaricaAggiuntivaSoloPresenti(benchmark::State& state) {
  // The second image is the list's own image with every other channel given a SID and an APID
  // the list lacks: half of it is present, half is staged.
  const std::string lista = prova::ImmagineRealistica(2, 3996, 254);
  prova::ContenutoImmagine c = prova::ContenutoRealistico(3996, 254);
  for (std::size_t i = 0; i < c.Canali.size(); i += 2) {
    c.Canali[i].SetSID(static_cast<std::uint16_t>(40000 + i));
    c.Canali[i].SetAPID(static_cast<std::uint16_t>(40000 + i));
  }
  const std::string img = prova::ImmagineRealistica(2, c);
  CartellaProva cartella;
  cartella.Scrivi("seconda.dat", img);
  const std::string percorso = cartella.File("seconda.dat");
  auto d = prova::NuoviDati(2);
  d->CartellaProgramma = cartella.Percorso();
  CaricaFlash(*d, lista, 0);
  ServiziFinti servizi;
  CopiaTCSTPT form(*d, servizi);
  form.VisualizzaCanali.Click();
  form.AbilitaMenu();
  for (auto _ : state) {
    servizi.AttendiFile(percorso).AttendiPasso([&form, &state] {
      form.Option2[0].Scegli();
      form.Option3[2].Scegli();
      if (state.range(0)) form.Check8[0].Commuta();
      form.Command3.Clic();
    });
    form.CaricaAggiuntiva.Scegli();
    benchmark::DoNotOptimize(d->NumRecordSDX);
    benchmark::ClobberMemory();
  }
  const std::string v = servizi.Verifica();
  if (!v.empty()) state.SkipWithError(v.c_str());
  else if (!form.GrigliaSDX.Visible() || form.GrigliaSDX.Rows() != d->NumRecordSDX + 1)
    state.SkipWithError("import incompleto");
  state.counters["righe"] = d->NumRecordSDX;
}
BENCHMARK(CaricaAggiuntivaSoloPresenti)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
