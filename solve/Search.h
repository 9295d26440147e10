// Depth-first search for solutions below a state, with the rules as its
// propagation: branch on a cell that could light the unlit cell with the
// fewest such cells (a lamp there, then no lamp), take every change back
// through the state's trail. The stack holds one frame per branch, at most
// one per white cell, and is sized once.
#pragma once

#include <cstdint>
#include <functional>
#include <vector>

#include "solve/Budget.h"
#include "solve/Puzzle.h"
#include "solve/State.h"

namespace velutorim {

// The rules the search propagates: those that cost no trial.
inline constexpr TState::TRules SearchRules{true, true, false};

class TSearch {
 public:
  enum class TEnd : uint8_t { Exhausted, Limit, Budget };

  TSearch(TState& State, TBudgetClock& Clock);

  // Looks for up to Limit solutions below the state as it stands (quiet,
  // propagated), handing each to Found as lamps of the whole board; the
  // state is as it was afterwards. Exhausted: every solution was seen.
  TEnd Run(int Limit, const std::function<void(const TLamps&)>& Found);

 private:
  struct TFrame {
    int32_t Cell;
    uint32_t Mark;
    bool Second;  // the branch without a lamp is being searched
  };
  int Choose() const;

  TState& S_;
  TBudgetClock& Clock_;
  std::vector<TFrame> Stack_;
  TLamps Lamps_;
};

}  // namespace velutorim
