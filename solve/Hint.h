// The player's hint: the next cell to settle and why, or what is wrong.
#pragma once

#include <cstdint>

#include "solve/Budget.h"
#include "solve/Puzzle.h"
#include "solve/Rule.h"

namespace velutorim {

struct THint {
  enum class TKind : uint8_t {
    hkDeduction,   // Deduction holds the next forced cell (lowest level that gives one;
                   // rlFromSolution if none of 1-3)
    hkWrongLamp,   // Cell: a lamp of the player that is not in the solution
    hkWrongCross,  // Cell: a cross where the solution has a lamp
    hkNoSolution,
    hkMultiple,
    hkUndecided,
    hkNothing,  // every cell already settled (the board is solved)
  } Kind = TKind::hkNothing;
  TDeduction Deduction;
  TCellRef Cell{};
  // The puzzle's solution when FindHint had to find it (no solution was
  // passed in and there is exactly one), for the caller to keep; else empty.
  TLamps Solution;
};

// Solution: the puzzle's unique solution if the caller has it cached (else it
// is computed). Wrong lamps are reported before wrong crosses, each the first
// in row-major order.
THint FindHint(const TPuzzle& Puzzle, const TMarks& Marks, const TLamps* Solution,
               const TBudget& Budget);

}  // namespace velutorim
