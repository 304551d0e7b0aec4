#include "data/IndiceBouquet.h"

#include <algorithm>

#include "data/Codec.h"
#include "data/Numeri.h"

namespace quorvin {

IndiceBouquet::IndiceBouquet(const Dati& d) {
  std::array<std::string, 32> chiavi;
  for (int s = 0; s < 32; ++s) chiavi[static_cast<std::size_t>(s)] = ChiaveSatellite(s);
  const int n = std::min<int>(d.NumBouquets, static_cast<int>(d.Bouquets.size()) - 1);
  for (int b = 1; b <= n; ++b) {
    const RigaBouquet& r = d.Bouquets[static_cast<std::size_t>(b)];
    const auto s = std::find(chiavi.begin(), chiavi.end(), r.Satellite);
    if (s == chiavi.end()) continue;  // a key no transponder has
    perSatellite_[static_cast<std::size_t>(s - chiavi.begin())].push_back({&r, LeggiNumero(r.Frequenza)});
  }
}

const RigaBouquet* IndiceBouquet::Trova(int satellite, std::int32_t frequenza) const {
  if (satellite < 0 || satellite > 31) return nullptr;
  for (const Riga& r : perSatellite_[static_cast<std::size_t>(satellite)])
    if (r.frequenza - 3 < frequenza && frequenza < r.frequenza + 3) return r.riga;
  return nullptr;
}

void IndiceBouquet::Assegna(Dati& d, int t) const {
  DatiTransponder& tp = d.Transponder[static_cast<std::size_t>(t)];
  const RigaBouquet* r = Trova(tp.Record.Satellite(), CalcolaFrequenza(tp.Record));
  // Assigned in place: the fields keep their storage.
  auto Fissa = [](std::string& campo, const std::string& testo, std::size_t larghezza) {
    campo.assign(testo, 0, std::min(testo.size(), larghezza));
    campo.resize(larghezza, ' ');
  };
  static const std::string nessuno = "Nessuno";
  if (r) {
    Fissa(tp.Bouquet, r->Nome, 36);
    Fissa(tp.CodiceBouquet, r->Codice, 2);
  } else {
    Fissa(tp.Bouquet, nessuno, 36);
  }
}

}  // namespace quorvin
