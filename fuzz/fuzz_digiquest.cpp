// Digiquest/FortecStar reader on arbitrary bytes; every record is a TV or radio channel.
#include "fuzz/LettoreRicevitore.h"

using namespace quorvin;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  return ProvaLettoreRicevitore(data, size, LeggiFileDigiquest,
                                [](const DatiSDX& r) { return r.Tipo() == "T" || r.Tipo() == "R"; });
}
