#include "platform/TreeView.h"

#include <algorithm>

namespace quorvin {

namespace {
std::size_t U(int v) { return static_cast<std::size_t>(v); }
}  // namespace

EsitoNodo TreeView::Inserisci(int padre, std::string chiave, std::string testo) {
  const int slot = static_cast<int>(nodi_.size());
  Nodo nodo;
  if (!chiave.empty()) {
    // One look-up both tests the key and takes it.
    const auto [it, nuova] = chiavi_.try_emplace(std::move(chiave), slot);
    if (!nuova) return {0, ErroreNodo::ChiaveUsata};
    nodo.Chiave = &it->first;
  }
  nodo.Testo = std::move(testo);
  nodo.Padre = padre;
  nodo.Indice = Count() + 1;
  auto& fratelli = padre < 0 ? radici_ : nodi_[U(padre)].Figli;
  nodo.Riga = static_cast<int>(fratelli.size());
  fratelli.push_back(slot);
  nodi_.push_back(std::move(nodo));
  ordine_.push_back(slot);
  Segnala(CambioAlbero::Struttura);
  return {nodi_.back().Indice, ErroreNodo::Nessuno};
}

void TreeView::Completa() {
  const auto resto = std::move(resto_);
  resto_ = nullptr;
  resto(*this);
}

EsitoNodo TreeView::Add(std::string chiave, std::string testo) {
  Pronto();
  return Inserisci(-1, std::move(chiave), std::move(testo));
}

EsitoNodo TreeView::Add(std::string_view relativo, Relazione relazione, std::string chiave,
                        std::string testo) {
  Pronto();
  const auto it = chiavi_.find(relativo);
  if (it == chiavi_.end()) return {0, ErroreNodo::RelativoMancante};
  const int padre = relazione == Relazione::Figlio ? it->second : nodi_[U(it->second)].Padre;
  return Inserisci(padre, std::move(chiave), std::move(testo));
}

// Marks a node and its subtree dead and frees their keys.
void TreeView::Uccidi(int slot) {
  std::vector<int> pila{slot};
  while (!pila.empty()) {
    const int s = pila.back();
    pila.pop_back();
    auto& nodo = nodi_[U(s)];
    if (!nodo.Vivo) continue;
    nodo.Vivo = false;
    if (nodo.Chiave != nullptr) {
      if (const auto it = chiavi_.find(*nodo.Chiave); it != chiavi_.end()) chiavi_.erase(it);
      nodo.Chiave = nullptr;
    }
    pila.insert(pila.end(), nodo.Figli.begin(), nodo.Figli.end());
  }
}

// Drops the dead nodes from the index order, renumbering what is left.
void TreeView::Ricompatta() {
  std::erase_if(ordine_, [this](int s) { return !nodi_[U(s)].Vivo; });
  // With slots 0, 1, 2, 3 and slot 1 dead, the order becomes 0, 2, 3 and slot 2 drops from index 3
  // to 2.
  for (std::size_t k = 0; k < ordine_.size(); ++k) nodi_[U(ordine_[k])].Indice = static_cast<int>(k) + 1;
  if (selezionato_ >= 0 && !nodi_[U(selezionato_)].Vivo) selezionato_ = -1;
  Segnala(CambioAlbero::Struttura);
}

void TreeView::RimuoviNodi(const std::vector<int>& indici) {
  // All indexes are checked before the first change, since Pos throws on a bad one.
  for (int i : indici) (void)Pos(i);
  if (indici.empty()) return;
  // ordine_ keeps its old numbering until Ricompatta, so the caller's indexes stay right through
  // the loop.
  for (int i : indici) Uccidi(ordine_[U(i - 1)]);
  // Close up the children of every live node that lost one, and the roots.
  const auto chiudi = [this](std::vector<int>& fratelli) {
    const auto prima = fratelli.size();
    std::erase_if(fratelli, [this](int s) { return !nodi_[U(s)].Vivo; });
    if (fratelli.size() == prima) return;
    for (std::size_t k = 0; k < fratelli.size(); ++k) nodi_[U(fratelli[k])].Riga = static_cast<int>(k);
  };
  chiudi(radici_);
  for (int s : ordine_)
    if (nodi_[U(s)].Vivo) chiudi(nodi_[U(s)].Figli);
  Ricompatta();
}

void TreeView::Clear() {
  resto_ = nullptr;
  base_id_ += static_cast<std::uint32_t>(nodi_.size());
  nodi_ = {};
  ordine_ = {};
  radici_ = {};
  chiavi_ = {};
  selezionato_ = -1;
  Segnala(CambioAlbero::Struttura);
}

void TreeView::Riserva(std::size_t nodi, std::size_t chiavi) {
  nodi_.reserve(nodi);
  ordine_.reserve(nodi);
  chiavi_.reserve(chiavi);
}

int TreeView::Indice(std::string_view chiave) const {
  Pronto();
  const auto it = chiavi_.find(chiave);
  return it == chiavi_.end() ? 0 : nodi_[U(it->second)].Indice;
}

void TreeView::SetBold(int indice, bool v) {
  auto& n = N(indice);
  if (n.Bold == v) return;
  n.Bold = v;
  Segnala(CambioAlbero::Nodo, indice);
}

void TreeView::SetExpanded(int indice, bool v) {
  auto& n = N(indice);
  if (n.Espanso == v) return;
  n.Espanso = v;
  Segnala(CambioAlbero::Espansione, indice);
}

void TreeView::SetBackColor(int indice, Colore c) {
  auto& n = N(indice);
  if (n.Sfondo == c) return;
  n.Sfondo = c;
  Segnala(CambioAlbero::Nodo, indice);
}

void TreeView::SetImage(int indice, int immagine) {
  auto& n = N(indice);
  if (n.Immagine == immagine) return;
  n.Immagine = immagine;
  Segnala(CambioAlbero::Nodo, indice);
}

int TreeView::Parent(int indice) const {
  const int p = N(indice).Padre;
  return p < 0 ? 0 : nodi_[U(p)].Indice;
}

int TreeView::Figlio(int indice, int riga) const {
  Pronto();
  const auto& figli = indice == 0 ? radici_ : N(indice).Figli;
  if (riga < 0 || U(riga) >= figli.size()) throw ErroreControllo(IndiceNonValido);
  return nodi_[U(figli[U(riga)])].Indice;
}

int TreeView::SelectedItem() const {
  Pronto();
  return selezionato_ < 0 ? 0 : nodi_[U(selezionato_)].Indice;
}

void TreeView::SetSelectedItem(int indice) {
  Pronto();
  const int s = indice == 0 ? -1 : ordine_[Pos(indice)];
  if (s == selezionato_) return;
  selezionato_ = s;
  Segnala(CambioAlbero::Selezione, indice);
}

int TreeView::IndiceDaId(std::uint32_t id) const {
  Pronto();
  if (id < base_id_) return 0;
  const std::uint32_t slot = id - base_id_;
  if (slot >= nodi_.size() || !nodi_[slot].Vivo) return 0;
  return nodi_[slot].Indice;
}

void TreeView::ClicNodo(int indice) {
  if (!Enabled()) return;
  SetSelectedItem(indice);
  if (NodeClick) NodeClick(indice);
  Clic();
}

void TreeView::EspandiUtente(int indice, bool espanso) {
  if (!Enabled()) return;
  // No observer call here, unlike SetExpanded; only the events run, and they run even when the
  // state was already the same.
  N(indice).Espanso = espanso;
  if (espanso && Expand) Expand(indice);
  if (!espanso && Collapse) Collapse(indice);
}

}  // namespace quorvin
