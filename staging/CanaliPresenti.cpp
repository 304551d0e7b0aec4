#include "staging/CanaliPresenti.h"

#include <cmath>

#include "data/Codec.h"
#include "data/Numeri.h"

namespace quorvin {

void CanaliPresenti::Aggiungi(const VoceCanalePresente& v) {
  const int i = static_cast<int>(voci_.size());
  voci_.push_back(v);
  perSID_[Chiave(v.SID, v.Satellite)].voci.push_back(i);
  perAPID_[Chiave(v.APID, v.Satellite)].voci.push_back(i);
}

bool CanaliPresenti::CanaleGiaPresente(double SID, double APID, int Satellite, bool CanaleTV) {
  const double v = ArrotondaPari(CanaleTV ? SID : APID);
  if (v == -9) return false;
  // Entries hold 32-bit values: anything beyond them cannot match.
  if (!(std::fabs(v) < 2147483648.0)) return false;
  auto& mappa = CanaleTV ? perSID_ : perAPID_;
  const auto it = mappa.find(Chiave(static_cast<std::int64_t>(v), Satellite));
  if (it == mappa.end()) return false;
  Gruppo& g = it->second;
  if (!g.marcate) {
    for (int i : g.voci) voci_[static_cast<std::size_t>(i)].Canale = 0;
    g.marcate = true;
  }
  return true;
}

namespace {
std::int32_t SatelliteDelCanale(const Dati& d, int t) {
  if (t <= 0 || t >= 255) return 0;
  return d.Transponder[static_cast<std::size_t>(t)].Record.Satellite();
}
}  // namespace

CanaliPresenti PresentiPerSDX(const Dati& d, bool tv, bool radio, bool servizio) {
  CanaliPresenti p;
  const int m = UltimoCanale(d);
  for (int i = 1; i <= m; ++i) {
    const RecordCanale& c = d.Canali[static_cast<std::size_t>(i)];
    if (c.Vuoto()) continue;
    const bool preso = (c.VPID() == 65535 && c.APID() == 65535 && servizio) ? true
                       : c.VPID() == 65535                                 ? radio
                                                                           : tv;
    if (!preso) continue;
    p.Aggiungi({c.SID(), c.APID(), SatelliteDelCanale(d, c.Transponder()), i});
  }
  return p;
}

CanaliPresenti PresentiPerFlash(const Dati& d) {
  CanaliPresenti p;
  const int m = UltimoCanale(d);
  for (int i = 1; i <= m; ++i) {
    const RecordCanale& c = d.Canali[static_cast<std::size_t>(i)];
    if (c.Vuoto()) continue;
    const int t = c.Transponder();
    const bool usabile = t >= 1 && t <= 254;
    p.Aggiungi({c.SID(), c.APID(), usabile ? SatelliteDelCanale(d, t) : 0, usabile ? i : 0});
  }
  return p;
}

}  // namespace quorvin
