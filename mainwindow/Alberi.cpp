#include "mainwindow/Alberi.h"

#include <algorithm>
#include <array>
#include <string>
#include <memory>
#include <string_view>
#include <utility>
#include <vector>

#include "data/Codec.h"
#include "data/Numeri.h"
#include "data/TabelleSR.h"
#include "data/Testo.h"
#include "mainwindow/CopiaTCSTPT.h"

namespace quorvin {

namespace {

constexpr int ImmagineSatellite = 1;

std::string Cifre(int valore, int cifre) { return Zeri(valore, cifre); }

// "nnnn" and the 16 name bytes as stored, as both trees show a channel.
std::string TestoCanale(int c, const RecordCanale& ch) {
  const ZeriBreve numero(c, 4);
  const std::string_view nome = ch.VistaNome();
  std::string s;
  s.reserve(std::string_view(numero).size() + 1 + nome.size());
  s.append(numero);
  s += ' ';
  s.append(nome);
  return s;
}

// Letter of a transponder's satellite: "A" plus bits 3-7 of its flag.
char LetteraSatellite(const RecordTransponder& r) { return static_cast<char>('A' + r.Satellite()); }

// Codes 0 to 4 pick from the table, so 2 gives "3/4"; 5 and above read "Auto".
std::string TestoFEC(Byte codice) {
  static constexpr std::array<const char*, 5> fec{"1/2", "2/3", "3/4", "5/6", "7/8"};
  return std::string("FEC = ") + (codice < fec.size() ? fec[codice] : "Auto");
}

// A refused insertion is passed over in silence and leaves `corrente` on the last node that did go
// in. Nodes meant to hang under the refused key then find no relative and are refused in turn.
void Aggiungi(TreeView& albero, std::string_view relativo, Relazione relazione, std::string chiave, std::string testo,
              RiferimentoNodo& corrente) {
  const EsitoNodo e = albero.Add(relativo, relazione, std::move(chiave), std::move(testo));
  if (e) corrente = {&albero, albero.Id(e.Indice)};
}

// The folders of a satellite are keyed by the last letter of its key.
bool UltimaLettera(std::string_view chiave, char& lettera) {
  const std::string t = Trim(chiave);
  if (t.empty()) return false;
  lettera = t.back();
  return true;
}

// A text that reads as 0 does not count, because numbered rows start at 1.
bool IniziaConNumero(std::string_view testo) { return LeggiNumero(testo.substr(0, 4)) > 0; }

// Removes the childless nodes that `resta` does not keep, as a walk over the indexes that
// removes a node and looks at its place again would. A node's children always come after it,
// so each node is judged with all its children still there, and every removed node is a leaf:
// one sweep that picks the nodes, then one removal, leaves the same tree.
template <typename Resta>
void Pota(TreeView& albero, Resta resta) {
  // A satellite whose only child is an empty "Nessuno" folder shows the effect: the folder is
  // picked, but the satellite still counts one child at that moment and stays, now as a leaf.
  std::vector<int> via;
  for (int i = 1; i <= albero.Count(); ++i)
    if (albero.Children(i) == 0 && !resta(std::string_view(albero.Text(i)))) via.push_back(i);
  albero.RimuoviNodi(via);
}

// Has to run after Pota, so that a node which lost its children there is not set in bold.
void Grassetto(TreeView& albero) {
  for (int i = 1; i <= albero.Count(); ++i)
    if (albero.Children(i) > 0) albero.SetBold(i, true);
}

bool RestaInTreeView2(std::string_view t) {
  // Looked at for each of thousands of leaves: the first character picks the prefix to test.
  if (t.empty()) return false;
  std::string_view p;
  switch (t[0]) {
    case 'T': p = t.starts_with("TP=") ? "TP=" : "TID ="; break;
    case 'F': p = t.starts_with("Freq =") ? "Freq =" : "FEC ="; break;
    case 'N': p = "NID ="; break;
    case 'C': p = "Canali ="; break;
    case 'S': p = "SR ="; break;
    case 'P': p = "Pol ="; break;
    case '2': p = "22KHz ="; break;
    default: break;
  }
  if (!p.empty() && t.starts_with(p)) return true;
  return IniziaConNumero(t);
}

// Keeps the service details and numbered channels; a bouquet folder that received no channel is
// dropped.
bool RestaInTreeView1(std::string_view t) {
  static constexpr std::array<std::string_view, 6> prefissi{"SID", "VPID", "APID", "AECM", "VECM", "PCR"};
  for (std::string_view p : prefissi)
    if (t.starts_with(p)) return true;
  return IniziaConNumero(t);
}

// Scrolls the grid to row `riga`; a row the grid refuses leaves it as it was.
void Scorri(Grid& griglia, double riga) {
  try {
    // The range is checked while the value is still a double, so a huge number is turned away
    // before the cast to int. Row 0 is never a target.
    const double r = ArrotondaPari(riga);
    if (r < 1 || r >= griglia.Rows()) return;
    griglia.SetTopRow(static_cast<int>(r));
  } catch (const ErroreControllo&) {
  }
}

// The number a node's first four characters read, 0 when none is selected. The 22 kHz detail
// node would read 22 from "22KHz"; like every other detail node it names no row.
double NumeroNodo(const TreeView& albero) {
  const int s = albero.SelectedItem();
  if (s < 1 || s > albero.Count()) return 0;
  if (albero.Key(s).starts_with("KHZ")) return 0;
  return LeggiNumero(std::string_view(albero.Text(s)).substr(0, 4));
}

// What TreeView1's channel nodes need of the tables, copied when CaricaTP runs.
struct FotoCanali {
  std::array<std::string, SlotTransponder + 1> Relativo;  // per transponder slot: L and its bouquet
  std::vector<std::pair<int, RecordCanale>> Canali;       // the channels that get a node
};

// The five adds of a channel of TreeView1, in their order: `aggiungi(relativo, chiave, testo)`
// adds a last child of `relativo`; `testo()` makes the node's text.
template <typename Aggiungi>
void NodiCanale(std::string_view relativo, int c, const RecordCanale& ch, Aggiungi aggiungi) {
  const std::string can = "CAN" + Cifre(c, 4);
  aggiungi(relativo, can, [&] { return TestoCanale(c, ch); });
  aggiungi(can, std::string(), [&] { return "SID = " + std::to_string(ch.SID()); });
  aggiungi(can, std::string(), [&] { return "VPID = " + std::to_string(ch.VPID()); });
  aggiungi(can, std::string(), [&] { return "APID = " + std::to_string(ch.APID()); });
  aggiungi(can, std::string(), [&] { return "PCR = " + std::to_string(ch.PCR()); });
}

// Tells which of NodiCanale's adds to a tree would succeed, without adding them, as the tree
// decides: a relative must exist and a key be free, among the tree's keys and the channel keys
// added before. Only the channel node has a key; its details go under that key.
class PrevisioneAlbero1 {
 public:
  explicit PrevisioneAlbero1(const TreeView& albero) : albero_(albero), primo_(albero.ProssimoId()) {
    relativo_.fill(Ignoto);
  }
  // Returns the nodes channel c on transponder slot t, under `relativo`, will add.
  int Canale(std::string_view relativo, int t, int c) {
    auto& r = relativo_[static_cast<std::size_t>(t)];
    if (r == Ignoto) r = albero_.Indice(relativo) != 0 ? Esiste : Manca;
    const bool sotto = r == Esiste || CanaleAggiunto(relativo);
    const bool presa = albero_.Indice(ZeriBreve(c, 4, "CAN")) != 0;
    const bool nodo = sotto && !presa;
    if (nodo) {
      aggiunti_[static_cast<std::size_t>(c)] = true;
      ++chiavi_;
    }
    const int n = (nodo ? 1 : 0) + (nodo || presa ? 4 : 0);
    nodi_ += static_cast<std::size_t>(n);
    return n;
  }
  std::size_t Nodi() const { return nodi_; }
  std::size_t Chiavi() const { return chiavi_; }
  std::uint32_t UltimoId() const { return primo_ + static_cast<std::uint32_t>(nodi_ - 1); }

