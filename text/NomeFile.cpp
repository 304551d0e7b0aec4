/*
 * Decodes the name one UTF-8 sequence at a time and passes each code point to ByteWindows1252, so
 * a decoded character always gives one output byte.
 */
#include "text/NomeFile.h"

#include <cstddef>

#include "text/Windows1252.h"

namespace quorvin {

std::string NomeFileVisibile(std::string_view nome) {
  std::string out;
  out.reserve(nome.size());
  std::size_t i = 0;
  while (i < nome.size()) {
    const auto b = static_cast<unsigned char>(nome[i]);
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
    if (valido && (u < minimi[lunghezza] || (u >= 0xD800 && u <= 0xDFFF) || u > 0x10FFFF)) valido = false;
    if (!valido) {
      out += '?';
      // Only the offending byte is skipped and decoding resumes at the next one: C3 41 gives "?A",
      // not a lone "?".
      ++i;
      continue;
    }
    // ByteWindows1252 leaves this "?" in place when it fails, so its result needs no check.
    char byte = '?';
    ByteWindows1252(u, byte);
    out += byte;
    i += lunghezza;
  }
  return out;
}

}  // namespace quorvin
