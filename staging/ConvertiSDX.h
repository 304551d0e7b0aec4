#pragma once
// A staging record becomes a channel: its slot in Canali and the transponder it lives on.
#include <string>
#include <utility>
#include <vector>

#include "data/Dati.h"

namespace quorvin {

enum class EsitoConversione {
  Convertito,  // the slot holds the channel
  Svuotato,    // frequency 0 or an empty record: the slot is empty, its grid row is to be blanked
  Rifiutato,   // a value does not fit its field: the slot is as it was
};

// What the caller draws in the channel grid's row.
struct RisultatoConversione {
  EsitoConversione Esito = EsitoConversione::Rifiutato;
  int Transponder = 0;  // the slot the channel was linked to
  bool Attivo = false;  // the active bit of its Codifica
};

// The notices of one run of conversions, shown once at its end.
struct ContoConversione {
  int NonConvertiti = 0;
  std::string Superato;  // the first "Superato il numero di transponders gestibili" of the run
  std::vector<std::string> Messaggi() const;
};

// Converts staging record `n` into channel slot `Canale`: finds the transponder within 3 MHz on
// the same satellite and polarisation (lowest slot first) or creates one in the first empty slot.
EsitoConversione ValutaSDX(const Dati& d, int n);
EsitoConversione ValutaSDX(const DatiSDX& r);  // the same for a record not in the tables
RisultatoConversione ConvertiSDX(Dati& d, int n, int Canale, ContoConversione& conto);

// Each (record, slot) in order, with the same results as ConvertiSDX one after the other; the
// transponder search is kept in an index for the run.
std::vector<RisultatoConversione> ConvertiSequenza(Dati& d, const std::vector<std::pair<int, int>>& righe,
                                                   ContoConversione& conto);

// Record i into slot i for i = 1..Righe; a refused record empties its slot. One result per row.
std::vector<RisultatoConversione> ConvertiTuttiSDX(Dati& d, int Righe, ContoConversione& conto);

}  // namespace quorvin
