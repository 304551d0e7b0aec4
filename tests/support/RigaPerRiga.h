#pragma once
// The channel edit rules as written, one row at a time: the reference that the block edits of
// data/OperazioniCanali.h are compared with. Slow on purpose; small lists only.
#include <cstdint>
#include <memory>

#include "data/Dati.h"

namespace quorvin::prova {

// Each round inserts one empty slot at Inizio and renumbers the favourites by one.
void InserisciRigaPerRiga(Dati& d, int Inizio, int Fine);
// Each round removes the channel then in slot Inizio: its transponder count, the shift, the
// favourites.
void EliminaRigaPerRiga(Dati& d, int Inizio, int Fine);
// The overwriting paste's preparation, from Fine down, with the transponder of each slot: every
// entry of an overwritten slot leaves its list.
void AzzeraRigaPerRiga(Dati& d, int Inizio, int Fine);
// One transponder after the other, each with a walk over every channel slot.
void SvuotaTransponderRigaPerRiga(Dati& d, int Inizio, int Fine);

// A small list with awkward favourites: `canali` slots in use (NumCanali and MaxCanali), some
// empty, on transponders 0..12 and 255, counts 0..255 including 0, 254 and 255; eight lists
// whose entries repeat next to each other, point near and past the end, and sometimes go on
// after their first 0.
std::unique_ptr<Dati> ListaCasuale(unsigned seme, int canali = 40);

}  // namespace quorvin::prova
