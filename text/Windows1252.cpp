/*
 * Converts both ways through one table, Alti, indexed to decode and searched to encode; its
 * entries must stay distinct for every byte to survive the round trip.
 */
#include "text/Windows1252.h"

#include <array>
#include <cstddef>

namespace quorvin {

namespace {

// 0x80..0x9F.
constexpr std::array<char16_t, 32> Alti{
    0x20AC, 0x0081, 0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021, 0x02C6, 0x2030, 0x0160,
    0x2039, 0x0152, 0x008D, 0x017D, 0x008F, 0x0090, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022,
    0x2013, 0x2014, 0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0x009D, 0x017E, 0x0178};

}  // namespace

char16_t CarattereWindows1252(unsigned char byte) {
  return byte >= 0x80 && byte <= 0x9F ? Alti[static_cast<std::size_t>(byte - 0x80)] : static_cast<char16_t>(byte);
}

bool ByteWindows1252(char32_t carattere, char& byte) {
  if (carattere < 0x80 || (carattere >= 0xA0 && carattere <= 0xFF)) {
    byte = static_cast<char>(carattere);
    return true;
  }
  // Codes 0x80 to 0x9F are searched too: 0x81 is in the table and keeps its byte, while 0x80 is
  // not and gives false.
  for (std::size_t k = 0; k < Alti.size(); ++k) {
    if (Alti[k] == carattere) {
      byte = static_cast<char>(0x80 + k);
      return true;
    }
  }
  return false;
}

}  // namespace quorvin
