#pragma once
// Search by name and go-to in the channel view of the main grid: both only scroll and mark the
// grid and change no table.
#include "data/Dati.h"
#include "platform/Grid.h"
#include "platform/Menu.h"
#include "platform/Servizi.h"

namespace quorvin {

inline constexpr const char* MessaggioSoloCanali = "Funzione valida solo in visualizzazione canali";
constexpr Colore ColoreTrovato = RGB(255, 128, 0);

// Asks for a text and shows the first channel whose name holds it (upper and lower case alike),
// painted; then offers the next match with "Ricerco il successivo?". The current cell and the
// selection of the grid stay where they were.
void CercaCanale_Click(const Dati& d, Grid& Griglia, Servizi& servizi, const MenuItem& VisualizzaCanali);

// Asks for a channel number (1..NumCanali, halves to even) and makes it the grid's first
// visible row.
void VaiAlCanale_Click(const Dati& d, Grid& Griglia, Servizi& servizi, const MenuItem& VisualizzaCanali);

}  // namespace quorvin
