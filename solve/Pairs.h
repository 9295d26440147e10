// SPDX-License-Identifier: MIT
// Two constraints reasoned about together, as a player pencils out the
// combinations: two numbers, a number and an unlit cell with few cells left
// to light it, or two such cells, whenever a cell the one may take is, or
// sees, a cell the other may take, or both may take cells that light one
// unlit cell with few cells left to light it. Every way of the one is tried with every
// way of the other, each with what it implies at once; what every possible
// combination agrees on holds.
#pragma once

#include <algorithm>
#include <cstdint>
#include <tuple>
#include <vector>

#include "solve/Budget.h"
#include "solve/Layout.h"
#include "solve/Rule.h"
#include "solve/State.h"

namespace velutorim {

class TPairSweep {
 public:
  using TWays = TState::TWays;
  // Unlit cells with more cells left to light them than this are not
  // reasoned about: their ways are too many to keep in mind.
  static constexpr int MaxLighters = 4;

  explicit TPairSweep(const TLayout& L)
      : Seen_(static_cast<size_t>(L.NNumbers() + L.NWhite()), 0),
        RunSeen_(static_cast<size_t>(L.NSegs()), 0) {
    Ids_.reserve(Seen_.size());
    Because_.reserve(64);
  }

  enum class TEnd : uint8_t { Done, Contradiction, Spent };

  // The rule a pair's conclusions are told by.
  static TRule RuleOf(const TState::TWays& A, const TState::TWays& B) {
    const bool NumberA = A.Kind == TState::TWays::TKind::Number;
    const bool NumberB = B.Kind == TState::TWays::TKind::Number;
    return NumberA && NumberB   ? TRule::rlNumberPair
           : NumberA || NumberB ? TRule::rlNumberLighter
                                : TRule::rlLighterPair;
  }

  // Tries every pair once, from the state as it stands when the pair comes
  // up, and calls Found(A, B, Because) for each that agrees on something:
  // S.Agreed() holds the conclusions, Because the two constraints' cells and
  // where combinations ran into contradictions. Found may change the state
  // (the pairs after it see the change) and returns false to stop. On a
  // contradiction, Because() holds the pair's cells and their conflicts.
  template <typename F>
  TEnd Run(TState& S, TBudgetClock& Clock, F&& Found) {
    return Run(S, Clock, Found, [](int, const TWays&, int, const TWays&) { return false; });
  }
  // The same, leaving out the pairs for which Skip(IdA, A, IdB, B) is true
  // (ids: the numbers, then the number count plus an unlit cell).
  template <typename F, typename G>
  TEnd Run(TState& S, TBudgetClock& Clock, F&& Found, G&& Skip);
  // The same for a Found that leaves the state as it is and reads the
  // conclusions from its Agreed argument rather than from S.Agreed(): each
  // way of a constraint is applied once for all its partners. The pairs,
  // their conclusions and their order are those of Run.
  template <typename F, typename G>
  TEnd RunFixed(TState& S, TBudgetClock& Clock, F&& Found, G&& Skip);

  const std::vector<TCellRef>& Because() const { return Because_; }

 private:
  int IdOf(const TState& S, const TWays& W) const {
    return W.Kind == TWays::TKind::Number ? W.Anchor : S.Layout().NNumbers() + W.Anchor;
  }
  bool WaysOf(const TState& S, int Id, TWays& W) {
    if (!Frozen_) return WaysNow(S, Id, W);
    if (!HasFrozenWays(S, Id)) return false;
    W = FrozenWays_[static_cast<size_t>(Id)];
    return true;
  }
  bool WaysNow(const TState& S, int Id, TWays& W) const {
    const int N = S.Layout().NNumbers();
    return Id < N ? S.NumberWays(Id, W) : S.LighterWays(Id - N, MaxLighters, W);
  }
  bool HasFrozenWays(const TState& S, int Id) {
    const size_t I = static_cast<size_t>(Id);
    if (WaysAt_[I] != Sweep_) {
      WaysAt_[I] = Sweep_;
      HasWays_[I] = WaysNow(S, Id, FrozenWays_[I]) ? 1 : 0;
    }
    return HasWays_[I] != 0;
  }
  // For a sweep over a state that stays as it is: each constraint's ways
  // worked out once, when first asked for, and by run the unlit cells with
  // ways, listed when the run is first visited, so that gathering partners
  // passes over the other cells of the runs.
  void Freeze(const TState& S);
  TCellRef Ref(const TState& S, const TWays& W) const {
    return W.Kind == TWays::TKind::Number ? S.Layout().NumberRef(W.Anchor)
                                          : S.Layout().Ref(W.Anchor);
  }
  // Because_ from the trial's list: the two constraints first, then the
  // other cells in row-major order, each once.
  void Tidy(const TState& S, const TWays& A, const TWays& B) {
    const TCellRef RA = Ref(S, A), RB = Ref(S, B);
    std::erase_if(Because_, [&](TCellRef C) { return C == RA || C == RB; });
    std::sort(Because_.begin(), Because_.end(), [](TCellRef X, TCellRef Y) {
      return std::tie(X.Row, X.Col) < std::tie(Y.Row, Y.Col);
    });
    Because_.erase(std::unique(Because_.begin(), Because_.end()), Because_.end());
    Because_.insert(Because_.begin(), {RA, RB});
  }
  template <typename F>
  void Touching(const TState& S, int u, F&& Visit);
  // The sweep's outer loop: each open constraint A in the order of ids,
  // with the ids met so far reset to A alone; Each(IdA, A) gives Done to
  // go on, anything else to end the sweep with it.
  template <typename E>
  TEnd EachFirst(TState& S, TBudgetClock& Clock, E&& Each);
  void Open(const TState& S);
  template <typename F>
  void Partners(const TState& S, const TWays& A, F&& Visit);
  void NextStamp() {
    if (++Now_ == 0) {
      std::fill(Seen_.begin(), Seen_.end(), 0);
      std::fill(RunSeen_.begin(), RunSeen_.end(), 0);
      Now_ = 1;
    }
  }
  // Whether the id is met for the first time since NextStamp.
  bool NewPartner(int Id) {
    uint32_t& Mark = Seen_[static_cast<size_t>(Id)];
    if (Mark == Now_) return false;
    Mark = Now_;
    return true;
  }

