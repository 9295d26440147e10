// SPDX-License-Identifier: MIT
#include "solve/Count.h"

#include "solve/Layout.h"
#include "solve/Search.h"
#include "solve/State.h"

namespace velutorim {

TSolutions CountWith(const TLayout& L, TBudgetClock& Clock, const TMarks* Marks) {
  TSolutions R;
  if (Clock.Expired()) return R;
  TState S(L);
  // The settling of a large board polls the clock too.
  S.SetClock(&Clock);
  const bool Settled = (!Marks || S.ApplyMarks(*Marks)) && SettleForSearch(S);
  S.SetClock(nullptr);
  if (!Settled) {
    if (S.Conflict() != TState::TConflict::Stopped) R.Verdict = TVerdict::vdNone;
    return R;
  }
  int Count = 0;
  TSearch Search(S, Clock);
  const TSearch::TEnd End = Search.FindTwo(R.First, R.Second, Count);
  R.Nodes = Clock.Nodes();
  if (End == TSearch::TEnd::Budget)
    R.Verdict = TVerdict::vdUndecided;
  else
    R.Verdict = Count == 0   ? TVerdict::vdNone
                : Count == 1 ? TVerdict::vdUnique
                             : TVerdict::vdMultiple;
  return R;
}

TSolutions CountSolutions(const TPuzzle& Puzzle, const TBudget& Budget, const TMarks* Marks) {
  TBudgetClock Clock(Budget);  // started first: the layout of a large board takes time
  const TLayout L(Puzzle);
  return CountWith(L, Clock, Marks);
}

}  // namespace velutorim
