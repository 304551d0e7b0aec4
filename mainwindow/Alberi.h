#pragma once
// The two trees beside the main grid: TreeView2 (satellite > bouquet > transponder with its
// tuning data and channels) and TreeView1 (satellite > bouquet > channel with its service ids).
// They are a snapshot of the tables, rebuilt from nothing by CaricaTP.
#include <cstdint>

#include "data/Dati.h"
#include "platform/Grid.h"
#include "platform/Menu.h"
#include "platform/TreeView.h"

namespace quorvin {

// The node CaricaTP added last. Kept by id, so it still names the same node after the pruning
// has moved the indexes.
struct RiferimentoNodo {
  const TreeView* Albero = nullptr;
  std::uint32_t Id = 0;
  // Index of the node now, 0 when it is gone (or none was added).
  int Indice() const { return Albero != nullptr ? Albero->IndiceDaId(Id) : 0; }
};

// Throws both trees away and rebuilds them from the tables; changes no table and neither
// tree's visibility. A node whose relative is missing, or whose key is taken, is left out with
// everything that would have gone under it. Returns NodoCorrente.
RiferimentoNodo CaricaTP(const Dati& d, TreeView& TreeView1, TreeView& TreeView2);

// Click on the channel tree: in the channel view, a node whose text begins with a number above
// 0 scrolls the grid to that row. Failures leave the grid as it was.
void TreeView1_Click(const TreeView& TreeView1, Grid& Griglia, const MenuItem& VisualizzaCanali);

// Click on the bouquet tree: as TreeView1_Click; then, in the transponder view, a "TP=" node
// scrolls the grid to its transponder slot.
void TreeView2_Click(const TreeView& TreeView2, Grid& Griglia, const MenuItem& VisualizzaCanali,
                     const MenuItem& VisualizzaTransponder);

}  // namespace quorvin
