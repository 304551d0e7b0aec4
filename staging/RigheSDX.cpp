/*
 * Builds the staging grid's rows from records, and checks or prepares the list for copying them.
 * Both row functions number the row and colour it by type, and share `Campi` for the cells they
 * have in common; they differ in the satellite text and the last two cells.
 */
#include "staging/RigheSDX.h"

#include <algorithm>

#include "data/Numeri.h"

namespace quorvin {

namespace {

// At least two digits: 4 gives "04" and 0 gives "00", as the loop runs once even for zero. Going
// through the unsigned type makes -1 "FFFF" and lets the shift reach zero.
std::string Esadecimale(std::int16_t v) {
  static constexpr char cifre[] = "0123456789ABCDEF";
  auto u = static_cast<std::uint16_t>(v);
  std::string s;
  do {
    s.insert(s.begin(), cifre[u & 0xF]);
    u = static_cast<std::uint16_t>(u >> 4);
  } while (u != 0);
  if (s.size() < 2) s.insert(s.begin(), '0');
  return s;
}

// Leaves out cells 0, 10, 12 and 13, which the callers fill or leave empty.
void Campi(const DatiSDX& r, RigaGrigliaSDX& riga) {
  auto& c = riga.Celle;
  c[1] = r.Nome();
  c[2] = r.TID();
  c[3] = r.SID();
  c[4] = r.VPID();
  c[5] = r.APID();
  c[6] = r.AECM();
  c[7] = r.VECM();
  c[8] = r.PCR();
  c[9] = Esadecimale(r.Codifica());
  c[11] = r.Frequenza();
}

}  // namespace

RigaGrigliaSDX RigaSDX(const DatiSDX& r, int numero) {
  RigaGrigliaSDX riga;
  riga.Celle[0] = Zeri(numero, 4);
  if (r.Vuoto()) {
    riga.Sfondo = RGB(224, 224, 224);
    return riga;
  }
  const std::string tipo = r.Tipo();
  riga.Sfondo = tipo == "T" ? RGB(255, 255, 128) : tipo == "R" ? RGB(192, 255, 255) : RGB(255, 192, 255);
  Campi(r, riga);
  // Satellite 0 gives "SAT A", 2 gives "SAT C"; the other row function knows just A and B.
  riga.Celle[10] = std::string("SAT ") + static_cast<char>(65 + r.Satellite());
  riga.Celle[12] = r.NID();
  riga.Celle[13] = r.Bouquet();
  return riga;
}

RigaGrigliaSDX RigaImportata(const DatiSDX& r, int numero) {
  RigaGrigliaSDX riga;
  riga.Celle[0] = Zeri(numero, 4);
  riga.Sfondo = r.Tipo() == "T" ? RGB(0, 255, 255) : RGB(0, 255, 0);
  Campi(r, riga);
  riga.Celle[10] = r.Satellite() == 0 ? "SAT A" : "SAT B";
  return riga;
}

bool InizioCopiaValido(int inizio, int righe, int MaxCanali) {
  // Five rows from slot 10 end at 14. The sum is made in `long long` so a huge start cannot
  // overflow.
  const long long ultimo = static_cast<long long>(inizio) + righe - 1;
  return inizio >= 1 && righe >= 0 && ultimo <= std::clamp(MaxCanali, 0, SlotCanali);
}

void AzzeraPerImportaTutto(Dati& d) {
  for (int i = 1; i <= SlotCanali; ++i) d.Canali[static_cast<std::size_t>(i)].Svuota();
  // Records above `NumTransponder` are not cleared; the clamp keeps a bad count inside the array.
  const int n = std::clamp<int>(d.NumTransponder, 0, SlotTransponder);
  for (int t = 1; t <= n; ++t) d.Transponder[static_cast<std::size_t>(t)].Record.Svuota();
  std::string& b = d.BloccoPreferiti;
  // Without this test `begin() + 200` would lie past the end of a short block. The block's length
  // does not change.
  if (b.size() > 200)
    std::fill(b.begin() + 200, b.begin() + static_cast<std::ptrdiff_t>(std::min<std::size_t>(b.size(), 2048)),
              '\0');
}

}  // namespace quorvin
