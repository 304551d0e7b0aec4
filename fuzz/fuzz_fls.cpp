// ".fls" reader on arbitrary bytes: never crashes, a refusal carries its message, and what it
// accepts the writer writes back byte for byte into a file that reads back to the same tables.
#include <cstdint>
#include <cstdlib>
#include <string>
#include <string_view>

#include "data/ScambioFls.h"

using namespace quorvin;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string_view bytes(reinterpret_cast<const char*>(data), size);
  // One table set for every run: building a fresh one costs more than the read itself.
  static Dati* const d = new Dati;

  const EsitoFls e = LeggiFls(bytes);
  if (!e.Completo()) {
    if (e.Messaggio != MessaggioFlsSconosciuto) std::abort();
    return 0;
  }
  const ImportFls& imp = e.Import;
  if (imp.NumCanaliFile < 1 || imp.NumCanaliFile > SlotCanali) std::abort();
  if (imp.NumTransponder < 1 || imp.NumTransponder > SlotTransponder) std::abort();
  if (imp.BloccoPreferiti.size() > bytes.size()) std::abort();
  for (std::size_t k = static_cast<std::size_t>(imp.NumCanaliFile) + 1; k <= SlotCanali; ++k)
    if (imp.Canali[k] != RecordCanale{}) std::abort();

  ApplicaImport(*d, imp);
  d->NumCanali = imp.NumCanaliFile;
  const EsitoFls di_nuovo = LeggiFls(EsportaFls(*d));
  if (!di_nuovo.Completo()) std::abort();
  const ImportFls& r = di_nuovo.Import;
  if (r.NumCanaliFile != imp.NumCanaliFile || r.NumTransponder != imp.NumTransponder ||
      r.BloccoPreferiti != imp.BloccoPreferiti || r.Canali != imp.Canali || r.Transponder != imp.Transponder)
    std::abort();
  return 0;
}
