#include "data/Codec.h"

#include "data/Numeri.h"

namespace quorvin {

std::int32_t CalcolaFrequenza(const Byte* dati, int lo) {
  const std::uint32_t v = LeggiBE32(dati);
  if (v == 0) return 0;
  // A stored 1016000000 with lo 10750 gives 1016 + 10750 = 11766; the remainder below a million is
  // dropped.
  return lo + static_cast<std::int32_t>(v / 1000000u);
}

std::int32_t WordToLong(const Byte* dati) { return dati[1] * 256 + dati[0]; }

std::string NumToWord(std::string_view testo) {
  // High byte first, the reverse of WordToLong: 4660 gives the bytes hex 12 34, and 65537 wraps to
  // 00 01.
  const auto v = static_cast<std::uint16_t>(LeggiIntero(testo) & 0xFFFF);
  return std::string{static_cast<char>(v >> 8), static_cast<char>(v & 0xFF)};
}

std::int16_t UltimoCanale(const Dati& d) {
  // Clamped so the scan stays inside Canali even when MaxCanali is larger.
  const int max = d.MaxCanali > SlotCanali ? SlotCanali : d.MaxCanali;
  for (int k = max; k >= 1; --k)
    if (!d.Canali[static_cast<std::size_t>(k)].Vuoto()) return static_cast<std::int16_t>(k);
  return 0;
}

std::string EstraiNomeFile(std::string_view percorso) {
  const auto p = percorso.find_last_of("\\/");
  if (p == std::string_view::npos) return std::string(percorso);
  return std::string(percorso.substr(p + 1));
}

std::string ChiaveSatellite(int indice) { return std::string("SAT ") + static_cast<char>(65 + indice); }

}  // namespace quorvin
