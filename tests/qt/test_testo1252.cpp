#include "qt/Testo1252.h"

#include <gtest/gtest.h>

namespace quorvin {
namespace {

TEST(Testo1252, EveryByteGoesThereAndBack) {
  std::string tutti;
  for (int b = 0; b < 256; ++b) tutti += static_cast<char>(b);
  const QString q = DaWindows1252(tutti);
  ASSERT_EQ(q.size(), 256);
  EXPECT_EQ(AWindows1252(q), tutti);
  EXPECT_EQ(q[0x80], QChar(0x20AC));  // euro
  EXPECT_EQ(q[0x92], QChar(0x2019));
  EXPECT_EQ(q[0x9F], QChar(0x0178));
  EXPECT_EQ(q[0xE8], QChar(0x00E8));
  EXPECT_EQ(q[0x81], QChar(0x0081));  // undefined in the code page: kept as a C1 control
}

TEST(Testo1252, CharactersOutsideTheCodePageBecomeQuestionMarks) {
  EXPECT_EQ(AWindows1252(QString::fromUtf8("a\xE4\xB8\xAD" "b")), "a?b");
  EXPECT_EQ(AWindows1252(QString::fromUtf8("\xF0\x9F\x98\x80")), "?");  // one character, two units
  EXPECT_EQ(AWindows1252(QString::fromUtf8("\xE2\x82\xAC")), "\x80");
  // Shown, NUL padding and line ends are blanks; the text itself is untouched.
  EXPECT_EQ(DaWindows1252Visibile(std::string("RAI\0\0\r", 6)), QStringLiteral("RAI   "));
}

}  // namespace
}  // namespace quorvin
