// The frames laid over cells are told apart at a glance: from each other and
// from the board's own colours (glyphs and fills), as distances in CIELAB.
#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <string>
#include <utility>

#include "view/BoardColors.h"

namespace velutorim::test {
namespace {

// CIE L*a*b* of an sRGB colour (D65).
std::array<double, 3> Lab(TColor C) {
  const auto Linear = [](int V) {
    const double c = V / 255.0;
    return c > 0.04045 ? std::pow((c + 0.055) / 1.055, 2.4) : c / 12.92;
  };
  const double R = Linear(C & 0xFF), G = Linear((C >> 8) & 0xFF), B = Linear((C >> 16) & 0xFF);
  const double X = (0.4124 * R + 0.3576 * G + 0.1805 * B) / 0.95047;
  const double Y = 0.2126 * R + 0.7152 * G + 0.0722 * B;
  const double Z = (0.0193 * R + 0.1192 * G + 0.9505 * B) / 1.08883;
  const auto F = [](double t) { return t > 0.008856 ? std::cbrt(t) : 7.787 * t + 16.0 / 116; };
  return {116 * F(Y) - 16, 500 * (F(X) - F(Y)), 200 * (F(Y) - F(Z))};
}

double Distance(TColor A, TColor B) {
  const auto a = Lab(A), b = Lab(B);
  return std::hypot(a[0] - b[0], a[1] - b[1], a[2] - b[2]);
}

TEST(MarkColors, AreApartFromEachOtherAndFromTheBoardsOwn) {
  const std::pair<const char*, TColor> Marks[] = {
      {"lamp", clMarkLamp},   {"no lamp", clMarkNoLamp}, {"reason", clMarkReason},
      {"wrong", clMarkWrong}, {"check", clMarkCheck},    {"refused", clMarkRefused},
      {"chain", clGhostChain}, {"solution", clGhostSolution}, {"cell cursor", clCursor},
  };
  const std::pair<const char*, TColor> Board[] = {
      {"lamp and light", clRed}, {"cross", clBlue},   {"number met", clWhite},
      {"1 missing", clLime},     {"2", clFuchsia},    {"3", clAqua},
      {"4", clYellow},           {"pillar", clBlack}, {"unlit cell", clPaleCyan},
      {"background", clMaroon},
  };
  constexpr double Apart = 40;  // well beyond colours a glance confuses
  for (const auto& [Name, Color] : Marks) {
    for (const auto& [Other, OtherColor] : Board)
      EXPECT_GE(Distance(Color, OtherColor), Apart) << Name << " / " << Other;
    for (const auto& [Other, OtherColor] : Marks) {
      if (Color != OtherColor) {
        EXPECT_GE(Distance(Color, OtherColor), Apart) << Name << " / " << Other;
      }
    }
  }
  EXPECT_LT(Distance(RGB(0, 0, 255), RGB(0, 0, 250)), 5) << "the measure itself";
}

}  // namespace
}  // namespace velutorim::test
