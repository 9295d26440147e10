// The reasons a deduction gives, and the deduction itself.
#pragma once

#include <cstdint>
#include <vector>

#include "solve/Puzzle.h"

namespace velutorim {

enum class TRule : uint8_t {
  // level 1
  rlNumberFull,      // a number that has all its lamps: its other free neighbours hold none
  rlNumberNeedsAll,  // a number whose free neighbours equal its missing lamps: all are lamps
  rlOnlyLighter,     // an unlit cell that only one cell (itself included) can still light
  // level 2
  rlNumberPattern,  // every way a number can take its missing lamps agrees on the cell
  rlWouldDarken,    // a lamp here would leave some other cell impossible to light
  rlWouldStarve,    // a lamp here would leave a number unable to get its lamps
  // level 3
  rlLampContradiction,   // a lamp here leads, by levels 1-2, to a contradiction: no lamp
  rlEmptyContradiction,  // no lamp here leads, by levels 1-2, to a contradiction: lamp
  // beyond logic: taken from the unique solution
  rlFromSolution,
};

// 1, 2, 3, or 4 for rlFromSolution.
int RuleLevel(TRule Rule);

struct TDeduction {
  TCellRef Cell{};
  bool Lamp = false;  // true: must hold a lamp; false: cannot hold one
  TRule Rule = TRule::rlFromSolution;
  int Level = 0;
  // The cells the reason rests on: the number, the unlit cell, the cell a lamp
  // would darken, the cell where a trial ran into a contradiction. Never
  // empty for levels 1-3.
  std::vector<TCellRef> Because;
  bool operator==(const TDeduction&) const = default;
};

}  // namespace velutorim
