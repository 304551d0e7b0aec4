/*
 * Checks that integers are padded with zeros to a minimum number of digits, with the sign not
 * counted and longer numbers left whole, and that a short form puts a text before the digits.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <string>

#include "data/Numeri.h"

namespace quorvin {
namespace {

TEST(Zeri, PadsToWidth) {
  EXPECT_EQ(Zeri(7, 4), "0007");
  EXPECT_EQ(Zeri(12345, 3), "12345");
  EXPECT_EQ(Zeri(0, 3), "000");
  EXPECT_EQ(Zeri(-7, 4), "-0007");  // the sign goes before the zeros
  EXPECT_EQ(Zeri(5, 0), "5");
  // This value has no positive counterpart in 64 bits, so simply negating it would overflow.
  EXPECT_EQ(Zeri(INT64_MIN, 1), "-9223372036854775808");
  EXPECT_EQ(Zeri(-5, 25), "-" + std::string(24, '0') + "5");
  EXPECT_EQ(std::string_view(ZeriBreve(7, 3, "BO")), "BO007");
  EXPECT_EQ(std::string_view(ZeriBreve(12345, 4, "CAN")), "CAN12345");
}

}  // namespace
}  // namespace quorvin
