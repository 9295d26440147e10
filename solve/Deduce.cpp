// SPDX-License-Identifier: MIT
#include "solve/Deduce.h"

#include <algorithm>
#include <optional>
#include <tuple>

#include "solve/Layout.h"
#include "solve/Pairs.h"
#include "solve/State.h"

namespace velutorim {

namespace {

using TList = std::vector<TDeduction>;
using TSweep = TDeduceMemo::TSweep;

// The most cells the memo reads to tell whether what a trial reads through
// one run changed: beyond, on long open runs, the walk would cost about
// what the trial does, and the run counts as changed.
constexpr int MaxWalk = 1024;

}  // namespace

TDeduceMemo::TDeduceMemo(const TLayout& L)
    : L_(L),
      SegStamp_(static_cast<size_t>(L.NSegs()), 0),
      SegSettledStamp_(static_cast<size_t>(L.NSegs()), 0),
      NumStamp_(static_cast<size_t>(L.NNumbers()), 0),
      AskedAt_{std::vector<uint32_t>(static_cast<size_t>(L.NSegs()), 0),
               std::vector<uint32_t>(static_cast<size_t>(L.NSegs()), 0)},
      Answer_{std::vector<uint8_t>(static_cast<size_t>(L.NSegs()), 0),
              std::vector<uint8_t>(static_cast<size_t>(L.NSegs()), 0)},
      IdAskedAt_(static_cast<size_t>(L.NNumbers() + L.NWhite()), 0),
      IdAnswer_(static_cast<size_t>(L.NNumbers() + L.NWhite()), 0),
      IdDone_{std::vector<uint32_t>(static_cast<size_t>(L.NNumbers() + L.NWhite()), 0),
              std::vector<uint32_t>(static_cast<size_t>(L.NNumbers() + L.NWhite()), 0)},
      PairSweep_(std::make_unique<TPairSweep>(L)) {}

TDeduceMemo::~TDeduceMemo() = default;

void TDeduceMemo::Stamp(int Cell) {
  const TLayout::TWhite& W = L_.White(Cell);
  SegStamp_[static_cast<size_t>(W.RowSeg)] = Round_;
  SegStamp_[static_cast<size_t>(W.ColSeg)] = Round_;
  for (int k = 0; k < W.NNumbers; ++k)
    NumStamp_[static_cast<size_t>(W.Numbers[static_cast<size_t>(k)])] = Round_;
}

// The state only gained cells since the last round: a run of a changed
// cell with no unknown cell left has just been settled.
void TDeduceMemo::Changed(const TState& S, size_t Mark) {
  ++Round_;
  for (size_t i = Mark; i < S.Mark(); ++i) {
    const int Cell = S.Changed(i);
    Stamp(Cell);
    const TLayout::TWhite& W = L_.White(Cell);
    for (const int32_t Seg : {W.RowSeg, W.ColSeg})
      if (S.SegUnknown(Seg) == 0) SegSettledStamp_[static_cast<size_t>(Seg)] = Round_;
  }
}

// Cells may have been taken back as well: every run of a changed cell may
// have been settled or opened again.
void TDeduceMemo::Changed(const std::vector<int32_t>& Cells) {
  ++Round_;
  for (const int32_t Cell : Cells) {
    Stamp(Cell);
    const TLayout::TWhite& W = L_.White(Cell);
    SegSettledStamp_[static_cast<size_t>(W.RowSeg)] = Round_;
    SegSettledStamp_[static_cast<size_t>(W.ColSeg)] = Round_;
  }
}

// A deduction's cell lies on a run its constraint's trial reads (it is one
// of the trial's cells, or lit by one), so stamping the cell brings the
// constraint back.
void TDeduceMemo::SweepDone(TSweep Sweep, const std::vector<TDeduction>& Found,
                            const std::vector<int32_t>& PassedOver) {
  Done_[static_cast<size_t>(Sweep)] = Round_;
  // The ids passed over keep the sweep in which they were last tried.
  std::vector<uint32_t>& IdDone = IdDone_[static_cast<size_t>(Sweep)];
  std::vector<uint32_t> Kept;
  Kept.reserve(PassedOver.size());
  for (const int32_t Id : PassedOver) Kept.push_back(IdDone[static_cast<size_t>(Id)]);
  std::fill(IdDone.begin(), IdDone.end(), Round_);
  for (size_t k = 0; k < PassedOver.size(); ++k)
    IdDone[static_cast<size_t>(PassedOver[k])] = Kept[k];
  // A new round either way: the answers kept by run were given for the
  // sweep before.
  ++Round_;
  for (const TDeduction& D : Found) Stamp(L_.WhiteAt(D.Cell.Row, D.Cell.Col));
}

bool TDeduceMemo::CellsMayDiffer(TSweep Sweep, const int32_t* Cells, int NCells,
                                 uint32_t Since) const {
  if (Since == 0) return true;
  for (int i = 0; i < NCells; ++i) {
    const TLayout::TWhite& C = L_.White(Cells[i]);
    if (RunMayDiffer(Sweep, C.RowSeg, Since) || RunMayDiffer(Sweep, C.ColSeg, Since))
      return true;
  }
  return false;
}

// What a trial reads through one of its cells' runs. The answer about the
// changes since the last sweep holds for every trial of the sweep until the
// next change, so it is kept by run.
bool TDeduceMemo::RunMayDiffer(TSweep Sweep, int32_t Run, uint32_t Since) const {
  const size_t K = static_cast<size_t>(Sweep), R = static_cast<size_t>(Run);
  const bool Keeps = Since == Done_[K];
  if (Keeps && AskedAt_[K][R] == Round_) return Answer_[K][R] != 0;
  const auto Newer = [&](int32_t Seg) { return SegStamp_[static_cast<size_t>(Seg)] > Since; };
  const auto Differs = [&] {
    // The run the trial's cell lights or empties ...
    if (Newer(Run)) return true;
    int Left = MaxWalk;
    for (const int32_t* y = L_.SegBegin(Run); y != L_.SegEnd(Run); ++y) {
      const TLayout::TWhite& Y = L_.White(*y);
      // ... the numbers beside its cells ...
      for (int k = 0; k < Y.NNumbers; ++k)
        if (NumStamp_[static_cast<size_t>(Y.Numbers[static_cast<size_t>(k)])] > Since) return true;
      // ... the runs crossing it, whose unlit cells are checked ...
      const int32_t Cross = Run == Y.RowSeg ? Y.ColSeg : Y.RowSeg;
      if (Newer(Cross)) return true;
      for (const int32_t* x = L_.SegBegin(Cross); x != L_.SegEnd(Cross); ++x) {
        if (--Left < 0) return true;
        // ... and the other run of each, which holds its other lighters.
        // The trial sets no cell there, so it can only leave the cell
        // dark when that run has no unknown cell left (a run with a
        // lamp has none): only the run's being settled or opened again
        // matters, not each of its changes.
        const TLayout::TWhite& X = L_.White(*x);
        const int32_t Other = Cross == X.RowSeg ? X.ColSeg : X.RowSeg;
        if (SegSettledStamp_[static_cast<size_t>(Other)] > Since) return true;
      }
    }
    return false;
  };
  const bool Out = Differs();
  if (Keeps) {
    AskedAt_[K][R] = Round_;
    Answer_[K][R] = Out ? 1 : 0;
  }
  return Out;
}

namespace {

void Add(const TState& S, TList& Out, int Cell, bool Lamp, TRule Rule,
         std::vector<TCellRef> Because) {
  Out.push_back(TDeduction{
      S.Layout().Ref(Cell), Lamp, Rule, RuleLevel(Rule), std::move(Because), {}, {}, {}});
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

// Whether a solution known to agree with the state has a lamp on the cell:
// then a lamp tried there cannot run into a contradiction.
bool InSolution(const TLayout& L, const TLamps* Solution, int Cell) {
  return Solution && (*Solution)[static_cast<size_t>(L.White(Cell).Grid)] != 0;
}

// The first cell in row-major order that the ways of a constraint, alone or
// with another constraint's, may set: they set the cells of the ways and
// the cells their lamps light, on the runs of the ways' cells.
int32_t Earliest(const TLayout& L, const TState::TWays& W) {
  int32_t First = L.NWhite();
  for (int i = 0; i < W.NCells; ++i) {
    const TLayout::TWhite& C = L.White(W.Cells[static_cast<size_t>(i)]);
    First = std::min({First, *L.SegBegin(C.RowSeg), *L.SegBegin(C.ColSeg)});
  }
  return First;
}

// False when the state has no solution. With FirstOnly, a number or a cell
// that cannot conclude on a cell before the first conclusion found so far
// is passed over: every conclusion on that cell or before it is still
// found, in the order of the whole sweep.
bool Level2(TState& S, TList& Out, TBudgetClock& Clock, TDeduceMemo* Memo, bool FirstOnly,
            const TLamps* Solution) {
  const TLayout& L = S.Layout();
  TState::TWays Ways;
  std::vector<TCellRef> Because;
  int32_t First = L.NWhite();       // the first cell concluded on so far
  std::vector<int32_t> PassedOver;  // by the memo's ids
  for (int n = 0; n < L.NNumbers() && !Clock.Expired(); ++n) {
    // A number with a choice left: its ways over its unknown neighbours.
    if (!S.NumberWays(n, Ways)) continue;
    if (FirstOnly && Earliest(L, Ways) > First) {
      PassedOver.push_back(n);
      continue;
    }
    if (Memo && !Memo->MayDiffer(TSweep::Singles, n, Ways.Cells.data(), Ways.NCells)) continue;
    Because.assign(1, L.NumberRef(n));
    if (!S.TryPattern(n, &Because)) return false;
    if (S.Agreed().empty()) continue;
    std::sort(Because.begin() + 1, Because.end(), [](TCellRef A, TCellRef B) {
      return std::tie(A.Row, A.Col) < std::tie(B.Row, B.Col);
    });
    Because.erase(std::unique(Because.begin() + 1, Because.end()), Because.end());
    for (const auto& [Cell, Value] : S.Agreed()) {
      Add(S, Out, Cell, Value == TKnown::Lamp, TRule::rlNumberPattern, Because);
      First = std::min(First, Cell);
    }
  }
  const int N = L.NNumbers();
  for (int w = 0; w < L.NWhite() && !Clock.Expired(); ++w) {
    if (S.Known(w) != TKnown::Unknown || InSolution(L, Solution, w)) continue;
    // A lamp tried here concludes on this cell alone.
    if (FirstOnly && w > First) {
      PassedOver.push_back(N + w);
      continue;
    }
    const int32_t Cell = w;
    if (Memo && !Memo->MayDiffer(TSweep::Singles, N + w, &Cell, 1)) continue;
    const size_t M = S.Mark();
    if (!S.Place(w) || !S.Propagate()) {
      Add(S, Out, w, false,
          S.Conflict() == TState::TConflict::Dark ? TRule::rlWouldDarken : TRule::rlWouldStarve,
          {S.ConflictAt()});
      First = std::min(First, w);
    }
    S.Undo(M);
  }
  if (Memo && !Clock.Spent()) Memo->SweepDone(TSweep::Singles, Out, PassedOver);
  return true;
}

// Two constraints at once, when one at a time gives nothing. False when the
// state has no solution. With FirstOnly, a pair that cannot conclude on a
// cell before the first conclusion found so far is passed over: every
// conclusion on that cell or before it is still found, in the order of the
// whole sweep.
bool Level2Pairs(TState& S, TList& Out, TBudgetClock& Clock, TDeduceMemo* Memo,
                 bool FirstOnly) {
  const TLayout& L = S.Layout();
  std::optional<TPairSweep> Own;
  TPairSweep& Sweep = Memo ? Memo->PairSweep() : Own.emplace(L);
  using TWays = TPairSweep::TWays;
  int32_t First = L.NWhite();       // the first cell concluded on so far
  std::vector<int32_t> PassedOver;  // ids some of whose pairs came after it
  int LastA = -1;                   // the constraint whose pairs are being met
  int32_t EarliestA = 0;            // and where its conclusions can begin
  const TPairSweep::TEnd End = Sweep.RunFixed(
      S, Clock,
      [&](const TWays& A, const TWays& B, const std::vector<std::pair<int32_t, TKnown>>& Agreed,
          const std::vector<TCellRef>& Because) {
        const TRule Rule = TPairSweep::RuleOf(A, B);
        for (const auto& [Cell, Value] : Agreed)
          Add(S, Out, Cell, Value == TKnown::Lamp, Rule, Because);
        if (!Agreed.empty()) First = std::min(First, Agreed.front().first);
        return true;
      },
      [&](int IdA, const TWays& A, int IdB, const TWays& B) {
        if (FirstOnly && IdA != LastA) {
          LastA = IdA;
          EarliestA = Earliest(L, A);
        }
        if (FirstOnly && std::min(EarliestA, Earliest(L, B)) > First) {
          if (PassedOver.empty() || PassedOver.back() != IdA) PassedOver.push_back(IdA);
          return true;
        }
        // A pair is tried again when either of its constraints may now
        // differ.
        return Memo && !Memo->PairMayDiffer(IdA, A.Cells.data(), A.NCells, IdB, B.Cells.data(),
                                            B.NCells);
      });
  if (Memo && End == TPairSweep::TEnd::Done) Memo->SweepDone(TSweep::Pairs, Out, PassedOver);
  return End != TPairSweep::TEnd::Contradiction;
}

// The rule a reason recorded by the propagation stands for.
TRule RuleOfWhy(TState::TWhy Why) {
  switch (Why) {
    case TState::TWhy::Full:
      return TRule::rlNumberFull;
    case TState::TWhy::NeedsAll:
      return TRule::rlNumberNeedsAll;
    case TState::TWhy::Only:
      return TRule::rlOnlyLighter;
    case TState::TWhy::Darken:
      return TRule::rlWouldDarken;
    case TState::TWhy::Diagonal:
      return TRule::rlWouldStarve;
    case TState::TWhy::Pattern:
      return TRule::rlNumberPattern;
    default:
      return TRule::rlFromSolution;
  }
}

TBreak BreakOf(TState::TConflict Conflict) {
  switch (Conflict) {
    case TState::TConflict::Dark:
      return TBreak::bkDark;
    case TState::TConflict::Overfull:
      return TBreak::bkTooMany;
    case TState::TConflict::Starved:
    case TState::TConflict::NoPattern:
      return TBreak::bkTooFew;
    case TState::TConflict::Clash:
      return TBreak::bkSeeEachOther;
    default:
      return TBreak::bkNone;
  }
}

// The deduction a failed trial of Cell gives, with its chain: the trial
// and only the consequences the contradiction rests on, in order. The
// cells a lamp lights are left out; they follow from the lamp at sight.
TDeduction TrialDeduction(const TState& S, size_t Mark, int Cell, bool Lamp) {
  const TLayout& L = S.Layout();
  const TRule Rule = Lamp ? TRule::rlLampContradiction : TRule::rlEmptyContradiction;
  TDeduction D{L.Ref(Cell), !Lamp, Rule, RuleLevel(Rule), {S.ConflictAt()}, {}, {}, {}};
  D.Break = BreakOf(S.Conflict());
  D.BreakCell = S.ConflictAt();
  D.Chain.push_back({L.Ref(Cell), Lamp, Rule});
  for (const int32_t c : S.ConflictTrail(Mark)) {
    if (c == Cell || S.Why(c) == TState::TWhy::Lit) continue;
    D.Chain.push_back({L.Ref(c), S.Known(c) == TKnown::Lamp, RuleOfWhy(S.Why(c))});
  }
  return D;
}

// Each open cell tried both ways with the rules of levels 1-2. A value that
// a trial without contradiction implied cannot fail on its own (what it
// implies is part of what that trial implied), so it is not tried again;
// nor is the value a known solution has (what such a trial implies holds
// in that solution, so it marks only values of the solution as held, which
// are not tried either: the other values are tried as they were without
// it).
bool Level3(TState& S, TList& Out, TBudgetClock& Clock, const TLamps* Solution) {
  const TLayout& L = S.Layout();
  const TState::TRules Outer = S.Rules();
  S.SetRules({true, true, true});
  std::vector<uint8_t> Holds(static_cast<size_t>(L.NWhite()), 0);  // bit 1 lamp, bit 2 empty
  const auto Trial = [&](int w, bool Lamp) {
    const size_t M = S.Mark();
    const bool Fails = !(Lamp ? S.Place(w) : S.Exclude(w)) || !S.Propagate();
    if (Fails)
      Out.push_back(TrialDeduction(S, M, w, Lamp));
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
    // A trial on a large board can take a while: the clock is read before each.
    if (!Clock.TakeNode() || Clock.ExpiredNow()) break;
    const uint8_t Skip = Holds[static_cast<size_t>(w)] |
                         (Solution ? (InSolution(L, Solution, w) ? 1 : 2) : 0);
    const bool LampFails = !(Skip & 1) && Trial(w, true);
    const bool EmptyFails = !(Skip & 2) && Trial(w, false);
    Possible = !(LampFails && EmptyFails);
  }
  S.SetRules(Outer);
  return Possible;
}

// Sorts the deductions row-major, keeps one per cell (the plainest story: the
// rule of lowest RuleRank, so at level 2 a single trial lamp before the ways
// of a number), and tries them all together: a cell forced both ways, or a
// set that runs into a contradiction, shows the state has no solution.
bool Tidy(TState& S, TList& Out) {
  std::stable_sort(Out.begin(), Out.end(), [](const TDeduction& A, const TDeduction& B) {
    const int PA = RuleRank(A.Rule), PB = RuleRank(B.Rule);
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

std::vector<TDeduction> DeduceFrom(TState& S, int MaxLevel, TBudgetClock& Clock, TWanted Wanted,
                                   TDeduceMemo* Memo, const TLamps* Solution) {
  const bool FirstOnly = Wanted == TWanted::FirstBeforeTrials;
  TList Out;
  if (S.Failed()) return Out;
  const TState::TRules Outer = S.Rules();
  const bool Listed = S.ListsUnlit();
  S.ListUnlit(false);
  S.SetRules({});
  for (int Level = 1; Level <= std::min(MaxLevel, 3) && Out.empty(); ++Level) {
    if (Clock.Expired()) break;
    bool Possible = true;
    if (Level == 1)
      Level1(S, Out);
    else if (Level == 2)
      Possible = Level2(S, Out, Clock, Memo, FirstOnly, Solution) &&
                 (!Out.empty() || Level2Pairs(S, Out, Clock, Memo, FirstOnly));
    else
      Possible = Level3(S, Out, Clock, Solution);
    if (!Possible || (!Out.empty() && !Tidy(S, Out))) {
      Out.clear();
      break;
    }
  }
  S.SetRules(Outer);
  S.ListUnlit(Listed);
  if (FirstOnly && Out.size() > 1 && Out.front().Level < 3) Out.resize(1);
  return Out;
}

std::vector<TDeduction> NextDeductions(const TPuzzle& Puzzle, const TMarks& Marks, int MaxLevel,
                                       const TBudget& Budget) {
  const TLayout L(Puzzle);
  TState S(L);
  TBudgetClock Clock(Budget);
  if (!S.ApplyMarks(Marks) || !S.Settle()) return {};
  return DeduceFrom(S, MaxLevel, Clock, TWanted::Every);
}

}  // namespace velutorim
