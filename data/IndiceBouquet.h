#pragma once
// The bouquet match rule of TrovaBouquet prepared for readers that give many transponders their
// bouquet at once: the rows are grouped by the satellite key of a transponder's index and their
// frequencies are read once.
#include <array>
#include <cstdint>
#include <vector>

#include "data/Dati.h"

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
  struct Riga {
    const RigaBouquet* riga;
    double frequenza;
  };
  std::array<std::vector<Riga>, 32> perSatellite_;
};

}  // namespace quorvin
