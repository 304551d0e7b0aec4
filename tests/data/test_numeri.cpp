#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <string>

#include "data/Numeri.h"

namespace quorvin {
namespace {

TEST(LeggiNumero, ReadsTheWayEveryFieldDoes) {
  struct Caso {
    const char* testo;
    double atteso;
  } casi[] = {
      {"", 0},        {"abc", 0},      {"300", 300},      {"  12 3", 123},   {"\t-4.5x", -4.5},
      {"1.2.3", 1.2}, {"+7", 7},       {"12abc34", 12},   {"1 0\n0", 100},   {".5", 0.5},
      {"-", 0},       {"--3", 0},      {"0003", 3},
  };
  for (const auto& c : casi) EXPECT_DOUBLE_EQ(LeggiNumero(c.testo), c.atteso) << c.testo;
}

TEST(LeggiNumero, GivesTheValueStrtodGives) {
  // Long mantissas and many decimals take another road inside; the value must not change.
  std::uint32_t x = 12345;
  auto Casuale = [&x](std::uint32_t n) {
    x = x * 1664525u + 1013904223u;
    return (x >> 8) % n;
  };
  for (int i = 0; i < 20000; ++i) {
    std::string s = Casuale(4) == 0 ? "-" : "";
    const std::uint32_t cifre = 1 + Casuale(i % 10 == 0 ? 30 : 17);
    const std::uint32_t punto = Casuale(cifre + 2);
    for (std::uint32_t j = 0; j < cifre; ++j) {
      if (j == punto) s += '.';
      s += static_cast<char>('0' + Casuale(10));
    }
    EXPECT_EQ(LeggiNumero(s), std::strtod(s.c_str(), nullptr)) << s;
  }
  for (const char* s :
       {"0.1", "2.675", "9007199254740993", "9007199254740992.5", "0.0000000000000000000000001", "-0"})
    EXPECT_EQ(LeggiNumero(s), std::strtod(s, nullptr)) << s;
  EXPECT_TRUE(std::signbit(LeggiNumero("-0")));
}

TEST(LeggiNumero, WholeNumbersRoundHalvesToEven) {
  EXPECT_EQ(LeggiIntero("2.5"), 2);
  EXPECT_EQ(LeggiIntero("3.5"), 4);
  EXPECT_EQ(LeggiIntero("-2.5"), -2);
  EXPECT_EQ(LeggiIntero("2.51"), 3);
  EXPECT_EQ(LeggiIntero("99999999999999999999999"), 9200000000000000000);
}

TEST(LeggiNumero, StrictNeedsTheWholeText) {
  double v = 0;
  EXPECT_TRUE(LeggiNumeroStretto(" 12.5 ", v));
  EXPECT_DOUBLE_EQ(v, 12.5);
  EXPECT_FALSE(LeggiNumeroStretto("12a", v));
  EXPECT_FALSE(LeggiNumeroStretto("", v));
  EXPECT_FALSE(LeggiNumeroStretto("-", v));
}

TEST(Zeri, PadsToWidth) {
  EXPECT_EQ(Zeri(7, 4), "0007");
  EXPECT_EQ(Zeri(12345, 3), "12345");
  EXPECT_EQ(Zeri(0, 3), "000");
  EXPECT_EQ(Zeri(-7, 4), "-0007");  // the sign goes before the zeros
  EXPECT_EQ(Zeri(5, 0), "5");
  EXPECT_EQ(Zeri(INT64_MIN, 1), "-9223372036854775808");
  EXPECT_EQ(Zeri(-5, 25), "-" + std::string(24, '0') + "5");
  EXPECT_EQ(std::string_view(ZeriBreve(7, 3, "BO")), "BO007");
  EXPECT_EQ(std::string_view(ZeriBreve(12345, 4, "CAN")), "CAN12345");
}

}  // namespace
}  // namespace quorvin
