/*
 * Rewrites the transponder records in place, from 1 up to the clamped count, and returns a request
 * to draw the transponder view. The symbol-rate conversion remaps codes between two tables. The
 * satellite operations share one loop that changes just the flag byte.
 */
#include "tools/Transponder.h"

#include <algorithm>
#include <string>

namespace quorvin {

namespace {

int Ultimo(const Dati& d) { return std::clamp<int>(d.NumTransponder, 0, SlotTransponder); }

std::string Slot(const std::string& tabella, int codice) {
  // Entries are six characters apart, five of text and a separator: code 2 reads offsets 12 to 16.
  const auto p = static_cast<std::size_t>(codice) * 6;
  if (codice > 15 || p >= tabella.size()) return {};
  return tabella.substr(p, 5);
}

Effetti VistaTransponder() {
  Effetti e;
  e.Vista = VistaDaDisegnare::Transponder;
  return e;
}

template <typename F>
Effetti OgniFlag(Dati& d, F nuovo) {
  for (int t = 1; t <= Ultimo(d); ++t) {
    RecordTransponder& r = d.Transponder[static_cast<std::size_t>(t)].Record;
    r.SetFlag(nuovo(r.Flag()));
  }
  return VistaTransponder();
}

}  // namespace

Effetti ConvertiSR(Dati& d, bool srDef0Selezionato) {
  d.TabellaSROutput = d.TabellaSRInput;
  if (d.TabellaSROutput.size() < 18) d.TabellaSROutput.resize(18, '\\');
  d.TabellaSROutput.replace(0, 6, srDef0Selezionato ? "27500\\" : "22000\\");
  d.TabellaSROutput.replace(12, 6, srDef0Selezionato ? "22000\\" : "27500\\");
  for (int t = 1; t <= Ultimo(d); ++t) {
    RecordTransponder& r = d.Transponder[static_cast<std::size_t>(t)].Record;
    const std::string a = Slot(d.TabellaSRInput, r.CodiceSR());
    if (a == Slot(d.TabellaSROutput, r.CodiceSR())) continue;
    const auto p = d.TabellaSROutput.find(a);
    // A rate found at offset 12 gives code 13 / 6 = 2; one missing from the new table falls back
    // to 0.
    r.SetCodiceSR(static_cast<Byte>(p == std::string::npos ? 0 : (p + 1) / 6));
  }
  // Swapped only after the loop, which still reads old codes through the input table.
  std::swap(d.TabellaSRInput, d.TabellaSROutput);
  return VistaTransponder();
}

Effetti RiportaAB(Dati& d) {
  // Bits 0 to 2 survive: 0x1A (index 3) becomes 0x0A (index 1).
  return OgniFlag(d, [](Byte f) { return static_cast<Byte>(f & 0x0F); });
}

Effetti InvertiSatelliti(Dati& d) {
  return OgniFlag(d, [](Byte f) { return static_cast<Byte>(f ^ 0x08); });
}

}  // namespace quorvin
