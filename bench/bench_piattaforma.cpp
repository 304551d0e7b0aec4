// Filling the grid as the channel view does and building a tree of the size the channel tree
// reaches, each beside a copy of an image's bytes.
#include <benchmark/benchmark.h>

#include "bench/Riferimento.h"

#include <cstring>
#include <string>
#include <vector>

#include "platform/Grid.h"
#include "platform/TreeView.h"

namespace {

using namespace quorvin;

constexpr std::size_t DimensioneImmagine = 524288;
constexpr int Righe = 3997;

void Riempi(Grid& g, bool osservata) {
  unsigned cambi = 0;
  if (osservata) g.ImpostaOsservatoreGriglia([&cambi](const CambioGriglia& c) { cambi |= c.Cosa; });
  g.SetRows(1);
  g.SetCols(11);
  g.SetFormatString(
      "^Prog.|<Canale                         |^Transponder|^SID      |^VPID  |^APID  |^AECM  |^VECM  |^PCR   "
      "|^Codifica|^Attivo");
  g.SetFillStyle(Riempimento::Ripeti);
  g.SetRows(Righe);
  int inizio = 1;
  for (int r = 1; r < Righe; ++r) {
    char numero[8];
    std::snprintf(numero, sizeof numero, "%04d", r);
    g.SetTextMatrix(r, 0, numero);
    g.SetTextMatrix(r, 1, "Canale di prova ");
    g.SetTextMatrix(r, 2, "012");
    for (int c = 3; c <= 8; ++c) g.SetTextMatrix(r, c, std::to_string(r * c % 65536));
    g.SetTextMatrix(r, 9, "04");
    g.SetTextMatrix(r, 10, "S");
    // A colour run every 40 rows, painted as one range.
    if (r % 40 == 0) {
      g.SetRow(inizio);
      g.SetCol(1);
      g.SetRowSel(r);
      g.SetColSel(10);
      g.SetCellBackColor(r % 80 == 0 ? RGB(255, 255, 0) : RGB(128, 255, 255));
      inizio = r + 1;
    }
  }
  g.SetRow(1);
  g.SetCol(1);
  benchmark::DoNotOptimize(cambi);
}

void BM_RiempiGriglia(benchmark::State& state) {
  Grid g;
  for (auto _ : state) {
    Riempi(g, state.range(0) != 0);
    benchmark::DoNotOptimize(g.TextMatrix(Righe - 1, 10));
  }
}
BENCHMARK(BM_RiempiGriglia)->Arg(0)->Arg(1)->ArgName("osservata");

// 25 satellites with a folder and 10 bouquets each, 250 transponders with 8 detail nodes,
// 3,996 channels twice (one bare, one with 4 details), then the pruning sweep:
// about 26,000 nodes, what the two trees of a full list hold together.
void Costruisci(TreeView& t) {
  t.Clear();
  for (int s = 0; s < 25; ++s) {
    const std::string sat = std::string("SAT ") + static_cast<char>('A' + s);
    t.Add(sat, sat + " - Satellite");
    const std::string lettera(1, static_cast<char>('A' + s));
    t.Add(sat, Relazione::Figlio, lettera + "Nessuno", "Nessuno");
    for (int b = 0; b < 10; ++b) t.Add(sat, Relazione::Figlio, lettera + "Bouquet" + std::to_string(b), "Bouquet");
  }
  for (int tp = 1; tp <= 250; ++tp) {
    const std::string ttt = std::to_string(1000 + tp).substr(1);
    const std::string padre = std::string(1, static_cast<char>('A' + tp % 25)) + "Bouquet" + std::to_string(tp % 10);
    t.Add(padre, Relazione::Figlio, "BO" + ttt, "TP=" + ttt);
    for (const char* d : {"Freq", "TID", "NID", "NCanali", "SR", "FEC", "Pol", "KHZ"})
      t.Add("BO" + ttt, Relazione::Ultimo, d + ttt, std::string(d) + " = 1");
  }
  for (int c = 1; c <= 3996; ++c) {
    const std::string nnnn = std::to_string(10000 + c).substr(1);
    const std::string tp = std::to_string(1000 + 1 + c % 250).substr(1);
    t.Add("BO" + tp, Relazione::Figlio, "", nnnn + " Canale di prova ");  // as under the transponders
    t.Add("BO" + tp, Relazione::Figlio, "CAN" + nnnn, nnnn + " Canale di prova ");
    for (const char* d : {"SID = 1", "VPID = 2", "APID = 3", "PCR = 4"}) t.Add("CAN" + nnnn, Relazione::Figlio, "", d);
  }
  std::vector<int> via;
  for (int i = 1; i <= t.Count(); ++i)
    if (t.Children(i) == 0 && t.Text(i) == "Nessuno") via.push_back(i);
  t.RimuoviNodi(via);
  for (int i = 1; i <= t.Count(); ++i)
    if (t.Children(i) > 0) t.SetBold(i, true);
}

void BM_CostruisciAlbero(benchmark::State& state) {
  TreeView t;
  for (auto _ : state) {
    Costruisci(t);
    benchmark::DoNotOptimize(t.Count());
  }
  state.counters["nodi"] = static_cast<double>(t.Count());
}
BENCHMARK(BM_CostruisciAlbero)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
