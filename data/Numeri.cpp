#include "data/Numeri.h"

#include <algorithm>
#include <charconv>
#include <string>

namespace quorvin {

ZeriBreve::ZeriBreve(std::int64_t valore, int cifre, std::string_view prefisso) {
  n_ = prefisso.copy(testo_, 8);
  const std::uint64_t modulo = valore < 0 ? 0 - static_cast<std::uint64_t>(valore) : static_cast<std::uint64_t>(valore);
  char numero[20];
  const auto k = static_cast<std::size_t>(std::to_chars(numero, numero + sizeof numero, modulo).ptr - numero);
  if (valore < 0) testo_[n_++] = '-';
  const auto larghezza = static_cast<std::size_t>(std::clamp(cifre, 0, 20));
  const std::size_t zeri = larghezza > k ? larghezza - k : 0;
  std::fill_n(testo_ + n_, zeri, '0');
  n_ += zeri;
  std::copy(numero, numero + k, testo_ + n_);
  n_ += k;
}

std::string Zeri(std::int64_t valore, int cifre) {
  std::string s(ZeriBreve(valore, cifre));
  // Wider than the stack text pads: the rest of the zeros go after the sign.
  if (cifre > 20 && static_cast<std::size_t>(cifre) > s.size() - (valore < 0 ? 1 : 0))
    s.insert(valore < 0 ? 1 : 0, static_cast<std::size_t>(cifre) - (s.size() - (valore < 0 ? 1 : 0)), '0');
  return s;
}

}  // namespace quorvin