 private:
  static constexpr std::int8_t Ignoto = -1, Manca = 0, Esiste = 1;
  // A relative named like a channel key ("CAN" and four digits) may be a channel added before.
  bool CanaleAggiunto(std::string_view chiave) const {
    if (chiave.size() != 7 || !chiave.starts_with("CAN")) return false;
    int c = 0;
    for (char ch : chiave.substr(3)) {
      if (ch < '0' || ch > '9') return false;
      c = c * 10 + (ch - '0');
    }
    return aggiunti_[static_cast<std::size_t>(c)];
  }
  const TreeView& albero_;
  std::uint32_t primo_;
  std::array<std::int8_t, SlotTransponder + 1> relativo_{};
  std::array<bool, 10000> aggiunti_{};
  std::size_t nodi_ = 0, chiavi_ = 0;
};

}  // namespace

RiferimentoNodo CaricaTP(const Dati& d, TreeView& TreeView1, TreeView& TreeView2) {
  RiferimentoNodo corrente;
  TreeView2.Clear();
  TreeView1.Clear();

  const int satelliti = std::clamp<int>(d.NumSatelliti, 0, static_cast<int>(d.Satelliti.size()) - 1);
  const int bouquets = std::clamp<int>(d.NumBouquets, 0, static_cast<int>(d.Bouquets.size()) - 1);
  const int transponder = std::clamp<int>(d.NumTransponder, 0, SlotTransponder);
  const int canali = std::clamp<int>(d.NumCanali, 0, SlotCanali);
  // Room for every node that may be added, counted as the loops below will meet them.
  std::size_t t = 0, c = 0;
  for (int i = 1; i <= transponder; ++i) t += CalcolaFrequenza(d.Transponder[static_cast<std::size_t>(i)].Record) != 0;
  for (int i = 1; i <= canali; ++i) {
    const RecordCanale& ch = d.Canali[static_cast<std::size_t>(i)];
    c += !ch.Vuoto() && ch.Transponder() >= 1 && ch.Transponder() <= SlotTransponder;
  }
  const auto s = static_cast<std::size_t>(satelliti), b = static_cast<std::size_t>(bouquets);
  TreeView2.Riserva(2 * s + b + 9 * t + c, 2 * s + b + 9 * t);

  for (int i = 1; i <= satelliti; ++i) {
    const Satellite& sat = d.Satelliti[static_cast<std::size_t>(i)];
    char l = 0;
    const bool lettera = UltimaLettera(sat.Chiave, l);
    const std::string cartella = lettera ? std::string(1, l) + "Nessuno" : std::string();
    for (TreeView* albero : {&TreeView2, &TreeView1}) {
      const EsitoNodo e = albero->Add(sat.Chiave, sat.Chiave + " - " + sat.Nome);
      if (e) {
        corrente = {albero, albero->Id(e.Indice)};
        albero->SetImage(corrente.Indice(), ImmagineSatellite);
      }
      if (lettera) Aggiungi(*albero, sat.Chiave, Relazione::Figlio, cartella, "Nessuno", corrente);
    }
  }

  for (int i = 1; i <= bouquets; ++i) {
    const RigaBouquet& r = d.Bouquets[static_cast<std::size_t>(i)];
    char l = 0;
    if (!UltimaLettera(r.Satellite, l)) continue;
    const std::string chiave = l + Trim(r.Nome);
    Aggiungi(TreeView2, r.Satellite, Relazione::Figlio, chiave, r.Nome, corrente);
    Aggiungi(TreeView1, r.Satellite, Relazione::Figlio, chiave, r.Nome, corrente);
  }

  for (int i = 1; i <= transponder; ++i) {
    const DatiTransponder& tp = d.Transponder[static_cast<std::size_t>(i)];
    const RecordTransponder& r = tp.Record;
    const std::int32_t f = CalcolaFrequenza(r);
    if (f == 0) continue;
    const std::string ttt = Cifre(i, 3);
    const std::string bo = "BO" + ttt;
    Aggiungi(TreeView2, LetteraSatellite(r) + Trim(tp.Bouquet), Relazione::Figlio, bo, "TP=" + ttt, corrente);
    const auto dettaglio = [&](const char* chiave, std::string testo) {
      Aggiungi(TreeView2, bo, Relazione::Ultimo, chiave + ttt, std::move(testo), corrente);
    };
    dettaglio("Freq", "Freq = " + std::to_string(f));
    dettaglio("TID", "TID = " + std::to_string(r.TID()));
    dettaglio("NID", "NID = " + std::to_string(r.NID()));
    dettaglio("NCanali", "Canali = " + std::to_string(r.NumCanaliTP()));
    dettaglio("SR", "SR = " + SRDelCodice(d, r.CodiceSR()));
    dettaglio("FEC", TestoFEC(r.CodiceFEC()));
    dettaglio("Pol", r.Orizzontale() ? "Pol = H" : "Pol = V");
    dettaglio("KHZ", r.Banda22k() ? "22KHz = On" : "22KHz = Off");
  }

  // The channels of TreeView1 (five nodes each) are added when the tree is first read, from a
  // copy of what they show taken now: the tree stays a snapshot of this moment. Which of their
  // adds will succeed is known already, so NodoCorrente can name its node now.
  auto foto = std::make_shared<FotoCanali>();
  foto->Canali.reserve(c);
  for (int i = 1; i <= SlotTransponder; ++i) {
    const DatiTransponder& tp = d.Transponder[static_cast<std::size_t>(i)];
    foto->Relativo[static_cast<std::size_t>(i)] = LetteraSatellite(tp.Record) + Trim(tp.Bouquet);
  }
  PrevisioneAlbero1 previsione(TreeView1);
  for (int i = 1; i <= canali; ++i) {
    const RecordCanale& ch = d.Canali[static_cast<std::size_t>(i)];
    if (ch.Vuoto()) continue;
    const int tr = ch.Transponder();
    if (tr < 1 || tr > SlotTransponder) continue;
    Aggiungi(TreeView2, ZeriBreve(tr, 3, "BO"), Relazione::Figlio, {}, TestoCanale(i, ch), corrente);
    foto->Canali.emplace_back(i, ch);
    if (previsione.Canale(foto->Relativo[static_cast<std::size_t>(tr)], tr, i) > 0)
      corrente = {&TreeView1, previsione.UltimoId()};
  }

  Pota(TreeView2, RestaInTreeView2);
  Grassetto(TreeView2);

  const std::size_t totale = static_cast<std::size_t>(TreeView1.Count()) + previsione.Nodi();
  const std::size_t chiavi = static_cast<std::size_t>(TreeView1.Count()) + previsione.Chiavi();
  TreeView1.CompletaAllaLettura([foto, totale, chiavi](TreeView& albero) {
    albero.Riserva(totale, chiavi);
    for (const auto& [i, ch] : foto->Canali)
      NodiCanale(foto->Relativo[static_cast<std::size_t>(ch.Transponder())], i, ch,
                 [&](std::string_view relativo, std::string chiave, const auto& testo) {
                   (void)albero.Add(relativo, Relazione::Figlio, std::move(chiave), testo());
                 });
    Pota(albero, RestaInTreeView1);
    Grassetto(albero);
  });
  return corrente;
}

void TreeView1_Click(const TreeView& TreeView1, Grid& Griglia, const MenuItem& VisualizzaCanali) {
  if (!VisualizzaCanali.Checked()) return;
  const double n = NumeroNodo(TreeView1);
  if (n > 0) Scorri(Griglia, n);
}

void TreeView2_Click(const TreeView& TreeView2, Grid& Griglia, const MenuItem& VisualizzaCanali,
                     const MenuItem& VisualizzaTransponder) {
  // Channel nodes carry the same text in both trees, so the channel view is served by the same
  // handler.
  TreeView1_Click(TreeView2, Griglia, VisualizzaCanali);
  if (!VisualizzaTransponder.Checked()) return;
  const int s = TreeView2.SelectedItem();
  if (s < 1 || s > TreeView2.Count()) return;
  const std::string_view testo = TreeView2.Text(s);
  // Takes the three digits after the prefix: "TP=007" scrolls to row 7.
  if (testo.starts_with("TP=")) Scorri(Griglia, LeggiNumero(testo.substr(3, 3)));
}

void CopiaTCSTPT::TreeView1_Click() {
  quorvin::TreeView1_Click(TreeView1, Griglia, VisualizzaCanali);
}

void CopiaTCSTPT::TreeView2_Click() {
  quorvin::TreeView2_Click(TreeView2, Griglia, VisualizzaCanali, VisualizzaTransponder);
}

}  // namespace quorvin
