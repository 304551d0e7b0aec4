/*
 * Converts a UTF-8 name to Windows-1252, one character at a time. Bytes that do not decode and
 * characters outside the code page become question marks, so the result is never longer than the
 * input.
 */
#include "platform/NomeFile.h"

#include <cstddef>

namespace quorvin {

namespace {

// Characters of Windows-1252 bytes 0x80..0x9F; 0 where the code page leaves the byte undefined.
constexpr char32_t Alti1252[32] = {0x20AC, 0, 0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021, 0x02C6, 0x2030, 0x0160,
                                   0x2039, 0x0152, 0, 0x017D, 0, 0, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022,
                                   0x2013, 0x2014, 0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0, 0x017E, 0x0178};

// Table position plus 0x80 is the byte: 0x20AC at index 0 gives 0x80. Zero returns on the first
// line, so the table's 0 entries never match.
char Byte1252(char32_t u) {
  if (u < 0x80 || (u >= 0xA0 && u <= 0xFF)) return static_cast<char>(u);
  for (std::size_t k = 0; k < 32; ++k)
    if (Alti1252[k] == u) return static_cast<char>(0x80 + k);
  return '?';
}

}  // namespace

std::string NomeFileVisibile(std::string_view nome) {
  std::string out;
  out.reserve(nome.size());
  std::size_t i = 0;
  while (i < nome.size()) {
    const auto b = static_cast<unsigned char>(nome[i]);
    // Length 0 marks a byte that cannot start a character.
    const std::size_t lunghezza = b < 0x80 ? 1 : (b >> 5) == 0x6 ? 2 : (b >> 4) == 0xE ? 3 : (b >> 3) == 0x1E ? 4 : 0;
    char32_t u = lunghezza == 1 ? b : lunghezza == 2 ? (b & 0x1Fu) : lunghezza == 3 ? (b & 0x0Fu) : (b & 0x07u);
    bool valido = lunghezza > 0 && i + lunghezza <= nome.size();
    for (std::size_t k = 1; valido && k < lunghezza; ++k) {
      const auto c = static_cast<unsigned char>(nome[i + k]);
      valido = (c & 0xC0) == 0x80;
      u = (u << 6) | (c & 0x3Fu);
    }
    // Overlong forms, surrogates and values past the last character are not UTF-8.
    constexpr char32_t minimi[5] = {0, 0, 0x80, 0x800, 0x10000};
    // Bytes C0 AF decode to 0x2F, below the two-byte minimum 0x80, and are refused.
    if (valido && (u < minimi[lunghezza] || (u >= 0xD800 && u <= 0xDFFF) || u > 0x10FFFF)) valido = false;
    if (!valido) {
      out += '?';
      // Skipping a single byte keeps what follows: E2 41 gives "?A".
      ++i;
      continue;
    }
    out += Byte1252(u);
    i += lunghezza;
  }
  return out;
}

}  // namespace quorvin
