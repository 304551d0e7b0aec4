#pragma once
// The bouquet match rule of TrovaBouquet for readers that give many transponders their bouquet
// at once: the rows of each satellite index's key are gathered, frequencies read, only once.
#include <array>
#include <cstdint>
#include <vector>

#include "data/Bouquets.h"

namespace quorvin {

class IndiceBouquet {
 public:
  // Reads the bouquet table as it is now; build a new index when the table changes.
  explicit IndiceBouquet(const Dati& d);

  // The row TrovaBouquet finds for satellite index `satellite` (0..31) and `frequenza`; nullptr
  // when none matches.
  const RigaBouquet* Trova(int satellite, std::int32_t frequenza) const;

  // AssegnaBouquet for transponder slot `t`.
  void Assegna(Dati& d, int t) const;

 private:
  std::array<std::vector<RigaLetta>, 32> perSatellite_;
};

}  // namespace quorvin
