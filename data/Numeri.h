#pragma once
// Numbers of the program's fields: the one reader, and their zero-padded texts.
#include <cstdint>
#include <string>
#include <string_view>

#include "text/Numero.h"

namespace quorvin {

// Decimal digits, zero-padded on the left to at least `cifre` digits.
std::string Zeri(std::int64_t valore, int cifre);

// Zeri's text after a short prefix (at most 8 characters), kept on the stack: the views and
// trees write tens of thousands of them at once. At most 20 digits are padded.
class ZeriBreve {
 public:
  ZeriBreve(std::int64_t valore, int cifre, std::string_view prefisso = {});
  operator std::string_view() const { return {testo_, n_}; }

 private:
  char testo_[8 + 1 + 20 + 20];
  std::size_t n_ = 0;
};

}  // namespace quorvin
