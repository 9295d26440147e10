// SPDX-License-Identifier: MIT
// The player's hint: the next cell to settle and why, or what is wrong.
#pragma once

#include <cstdint>
#include <memory>
#include <mutex>
#include <vector>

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

class TLayout;
class TDeduceMemo;

// What one hint leaves for the next on the same puzzle: the board's layout,
// what was known of each cell, and what the sweeps of level 2 found there,
// so that the next hint redoes only what the moves since then touch. One
// hint at a time uses it; a hint that finds it in use goes without.
class THintKeep {
 public:
  THintKeep();
  ~THintKeep();
  THintKeep(const THintKeep&) = delete;
  THintKeep& operator=(const THintKeep&) = delete;

 private:
  friend THint FindHint(const TPuzzle&, const TMarks&, const TLamps*, const TBudget&,
                        THintKeep*);
  std::mutex InUse_;
  TPuzzle Puzzle_;
  std::unique_ptr<TLayout> Layout_;
  std::unique_ptr<TDeduceMemo> Memo_;
  std::vector<TKnown> Was_;  // per white cell, as the last deductions saw it
};

// Solution: the puzzle's unique solution if the caller has it cached (else it
// is computed). Wrong lamps are reported before wrong crosses, each the first
// in row-major order. Keep (optional) carries work from one hint to the
// next; the hint is the same with it or without.
THint FindHint(const TPuzzle& Puzzle, const TMarks& Marks, const TLamps* Solution,
               const TBudget& Budget, THintKeep* Keep = nullptr);

}  // namespace velutorim
