#include "view/CellLook.h"

#include <array>

#include "view/BoardColors.h"

namespace velutorim {

namespace {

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

int CellLookIndex(const TCell& Cell) noexcept {
  if (Cell.Kind == ckHasira) {
    if (Cell.Remain > 5) return -1;
    return (Cell.Number <= 4 ? Cell.Number : 5) * 6 + Cell.Remain;
  }
  if (Cell.Light != 0) {
    if (Cell.Mark == mkLamp) return FirstLit;
    return Cell.Light <= 3 ? FirstLit + Cell.Light : -1;
  }
  return FirstUnlit + (Cell.Mark == mkCross ? 1 : 0);
}

const TCellLook& CellLook(int Index) {
  static const std::array<TCellLook, NCellLooks> Looks = MakeLooks();
  return Looks.at(static_cast<size_t>(Index));
}

}  // namespace velutorim
