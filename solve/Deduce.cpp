#include "solve/Deduce.h"

#include <algorithm>
#include <tuple>

#include "solve/Layout.h"
#include "solve/State.h"

namespace velutorim {

namespace {

using TList = std::vector<TDeduction>;

void Add(const TState& S, TList& Out, int Cell, bool Lamp, TRule Rule,
         std::vector<TCellRef> Because) {
  Out.push_back(TDeduction{S.Layout().Ref(Cell), Lamp, Rule, RuleLevel(Rule), std::move(Because)});
}

// The rules of level 1 as the state applies them, each conclusion with the
// number or the unlit cell it rests on.
void Level1(const TState& S, TList& Out) {
  const TLayout& L = S.Layout();
  for (int n = 0; n < L.NNumbers(); ++n)
    S.NumberRule(n, [&](int c, bool Lamp, TState::TWhy Why) {
      Add(S, Out, c, Lamp,
          Why == TState::TWhy::NeedsAll ? TRule::rlNumberNeedsAll : TRule::rlNumberFull,
          {L.NumberRef(n)});
      return true;
    });
  for (int w = 0; w < L.NWhite(); ++w)
    S.OnlyLighterRule(w, [&](int c, bool Lamp, TState::TWhy) {
      Add(S, Out, c, Lamp, TRule::rlOnlyLighter, {L.Ref(w)});
      return true;
    });
}

// False when the state has no solution.
bool Level2(TState& S, TList& Out, TBudgetClock& Clock) {
  const TLayout& L = S.Layout();
  for (int n = 0; n < L.NNumbers() && !Clock.Expired(); ++n) {
    const int Need = L.Number(n).Count - S.Lamps(n);
    if (Need <= 0 || Need >= S.Unknowns(n)) continue;
    std::vector<TCellRef> Because{L.NumberRef(n)};
    if (!S.TryPattern(n, &Because)) return false;
    if (S.Agreed().empty()) continue;
    std::sort(Because.begin() + 1, Because.end(), [](TCellRef A, TCellRef B) {
      return std::tie(A.Row, A.Col) < std::tie(B.Row, B.Col);
    });
    Because.erase(std::unique(Because.begin() + 1, Because.end()), Because.end());
    for (const auto& [Cell, Value] : S.Agreed())
      Add(S, Out, Cell, Value == TKnown::Lamp, TRule::rlNumberPattern, Because);
  }
  for (int w = 0; w < L.NWhite() && !Clock.Expired(); ++w) {
    if (S.Known(w) != TKnown::Unknown) continue;
    const size_t M = S.Mark();
    if (!S.Place(w) || !S.Propagate())
      Add(S, Out, w, false,
          S.Conflict() == TState::TConflict::Dark ? TRule::rlWouldDarken : TRule::rlWouldStarve,
          {S.ConflictAt()});
    S.Undo(M);
  }
  return true;
}

// Each open cell tried both ways with the rules of levels 1-2. A value that
// a trial without contradiction implied cannot fail on its own (what it
// implies is part of what that trial implied), so it is not tried again.
bool Level3(TState& S, TList& Out, TBudgetClock& Clock, bool FirstOnly) {
  const TLayout& L = S.Layout();
  const TState::TRules Outer = S.Rules();
  S.SetRules({true, true, true});
  std::vector<uint8_t> Holds(static_cast<size_t>(L.NWhite()), 0);  // bit 1 lamp, bit 2 empty
  const auto Trial = [&](int w, bool Lamp) {
    const size_t M = S.Mark();
    const bool Fails = !(Lamp ? S.Place(w) : S.Exclude(w)) || !S.Propagate();
    if (Fails)
      Add(S, Out, w, !Lamp, Lamp ? TRule::rlLampContradiction : TRule::rlEmptyContradiction,
          {S.ConflictAt()});
    else
      for (size_t i = M; i < S.Mark(); ++i) {
        const int c = S.Changed(i);
        Holds[static_cast<size_t>(c)] |= S.Known(c) == TKnown::Lamp ? 1 : 2;
      }
    S.Undo(M);
    return Fails;
  };
  bool Possible = true;
  for (int w = 0; w < L.NWhite() && Possible; ++w) {
    if (S.Known(w) != TKnown::Unknown) continue;
    if (!Clock.TakeNode()) break;
    const bool LampFails = !(Holds[static_cast<size_t>(w)] & 1) && Trial(w, true);
    const bool EmptyFails = !(Holds[static_cast<size_t>(w)] & 2) && Trial(w, false);
    Possible = !(LampFails && EmptyFails);
    if (FirstOnly && !Out.empty()) break;
  }
  S.SetRules(Outer);
  return Possible;
}

// Which reason a cell keeps when several give it: at level 2 a single trial
// lamp is the plainer story than the ways a number can take its lamps.
int Preference(TRule Rule) {
  switch (Rule) {
    case TRule::rlWouldStarve:
      return 0;
    case TRule::rlWouldDarken:
      return 1;
    case TRule::rlNumberPattern:
      return 2;
    default:
      return static_cast<int>(Rule);
  }
}

// Sorts the deductions row-major, keeps one per cell (the preferred rule), and
// tries them all together: a cell forced both ways, or a set that runs into a
// contradiction, shows the state has no solution.
bool Tidy(TState& S, TList& Out) {
  std::stable_sort(Out.begin(), Out.end(), [](const TDeduction& A, const TDeduction& B) {
    const int PA = Preference(A.Rule), PB = Preference(B.Rule);
    return std::tie(A.Cell.Row, A.Cell.Col, PA) < std::tie(B.Cell.Row, B.Cell.Col, PB);
  });
  size_t Kept = 0;
  for (size_t i = 0; i < Out.size(); ++i) {
    if (Kept > 0 && Out[Kept - 1].Cell == Out[i].Cell) {
      if (Out[Kept - 1].Lamp != Out[i].Lamp) return false;
      continue;
    }
    if (Kept != i) Out[Kept] = std::move(Out[i]);
    ++Kept;
  }
  Out.resize(Kept);

  const TLayout& L = S.Layout();
  const TState::TRules Outer = S.Rules();
  S.SetRules({});
  const size_t M = S.Mark();
  bool Ok = true;
  for (const TDeduction& D : Out) {
    const int Cell = L.WhiteAt(D.Cell.Row, D.Cell.Col);
    if (!(Ok = D.Lamp ? S.Place(Cell) : S.Exclude(Cell))) break;
  }
  if (Ok) Ok = S.Propagate();
  S.Undo(M);
  S.SetRules(Outer);
  return Ok;
}

}  // namespace

std::vector<TDeduction> DeduceFrom(TState& S, int MaxLevel, TBudgetClock& Clock, bool FirstOnly) {
  TList Out;
  if (S.Failed()) return Out;
  const TState::TRules Outer = S.Rules();
  S.SetRules({});
  for (int Level = 1; Level <= std::min(MaxLevel, 3) && Out.empty(); ++Level) {
    if (Clock.Expired()) break;
    bool Possible = true;
    if (Level == 1)
      Level1(S, Out);
    else if (Level == 2)
      Possible = Level2(S, Out, Clock);
    else
      Possible = Level3(S, Out, Clock, FirstOnly);
    if (!Possible || (!Out.empty() && !Tidy(S, Out))) {
      Out.clear();
      break;
    }
  }
  S.SetRules(Outer);
  if (FirstOnly && Out.size() > 1) Out.resize(1);
  return Out;
}

std::vector<TDeduction> NextDeductions(const TPuzzle& Puzzle, const TMarks& Marks, int MaxLevel,
                                       const TBudget& Budget) {
  const TLayout L(Puzzle);
  TState S(L);
  TBudgetClock Clock(Budget);
  if (!S.ApplyMarks(Marks) || !S.Settle()) return {};
  return DeduceFrom(S, MaxLevel, Clock, false);
}

}  // namespace velutorim
