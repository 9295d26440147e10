// SPDX-License-Identifier: MIT
// Rounding to 32-bit pixels and the overflow check, shared by the plotting
// image and the window.
#include "plot/Checked32.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <limits>
#include <stdexcept>
#include <string>

namespace velutorim {
namespace {

constexpr int32_t Min = std::numeric_limits<int32_t>::min();
constexpr int32_t Max = std::numeric_limits<int32_t>::max();

TEST(Round32, TiesGoToEvenAndTheRangeIsThirtyTwoBits) {
  struct Case {
    double Value;
    bool Fits;
    int32_t Rounded;
  };
  const double Inf = std::numeric_limits<double>::infinity();
  const Case Cases[] = {
      {0.5, true, 0},
      {1.5, true, 2},
      {2.5, true, 2},
      {-0.5, true, 0},
      {-2.5, true, -2},
      {-3.5, true, -4},
      {0.49999999999999994, true, 0},
      {7.25, true, 7},
      {Max, true, Max},
      {Max + 0.49, true, Max},
      {Max + 0.5, false, 0},  // the tie goes to the even 2^31
      {Max + 1.0, false, 0},
      {Min, true, Min},
      {Min - 0.5, true, Min},  // the tie goes to the even -2^31
      {Min - 0.51, false, 0},
      {Min - 1.5, false, 0},
      {Inf, false, 0},
      {-Inf, false, 0},
      {std::numeric_limits<double>::quiet_NaN(), false, 0},
  };
  for (const Case& C : Cases) {
    const std::string What = std::to_string(C.Value);
    if (C.Fits) {
      EXPECT_EQ(Round32(C.Value), C.Rounded) << What;
      EXPECT_EQ(RoundToPixel(static_cast<long double>(C.Value)), C.Rounded) << What;
      continue;
    }
    for (auto Round : {+[](double V) { return Round32(V); },
                       +[](double V) { return RoundToPixel(static_cast<long double>(V)); }}) {
      try {
        Round(C.Value);
        ADD_FAILURE() << What << " was rounded";
      } catch (const std::range_error& E) {
        EXPECT_STREQ(E.what(), "座標が範囲を超えました") << What;
      }
    }
  }
}

TEST(Round32, ALongDoubleSumIsRoundedOnce) {
  if (std::numeric_limits<long double>::digits <= std::numeric_limits<double>::digits)
    GTEST_SKIP() << "long double is no wider than double here";
  // The exact sum is just above the tie; in double it would round to the tie
  // first and then to even.
  const long double Value = 2.5L + 1e-18L;
  EXPECT_EQ(RoundToPixel(Value), 3);
}

TEST(Checked32, PassesThirtyTwoBitValuesAndRefusesTheRest) {
  const std::pair<int64_t, bool> Cases[] = {
      {0, true},
      {-1, true},
      {Max, true},
      {Min, true},
      {int64_t{Max} + 1, false},
      {int64_t{Min} - 1, false},
      {std::numeric_limits<int64_t>::max(), false},
      {std::numeric_limits<int64_t>::min(), false},
  };
  for (const auto& [Value, Fits] : Cases) {
    if (Fits) {
      EXPECT_EQ(Checked32(Value), Value);
      continue;
    }
    try {
      Checked32(Value);
      ADD_FAILURE() << Value << " was passed";
    } catch (const std::overflow_error& E) {
      EXPECT_STREQ(E.what(), "整数の演算があふれました") << Value;
    }
  }
}

}  // namespace
}  // namespace velutorim
