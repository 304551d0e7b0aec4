#pragma once
// Utilities that move channels to other slots: the sort by bouquet and the regrouping of radio
// and service channels. Both carry the favourite entries along with their channels.
#include <optional>
#include <string>
#include <vector>

#include "data/Dati.h"
#include "tools/Effetti.h"

namespace quorvin {

// Where every slot's content went: Destino[k] is its new slot, 0 when it was removed. Slots a
// command does not touch map to themselves.
using Destini = std::vector<int>;
Destini DestiniInvariati();

// Every favourite entry (all 128 places of each list) follows its slot; entries of removed
// slots are dropped and the later entries of that list move up. True when the block changed.
bool RinumeraPreferiti(Dati& d, const Destini& destino);

// ---- Sort by bouquet ---------------------------------------------------------------------
inline constexpr const char* DomandaInizioOrdina =
    "Inserire il canale dal quale iniziare il raggruppamento; I canali precedenti manterranno la numerazione";
inline constexpr const char* MessaggioInizioOrdina = "Il numero indicato \xE8 maggiore dell' ultimo canale";

// The start slot an answer gives: its value must lie in 1..ultimo (rounded halves to even);
// otherwise nothing.
std::optional<int> LeggiInizioOrdina(const std::string& risposta, int ultimo);

// The exchange sort by (bouquet code, transponder slot) from slot `inizio` to `ultimo`: the same
// order as comparing every non-empty slot i with every later non-empty slot j and exchanging
// them when i's key is greater; channels whose transponder byte is 0 or 255 never move. Empty
// slots stay. Returns the permutation: Destino[old slot] = new slot.
Destini OrdinaScambio(Dati& d, int inizio, int ultimo);

// Sorts from `inizio` and closes the gaps (a name starting with five blanks counts as a gap and
// is dropped). The favourites follow.
Effetti OrdinaPerBouquet(Dati& d, int inizio);

// ---- Regrouping of radio and service channels ----------------------------------------------
struct ParametriRaggruppa {
  int Radio = 0;             // first slot of the radio block
  int Servizi = 0;           // first slot of the service block; 0 = not moved
  int Mantieni = 0;          // last slot that keeps its number during the compaction
  bool Compatta = false;     // "Eliminare i canali vuoti"
  bool EliminaServizi = false;
};

inline constexpr const char* MessaggioRadioInvalido = "Canale di partenza per le radio invalido";
inline constexpr const char* MessaggioServiziInvalido = "Canale di partenza per le i canali di SERVIZO invalido";
inline constexpr const char* MessaggioServiziIncoerenti = "Dati incoerenti per i canali di Servizio";
inline constexpr const char* MessaggioBlocchiSovrapposti =
    "I blocchi delle RADIO e dei canali di SERVIZIO si sovrappongono";
// Followed by the four-digit slot.
inline constexpr const char* MessaggioDestinazioneOccupata =
    "Il blocco di destinazione contiene un canale che non viene spostato: canale ";

// Checks the entries in the frame's order; "" when they are acceptable.
std::string ControllaParametriRaggruppa(const Dati& d, const ParametriRaggruppa& p);

// Plans every move first and refuses (Rifiuto, nothing changed) when a target holds a channel
// that does not move or two channels get the same target; then moves through a copy, deletes
// or moves the service channels, optionally closes the gaps, and carries the favourites along.
Effetti Raggruppa(Dati& d, const ParametriRaggruppa& p);

}  // namespace quorvin
