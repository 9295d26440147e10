// How hard a puzzle is for a player who reasons without guessing.
#pragma once

#include "solve/Budget.h"
#include "solve/Puzzle.h"

namespace velutorim {

class TState;

struct TGrade {
  bool LogicOnly = false;  // deductions of levels 1-3 alone reach the solution
  int Level = 0;  // highest level they need (1..3); 0 only for a board with nothing to deduce
  int Steps = 0;  // deductions applied (cells settled by them)
  bool OutOfBudget = false;  // the budget ran out before the deductions did
};

// For a board with one solution: applies the deductions of the lowest level
// available, all of them, again and again until none is left.
TGrade GradePuzzle(const TPuzzle& Puzzle, const TBudget& Budget);

// The same from a quiet state, which is left with the deductions applied.
// Progress (optional): the share of the open cells settled so far.
TGrade GradeFrom(TState& State, TBudgetClock& Clock, const TProgress& Progress = {});

}  // namespace velutorim
