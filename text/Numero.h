#pragma once
// Reading numbers out of texts the way every field of the program does, with the same result in
// every locale: the program runs on desktops whose decimal separator is a comma.
#include <cstdint>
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

}  // namespace quorvin
