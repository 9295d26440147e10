#include "view/CellLook.h"

#include <array>

#include "view/BoardColors.h"

namespace velutorim {

namespace {

std::array<TCellLook, NCellLooks> MakeLooks() {
  std::array<TCellLook, NCellLooks> Looks;
  for (int Text = 0; Text < 6; ++Text)
    for (int Remain = 0; Remain < 6; ++Remain)
      Looks[static_cast<size_t>(Text * 6 + Remain)] = {
          clBlack, RemainColors[static_cast<size_t>(Remain)],
          Text <= 4 ? QString::number(Text) : QString()};
  Looks[FirstLitLook] = {clWhite, clRed, LampGlyph};
  for (int Light = 1; Light <= 3; ++Light)
    Looks[static_cast<size_t>(FirstLitLook + Light)] = {clWhite, clRed,
                                                        LightGlyphs[static_cast<size_t>(Light)]};
  Looks[FirstUnlitLook] = {clPaleCyan, clBlue, QString()};
  Looks[FirstUnlitLook + 1] = {clPaleCyan, clBlue, CrossGlyph};
  return Looks;
}

}  // namespace

const TCellLook& CellLook(int Index) {
  static const std::array<TCellLook, NCellLooks> Looks = MakeLooks();
  return Looks.at(static_cast<size_t>(Index));
}

}  // namespace velutorim
