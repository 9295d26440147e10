// SPDX-License-Identifier: MIT
#include "solve/Check.h"

#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <functional>
#include <optional>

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

// Settles a new state for the search within the clock: false on a
// contradiction or when the clock ran out (Clock.Spent() tells which).
bool SettleWithin(TState& S, TBudgetClock& Clock) {
  S.SetClock(&Clock);
  const bool Settled = SettleForSearch(S);
  S.SetClock(nullptr);
  return Settled;
}

// Whether the board has a solution, as far as its share of the budget
// tells.
bool Solvable(const TPuzzle& Puzzle, TBudgetClock& Outer, const TBudget& Budget) {
  const TLayout L(Puzzle);
  TBudget Own = Budget;
  Own.Seconds = Outer.SecondsLeft();
  Own.Nodes = RemovalNodes;
  TBudgetClock Clock(Own);
  TState S(L);
  int Found = 0;
  if (SettleWithin(S, Clock)) {
    TSearch Search(S, Clock);
    Search.Run(1, [&](const TLamps&) { ++Found; });
  }
  return Found > 0;
}

// Conflict: where the search's rules ran into a contradiction on the board
// as given, if they did.
std::vector<TCellRef> FindCulprits(const TPuzzle& P, const TLayout& L,
                                   std::optional<TCellRef> Conflict, TBudgetClock& Clock,
                                   const TBudget& Budget, double Setup, TProgressBar& Bar) {
  std::vector<TCellRef> Culprits;
  if (Conflict) Culprits.push_back(*Conflict);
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
  // Each try builds and settles the whole board anew, which no clock can
  // interrupt: the clock is read before every one, and a try starts only
  // while the time left exceeds what the last one took.
  double Took = Setup;
  for (int i = 0; i < Tries && !Clock.ExpiredNow() && Clock.SecondsLeft() > Took; ++i) {
    const auto Start = std::chrono::steady_clock::now();
    const TCellRef Ref = L.NumberRef(Order[static_cast<size_t>(i)]);
    uint8_t& Cell = Without.At(Ref.Row, Ref.Col);
    const uint8_t Was = Cell;
    Cell = 5;
    // A board found to have a solution without the number convicts it;
    // one whose search ran out of time tells nothing.
    if (Solvable(Without, Clock, Budget)) AddOnce(Culprits, Ref);
    Took = std::chrono::duration<double>(std::chrono::steady_clock::now() - Start).count();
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

// The search's rules run first, once: a board they find impossible goes
// straight to its culprits. Then the grader: deductions are true in every
// solution, so when they settle every cell the board has that one solution
// and no search is needed (on hard boards the search can take seconds where
// the grade takes a fraction of one). It has half the time left, so that a
// board it cannot grade in time still gets its count. Otherwise the search
// starts from where the deductions stopped, with the cells they settled as
// givens; its length is not known beforehand, so it moves the bar with the
// budget it spends, and what follows counts its own work on the rest of
// the bar.
TCheck Check(const TPuzzle& Puzzle, const TBudget& Budget, const TCheckOptions& Options,
             TProgressBar& Bar) {
  TCheck R;
  // The clock starts first: on the largest boards the layout alone takes
  // a good part of a small budget.
  TBudgetClock Clock(Budget);
  if (Clock.Expired()) return R;
  const TLayout L(Puzzle);
  // The culprits' tries settle their boards as this one is.
  TState S(L);
  bool Settled = SettleWithin(S, Clock);
  // What a culprit try costs at least: the board built and settled anew.
  const double Setup = Clock.SecondsSpent();
  const auto NoSolution = [&](std::optional<TCellRef> Conflict) {
    R.Verdict = TVerdict::vdNone;
    R.Culprits = FindCulprits(Puzzle, L, Conflict, Clock, Budget, Setup, Bar);
  };
  if (!Settled) {
    if (S.Conflict() != TState::TConflict::Stopped) NoSolution(S.ConflictAt());
    return R;
  }
  // What the search's rules settle without contradiction, the grader's
  // plainer settling does too: it stops only when the clock runs out. The
  // same state serves, its storage kept.
  S.Reset();
  S.SetClock(&Clock);
  Settled = S.Settle();
  S.SetClock(nullptr);
  if (!Settled) return R;
  TBudget Half = Budget;
  Half.Seconds = Clock.SecondsLeft() / 2;
  TBudgetClock GradeClock(Half);
  R.Grade = GradeFrom(
      S, GradeClock, [&Bar](double Part) { Bar.Set(Part); }, Options.GradeSteps);
  if (R.Grade.LogicOnly) {
    TLamps Lamps(Puzzle.Cells.size(), 0);
    for (int w = 0; w < L.NWhite(); ++w)
      Lamps[static_cast<size_t>(L.White(w).Grid)] = S.Known(w) == TKnown::Lamp ? 1 : 0;
    if (IsSolution(Puzzle, Lamps)) {
      R.Verdict = TVerdict::vdUnique;
      R.Solution = std::move(Lamps);
      return R;
    }
  }
  if (S.Failed()) {
    NoSolution(std::nullopt);
    return R;
  }
  Bar.NextPart();
  if (!SettleWithin(S, Clock)) {
    if (S.Conflict() != TState::TConflict::Stopped) NoSolution(std::nullopt);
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
    NoSolution(std::nullopt);
  } else if (Count == 1) {
    R.Verdict = TVerdict::vdUnique;
    R.Solution = std::move(First);
  } else {
    R.Verdict = TVerdict::vdMultiple;
    if (Options.EveryAmbiguous) {
      FindAmbiguous(S, Search, Clock, First, Second, R, Bar);
    } else {
      for (int w = 0; w < L.NWhite(); ++w) {
        const size_t g = static_cast<size_t>(L.White(w).Grid);
        if (First[g] != Second[g]) R.Ambiguous.push_back(L.Ref(w));
      }
      R.AmbiguousComplete = false;
    }
  }
  return R;
}

}  // namespace

TCheck CheckPuzzle(const TPuzzle& Puzzle, const TBudget& Budget, const TProgress& Progress,
                   const TCheckOptions& Options) {
  TProgressBar Bar(Progress);
  // The grade, and its steps, go with a board found to have one solution.
  const size_t StepsBefore = Options.GradeSteps ? Options.GradeSteps->size() : 0;
  TCheck R = Check(Puzzle, Budget, Options, Bar);
  if (R.Verdict != TVerdict::vdUnique) {
    R.Grade = {};
    if (Options.GradeSteps) Options.GradeSteps->resize(StepsBefore);
  }
  Bar.Done();
  return R;
}

}  // namespace velutorim
