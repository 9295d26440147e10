// SPDX-License-Identifier: MIT
// How hard a puzzle is for a player who reasons without guessing.
#pragma once

#include <vector>

#include "solve/Budget.h"
#include "solve/Puzzle.h"
#include "solve/Rule.h"

namespace velutorim {

class TState;

// Raised whenever a change of the techniques or their order can change a
// grade, so that grades kept from before are given again.
inline constexpr int GraderVersion = 2;

struct TGrade {
  bool LogicOnly = false;  // deductions of levels 1-3 alone reach the solution
  int Level = 0;  // highest level they need (1..3); 0 only for a board with nothing to deduce
  int Steps = 0;  // deductions applied (cells settled by them)
  bool OutOfBudget = false;  // the budget ran out before the deductions did
  // The hardest rule among the deductions applied, by RuleRank: the rule of
  // a deduction of the highest level, the hardest of that level.
  // rlFromSolution when none was applied.
  TRule Hardest = TRule::rlFromSolution;
};

// For a board with one solution: applies the deductions of the lowest level
// available, all of them, again and again until none is left. Steps
// (optional) receives every deduction applied, in the order applied: round
// by round, row-major within a round (each rests on the cells known before
// its round). Solution (optional): the board's solution, when known, which
// spares the trials that cannot run into a contradiction (see DeduceFrom);
// the grade is the same.
TGrade GradePuzzle(const TPuzzle& Puzzle, const TBudget& Budget,
                   std::vector<TDeduction>* Steps = nullptr, const TLamps* Solution = nullptr);

// The same from a quiet state, which is left with the deductions applied.
// Progress (optional): the share of the open cells settled so far.
TGrade GradeFrom(TState& State, TBudgetClock& Clock, const TProgress& Progress = {},
                 std::vector<TDeduction>* Steps = nullptr, const TLamps* Solution = nullptr);

}  // namespace velutorim
