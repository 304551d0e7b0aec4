// Row selection from the row headers, tree highlighting and sorting by a header press.
#include <algorithm>
#include <string_view>

#include "data/Codec.h"
#include "data/Numeri.h"
#include "mainwindow/CopiaTCSTPT.h"

namespace quorvin {
namespace {

constexpr Colore BiancoNodo = RGB(255, 255, 255);
constexpr Colore VerdeNodo = RGB(0, 255, 0);

std::string_view SenzaSpazi(std::string_view s) {
  const auto a = s.find_first_not_of(' ');
  if (a == std::string_view::npos) return {};
  return s.substr(a, s.find_last_not_of(' ') - a + 1);
}

RiferimentoNodo Ricorda(const TreeView& t, int indice) { return {&t, t.Id(indice)}; }

// The steps on a remembered node are passed over when the node is gone (index 0) or has no
// parent where its parent is asked for.
void Colora(TreeView& t, int indice, Colore c) {
  if (indice > 0) t.SetBackColor(indice, c);
}
void Espandi(TreeView& t, int indice, bool espanso) {
  if (indice > 0) t.SetExpanded(indice, espanso);
}
int Padre(const TreeView& t, int indice) { return indice > 0 ? t.Parent(indice) : 0; }

// A channel node of TreeView2: the only nodes without a key, each under a "TP=" node.
bool NodoCanale(const TreeView& t, int indice) {
  if (!t.Key(indice).empty()) return false;
  const int p = t.Parent(indice);
  return p > 0 && t.Text(p).starts_with("TP=");
}

// Whether column 0 of every data row holds the row's own number.
bool ColonnaZeroInOrdine(const Grid& g) {
  for (int r = g.FixedRows(); r < g.Rows(); ++r)
    if (LeggiIntero(g.TextMatrix(r, 0)) != r) return false;
  return true;
}

}  // namespace

bool CopiaTCSTPT::RifiutaFuoriOrdine() {
  if (ordine_slot_) return false;
  servizi.MsgBox(
      VisualizzaCanali.Checked()
          ? "La lista \xE8 ordinata per colonna: per tornare all'ordine dei canali premere con il tasto "
            "sinistro l'intestazione \"Prog.\""
          : "La lista \xE8 ordinata per colonna: per tornare all'ordine dei transponder premere con il "
            "tasto sinistro l'intestazione \"Num.\"");
  return true;
}

void CopiaTCSTPT::EstendiSelezioneRighe() {
  Griglia.SetRowSel(Griglia.MouseRow());
  Griglia.SetColSel(Griglia.Cols() - 1);
}

void CopiaTCSTPT::SelezionaRigaEAlberi() {
  const int riga = Griglia.Row();
  const int ultima = Griglia.Cols() - 1;

  Colora(TreeView1, NodoTV1.Indice(), BiancoNodo);
  Espandi(TreeView1, NodoTV1.Indice(), false);
  Griglia.SetCol(ultima);
  const std::string_view chiave = SenzaSpazi(Griglia.Text());
  for (int i = 1; i <= TreeView1.Count(); ++i) {
    if (SenzaSpazi(TreeView1.Text(i)) != chiave) continue;
    TreeView1.SetExpanded(i, true);
    TreeView1.SetBackColor(i, VerdeNodo);
    NodoTV1 = Ricorda(TreeView1, i);
    break;
  }
  Griglia.SetCol(1);
  // The pressed row stays selected whole.
  Griglia.SetColSel(ultima);

  const std::string_view nome = SenzaSpazi(Griglia.TextMatrix(riga, 1));
  if (nome.empty()) return;
  int n = 0;
  for (int i = 1; i <= TreeView2.Count() && n == 0; ++i) {
    const std::string_view testo = TreeView2.Text(i);
    if (testo.size() > 4 && SenzaSpazi(testo.substr(4)) == nome && NodoCanale(TreeView2, i)) n = i;
  }
  if (n == 0) return;
  const int p = TreeView2.Parent(n);

  Colora(TreeView2, NodoTV2.Indice(), BiancoNodo);
  const int padrePrima = PadreTV2.Indice();
  if (PadreTV2.Albero != nullptr && padrePrima == p) {
    NodoTV2 = Ricorda(TreeView2, n);
    TreeView2.SetBackColor(n, VerdeNodo);
    return;
  }
  if (PadreTV2.Albero != nullptr) {
    // Another transponder: the previous one and its bouquet close before the new ones open.
    const int prima = NodoTV2.Indice();
    Colora(TreeView2, prima, BiancoNodo);
    Espandi(TreeView2, Padre(TreeView2, prima), false);
    Espandi(TreeView2, Padre(TreeView2, padrePrima), false);
  }
  NodoTV2 = Ricorda(TreeView2, n);
  PadreTV2 = Ricorda(TreeView2, p);
  Espandi(TreeView2, Padre(TreeView2, p), true);
  Espandi(TreeView2, p, true);
  TreeView2.SetBackColor(n, VerdeNodo);
}

void CopiaTCSTPT::OrdinaPerColonna(int Button) {
  const int col = Griglia.MouseCol();
  const bool ordina = Button == PulsanteSinistro || Button == PulsanteDestro;
  // A press in the header row, with any button, has made the whole column the selection.
  Griglia.SetCol(col);

  bool testo = col >= 6;
  bool scorri = false;
  if (VisualizzaCanali.Checked()) {
    const int ultimo = UltimoCanale(dati);
    if (Button == PulsanteSinistro && col == 0) {
      // Slot order comes back over every row: a sort may have put a row beyond the last
      // channel (one whose name was cleared since) above it.
      Griglia.SetRowSel(Griglia.Rows() - 1);
    } else if (ultimo == 0) {
      return;  // no channel: nothing to sort
    } else {
      Griglia.SetRowSel(ultimo);
    }
    scorri = ultimo > 0;  // with no channel there is no named row to scroll to
    testo = col == 1 || col > Griglia.Cols() - 3;
  } else if (!ordina) {
    return;
  }

  if (ordina) {
    NascondiEditori();
    const bool crescente = Button == PulsanteSinistro;
    Griglia.Sort(testo ? (crescente ? Ordinamento::TestoCrescente : Ordinamento::TestoDecrescente)
                       : (crescente ? Ordinamento::NumericoCrescente : Ordinamento::NumericoDecrescente));
    ordine_slot_ = ColonnaZeroInOrdine(Griglia);
  }

  if (scorri) {
    const int fine = Griglia.RowSel();
    int r = 1;
    while (r <= fine && SenzaSpazi(Griglia.TextMatrix(r, 1)).empty()) ++r;
    // A list whose names are all blank leaves nothing to scroll past.
    Griglia.SetTopRow(std::min(r, Griglia.Rows() - 1));
  }
}

}  // namespace quorvin
