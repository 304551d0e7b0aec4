// "Bouquets.txt" reader on arbitrary bytes: never crashes, stays within the tables, and the
// rows end sorted by code when no satellite line is faulty.
#include <cstdint>
#include <cstdlib>
#include <string_view>

#include "data/Bouquets.h"
#include "data/Codec.h"
#include "data/Numeri.h"

using namespace quorvin;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string_view testo(reinterpret_cast<const char*>(data), size);
  // One table set for every run: building a fresh one costs more than the read itself.
  static Dati* const d = new Dati;
  const EsitoBouquets e = LeggiBouquets(*d, testo);
  if (d->NumBouquets < 0 || d->NumBouquets > MaxBouquets) std::abort();
  if (d->NumSatelliti < 0 || d->NumSatelliti > MaxSatelliti) std::abort();
  if (d->Bouquets.size() != MaxBouquets + 1 || d->Satelliti.size() != MaxSatelliti + 1) std::abort();
  for (int b = 1; b <= d->NumBouquets; ++b) {
    const RigaBouquet& r = d->Bouquets[static_cast<std::size_t>(b)];
    if (r.Codice.size() != 2) std::abort();
    if (!e.Errore && b > 1 && d->Bouquets[static_cast<std::size_t>(b - 1)].Codice > r.Codice) std::abort();
  }
  for (int s = 1; s <= d->NumSatelliti; ++s)
    if (d->Satelliti[static_cast<std::size_t>(s)].Chiave.size() > 5) std::abort();
  if (e.Errore) {
    bool satellite = false;
    for (const auto& m : e.ListaErrori) satellite |= m.rfind("Record Bouquet errato: ", 0) != 0;
    if (!satellite) std::abort();
  }
  // A row's own key and frequency find it or an earlier row of the same satellite.
  for (int b = 1; b <= d->NumBouquets && b <= 16; ++b) {
    const RigaBouquet& riga = d->Bouquets[static_cast<std::size_t>(b)];
    const std::int64_t f = LeggiIntero(riga.Frequenza);
    if (f < -1000000000 || f > 1000000000) continue;
    const RigaBouquet* r = TrovaBouquet(*d, riga.Satellite, static_cast<std::int32_t>(f));
    if (!r || r->Satellite != riga.Satellite || r > &riga) std::abort();
  }
  return 0;
}
