// SPDX-License-Identifier: MIT
#include "solve/Hint.h"

#include <algorithm>
#include <optional>

#include "solve/Count.h"
#include "solve/Deduce.h"
#include "solve/Layout.h"
#include "solve/State.h"

namespace velutorim {

THintKeep::THintKeep() = default;
THintKeep::~THintKeep() = default;

THint FindHint(const TPuzzle& Puzzle, const TMarks& Marks, const TLamps* Solution,
               const TBudget& Budget, THintKeep* Keep) {
  THint H;
  TBudgetClock Clock(Budget);  // started first: the layout of a large board takes time
  std::unique_lock<std::mutex> Using;
  if (Keep) {
    Using = std::unique_lock<std::mutex>(Keep->InUse_, std::try_to_lock);
    if (!Using) Keep = nullptr;
  }
  // The kept layout and memo serve while the puzzle's cells are the same.
  std::optional<TLayout> Own;
  if (Keep && (!Keep->Layout_ || Keep->Puzzle_.Rows != Puzzle.Rows ||
               Keep->Puzzle_.Cols != Puzzle.Cols || Keep->Puzzle_.Cells != Puzzle.Cells)) {
    Keep->Puzzle_ = TPuzzle(Puzzle.Rows, Puzzle.Cols, Puzzle.Cells);
    Keep->Memo_.reset();
    Keep->Layout_ = std::make_unique<TLayout>(Puzzle);
    Keep->Memo_ = std::make_unique<TDeduceMemo>(*Keep->Layout_);
    Keep->Was_.assign(static_cast<size_t>(Keep->Layout_->NWhite()), TKnown::Unknown);
  }
  if (!Keep) Own.emplace(Puzzle);
  const TLayout& L = Keep ? *Keep->Layout_ : *Own;
  TState S(L);
  const bool Consistent = S.ApplyMarks(Marks);  // throws for marks of the wrong size

  if (!Solution || Solution->size() != Puzzle.Cells.size()) {
    TSolutions Found = CountWith(L, Clock, nullptr);
    switch (Found.Verdict) {
      case TVerdict::vdNone:
        H.Kind = THint::TKind::hkNoSolution;
        return H;
      case TVerdict::vdMultiple:
        H.Kind = THint::TKind::hkMultiple;
        return H;
      case TVerdict::vdUndecided:
        H.Kind = THint::TKind::hkUndecided;
        return H;
      case TVerdict::vdUnique:
        break;
    }
    H.Solution = std::move(Found.First);
    Solution = &H.Solution;
  }
  const TLamps& Sol = *Solution;
  const auto Mark = [&](int w) {
    return Marks.empty() ? TKnown::Unknown : Marks[static_cast<size_t>(L.White(w).Grid)];
  };
  const auto InSolution = [&](int w) { return Sol[static_cast<size_t>(L.White(w).Grid)] != 0; };
  for (const auto& [Wrong, Kind] : {std::pair{TKnown::Lamp, THint::TKind::hkWrongLamp},
                                    std::pair{TKnown::NoLamp, THint::TKind::hkWrongCross}}) {
    for (int w = 0; w < L.NWhite(); ++w) {
      if (Mark(w) == Wrong && InSolution(w) == (Wrong == TKnown::NoLamp)) {
        H.Kind = Kind;
        H.Cell = L.Ref(w);
        return H;
      }
    }
  }

  // The marks agree with the solution, so the state they make has one.
  if (Consistent && S.Settle()) {
    if (S.NUnknown() == 0) return H;  // hkNothing
    // The first deduction in row-major order of the lowest level that gives
    // one, except that of several trials the one with the shortest chain is
    // the easiest to follow.
    TDeduceMemo* Memo = nullptr;
    if (Keep) {
      std::vector<int32_t> Moved;
      for (int w = 0; w < L.NWhite(); ++w)
        if (S.Known(w) != Keep->Was_[static_cast<size_t>(w)]) {
          Moved.push_back(w);
          Keep->Was_[static_cast<size_t>(w)] = S.Known(w);
        }
      Memo = Keep->Memo_.get();
      Memo->Changed(Moved);
    }
    std::vector<TDeduction> Next = DeduceFrom(S, 3, Clock, TWanted::FirstBeforeTrials, Memo, &Sol);
    if (!Next.empty()) {
      H.Kind = THint::TKind::hkDeduction;
      H.Deduction = std::move(
          *std::min_element(Next.begin(), Next.end(), [](const TDeduction& A, const TDeduction& B) {
            return A.Level == 3 && A.Chain.size() < B.Chain.size();
          }));
      return H;
    }
  }
  // Beyond logic (or beyond the budget): a lamp of the solution, else an
  // empty cell, among the cells still open.
  int Pick = -1;
  for (int w = 0; w < L.NWhite() && Pick < 0; ++w)
    if (S.Known(w) == TKnown::Unknown && InSolution(w)) Pick = w;
  for (int w = 0; w < L.NWhite() && Pick < 0; ++w)
    if (S.Known(w) == TKnown::Unknown) Pick = w;
  if (Pick < 0) return H;
  H.Kind = THint::TKind::hkDeduction;
  H.Deduction = TDeduction{L.Ref(Pick),
                           InSolution(Pick),
                           TRule::rlFromSolution,
                           RuleLevel(TRule::rlFromSolution),
                           {},
                           {},
                           {},
                           {}};
  return H;
}

}  // namespace velutorim
