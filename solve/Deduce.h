// The next deductions a player can make from a state of the board, each with
// its rule and the cells it rests on.
#pragma once

#include <vector>

#include "solve/Budget.h"
#include "solve/Puzzle.h"
#include "solve/Rule.h"

namespace velutorim {

class TState;

// The deductions available from this state at the lowest level that has any
// (levels 1..MaxLevel, MaxLevel at most 3), about cells that are Unknown after
// the given marks and the light of their lamps; sorted row-major, one per
// cell. Empty when there is none, when the marks contradict the puzzle as far
// as the rules can tell, or when the budget ran out first.
std::vector<TDeduction> NextDeductions(const TPuzzle& Puzzle, const TMarks& Marks, int MaxLevel,
                                       const TBudget& Budget);

// The same on a state the other parts of the solver hold: it must be quiet
// (propagated) and is left as it was. With FirstOnly, at most the first one.
std::vector<TDeduction> DeduceFrom(TState& State, int MaxLevel, TBudgetClock& Clock,
                                   bool FirstOnly);

}  // namespace velutorim
