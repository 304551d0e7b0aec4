// "POS.ini" on arbitrary bytes: reading never fails, and a rewrite reads back the same folders,
// including one stored from an arbitrary path.
#include <cstdint>
#include <cstdlib>
#include <string_view>

#include "data/Posizione.h"

using namespace quorvin;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string_view bytes(reinterpret_cast<const char*>(data), size);
  // The first line of the input is also used as a chosen path.
  const std::string_view percorso = bytes.substr(0, bytes.find('\n'));
  for (int t = -1; t <= 3; ++t) (void)PosizioneDaTesto(bytes, t);

  CartellePosizione cartelle = CartelleDaTesto(bytes);
  const int tipo = size > 0 ? data[0] % 3 : 0;
  CartellaDelPercorso(percorso, cartelle[static_cast<std::size_t>(tipo)]);
  const std::string testo = TestoPosizione(cartelle);
  for (int t = 0; t < 3; ++t) {
    std::string atteso = cartelle[static_cast<std::size_t>(t)];
    while (!atteso.empty() && atteso.back() == ' ') atteso.pop_back();
    if (PosizioneDaTesto(testo, t) != atteso) std::abort();
  }
  if (CartelleDaTesto(TestoPosizione(CartelleDaTesto(testo))) != CartelleDaTesto(testo)) std::abort();
  return 0;
}
