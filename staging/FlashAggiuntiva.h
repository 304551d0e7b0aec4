#pragma once
// The channels of a second flash image, staged through the choices of its option frame.
#include <string_view>

#include "staging/Staging.h"

namespace quorvin {

struct OpzioniFlashAggiuntiva {
  int Satellite = -1;                // -1 every satellite, else its index 0..25
  int Cosa = 3;                      // 1 "Solo TV", 2 "Solo Radio", 3 "Tutto"
  bool SoloNonInLista = false;       // Check8
  bool MantieniNumerazione = false;  // Check7
  bool EliminaVuoti = false;         // Check6
  bool EscludiServizio = false;      // Check5
};

inline constexpr const char* MessaggioSatellitiAggiuntiva = "Non si sono specificati SATELLITI da importare ";
inline constexpr const char* MessaggioCosaAggiuntiva =
    "Non si \xE8 specificato cosa importare (TV, Radio, Tutto)";

// Reads the image's channel and transponder sections inside their block and section limits, up to
// NumCanali channels. An image that is not 524,288 bytes is refused with the length.
EsitoLetturaSDX ImportaFlashAggiuntiva(const Dati& d, std::string_view immagine,
                                       const OpzioniFlashAggiuntiva& o);

}  // namespace quorvin
