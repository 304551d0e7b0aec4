#pragma once
// Channel files of two receivers that replace the list: the Hyundai sectioned file and the
// Digiquest/FortecStar tab-separated file. Each is read whole; a file with more channels than
// the list holds (MaxCanali) is refused.
#include <cstdint>
#include <string_view>

#include "staging/Staging.h"

namespace quorvin {

// Four hexadecimal digits, either case; -1 when a character is not one (a missing digit counts
// as 0).
std::int32_t ConvertiEsadecimale(std::string_view testo);

EsitoLetturaSDX LeggiFileHyundai(const Dati& d, std::string_view file);
EsitoLetturaSDX LeggiFileDigiquest(const Dati& d, std::string_view file);

}  // namespace quorvin
