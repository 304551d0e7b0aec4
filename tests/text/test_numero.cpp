#include <gtest/gtest.h>

#include <charconv>
#include <cmath>
#include <cstdint>
#include <string>
#include <string_view>

#include "support/LocaleItaliano.h"
#include "text/Numero.h"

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

// The correctly rounded value of a sign, digits and a point, whatever the locale.
double Atteso(std::string_view s) {
  const bool meno = !s.empty() && s.front() == '-';
  if (meno) s.remove_prefix(1);
  double v = 0;
  std::from_chars(s.data(), s.data() + s.size(), v, std::chars_format::fixed);
  return meno ? -v : v;
}

TEST(LeggiNumero, GivesTheCorrectlyRoundedValue) {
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
    EXPECT_EQ(LeggiNumero(s), Atteso(s)) << s;
  }
  for (const char* s :
       {"0.1", "2.675", "9007199254740993", "9007199254740992.5", "0.0000000000000000000000001", "-0"})
    EXPECT_EQ(LeggiNumero(s), Atteso(s)) << s;
  EXPECT_TRUE(std::signbit(LeggiNumero("-0")));
  // The long road skips blanks and stops where the quick one does.
  EXPECT_EQ(LeggiNumero(" -1 2345678901234567890.5\t1x9"), Atteso("-12345678901234567890.51"));
  EXPECT_EQ(LeggiNumero("1." + std::string(30, '0') + "1.7"), Atteso("1." + std::string(30, '0') + "1"));
  // Beyond the range of a double, as the C library reads it.
  EXPECT_EQ(LeggiNumero(std::string(400, '9')), HUGE_VAL);
  EXPECT_EQ(LeggiNumero("-" + std::string(400, '9') + ".5"), -HUGE_VAL);
  EXPECT_EQ(LeggiNumero("0." + std::string(400, '0') + "1"), 0.0);
  EXPECT_EQ(LeggiNumero("00000." + std::string(400, '0') + "1"), 0.0);
}

TEST(LeggiNumero, ThePointIsTheDecimalSeparatorUnderACommaLocale) {
  LocaleItaliano italiano;
  ASSERT_TRUE(italiano.Attivo()) << "it_IT.UTF-8 is missing: scripts/install-deps.sh generates it";
  // The strict reader and the long road convert what they collected; the comma stops a number.
  double v = 0;
  ASSERT_TRUE(LeggiNumeroStretto("3.5", v));
  EXPECT_EQ(v, 3.5);
  ASSERT_TRUE(LeggiNumeroStretto(" -30.6 ", v));
  EXPECT_EQ(v, -30.6);
  EXPECT_FALSE(LeggiNumeroStretto("3,5", v));
  EXPECT_EQ(LeggiNumero("3,5"), 3);
  EXPECT_EQ(LeggiNumero("0.12345678901234567890"), 0.12345678901234568);
  EXPECT_EQ(LeggiNumero("0.00000000000000000000000125"), 1.25e-24);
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

}  // namespace
}  // namespace quorvin
