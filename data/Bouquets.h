#pragma once
// Satellites and bouquets, and the rule by which a transponder gets its bouquet.
#include <cstdint>
#include <string_view>

#include "data/Dati.h"

namespace quorvin {

// First row (in the sorted order) with satellite key `chiave` and a frequency within 3 MHz
// (exclusive) of `frequenza`; nullptr when none matches.
const RigaBouquet* TrovaBouquet(const Dati& d, std::string_view chiave, std::int32_t frequenza);

// Gives transponder slot `t` its bouquet: the match's name and code, else "Nessuno" with the
// code left as it was.
void AssegnaBouquet(Dati& d, int t);

}  // namespace quorvin
