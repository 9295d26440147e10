// Two constraints reasoned about together, as a player pencils out the
// combinations: two numbers, a number and an unlit cell with few cells left
// to light it, or two such cells, whenever a cell the one may take is, or
// sees, a cell the other may take. Every way of the one is tried with every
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
  // Unlit cells with more cells left to light them than this are not
  // reasoned about: their ways are too many to keep in mind.
  static constexpr int MaxLighters = 4;

  explicit TPairSweep(const TLayout& L)
      : Seen_(static_cast<size_t>(L.NNumbers() + L.NWhite()), 0) {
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
  TEnd Run(TState& S, TBudgetClock& Clock, F&& Found);

  const std::vector<TCellRef>& Because() const { return Because_; }

 private:
  using TWays = TState::TWays;
  int IdOf(const TState& S, const TWays& W) const {
    return W.Kind == TWays::TKind::Number ? W.Anchor : S.Layout().NNumbers() + W.Anchor;
  }
  bool WaysOf(const TState& S, int Id, TWays& W) const {
    const int N = S.Layout().NNumbers();
    return Id < N ? S.NumberWays(Id, W) : S.LighterWays(Id - N, MaxLighters, W);
  }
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
  void NextStamp() {
    if (++Now_ == 0) {
      std::fill(Seen_.begin(), Seen_.end(), 0);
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
  std::vector<int32_t> Ids_;
  uint32_t Now_ = 0;
  std::vector<TCellRef> Because_;
};

template <typename F>
TPairSweep::TEnd TPairSweep::Run(TState& S, TBudgetClock& Clock, F&& Found) {
  const TLayout& L = S.Layout();
  const int N = L.NNumbers();
  // The constraints that may take an unknown cell: the numbers beside it,
  // and the cells of its row and column runs, which it could light.
  const auto Touching = [&](int u, auto&& Visit) {
    const TLayout::TWhite& W = L.White(u);
    for (int k = 0; k < W.NNumbers; ++k) Visit(static_cast<int>(W.Numbers[static_cast<size_t>(k)]));
    for (const int32_t Seg : {W.RowSeg, W.ColSeg})
      for (const int32_t* y = L.SegBegin(Seg); y != L.SegEnd(Seg); ++y) Visit(N + *y);
  };
  // Every open constraint has an unknown cell among those it may take:
  // the ones to look at come from the unknown cells, in the order of ids
  // (numbers, then cells), so that the pairs come in the same order
  // however few cells are left.
  NextStamp();
  Ids_.clear();
  for (int u = 0; u < L.NWhite(); ++u)
    if (S.Known(u) == TKnown::Unknown)
      Touching(u, [&](int Id) {
        if (NewPartner(Id)) Ids_.push_back(Id);
      });
  std::sort(Ids_.begin(), Ids_.end());

  TWays A, B;
  // Each pair is met from the constraint that comes first, through a cell
  // the first may take, the cells that see it, and the constraints that
  // may take those.
  for (const int IdA : Ids_) {
    if (!WaysOf(S, IdA, A)) continue;
    if (Clock.Expired()) return TEnd::Spent;
    NextStamp();
    Seen_[static_cast<size_t>(IdA)] = Now_;
    // When Found has changed the state, A's ways are taken anew.
    size_t Since = S.Mark();
    bool Open = true;
    TEnd End = TEnd::Done;
    const auto Try = [&](int IdB) {
      if (End != TEnd::Done || IdB < IdA || !NewPartner(IdB)) return;
      if (S.Mark() != Since) {
        Open = WaysOf(S, IdA, A);
        Since = S.Mark();
      }
      if (!Open || !WaysOf(S, IdB, B)) return;
      Because_.clear();
      if (!S.TryJoint(A, B, &Because_)) {
        Tidy(S, A, B);
        End = TEnd::Contradiction;
        return;
      }
      if (S.Agreed().empty()) return;
      Tidy(S, A, B);
      if (!Found(A, B, Because_)) End = TEnd::Contradiction;
    };
    for (int i = 0; i < A.NCells && End == TEnd::Done; ++i) {
      const TLayout::TWhite& WA = L.White(A.Cells[static_cast<size_t>(i)]);
      for (const int32_t Seg : {WA.RowSeg, WA.ColSeg})
        for (const int32_t* u = L.SegBegin(Seg); u != L.SegEnd(Seg); ++u)
          if (S.Known(*u) == TKnown::Unknown) Touching(*u, Try);
    }
    if (End != TEnd::Done) return End;
  }
  return TEnd::Done;
}

}  // namespace velutorim
