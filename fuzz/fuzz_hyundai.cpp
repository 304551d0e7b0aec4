// Hyundai reader on arbitrary bytes; every record has the code 04.
#include "fuzz/LettoreRicevitore.h"

using namespace quorvin;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  return ProvaLettoreRicevitore(data, size, LeggiFileHyundai, [](const DatiSDX& r) { return r.Codifica() == 4; });
}
