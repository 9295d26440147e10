// SPDX-License-Identifier: MIT
#include "solve/Grade.h"

#include <algorithm>

#include "solve/Deduce.h"
#include "solve/Layout.h"
#include "solve/State.h"

namespace velutorim {

// Grades by rounds: each asks DeduceFrom for the deductions of the lowest level that gives some,
// applies them all, propagates, and passes the memo the mark taken before, so that it learns what
// changed. The state must come in settled, as GradePuzzle does through Settle. The loop ends when
// nothing more follows or the state fails, and the final verdict is read off the state and the
// clock.
TGrade GradeFrom(TState& S, TBudgetClock& Clock, const TProgress& Progress,
                 std::vector<TDeduction>* Steps, const TLamps* Solution) {
  TGrade G;
  const TLayout& L = S.Layout();
  TProgressBar Bar(Progress);
  const double Open = S.NUnknown();
  int Hardest = -1;  // the rank of G.Hardest once a deduction is applied
  S.SetRules({});
  const bool Listed = S.ListsUnlit();
  S.ListUnlit(false);
  TDeduceMemo Memo(L);
  while (!S.Failed()) {
    const size_t Mark = S.Mark();
    const std::vector<TDeduction> Next = DeduceFrom(S, 3, Clock, TWanted::Every, &Memo, Solution);
    if (Next.empty()) break;
    for (const TDeduction& D : Next) {
      const int Cell = L.WhiteAt(D.Cell.Row, D.Cell.Col);
      if (!(D.Lamp ? S.Place(Cell) : S.Exclude(Cell))) break;
    }
    if (!S.Propagate()) break;
    Memo.Changed(S, Mark);
    G.Steps += static_cast<int>(Next.size());
    G.Level = std::max(G.Level, Next.front().Level);
    for (const TDeduction& D : Next)
      if (RuleRank(D.Rule) > Hardest) {
        G.Hardest = D.Rule;
        Hardest = RuleRank(D.Rule);
      }
    if (Steps) Steps->insert(Steps->end(), Next.begin(), Next.end());
    // Open cannot be 0 here, since a deduction settled a cell. With 40 open at first and 10 left,
    // this reports 0.75.
    Bar.Set(1 - S.NUnknown() / Open);
  }
  S.ListUnlit(Listed);
  G.LogicOnly = !S.Failed() && S.NUnknown() == 0;
  // A clock that ran out does not count against a board that was finished anyway.
  G.OutOfBudget = !G.LogicOnly && Clock.Spent();
  return G;
}

TGrade GradePuzzle(const TPuzzle& Puzzle, const TBudget& Budget, std::vector<TDeduction>* Steps,
                   const TLamps* Solution) {
  const TLayout L(Puzzle);
  TState S(L);
  TBudgetClock Clock(Budget);
  if (Clock.Expired()) return TGrade{.OutOfBudget = true};
  if (!S.Settle()) return {};
  return GradeFrom(S, Clock, {}, Steps, Solution);
}

}  // namespace velutorim
