#pragma once
// What a utility leaves for its handler to do on the faces once the tables have changed.
#include <string>

namespace quorvin {

enum class VistaDaDisegnare : unsigned char { Nessuna, Canali, Transponder };

struct Effetti {
  // The command refused: show this (OK, application title); nothing has changed.
  std::string Rifiuto;
  VistaDaDisegnare Vista = VistaDaDisegnare::Nessuna;
  // Channels changed slots: the duplicate panel is hidden and emptied, editors are hidden.
  bool CanaliSpostati = false;
  // The favourites block changed: the favourites window is refilled.
  bool PreferitiCambiati = false;
};

}  // namespace quorvin
