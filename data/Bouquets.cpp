#include "data/Bouquets.h"

#include "data/Codec.h"
#include "data/Numeri.h"
#include "data/Testo.h"

namespace quorvin {

const RigaBouquet* TrovaBouquet(const Dati& d, std::string_view chiave, std::int32_t frequenza) {
  const int n = d.NumBouquets < 0 ? 0 : d.NumBouquets;
  for (int b = 1; b <= n && static_cast<std::size_t>(b) < d.Bouquets.size(); ++b) {
    const RigaBouquet& r = d.Bouquets[static_cast<std::size_t>(b)];
    if (r.Satellite != chiave) continue;
    const double v = LeggiNumero(r.Frequenza);
    if (v - 3 < frequenza && frequenza < v + 3) return &r;
  }
  return nullptr;
}

void AssegnaBouquet(Dati& d, int t) {
  DatiTransponder& tp = d.Transponder[static_cast<std::size_t>(t)];
  const RigaBouquet* r = TrovaBouquet(d, ChiaveSatellite(tp.Record.Satellite()), CalcolaFrequenza(tp.Record));
  if (r) {
    tp.Bouquet = Fisso(r->Nome, 36);
    tp.CodiceBouquet = Fisso(r->Codice, 2);
  } else {
    tp.Bouquet = Fisso("Nessuno", 36);
  }
}

}  // namespace quorvin
