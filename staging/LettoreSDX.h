#pragma once
// SatcoDX files: one channel per line in fixed columns, read through the choices of the
// import-options window.
#include <string>
#include <string_view>
#include <vector>

#include "staging/Staging.h"

namespace quorvin {

// What the import-options window's controls hold when "Importa" is pressed.
struct OpzioniSDX {
  bool Tutte = false;                                // "Tutte" selected
  std::vector<std::string> Codici;                   // the other selected codes
  std::string ChiaveSatellite;                       // Combo1's text
  bool TV = false, Radio = false, Servizio = false;  // Check1(0..2)
  bool SoloNonInLista = false;                       // Check3
  bool FiltraSID = false;                            // Chkfiltra
  bool ListaMancanti = false;                        // CkLista
};

inline constexpr const char* MessaggioChiaveSDX = "Si deve specificare il codice da assegnare al satellite";
inline constexpr const char* MessaggioTroppeCodifiche = "Troppe codifiche selezionate";
inline constexpr const char* MessaggioNessunaCodifica = "Non sono state selezionate codifiche da importare";

// The distinct codes of columns 112-115 in order of first appearance, "____" left out (List1
// without its "Tutte").
std::vector<std::string> CodificheSDX(std::string_view file);

// The window's checks in their order: "" when the choices may be imported, else the message.
// A key whose last character is not A..Z is refused like an empty one.
std::string ControllaOpzioniSDX(const OpzioniSDX& o);

// Codifica of an encryption code (columns 112-115).
std::int16_t CodificaSDX(std::string_view codice);

// Reads a whole file with the given choices. At most 4,000 records: further accepted lines are
// counted and named in a notice.
EsitoLetturaSDX LeggiFileSDX(const Dati& d, std::string_view file, const OpzioniSDX& o);

}  // namespace quorvin
