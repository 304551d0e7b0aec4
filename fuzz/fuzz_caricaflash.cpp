// The image loader on any bytes: a fresh load, an append of the same image, the favourites
// procedures on what was loaded, then the writer for each layout into the image and a load of
// the result. Input shorter or longer than an image is padded with 0x00 or cut.
#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <memory>
#include <string>

#include "data/Codec.h"
#include "data/Flash.h"
#include "data/Preferiti.h"

using namespace quorvin;

namespace {

// Fresh tables after the options check, reusing the storage of earlier runs.
void Azzera(Dati& d) {
  d = Dati{};
  d.NumCanali = 3996;
  d.MaxCanali = 3996;
  d.TipoFlash = 2;
  d.NumTransponder = 254;
  d.NumBouquets = 2;
  d.Bouquets[1] = {"Base", "11766", "SAT A", "01"};
  d.Bouquets[2] = {"Zero", "0", "SAT A", "02"};
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* dati, std::size_t n) {
  static auto d = std::make_unique<Dati>();
  static auto letti = std::make_unique<Dati>();
  static std::string img(DimensioneImmagine, '\0'), copia(DimensioneImmagine, '\0');
  const std::size_t m = std::min(n, DimensioneImmagine);
  if (m > 0) std::memcpy(img.data(), dati, m);
  std::memset(img.data() + m, 0, DimensioneImmagine - m);

  Azzera(*d);
  CaricaFlash(*d, img, 0);
  d->NumCanali = 3996;
  CaricaFlash(*d, img, UltimoCanale(*d) + 1);
  if (d->NumTransponder < 0 || d->NumTransponder > 254) std::abort();

  SpostaPreferiti(*d, 3, 2);
  EliminaDaPreferiti(*d, 4);
  SalvaListaPreferiti(*d, 1);
  CompattaPreperiti(*d, 2, 3);

  for (int tipo = 1; tipo <= 3; ++tipo) {
    d->TipoFlash = static_cast<std::int16_t>(tipo);
    if (tipo == 3) d->BloccoPreferiti.clear();
    std::memcpy(copia.data(), img.data(), DimensioneImmagine);
    if (!ScriviFlash(*d, copia).Scritta || copia.size() != DimensioneImmagine) std::abort();
  }
  Azzera(*letti);
  CaricaFlash(*letti, copia, 0);
  return 0;
}
