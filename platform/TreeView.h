#pragma once
// The tree control: nodes with an optional unique key, text, parent, bold flag, expanded
// state, background colour and image. Nodes are reached by key while a tree is built and by
// their 1-based index afterwards; the index follows the order of adding and closes up when a
// node is removed. Removing a node removes its subtree. An index outside 1..Count() throws
// ErroreControllo. A build may leave its rest to the first read: every member but Clear runs it
// first, so a tree that is never shown or read never pays for it.
#include <cstdint>
#include <functional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "platform/Controllo.h"

namespace quorvin {

// Where a node goes relative to the node named by the relative key.
enum class Relazione : std::uint8_t {
  Ultimo = 1,  // after the last node at the relative's level (a sibling of the relative)
  Figlio = 4,  // last child of the relative
};

enum class ErroreNodo : std::uint8_t { Nessuno, RelativoMancante, ChiaveUsata };

struct EsitoNodo {
  int Indice = 0;  // index of the new node, 0 on failure
  ErroreNodo Errore = ErroreNodo::Nessuno;
  explicit operator bool() const { return Errore == ErroreNodo::Nessuno; }
};

struct CambioAlbero {
  static constexpr unsigned Struttura = 1;   // nodes added or removed
  static constexpr unsigned Nodo = 2;        // text, bold, colour or image of node Indice
  static constexpr unsigned Espansione = 4;  // expanded state of node Indice
  static constexpr unsigned Selezione = 8;   // the selected node
  unsigned Cosa = 0;
  int Indice = 0;
};

constexpr Colore SfondoNodoPredefinito = RGB(255, 255, 255);

class TreeView : public Controllo {
 public:
  // A root node. An empty key means no key.
  EsitoNodo Add(std::string chiave, std::string testo);
  // A node placed relative to the node whose key is `relativo`; fails, adding nothing, when
  // that key is missing or `chiave` is taken.
  EsitoNodo Add(std::string_view relativo, Relazione relazione, std::string chiave, std::string testo);
  // Removes nodes, each with its subtree, closing up the indexes once: removing thousands of
  // nodes one by one would renumber the whole tree each time. The indexes are those before the
  // call; an index outside 1..Count() throws and removes nothing.
  void RimuoviNodi(const std::vector<int>& indici);
  // Removes every node (and a rest of a build still due) and gives back their storage.
  void Clear();
  // Room for `nodi` nodes, `chiavi` of them with a key: a build of known size then never moves
  // its nodes, and holds no spare slots.
  void Riserva(std::size_t nodi, std::size_t chiavi);
  // `resto` goes on with the build just before the tree is next read or changed.
  void CompletaAllaLettura(std::function<void(TreeView&)> resto) { resto_ = std::move(resto); }
  // The id the next node added will get (a rest still due adds its nodes first).
  std::uint32_t ProssimoId() const {
    Pronto();
    return base_id_ + static_cast<std::uint32_t>(nodi_.size());
  }

  int Count() const {
    Pronto();
    return static_cast<int>(ordine_.size());
  }
  // Index of the node with this key, 0 when none.
  int Indice(std::string_view chiave) const;

  const std::string& Text(int indice) const { return N(indice).Testo; }
  const std::string& Key(int indice) const {
    const std::string* k = N(indice).Chiave;
    return k != nullptr ? *k : SenzaChiave;
  }
  bool Bold(int indice) const { return N(indice).Bold; }
  void SetBold(int indice, bool v);
  bool Expanded(int indice) const { return N(indice).Espanso; }
  void SetExpanded(int indice, bool v);
  Colore BackColor(int indice) const { return N(indice).Sfondo; }
  void SetBackColor(int indice, Colore c);
  // Image of the tree's image list, 1-based; 0 = none.
  int Image(int indice) const { return N(indice).Immagine; }
  void SetImage(int indice, int immagine);

  // Index of the parent, 0 for a root node.
  int Parent(int indice) const;
  int Children(int indice) const { return static_cast<int>(N(indice).Figli.size()); }
  // Index of child `riga` (0-based) of a node, or of root node `riga` when indice is 0.
  int Figlio(int indice, int riga) const;
  int Radici() const {
    Pronto();
    return static_cast<int>(radici_.size());
  }
  // Position of a node among its siblings, 0-based.
  int Riga(int indice) const { return N(indice).Riga; }

  // The selected node, 0 = none.
  int SelectedItem() const;
  void SetSelectedItem(int indice);

  // Ids that stay the same while nodes before a node are removed; for the face's indexes.
  std::uint32_t Id(int indice) const { return base_id_ + static_cast<std::uint32_t>(ordine_[Pos(indice)]); }
  // Index of the node with this id, 0 when it is gone.
  int IndiceDaId(std::uint32_t id) const;

  // Events.
  std::function<void(int indice)> NodeClick;
  std::function<void(int indice)> Expand;
  std::function<void(int indice)> Collapse;

  // User actions: a click on a node (selects it, then NodeClick and Click), expanding or
  // collapsing it with the mouse.
  void ClicNodo(int indice);
  void EspandiUtente(int indice, bool espanso);

  void ImpostaOsservatoreAlbero(std::function<void(const CambioAlbero&)> f) {
    osservatore_albero_ = std::move(f);
  }

 private:
  // Most nodes have no key: a key is kept once, in the key table, and the node points at it.
  struct Nodo {
    std::string Testo;
    const std::string* Chiave = nullptr;
    std::vector<int> Figli;  // slots
    int Padre = -1;          // slot of the parent, -1 = root
    int Indice = 0;          // 1-based
    int Riga = 0;
    int Immagine = 0;
    Colore Sfondo = SfondoNodoPredefinito;
    bool Bold = false, Espanso = false, Vivo = true;
  };
  // Runs the rest of a build that is due. The tree is never a const object, only reached
  // through const references.
  void Pronto() const {
    if (resto_) const_cast<TreeView*>(this)->Completa();
  }
  void Completa();
  std::size_t Pos(int indice) const {
    Pronto();
    if (indice < 1 || indice > Count()) throw ErroreControllo(IndiceNonValido);
    return static_cast<std::size_t>(indice - 1);
  }
  const Nodo& N(int indice) const { return nodi_[static_cast<std::size_t>(ordine_[Pos(indice)])]; }
  Nodo& N(int indice) { return nodi_[static_cast<std::size_t>(ordine_[Pos(indice)])]; }
  EsitoNodo Inserisci(int padre, std::string chiave, std::string testo);
  void Uccidi(int slot);
  void Ricompatta();
  void Segnala(unsigned cosa, int indice = 0) const {
    if (osservatore_albero_) osservatore_albero_({cosa, indice});
  }

  static inline const std::string SenzaChiave;
  std::vector<Nodo> nodi_;   // by slot; removed nodes stay, marked dead, until Clear
  std::vector<int> ordine_;  // slots by index - 1
  std::vector<int> radici_;  // slots
  struct HashTesto {
    using is_transparent = void;
    std::size_t operator()(std::string_view s) const { return std::hash<std::string_view>{}(s); }
  };
  std::unordered_map<std::string, int, HashTesto, std::equal_to<>> chiavi_;
  int selezionato_ = -1;     // slot
  std::uint32_t base_id_ = 0;
  std::function<void(TreeView&)> resto_;
  std::function<void(const CambioAlbero&)> osservatore_albero_;
};

}  // namespace quorvin
