// "SR.INI" reader on arbitrary bytes: never crashes, and the tables keep their shape.
#include <cstdint>
#include <cstdlib>
#include <string_view>

#include "data/TabelleSR.h"

using namespace quorvin;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string_view testo(reinterpret_cast<const char*>(data), size);
  // One table set for every run: building a fresh one costs more than the read itself.
  static Dati* const d = new Dati;
  d->ListaSR = {};
  for (bool srDef0 : {false, true}) {
    const EsitoSR e = LeggiTabelleSR(*d, testo, srDef0);
    if (d->TabellaSRInput.size() != 96 || d->TabellaSROutput != std::string(96, '\\')) std::abort();
    if (d->NumSR < 0 || d->NumSR > 16) std::abort();
    if (e.FineProgramma) {
      if (e.Messaggio != MessaggioFormatoSR) std::abort();
      continue;
    }
    if (SRDelCodice(*d, 0) != (srDef0 ? "22000" : "27500")) std::abort();
    if (SRDelCodice(*d, 2) != (srDef0 ? "27500" : "22000")) std::abort();
    for (int c = 0; c < 16; ++c) {
      if (CodiceDelSR(*d, SRDelCodice(*d, c)) > c) std::abort();
      if (d->TabellaSRInput[static_cast<std::size_t>(6 * c + 5)] != '\\') std::abort();
    }
  }
  return 0;
}
