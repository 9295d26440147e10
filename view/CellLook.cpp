// SPDX-License-Identifier: MIT
#include "view/CellLook.h"

#include <array>

#include "view/BoardColors.h"

namespace velutorim {

namespace {

using TLooks = std::array<TCellLook, NCellLooks>;

// Must fill the slots in the order CellLookIndex numbers them: a pillar with Number 3 and Remain 2
// is look 3 * 6 + 2 = 20. Text 5 stands for every Number above 4 and shows nothing.
TLooks MakeLooks(const TPalette& P) {
  TLooks Looks;
  for (int Text = 0; Text < 6; ++Text)
    for (int Remain = 0; Remain < 6; ++Remain)
      Looks[static_cast<size_t>(Text * 6 + Remain)] = {
          P.Pillar, P.Remain[static_cast<size_t>(Remain)],
          Text <= 4 ? QString::number(Text) : QString()};
  Looks[FirstLitLook] = {P.LitCell, P.Light, LampGlyph};
  // Starts at 1 because slot FirstLitLook + 0 holds the lamp.
  for (int Light = 1; Light <= 3; ++Light)
    Looks[static_cast<size_t>(FirstLitLook + Light)] = {P.LitCell, P.Light,
                                                        LightGlyphs[static_cast<size_t>(Light)]};
  Looks[FirstUnlitLook] = {P.UnlitCell, P.Cross, QString()};
  Looks[FirstUnlitLook + 1] = {P.UnlitCell, P.Cross, CrossGlyph};
  return Looks;
}

}  // namespace

const TCellLook& CellLook(int Index) {
  // By palette kind.
  static const std::array<TLooks, 2> Looks{MakeLooks(PaletteOf(pkDefault)),
                                           MakeLooks(PaletteOf(pkColourBlind))};
  // Both tables are built on the first call and kept, so references stay valid across a palette
  // change. An Index of -1 becomes a huge size_t and at() throws.
  return Looks.at(PaletteKind()).at(static_cast<size_t>(Index));
}

}  // namespace velutorim
