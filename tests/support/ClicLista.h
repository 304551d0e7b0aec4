#pragma once
// A click on entry i of a list box, as its face reports it: that entry becomes current and, in
// a list with multiple selection, its selection flips while the others keep theirs.
#include <vector>

#include "platform/Controlli.h"

namespace quorvin {

inline void ClicVoce(ListBox& lista, int i) {
  if (i < 0 || i >= lista.ListCount()) return;
  std::vector<bool> selezionate;
  if (lista.MultiSelect())
    for (int k = 0; k < lista.ListCount(); ++k) selezionate.push_back(k == i ? !lista.Selected(k) : lista.Selected(k));
  lista.SelezioneUtente(i, selezionate);
}

}  // namespace quorvin
