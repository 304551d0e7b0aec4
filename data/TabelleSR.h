#pragma once
// Symbol-rate tables built from "SR.INI".
#include <string>
#include <string_view>

#include "data/Dati.h"

namespace quorvin {

// What the caller does after a read: go on, or show `Messaggio` (OK, no title) and end the
// program.
struct EsitoSR {
  bool FineProgramma = false;
  std::string Messaggio;
};

inline constexpr const char* MessaggioFormatoSR =
    "Formato invalido del file SR.INI - Correggere e rilanciare";

// Rebuilds TabellaSRInput, TabellaSROutput, ListaSR and NumSR from the bytes of "SR.INI".
// `srDef0Selezionato`: the start-screen option "SR 22000 come 0" is the chosen one.
EsitoSR LeggiTabelleSR(Dati& d, std::string_view testo, bool srDef0Selezionato);

// Reads "SR.INI" in the program folder; a file that cannot be read ends the program with
// "CaricaTabelleSR - " and the cause.
EsitoSR CaricaTabelleSR(Dati& d, bool srDef0Selezionato);

// The 5 characters of code `codice` (0..15) in TabellaSRInput; "" for other codes.
std::string SRDelCodice(const Dati& d, int codice);

// The code of a rate text: (1-based position of its first occurrence in TabellaSRInput) \ 6,
// 0 when it does not occur.
int CodiceDelSR(const Dati& d, std::string_view sr);

}  // namespace quorvin
