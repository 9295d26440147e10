// SPDX-License-Identifier: MIT
// The cell of the board, the move of the move log and their small enumerations.
#pragma once

#include <cstdint>

namespace velutorim {

// Cell kinds.
enum : uint8_t { ckFrame = 0, ckHasira = 1, ckWhite = 2 };
// The player's marks on a white cell.
enum : uint8_t { mkNone = 0, mkCross = 1, mkLamp = 2 };
// The two moves: a lamp click (left button) and a cross click (right button).
enum : uint8_t { acLamp = 0, acCross = 1 };

// One cell: the puzzle (Kind, Number) with the play state laid over it.
// Light counts the lamps that light the cell: +1 along its column (and for a
// lamp standing on it), +2 along its row. Remain is Number minus the lamps on
// the four neighbours; a lamp may not be placed next to a cell whose Remain is 0.
struct TCell {
  uint8_t Kind;
  uint8_t Mark;
  uint8_t Light;
  uint8_t Number;  // 0..4 for a numbered pillar, 5 for no number
  uint8_t Remain;
  uint8_t Ok;  // cell satisfied; the rules recompute it whenever they change the cell
};
static_assert(sizeof(TCell) == 6);

struct TMove {
  int16_t Row;
  int16_t Col;
  uint8_t Action;  // acLamp or acCross
  bool operator==(const TMove&) const = default;
};

}  // namespace velutorim