  std::vector<uint32_t> Seen_;
  // The runs whose cells were all visited since NextStamp.
  std::vector<uint32_t> RunSeen_;
  std::vector<int32_t> Ids_;
  uint32_t Now_ = 0;
  std::vector<TCellRef> Because_;
  // RunFixed's partners of one constraint and what each pair gave.
  std::vector<TWays> Partners_;
  std::vector<TState::TJoint> Joints_;
  // What the frozen sweep worked out so far, stamped with Sweep_: by id,
  // the ways; by run, its range in ListCells_ of the cells with ways.
  bool Frozen_ = false;
  uint32_t Sweep_ = 0;
  std::vector<uint32_t> WaysAt_, ListAt_;
  std::vector<TWays> FrozenWays_;
  std::vector<uint8_t> HasWays_;
  std::vector<int32_t> ListBegin_, ListEnd_, ListCells_;
};

inline void TPairSweep::Freeze(const TState& S) {
  const TLayout& L = S.Layout();
  const size_t Ids = static_cast<size_t>(L.NNumbers() + L.NWhite());
  const size_t Runs = static_cast<size_t>(L.NSegs());
  if (WaysAt_.size() != Ids || ListAt_.size() != Runs || ++Sweep_ == 0) {
    WaysAt_.assign(Ids, 0);
    FrozenWays_.resize(Ids);
    HasWays_.resize(Ids);
    ListAt_.assign(Runs, 0);
    ListBegin_.resize(Runs);
    ListEnd_.resize(Runs);
    Sweep_ = 1;
  }
  ListCells_.clear();
  Frozen_ = true;
}

// The constraints that may take an unknown cell: the numbers beside it,
// and the cells of its row and column runs, which it could light. A run
// already visited since NextStamp is not visited again: its cells have all
// been met, and the callers take each id once.
template <typename F>
void TPairSweep::Touching(const TState& S, int u, F&& Visit) {
  const TLayout& L = S.Layout();
  const int N = L.NNumbers();
  const TLayout::TWhite& W = L.White(u);
  for (int k = 0; k < W.NNumbers; ++k) Visit(static_cast<int>(W.Numbers[static_cast<size_t>(k)]));
  for (const int32_t Seg : {W.RowSeg, W.ColSeg}) {
    uint32_t& Seen = RunSeen_[static_cast<size_t>(Seg)];
    if (Seen == Now_) continue;
    Seen = Now_;
    if (Frozen_) {
      // Only the cells with ways: the others are no partner.
      const size_t R = static_cast<size_t>(Seg);
      if (ListAt_[R] != Sweep_) {
        ListAt_[R] = Sweep_;
        ListBegin_[R] = static_cast<int32_t>(ListCells_.size());
        for (const int32_t* y = L.SegBegin(Seg); y != L.SegEnd(Seg); ++y)
          if (HasFrozenWays(S, N + *y)) ListCells_.push_back(*y);
        ListEnd_[R] = static_cast<int32_t>(ListCells_.size());
      }
      for (int32_t i = ListBegin_[R]; i < ListEnd_[R]; ++i)
        Visit(N + ListCells_[static_cast<size_t>(i)]);
    } else {
      for (const int32_t* y = L.SegBegin(Seg); y != L.SegEnd(Seg); ++y) Visit(N + *y);
    }
  }
}

// Every open constraint has an unknown cell among those it may take: the
// ones to look at come from the unknown cells, in the order of ids
// (numbers, then cells), so that the pairs come in the same order
// however few cells are left.
inline void TPairSweep::Open(const TState& S) {
  NextStamp();
  Ids_.clear();
  for (int u = 0; u < S.Layout().NWhite(); ++u)
    if (S.Known(u) == TKnown::Unknown)
      Touching(S, u, [&](int Id) {
        if (NewPartner(Id)) Ids_.push_back(Id);
      });
  std::sort(Ids_.begin(), Ids_.end());
}

// The constraints that may meet A: those that may take a cell a cell of A
// sees, and those tied to A through a third cell, an unlit cell that a cell
// of A sees with few cells left to light it, some of which the other may
// take (two numbers whose lamps would together leave it dark). Such a cell
// lies on a segment of A's cell with few unknown cells. Visit may change
// the state; it returns false to stop.
template <typename F>
void TPairSweep::Partners(const TState& S, const TWays& A, F&& Visit) {
  const TLayout& L = S.Layout();
  bool Going = true;
  const auto Each = [&](int Id) {
    if (Going) Going = Visit(Id);
  };
  for (int i = 0; i < A.NCells && Going; ++i) {
    const TLayout::TWhite& WA = L.White(A.Cells[static_cast<size_t>(i)]);
    for (const int32_t Seg : {WA.RowSeg, WA.ColSeg})
      for (const int32_t* u = L.SegBegin(Seg); u != L.SegEnd(Seg) && Going; ++u)
        if (S.Known(*u) == TKnown::Unknown) Touching(S, *u, Each);
  }
  for (int i = 0; i < A.NCells && Going; ++i) {
    const TLayout::TWhite& WA = L.White(A.Cells[static_cast<size_t>(i)]);
    for (const int32_t Seg : {WA.RowSeg, WA.ColSeg}) {
      if (S.SegUnknown(Seg) > MaxLighters + 1) continue;
      for (const int32_t* u = L.SegBegin(Seg); u != L.SegEnd(Seg) && Going; ++u) {
        if (S.Lit(*u) || S.Candidates(*u) > MaxLighters) continue;
        S.ForEachCandidate(*u, [&](int v) {
          Touching(S, v, Each);
          return Going;
        });
      }
    }
  }
}

template <typename E>
TPairSweep::TEnd TPairSweep::EachFirst(TState& S, TBudgetClock& Clock, E&& Each) {
  Open(S);
  TWays A;
  // Each pair is met from the constraint that comes first.
  for (const int IdA : Ids_) {
    if (!WaysOf(S, IdA, A)) continue;
    if (Clock.Expired()) return TEnd::Spent;
    NextStamp();
    Seen_[static_cast<size_t>(IdA)] = Now_;
    if (const TEnd End = Each(IdA, A); End != TEnd::Done) return End;
  }
  return TEnd::Done;
}

template <typename F, typename G>
TPairSweep::TEnd TPairSweep::Run(TState& S, TBudgetClock& Clock, F&& Found, G&& Skip) {
  TWays B;
  return EachFirst(S, Clock, [&](int IdA, TWays& A) {
    // When Found has changed the state, A's ways are taken anew.
    size_t Since = S.Mark();
    bool Going = true;
    TEnd End = TEnd::Done;
    Partners(S, A, [&](int IdB) {
      if (IdB < IdA || !NewPartner(IdB)) return true;
      if (S.Mark() != Since) {
        Going = WaysOf(S, IdA, A);
        Since = S.Mark();
      }
      if (!Going) return false;
      if (!WaysOf(S, IdB, B) || Skip(IdA, A, IdB, B)) return true;
      Because_.clear();
      if (!S.TryJoint(A, B, &Because_)) {
        Tidy(S, A, B);
        End = TEnd::Contradiction;
        return false;
      }
      if (S.Agreed().empty()) return true;
      Tidy(S, A, B);
      if (Found(A, B, Because_)) return true;
      End = TEnd::Contradiction;
      return false;
    });
    return End;
  });
}

template <typename F, typename G>
TPairSweep::TEnd TPairSweep::RunFixed(TState& S, TBudgetClock& Clock, F&& Found, G&& Skip) {
  TWays B;
  Freeze(S);
  const TEnd End = EachFirst(S, Clock, [&](int IdA, TWays& A) {
    Partners_.clear();
    Partners(S, A, [&](int IdB) {
      if (IdB < IdA || !NewPartner(IdB)) return true;
      if (WaysOf(S, IdB, B) && !Skip(IdA, A, IdB, B)) Partners_.push_back(B);
      return true;
    });
    if (Joints_.size() < Partners_.size()) Joints_.resize(Partners_.size());
    S.TryJoints(A, Partners_.data(), Partners_.size(), Joints_.data());
    for (size_t j = 0; j < Partners_.size(); ++j) {
      TState::TJoint& J = Joints_[j];
      if (J.Settled()) continue;
      Because_.swap(J.Because);
      Tidy(S, A, Partners_[j]);
      if (J.Possible == 0 || !Found(A, Partners_[j], J.Agreed, Because_))
        return TEnd::Contradiction;
    }
    return TEnd::Done;
  });
  Frozen_ = false;
  return End;
}

}  // namespace velutorim
