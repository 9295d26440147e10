// SPDX-License-Identifier: MIT
// Conversions to 32-bit integers that refuse to wrap: rounding a coordinate
// to a whole pixel, and narrowing the result of 64-bit integer arithmetic.
// Pixels, origins and scroll positions are all 32-bit, and a value that does
// not fit is an error the window reports, never a silent wrap.
#pragma once

#include <cmath>
#include <cstdint>
#include <limits>
#include <stdexcept>

namespace velutorim {

// Rounds to the nearest integer, ties to even; throws std::range_error when
// the result (or a NaN) does not fit in 32 bits. Taking long double lets the
// world-to-screen mapping round its exact sum once.
inline int32_t RoundToPixel(long double Value) {
  // The default rounding mode rounds ties to even; rint gives what nearbyint
  // gives without saving and restoring the floating-point state.
  const long double R = std::rint(Value);
  if (!(R >= static_cast<long double>(std::numeric_limits<int32_t>::min()) &&
        R <= static_cast<long double>(std::numeric_limits<int32_t>::max())))
    throw std::range_error("座標が範囲を超えました");
  return static_cast<int32_t>(R);
}

// The same for a double, which a long double holds exactly.
inline int32_t Round32(double Value) {
  return RoundToPixel(Value);
}

// The value itself; throws std::overflow_error when it leaves 32 bits.
inline int32_t Checked32(int64_t Value) {
  if (Value < std::numeric_limits<int32_t>::min() || Value > std::numeric_limits<int32_t>::max())
    throw std::overflow_error("整数の演算があふれました");
  return static_cast<int32_t>(Value);
}

}  // namespace velutorim
