// SPDX-License-Identifier: MIT
#include "files/NumberReader.h"

namespace velutorim {

namespace {
// Values beyond this are of no use to any field and stop growing here, so a
// line of a million digits cannot overflow.
constexpr int64_t Saturation = int64_t{1} << 53;
}  // namespace

TNumber ReadNumber(std::string_view Text) {
  if (Text.empty()) return TNumber{0, 1, false};
  size_t i = 0;
  while (i < Text.size() && Text[i] == ' ') ++i;
  bool Negative = false;
  if (i < Text.size() && (Text[i] == '-' || Text[i] == '+')) {
    Negative = Text[i] == '-';
    ++i;
  }
  int64_t Value = 0;
  bool HasDigits = false;
  while (i < Text.size() && Text[i] >= '0' && Text[i] <= '9') {
    HasDigits = true;
    if (Value < Saturation) Value = Value * 10 + (Text[i] - '0');
    ++i;
  }
  const int Stop = i < Text.size() ? static_cast<int>(i) + 1 : 0;
  return TNumber{Negative ? -Value : Value, Stop, HasDigits};
}

std::string_view CutThrough(std::string_view Text, int Stop) {
  if (Stop <= 0) return Text;
  const size_t n = static_cast<size_t>(Stop);
  return n >= Text.size() ? std::string_view{} : Text.substr(n);
}

}  // namespace velutorim
