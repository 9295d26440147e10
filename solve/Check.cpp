#include "solve/Check.h"

#include <algorithm>
#include <cstdlib>
#include <functional>

#include "solve/Layout.h"
#include "solve/Search.h"
#include "solve/State.h"

namespace velutorim {

namespace {

// How many numbers are taken away one at a time to see whether the board
// then has a solution, and the nodes each such search may spend: enough to
// point at the numbers around a conflict without spending the whole budget.
constexpr int RemovalTries = 32;
constexpr uint64_t RemovalNodes = 20000;

void AddOnce(std::vector<TCellRef>& List, TCellRef Cell) {
  if (std::find(List.begin(), List.end(), Cell) == List.end()) List.push_back(Cell);
}

bool Solvable(const TPuzzle& Puzzle, TBudgetClock& Outer, const TBudget& Budget) {
  const TLayout L(Puzzle);
  TBudget Own = Budget;
  Own.Seconds = Outer.SecondsLeft();
  Own.Nodes = RemovalNodes;
  TBudgetClock Clock(Own);
  TState S(L);
  if (!SettleForSearch(S)) return false;
  TSearch Search(S, Clock);
  int Found = 0;
  Search.Run(1, [&](const TLamps&) { ++Found; });
  return Found > 0;
}

std::vector<TCellRef> FindCulprits(const TPuzzle& P, const TLayout& L, const TState& Root,
                                   TBudgetClock& Clock, const TBudget& Budget, TProgressBar& Bar) {
  std::vector<TCellRef> Culprits;
  if (Root.Failed()) Culprits.push_back(Root.ConflictAt());
  for (int n = 0; n < L.NNumbers(); ++n) {
    int Around = 0;
    for (const int32_t c : L.Number(n).Cells) Around += c >= 0 ? 1 : 0;
    if (L.Number(n).Count > Around) AddOnce(Culprits, L.NumberRef(n));
  }
  // Numbers nearest the first culprit first (row-major without one).
  std::vector<int> Order(static_cast<size_t>(L.NNumbers()));
  for (int n = 0; n < L.NNumbers(); ++n) Order[static_cast<size_t>(n)] = n;
  if (!Culprits.empty()) {
    const TCellRef At = Culprits.front();
    std::stable_sort(Order.begin(), Order.end(), [&](int A, int B) {
      const auto Distance = [&](int n) {
        return std::abs(L.Number(n).Row - At.Row) + std::abs(L.Number(n).Col - At.Col);
      };
      return Distance(A) < Distance(B);
    });
  }
  TPuzzle Without = P;
  const int Tries = std::min(RemovalTries, L.NNumbers());
  for (int i = 0; i < Tries && !Clock.Expired(); ++i) {
    const TCellRef Ref = L.NumberRef(Order[static_cast<size_t>(i)]);
    uint8_t& Cell = Without.Cells[static_cast<size_t>((Ref.Row - 1) * P.Cols + (Ref.Col - 1))];
    const uint8_t Was = Cell;
    Cell = 5;
    if (Solvable(Without, Clock, Budget)) AddOnce(Culprits, Ref);
    Cell = Was;
    Bar.Set(static_cast<double>(i + 1) / Tries);
  }
  return Culprits;
}

// Cells that differ between solutions: each white cell not yet seen to
// differ is set against the first solution, and a solution found so marks
// every cell it differs in. A cell is decided once it is seen to differ or
// its search ends without a solution; the bar shows the share decided of
// the cells open after the rules.
void FindAmbiguous(TState& S, TSearch& Search, TBudgetClock& Clock, const TLamps& First,
                   const TLamps& Second, TCheck& R, TProgressBar& Bar) {
  const TLayout& L = S.Layout();
  std::vector<uint8_t> Differs(static_cast<size_t>(L.NWhite()), 0);
  const double Open = S.NUnknown();
  int Decided = 0;
  const std::function<void(const TLamps&)> MarkDiffs = [&](const TLamps& Other) {
    for (int w = 0; w < L.NWhite(); ++w) {
      const size_t g = static_cast<size_t>(L.White(w).Grid);
      if (Other[g] == First[g] || Differs[static_cast<size_t>(w)]) continue;
      Differs[static_cast<size_t>(w)] = 1;
      ++Decided;
    }
  };
  MarkDiffs(Second);
  Bar.Set(Decided / Open);
  R.AmbiguousComplete = true;
  for (int w = 0; w < L.NWhite(); ++w) {
    if (Differs[static_cast<size_t>(w)] || S.Known(w) != TKnown::Unknown) continue;
    if (Clock.Expired()) {
      R.AmbiguousComplete = false;
      break;
    }
    const size_t M = S.Mark();
    const bool Lamp = First[static_cast<size_t>(L.White(w).Grid)] != 0;
    TSearch::TEnd End = TSearch::TEnd::Exhausted;
    if ((Lamp ? S.Exclude(w) : S.Place(w)) && S.Propagate()) End = Search.Run(1, MarkDiffs);
    S.Undo(M);
    if (End == TSearch::TEnd::Budget) {
      R.AmbiguousComplete = false;
      break;
    }
    if (!Differs[static_cast<size_t>(w)]) ++Decided;
    Bar.Set(Decided / Open);
  }
  for (int w = 0; w < L.NWhite(); ++w)
    if (Differs[static_cast<size_t>(w)]) R.Ambiguous.push_back(L.Ref(w));
}

// The search for solutions, whose length is not known beforehand, moves the
// bar with the budget it spends; what follows it counts its own work on the
// rest of the bar.
TCheck Check(const TPuzzle& Puzzle, const TBudget& Budget, TProgressBar& Bar) {
  TCheck R;
  const TLayout L(Puzzle);
  TBudgetClock Clock(Budget);
  if (Clock.Expired()) return R;
  TState S(L);
  if (!SettleForSearch(S)) {
    R.Verdict = TVerdict::vdNone;
    R.Culprits = FindCulprits(Puzzle, L, S, Clock, Budget, Bar);
    return R;
  }
  TSearch Search(S, Clock);
  TLamps First, Second;
  int Count = 0;
  Clock.ShowSpentOn(&Bar);
  const TSearch::TEnd End = Search.FindTwo(First, Second, Count);
  Clock.ShowSpentOn(nullptr);
  if (End == TSearch::TEnd::Budget) return R;
  Bar.NextPart();
  if (Count == 0) {
    R.Verdict = TVerdict::vdNone;
    R.Culprits = FindCulprits(Puzzle, L, S, Clock, Budget, Bar);
  } else if (Count == 1) {
    R.Verdict = TVerdict::vdUnique;
    R.Solution = std::move(First);
    TState Fresh(L);
    if (Fresh.Settle()) R.Grade = GradeFrom(Fresh, Clock, [&Bar](double Part) { Bar.Set(Part); });
  } else {
    R.Verdict = TVerdict::vdMultiple;
    FindAmbiguous(S, Search, Clock, First, Second, R, Bar);
  }
  return R;
}

}  // namespace

TCheck CheckPuzzle(const TPuzzle& Puzzle, const TBudget& Budget, const TProgress& Progress) {
  TProgressBar Bar(Progress);
  TCheck R = Check(Puzzle, Budget, Bar);
  Bar.Done();
  return R;
}

}  // namespace velutorim
