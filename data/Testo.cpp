/*
 * Small text helpers that split text into lines, trim blanks, raise case and fit text to a width.
 * They work byte by byte without any locale and return new strings.
 */
#include "data/Testo.h"

namespace quorvin {

std::vector<std::string> DividiRighe(std::string_view testo) {
  std::vector<std::string> righe;
  std::size_t inizio = 0;
  for (std::size_t i = 0; i < testo.size(); ++i) {
    if (testo[i] != '\r' && testo[i] != '\n') continue;
    righe.emplace_back(testo.substr(inizio, i - inizio));
    // Takes CR LF as one break; otherwise each such line would be followed by an empty one.
    if (testo[i] == '\r' && i + 1 < testo.size() && testo[i + 1] == '\n') ++i;
    inizio = i + 1;
  }
  // Keeps a last line without a break, while a final break adds no empty line.
  if (inizio < testo.size()) righe.emplace_back(testo.substr(inizio));
  return righe;
}

// Removes blanks only; tabs and NULs stay.
std::string Trim(std::string_view testo) {
  std::size_t i = 0, n = testo.size();
  while (i < n && testo[i] == ' ') ++i;
  while (n > i && testo[n - 1] == ' ') --n;
  return std::string(testo.substr(i, n - i));
}

std::string TrimDestra(std::string_view testo) {
  std::size_t n = testo.size();
  while (n > 0 && testo[n - 1] == ' ') --n;
  return std::string(testo.substr(0, n));
}

std::string Maiuscolo(std::string_view testo) {
  std::string s(testo);
  // Bytes outside a..z, accented letters included, stay unchanged.
  for (char& c : s)
    if (c >= 'a' && c <= 'z') c = static_cast<char>(c - 'a' + 'A');
  return s;
}

std::string Fisso(std::string_view testo, std::size_t larghezza) {
  std::string s(testo.substr(0, larghezza));
  s.resize(larghezza, ' ');
  return s;
}

}  // namespace quorvin
