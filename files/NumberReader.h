// SPDX-License-Identifier: MIT
// The one rule by which every number of the file formats is read.
#pragma once

#include <cstdint>
#include <string_view>

namespace velutorim {

struct TNumber {
  int64_t Value;  // saturates far beyond every range the formats allow
  // 1-based position of the first character that is not part of the number;
  // 0 when the number runs to the end of the text, 1 for an empty text.
  int Stop;
  bool HasDigits;  // at least one digit was read
};

// Skips leading blanks (code 32 only), takes an optional sign, then decimal
// digits up to the first other character.
TNumber ReadNumber(std::string_view Text);

// Removes the first Stop characters (the stopping character included) so that
// the next number can be read; a stop position of 0 removes nothing.
std::string_view CutThrough(std::string_view Text, int Stop);

}  // namespace velutorim
