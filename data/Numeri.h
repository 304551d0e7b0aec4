#pragma once
// Reading numbers out of texts the way every field of the program does.
#include <cstdint>
#include <string>
#include <string_view>

namespace quorvin {

// Skips blanks, tabs and line feeds anywhere, then reads an optional sign and digits with at
// most one decimal point, stopping at the first other character. Empty or non-numeric: 0.
double LeggiNumero(std::string_view testo);

// Nearest integer, halves to even (2.5 -> 2, 3.5 -> 4).
double ArrotondaPari(double valore);

// LeggiNumero then ArrotondaPari, clamped into the range of a 64-bit integer.
std::int64_t LeggiIntero(std::string_view testo);

// The whole text must be a number (blanks around it allowed); false otherwise.
bool LeggiNumeroStretto(std::string_view testo, double& valore);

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
