#pragma once
// What the staging grid shows of the staging table, and the rules of copying staged rows into
// the list that do not depend on the controls.
#include <array>
#include <string>

#include "data/Dati.h"
#include "platform/Controllo.h"

namespace quorvin {

inline constexpr const char* FormatoGrigliaSDX =
    "^Prog.|<Canale                         |^TID    |^SID      |^VPID  |^APID  |^AECM  |^VECM  |^PCR   "
    "|^Codifica|Satellite|Frequenza|NID  |Bouquet       ";

// One staging-grid row: its 14 cells and the background of cells 1 to 13.
struct RigaGrigliaSDX {
  std::array<std::string, 14> Celle;
  Colore Sfondo = 0;
};

// The row of record `r` number `numero` after a SatcoDX or second-image import. An empty record
// shows only its number, every other cell cleared.
RigaGrigliaSDX RigaSDX(const DatiSDX& r, int numero);
// The row after a Hyundai or Digiquest file, which writes cells 0 to 11 and clears 12 and 13.
RigaGrigliaSDX RigaImportata(const DatiSDX& r, int numero);

// "Dal canale" start slot for `righe` rows: the first slot at least 1, the last within the list.
bool InizioCopiaValido(int inizio, int righe, int MaxCanali);

// "Importa tutto SDX" from the start clears the list first: every channel slot, the transponder
// records (their bouquets stay) and the favourites block from its 201st character to its
// 2,048th (the rest of the eight lists); the first 100 entries of list 0, the list names and the
// bytes after the lists stay.
void AzzeraPerImportaTutto(Dati& d);

}  // namespace quorvin
