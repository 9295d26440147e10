// SPDX-License-Identifier: MIT
// What a board cell shows: its fill and a text in a colour, numbered so that
// pictures of cells can be kept by number.
#pragma once

#include <QString>

#include "board/Cell.h"
#include "plot/Canvas.h"

namespace velutorim {

struct TCellLook {
  TColor Fill;
  TColor TextColor;
  QString Text;
};

// Pillars: six texts (the digits, none) by six colours, numbered text * 6 +
// Remain; then lit cells: lamp and the three light glyphs; then unlit cells:
// plain and crossed.
inline constexpr int FirstLitLook = 6 * 6;
inline constexpr int FirstUnlitLook = FirstLitLook + 4;
inline constexpr int NCellLooks = FirstUnlitLook + 2;

// The number of the look of a cell that is not a frame cell, or -1 when a
// field lies outside the tables (a pillar's Remain above 5, a lit cell's
// Light above 3 without a lamp).
inline int CellLookIndex(const TCell& Cell) noexcept {
  if (Cell.Kind == ckHasira) {
    if (Cell.Remain > 5) return -1;
    return (Cell.Number <= 4 ? Cell.Number : 5) * 6 + Cell.Remain;
  }
  if (Cell.Light != 0) {
    if (Cell.Mark == mkLamp) return FirstLitLook;
    return Cell.Light <= 3 ? FirstLitLook + Cell.Light : -1;
  }
  return FirstUnlitLook + (Cell.Mark == mkCross ? 1 : 0);
}
// The look of that number in the current palette.
const TCellLook& CellLook(int Index);

}  // namespace velutorim
