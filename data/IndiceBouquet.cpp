/*
 * Gathers the bouquet rows of the 32 satellite indexes on construction, so that giving a slot its
 * bouquet searches only its own satellite's rows.
 */
#include "data/IndiceBouquet.h"

#include "data/Codec.h"

namespace quorvin {

IndiceBouquet::IndiceBouquet(const Dati& d) {
  for (int s = 0; s < 32; ++s)
    perSatellite_[static_cast<std::size_t>(s)] = RigheDelSatellite(d, ChiaveSatellite(s));
}

const RigaBouquet* IndiceBouquet::Trova(int satellite, std::int32_t frequenza) const {
  // Guards the array: an index outside it matches nothing.
  if (satellite < 0 || satellite > 31) return nullptr;
  return PrimoBouquet(perSatellite_[static_cast<std::size_t>(satellite)], frequenza);
}

void IndiceBouquet::Assegna(Dati& d, int t) const {
  DatiTransponder& tp = d.Transponder[static_cast<std::size_t>(t)];
  ImpostaBouquet(tp, Trova(tp.Record.Satellite(), CalcolaFrequenza(tp.Record)));
}

}  // namespace quorvin
