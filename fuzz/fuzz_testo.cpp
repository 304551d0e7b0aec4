// Text exchange reader on arbitrary bytes: never crashes, a refusal carries its section's
// message, and what it accepts the writer turns into a file that reads back with the same counts.
#include <cstdint>
#include <cstdlib>
#include <string>
#include <string_view>

#include "data/ScambioTesto.h"

using namespace quorvin;

namespace {

Dati* Base() {
  auto* d = new Dati;
  d->MaxCanali = 2000;
  d->TabellaSRInput = std::string(96, '\\');
  d->TabellaSRInput.replace(0, 18, "27500\\30000\\22000\\");
  d->Canali[2500].SetNome("oltre la lista");  // must not survive an import
  d->Transponder[3].Bouquet = std::string(36, 'b');
  return d;
}

bool MessaggioAtteso(const std::string& m) {
  for (const char* prefisso : {MessaggioTestoCanali, MessaggioTestoTransponders, MessaggioTestoPreferiti})
    if (m == std::string(prefisso) + "f.txt") return true;
  return false;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string_view bytes(reinterpret_cast<const char*>(data), size);
  // Table sets are built once: a fresh one costs more than the read itself.
  static const Dati* const base = Base();
  static Dati* const d = new Dati;

  const EsitoTesto e = LeggiTesto(bytes, *base, "f.txt");
  if (!e.Completo()) {
    if (!MessaggioAtteso(e.Messaggio)) std::abort();
    return 0;
  }
  if (!e.Messaggio.empty()) std::abort();
  const ImportTesto& imp = e.Import;
  if (imp.NumCanali < 0 || imp.NumCanali > base->MaxCanali) std::abort();
  if (imp.NumTransponder < 0 || imp.NumTransponder > SlotTransponder) std::abort();
  if (imp.BloccoPreferiti.size() != LunghezzaPreferitiTesto) std::abort();
  // The import replaces the whole list: a slot beyond the file's channels is empty.
  if (!imp.Canali[0].Vuoto() || !imp.Canali[2500].Vuoto()) std::abort();
  for (const DatiTransponder& t : imp.Transponder)
    if (t.Bouquet.size() != 36) std::abort();

  *d = *base;
  ApplicaImport(*d, imp);
  const std::string file = EsportaTesto(*d);
  const EsitoTesto di_nuovo = LeggiTesto(file, *d, "f.txt");
  if (!di_nuovo.Completo()) std::abort();
  if (di_nuovo.Import.NumCanali != imp.NumCanali || di_nuovo.Import.NumTransponder != imp.NumTransponder) std::abort();
  return 0;
}
