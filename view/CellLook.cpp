#include "view/CellLook.h"

#include <array>

#include "view/BoardColors.h"

namespace velutorim {

namespace {

// Numbered as CellLookIndex numbers them.
constexpr int FirstLit = 36;
constexpr int FirstUnlit = FirstLit + 4;

std::array<TCellLook, NCellLooks> MakeLooks() {
  std::array<TCellLook, NCellLooks> Looks;
  for (int Text = 0; Text < 6; ++Text)
    for (int Remain = 0; Remain < 6; ++Remain)
      Looks[static_cast<size_t>(Text * 6 + Remain)] = {
          clBlack, RemainColors[static_cast<size_t>(Remain)],
          Text <= 4 ? QString::number(Text) : QString()};
  Looks[FirstLit] = {clWhite, clRed, LampGlyph};
  for (int Light = 1; Light <= 3; ++Light)
    Looks[static_cast<size_t>(FirstLit + Light)] = {clWhite, clRed,
                                                    LightGlyphs[static_cast<size_t>(Light)]};
  Looks[FirstUnlit] = {clPaleCyan, clBlue, QString()};
  Looks[FirstUnlit + 1] = {clPaleCyan, clBlue, CrossGlyph};
  return Looks;
}

}  // namespace

const TCellLook& CellLook(int Index) {
  static const std::array<TCellLook, NCellLooks> Looks = MakeLooks();
  return Looks.at(static_cast<size_t>(Index));
}

}  // namespace velutorim
