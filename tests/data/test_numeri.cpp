#include <gtest/gtest.h>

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
}

}  // namespace
}  // namespace quorvin
