// SPDX-License-Identifier: MIT
#include "solve/Search.h"

#include <algorithm>
#include <climits>

namespace velutorim {

TSearch::TLevels::TLevels(int MaxLevel) {
  In_.assign(static_cast<size_t>(MaxLevel) + 2, 0);
  Listed_.reserve(static_cast<size_t>(MaxLevel) + 1);
}

void TSearch::TLevels::Clear() {
  for (const int32_t l : Listed_) In_[static_cast<size_t>(l)] = 0;
  Listed_.clear();
  AllBelow_ = 0;
}

void TSearch::TLevels::Add(int Level) {
  if (In_[static_cast<size_t>(Level)]) return;
  In_[static_cast<size_t>(Level)] = 1;
  Listed_.push_back(Level);
}

int TSearch::TLevels::Max() const {
  int M = AllBelow_ - 1;
  for (const int32_t l : Listed_) M = std::max<int>(M, l);
  return std::max(M, 0);
}

void TSearch::TLevels::RemoveMax() {
  const int M = Max();
  if (AllBelow_ - 1 == M) AllBelow_ = M;
  if (In_[static_cast<size_t>(M)]) {
    In_[static_cast<size_t>(M)] = 0;
    Listed_.erase(std::find(Listed_.begin(), Listed_.end(), M));
  }
}

TSearch::TSearch(TState& State, TBudgetClock& Clock)
    : S_(State), Clock_(Clock), Levels_(State.Layout().NWhite()) {
  const TLayout& L = S_.Layout();
  const size_t W = static_cast<size_t>(L.NWhite());
  Stack_.reserve(W + 1);
  Pool_.reserve(4 * W + 64);
  Pending_.reserve(W);
  Seen_.assign(W, 0);
  Lamps_.assign(static_cast<size_t>(L.Rows()) * static_cast<size_t>(L.Cols()), 0);
}

// The branch cell. Numbers carry the most: a free neighbour of the number
// with the fewest ways left to place its missing lamps. Without such a
// number, a cell that lights the unlit cell with the fewest possible
// lighters (after propagation none has fewer than two, so two ends the scan).
int TSearch::Choose() const {
  static constexpr int Ways[5][5] = {
      {1, 0, 0, 0, 0}, {1, 1, 0, 0, 0}, {1, 2, 1, 0, 0}, {1, 3, 3, 1, 0}, {1, 4, 6, 4, 1}};
  const TLayout& L = S_.Layout();
  int Number = -1, FewestWays = INT_MAX;
  for (int n = 0; n < L.NNumbers() && FewestWays > 2; ++n) {
    const int Need = L.Number(n).Count - S_.Lamps(n), Free = S_.Unknowns(n);
    if (Need <= 0 || Free <= Need || Ways[Free][Need] >= FewestWays) continue;
    FewestWays = Ways[Free][Need];
    Number = n;
  }
  if (Number >= 0)
    for (const int32_t c : L.Number(Number).Cells)
      if (c >= 0 && S_.Known(c) == TKnown::Unknown) return c;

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

void TSearch::AddFrameSet(const TFrame& F, int Level) {
  if (F.AllBelow) {
    Levels_.AddAllBelow(Level);
    return;
  }
  for (uint32_t i = F.SetBegin; i < F.SetEnd; ++i) Levels_.Add(Pool_[i]);
}

// Keeps the levels (all below Level) that the frame's lamp failed on.
void TSearch::KeepSet(TFrame& F, int Level) {
  F.SetBegin = F.SetEnd = static_cast<uint32_t>(Pool_.size());
  F.AllBelow = Levels_.AllBelow() > 0 || Pool_.size() + Levels_.Listed().size() > Pool_.capacity();
  if (F.AllBelow) return;
  for (const int32_t l : Levels_.Listed())
    if (l < Level) Pool_.push_back(l);
  F.SetEnd = static_cast<uint32_t>(Pool_.size());
}

void TSearch::Analyze() {
  Levels_.Clear();
  if (++SeenNow_ == 0) {
    std::fill(Seen_.begin(), Seen_.end(), 0);
    SeenNow_ = 1;
  }
  Pending_.clear();
  const auto Push = [&](int c) {
    if (Seen_[static_cast<size_t>(c)] == SeenNow_) return;
    Seen_[static_cast<size_t>(c)] = SeenNow_;
    Pending_.push_back(c);
  };
  if (!Backjumping_ || !S_.ForEachConflictCause(Push)) {
    Levels_.AddAllBelow(static_cast<int>(Stack_.size()) + 1);
    return;
  }
  while (!Pending_.empty()) {
    const int c = Pending_.back();
    Pending_.pop_back();
    const int Level = S_.LevelOf(c);
    if (Level == 0) continue;  // set before any decision
    switch (S_.Why(c)) {
      case TState::TWhy::Decision:
        Levels_.Add(Level);
        break;
      case TState::TWhy::Branch:
        AddFrameSet(Stack_[static_cast<size_t>(Level) - 1], Level);
        break;
      case TState::TWhy::Given:
        Levels_.AddAllBelow(Level + 1);
        break;
      default:
        S_.ForEachCause(c, Push);
        break;
    }
  }
}

void TSearch::PopFrame() {
  if (Stack_.back().Second) Pool_.resize(Stack_.back().SetBegin);
  Stack_.pop_back();
}

// Goes back to the latest decision in Levels_ and takes its second branch;
// a second branch that fails at once, or a frame already in its second
// branch, passes its failure further down. False when no decision is left.
bool TSearch::Backjump(bool& OutOfBudget) {
  for (;;) {
    const int Level = Levels_.Max();
    if (Level == 0) return false;  // rests on no decision: nothing further
    while (static_cast<int>(Stack_.size()) > Level) PopFrame();
    TFrame& F = Stack_.back();
    S_.Undo(F.Mark);
    Levels_.RemoveMax();
    if (F.Second) {
      // Both branches failed: what made the second one the only one fails
      // the decisions below, with whatever the second's failure rested on.
      AddFrameSet(F, Level);
      PopFrame();
      continue;
    }
    if (!Clock_.TakeNode()) {
      OutOfBudget = true;
      return false;
    }
    KeepSet(F, Level);
    F.Second = true;
    S_.SetLevel(Level);
    if (S_.Exclude(F.Cell, TState::TWhy::Branch, Level) && S_.Propagate()) return true;
    Analyze();
  }
}

TSearch::TEnd TSearch::Run(int Limit, const std::function<void(const TLamps&)>& Found) {
  if (S_.Failed()) return TEnd::Exhausted;
  const TLayout& L = S_.Layout();
  const size_t Base = S_.Mark();
  const TState::TRules Outer = S_.Rules();
  S_.SetRules(SearchRules);
  Stack_.clear();
  Pool_.clear();
  TEnd End = TEnd::Exhausted;
  int Count = 0;
  bool OutOfBudget = false;
  bool Alive = true;  // the state holds no contradiction
  for (;;) {
    if (Alive && S_.NUnlit() > 0) {
      if (Clock_.Nodes() >= SoftNodes_ || !Clock_.TakeNode()) {
        End = TEnd::Budget;
        break;
      }
      const int Y = Choose();
      Stack_.push_back({Y, static_cast<uint32_t>(S_.Mark()), false, false, 0, 0});
      S_.SetLevel(static_cast<int>(Stack_.size()));
      Alive = S_.Place(Y, TState::TWhy::Decision) && S_.Propagate();
      continue;
    }
    if (Alive) {
      // Every cell is lit, so no cell is unknown, and every number was
      // checked as its last neighbour was settled: a solution.
      for (int w = 0; w < L.NWhite(); ++w)
        Lamps_[static_cast<size_t>(L.White(w).Grid)] = S_.Known(w) == TKnown::Lamp ? 1 : 0;
      Found(Lamps_);
      if (++Count >= Limit) {
        End = TEnd::Limit;
        break;
      }
      // Another solution differs in some decision: go on from the last one.
      Levels_.Clear();
      Levels_.AddAllBelow(static_cast<int>(Stack_.size()) + 1);
    } else {
      Analyze();
    }
    Alive = Backjump(OutOfBudget);
    if (OutOfBudget) End = TEnd::Budget;
    if (!Alive) break;
  }
  Stack_.clear();
  Pool_.clear();
  S_.Undo(Base);
  S_.SetLevel(0);
  S_.SetRules(Outer);
  return End;
}

bool TSearch::Probe() {
  const TLayout& L = S_.Layout();
  for (bool Changed = true; Changed;) {
    Changed = false;
    for (int w = 0; w < L.NWhite(); ++w) {
      if (S_.Known(w) != TKnown::Unknown) continue;
      if (!Clock_.TakeNode()) return true;
      for (const bool Lamp : {true, false}) {
        const size_t M = S_.Mark();
        const bool Holds = (Lamp ? S_.Place(w) : S_.Exclude(w)) && S_.Propagate();
        S_.Undo(M);
        if (Holds) continue;
        if (!(Lamp ? S_.Exclude(w) : S_.Place(w)) || !S_.Propagate()) return false;
        Changed = true;
        break;
      }
    }
  }
  return true;
}

TSearch::TEnd TSearch::RunProbing(int Limit, const std::function<void(const TLamps&)>& Found) {
  SoftNodes_ = Clock_.Nodes() + std::min(ProbeAfter_, UINT64_MAX - Clock_.Nodes());
  TEnd End = Run(Limit, Found);
  SoftNodes_ = UINT64_MAX;
  // Out of nodes with the clock's budget left: the soft limit stopped it.
  if (End != TEnd::Budget || Clock_.Spent()) return End;
  const TState::TRules Outer = S_.Rules();
  S_.SetRules(SearchRules);
  const size_t M = S_.Mark();
  if (!Probe())
    End = TEnd::Exhausted;
  else if (Clock_.Spent())
    End = TEnd::Budget;
  else
    End = Run(Limit, Found);
  S_.Undo(M);
  S_.SetRules(Outer);
  return End;
}

TSearch::TEnd TSearch::FindTwo(TLamps& First, TLamps& Second, int& Count) {
  Count = 0;
  TEnd End = RunProbing(1, [&](const TLamps& Lamps) {
    First = Lamps;
    ++Count;
  });
  if (End != TEnd::Limit) return End;
  const TLayout& L = S_.Layout();
  const size_t Base = S_.Mark();
  const TState::TRules Outer = S_.Rules();
  S_.SetRules(SearchRules);
  // First the lamps that propagation alone shows every solution to have:
  // each one found strengthens the searches that follow, and may show more.
  for (bool Changed = true; Changed && !Clock_.Expired();) {
    Changed = false;
    for (int w = 0; w < L.NWhite(); ++w) {
      if (!First[static_cast<size_t>(L.White(w).Grid)] || S_.Known(w) != TKnown::Unknown) continue;
      const size_t M = S_.Mark();
      const bool Open = S_.Exclude(w) && S_.Propagate();
      S_.Undo(M);
      if (Open) continue;
      S_.Place(w);
      S_.Propagate();  // holds: the first solution has the lamp
      Changed = true;
    }
  }
  End = TEnd::Exhausted;
  for (int w = 0; w < L.NWhite() && End == TEnd::Exhausted; ++w) {
    if (!First[static_cast<size_t>(L.White(w).Grid)] || S_.Known(w) == TKnown::Lamp) continue;
    const size_t M = S_.Mark();
    if (S_.Exclude(w) && S_.Propagate())
      End = RunProbing(1, [&](const TLamps& Lamps) {
        Second = Lamps;
        ++Count;
      });
    S_.Undo(M);
    // The first solution has this lamp and all set so far, so this holds.
    if (End == TEnd::Exhausted && !(S_.Place(w) && S_.Propagate())) break;
  }
  S_.Undo(Base);
  S_.SetRules(Outer);
  return End;
}

}  // namespace velutorim
