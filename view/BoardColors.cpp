// SPDX-License-Identifier: MIT
#include "view/BoardColors.h"

#include <stdexcept>

namespace velutorim {

namespace {

TPaletteKind Current = pkDefault;

}  // namespace

const TPalette& PaletteOf(TPaletteKind Kind) {
  switch (Kind) {
    case pkDefault:
      return DefaultPalette;
    case pkColourBlind:
      return ColourBlindPalette;
  }
  throw std::out_of_range("配色の番号が範囲外です");
}

const TPalette& Palette() {
  return Current == pkColourBlind ? ColourBlindPalette : DefaultPalette;
}

TPaletteKind PaletteKind() {
  return Current;
}

void SetPalette(TPaletteKind Kind) {
  PaletteOf(Kind);  // refuses a kind there is no palette of
  Current = Kind;
}

}  // namespace velutorim
