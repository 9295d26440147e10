// SPDX-License-Identifier: MIT
#include "files/NumberReader.h"

#include <gtest/gtest.h>

namespace velutorim {
namespace {

struct Case {
  const char* Text;
  int64_t Value;
  // Counted from 1, the position of the character that ended the number, or 0 if the text ran out
  // after a digit. In "  17  17" the digits stand at 3 and 4, so it is 5.
  int Stop;
};

TEST(ReadNumber, ValueAndStopPosition) {
  const Case Cases[] = {
      {"", 0, 1},           // empty text
      {"  17  17", 17, 5},  // stops at the blank after the digits
      {" 17", 17, 0},       // runs to the end
      {"-5x", -5, 3},      {"+7", 7, 0},           {"abc", 0, 1},  // no digits
      {"\t5", 0, 1},                                               // only code 32 is skipped
      {"   2 75", 2, 5},   {"10000 75", 10000, 6}, {"   1   4   0", 1, 5},
      {"007", 7, 0},       {"- 3", 0, 2},
  };
  for (const Case& C : Cases) {
    const TNumber N = ReadNumber(C.Text);
    EXPECT_EQ(N.Value, C.Value) << '"' << C.Text << '"';
    EXPECT_EQ(N.Stop, C.Stop) << '"' << C.Text << '"';
  }
}

TEST(ReadNumber, ReadsSeveralNumbersOfALineByCuttingThroughTheStop) {
  std::string_view Line = "   1  12   0";
  const TNumber Row = ReadNumber(Line);
  // The first stop is 5, leaving " 12   0"; the second is 4, leaving "  0".
  Line = CutThrough(Line, Row.Stop);
  const TNumber Col = ReadNumber(Line);
  Line = CutThrough(Line, Col.Stop);
  const TNumber Action = ReadNumber(Line);
  EXPECT_EQ(Row.Value, 1);
  EXPECT_EQ(Col.Value, 12);
  EXPECT_EQ(Action.Value, 0);
  EXPECT_EQ(CutThrough("   2", 0), "   2") << "a stop position of 0 removes nothing";
}

TEST(ReadNumber, EndlessDigitsSaturateInsteadOfOverflowing) {
  const TNumber N = ReadNumber(std::string(1000000, '9'));
  // The saturated value must stay far beyond 32 bits, so that a caller's range check still rejects
  // it.
  EXPECT_GT(N.Value, int64_t{1} << 40);
  // Digits past the limit are still consumed, so the number runs to the end of the text.
  EXPECT_EQ(N.Stop, 0);
  EXPECT_LT(ReadNumber("-" + std::string(40, '9')).Value, -(int64_t{1} << 40));
}

}  // namespace
}  // namespace velutorim
