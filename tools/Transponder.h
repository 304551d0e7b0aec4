#pragma once
// Utilities that rewrite every transponder record: the symbol-rate codes and the satellite
// index in the flag byte. Each asks for the transponder view to be drawn.
#include "data/Dati.h"
#include "tools/Effetti.h"

namespace quorvin {

// Re-codes every transponder into the other 22000/27500 convention than the option's
// (`srDef0Selezionato`: "SR 22000 come 0" is chosen) and swaps the two tables. SRDef stays.
Effetti ConvertiSR(Dati& d, bool srDef0Selezionato);

// Flag AND 0x0F on every transponder: even satellite indices become "SAT A", odd "SAT B".
Effetti RiportaAB(Dati& d);
// Flips bit 3 of every transponder's flag: A and B change places, C and D, ...
Effetti InvertiSatelliti(Dati& d);

}  // namespace quorvin
