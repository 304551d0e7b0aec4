#include <gtest/gtest.h>

#include <string>
#include <utility>

#include "text/NomeFile.h"
#include "text/Windows1252.h"

namespace quorvin {
namespace {

TEST(Windows1252, EveryByteIsACharacterAndBack) {
  for (int b = 0; b < 256; ++b) {
    const char16_t c = CarattereWindows1252(static_cast<unsigned char>(b));
    char indietro = 0;
    ASSERT_TRUE(ByteWindows1252(c, indietro)) << b;
    EXPECT_EQ(static_cast<unsigned char>(indietro), b);
  }
  EXPECT_EQ(CarattereWindows1252(0x80), u'\u20AC');
  EXPECT_EQ(CarattereWindows1252(0x8D), u'\u008D');  // undefined in the code page: its C1 control
  EXPECT_EQ(CarattereWindows1252(0xE8), u'\u00E8');
  char b = 'x';
  EXPECT_FALSE(ByteWindows1252(0x03A9, b));  // omega
  EXPECT_FALSE(ByteWindows1252(0x1F4FA, b));
  EXPECT_EQ(b, 'x');
}

TEST(NomeFileVisibile, FileSystemBytesBecomeTheTextTheControlsShow) {
  const std::pair<std::string, std::string> casi[] = {
      {"/home/io/Usc\xC3\xADta.dat", "/home/io/Usc\xEDta.dat"},   // UTF-8 "í" is one byte here
      {"prezzo \xE2\x82\xAC.dat", "prezzo \x80.dat"},             // the euro sign lies in 0x80..0x9F
      {"\xCE\xA9mega.dat", "?mega.dat"},                          // outside the code page
      {"\xF0\x9F\x93\xBA tv", "? tv"},                            // four bytes, one character
      {"vecchio\xE9.dat", "vecchio?.dat"},                         // a Latin-1 byte is no UTF-8
      {"\xC0\xAFx", "??x"},                                         // overlong form
      {"fine\xC3", "fine?"},                                       // cut sequence
      {"nota\xC2\x81.dat", "nota\x81.dat"},                          // a byte the code page leaves undefined
      {"", ""},
  };
  for (const auto& [nome, atteso] : casi) EXPECT_EQ(NomeFileVisibile(nome), atteso) << nome;
}

}  // namespace
}  // namespace quorvin
