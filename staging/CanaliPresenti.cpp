#include "staging/CanaliPresenti.h"

#include <cmath>

#include "data/Codec.h"
#include "data/Numeri.h"

namespace quorvin {

void CanaliPresenti::Aggiungi(const VoceCanalePresente& v) {
  voci_.push_back(v);
  indicizzato_ = false;
}

void CanaliPresenti::Indice::Costruisci(const std::vector<VoceCanalePresente>& voci, bool sid) {
  std::size_t dim = 16;
  while (dim < 2 * voci.size()) dim *= 2;
  chiavi.assign(dim, 0);
  testa.assign(dim, 0);
  marcato.assign(dim, 0);
  prossima.assign(voci.size(), 0);
  // From the last entry down, so each chain runs in entry order.
  for (std::size_t i = voci.size() - 1; i >= 1; --i) {
    const std::int64_t k = Chiave(sid ? voci[i].SID : voci[i].APID, voci[i].Satellite);
    std::size_t s =
        static_cast<std::size_t>(static_cast<std::uint64_t>(k) * 0x9E3779B97F4A7C15ull >> 40) & (dim - 1);
    while (testa[s] != 0 && chiavi[s] != k) s = (s + 1) & (dim - 1);
    chiavi[s] = k;
    prossima[i] = testa[s];
    testa[s] = static_cast<int>(i);
  }
}

int CanaliPresenti::Indice::Trova(std::int64_t k) const {
  const std::size_t dim = testa.size();
  std::size_t s =
      static_cast<std::size_t>(static_cast<std::uint64_t>(k) * 0x9E3779B97F4A7C15ull >> 40) & (dim - 1);
  while (testa[s] != 0) {
    if (chiavi[s] == k) return static_cast<int>(s);
    s = (s + 1) & (dim - 1);
  }
  return -1;
}

bool CanaliPresenti::CanaleGiaPresente(double SID, double APID, int Satellite, bool CanaleTV) {
  const double v = ArrotondaPari(CanaleTV ? SID : APID);
  if (v == -9) return false;
  // Entries hold 32-bit values: anything beyond them cannot match.
  if (!(std::fabs(v) < 2147483648.0) || Satellite < 0 || Satellite > 255) return false;
  if (!indicizzato_) {
    perSID_.Costruisci(voci_, true);
    perAPID_.Costruisci(voci_, false);
    indicizzato_ = true;
  }
  Indice& indice = CanaleTV ? perSID_ : perAPID_;
  const int s = indice.Trova(Chiave(static_cast<std::int64_t>(v), Satellite));
  if (s < 0) return false;
  auto& marcato = indice.marcato[static_cast<std::size_t>(s)];
  if (!marcato) {
    for (int i = indice.testa[static_cast<std::size_t>(s)]; i != 0;
         i = indice.prossima[static_cast<std::size_t>(i)])
      voci_[static_cast<std::size_t>(i)].Canale = 0;
    marcato = 1;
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
  p.Riserva(m);
  for (int i = 1; i <= m; ++i) {
    const RecordCanale& c = d.Canali[static_cast<std::size_t>(i)];
    if (c.Vuoto()) continue;
    const bool preso = (c.VPID() == 65535 && c.APID() == 65535 && servizio) ? true
                       : c.VPID() == 65535                                  ? radio
                                                                            : tv;
    if (!preso) continue;
    p.Aggiungi({c.SID(), c.APID(), SatelliteDelCanale(d, c.Transponder()), i});
  }
  return p;
}

CanaliPresenti PresentiPerFlash(const Dati& d) {
  CanaliPresenti p;
  const int m = UltimoCanale(d);
  p.Riserva(m);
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
