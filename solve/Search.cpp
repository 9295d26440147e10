#include "solve/Search.h"

#include <climits>

namespace velutorim {

TSearch::TSearch(TState& State, TBudgetClock& Clock) : S_(State), Clock_(Clock) {
  const TLayout& L = S_.Layout();
  Stack_.reserve(static_cast<size_t>(L.NWhite()) + 1);
  Lamps_.assign(static_cast<size_t>(L.Rows()) * static_cast<size_t>(L.Cols()), 0);
}

// A cell that lights the unlit cell with the fewest possible lighters. After
// propagation no unlit cell has fewer than two, so two ends the scan.
int TSearch::Choose() const {
  int Best = -1, Fewest = INT_MAX;
  for (int i = 0; i < S_.NUnlit(); ++i) {
    const int X = S_.Unlit(i);
    const int Count = S_.Candidates(X);
    if (Count < Fewest) {
      Best = X;
      Fewest = Count;
      if (Count <= 2) break;
    }
  }
  return S_.Candidate(Best, 0);
}

TSearch::TEnd TSearch::Run(int Limit, const std::function<void(const TLamps&)>& Found) {
  if (S_.Failed()) return TEnd::Exhausted;
  const TLayout& L = S_.Layout();
  const size_t Base = S_.Mark();
  Stack_.clear();
  TEnd End = TEnd::Exhausted;
  int Count = 0;
  bool Alive = true;  // the state below the top frame holds no contradiction
  for (;;) {
    if (Alive) {
      if (S_.NUnlit() > 0) {
        if (!Clock_.TakeNode()) {
          End = TEnd::Budget;
          break;
        }
        const int Y = Choose();
        Stack_.push_back({Y, static_cast<uint32_t>(S_.Mark()), false});
        Alive = S_.Place(Y) && S_.Propagate();
        continue;
      }
      // Every cell is lit, so no cell is unknown, and every number was
      // checked as its last neighbour was settled: a solution.
      for (int w = 0; w < L.NWhite(); ++w)
        Lamps_[static_cast<size_t>(L.White(w).Grid)] = S_.Known(w) == TKnown::Lamp ? 1 : 0;
      Found(Lamps_);
      if (++Count >= Limit) {
        End = TEnd::Limit;
        break;
      }
    }
    while (!Stack_.empty() && Stack_.back().Second) {
      S_.Undo(Stack_.back().Mark);
      Stack_.pop_back();
    }
    if (Stack_.empty()) break;
    if (!Clock_.TakeNode()) {
      End = TEnd::Budget;
      break;
    }
    TFrame& Top = Stack_.back();
    S_.Undo(Top.Mark);
    Top.Second = true;
    Alive = S_.Exclude(Top.Cell) && S_.Propagate();
  }
  S_.Undo(Base);
  return End;
}

}  // namespace velutorim
