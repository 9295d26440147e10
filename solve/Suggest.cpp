// SPDX-License-Identifier: MIT
#include "solve/Suggest.h"

#include <algorithm>
#include <array>
#include <limits>

#include "solve/Count.h"

namespace velutorim {

TPuzzle WithChange(const TPuzzle& Puzzle, const TClueChange& Change) {
  TPuzzle Q = Puzzle;
  const auto At = [&](TCellRef C) -> uint8_t& { return Q.At(C.Row, C.Col); };
  At(Change.Cell) = Change.Number;
  if (Change.Partner && At(*Change.Partner) == TPuzzle::White) At(*Change.Partner) = 5;
  return Q;
}

namespace {

// Solutions met along the way, of the puzzle or of a changed one: a later
// candidate that they solve too sees at once the cells they differ in.
constexpr size_t PoolMax = 96;

constexpr std::array<std::array<int, 2>, 4> Around{{{-1, 0}, {1, 0}, {0, -1}, {0, 1}}};

struct TCandidate {
  TClueChange Change;
  int Order;    // the cell's place in the order of judging
  bool Subset;  // only adds a number: the solutions are some of the puzzle's
};

class TJudge {
 public:
  TJudge(const std::vector<uint8_t>& InUndetermined, const TBudget& Budget)
      : InA_(InUndetermined), Budget_(Budget), Clock_(Budget) {}

  TBudgetClock& Clock() { return Clock_; }

  // What is left of the budget, for one search.
  TBudget Left() const {
    TBudget B = Budget_;
    B.Seconds = Clock_.SecondsLeft();
    return B;
  }

  void Keep(const TLamps& Lamps) {
    if (Lamps.empty()) return;
    if (Pool_.size() < PoolMax) {
      Pool_.push_back(Lamps);
    } else {
      Pool_[Next_] = Lamps;
      Next_ = (Next_ + 1) % PoolMax;
    }
  }

  // The undetermined white cells of a changed puzzle with two solutions,
  // counted until Limit is reached (then the count is only a floor).
  // Nothing when the budget ran out first.
  std::optional<int> Undetermined(const TPuzzle& Q, const TSolutions& S, bool Subset, int Limit) {
    const TLamps& First = S.First;
    // A change that only adds a number keeps the puzzle's determined cells
    // determined; any other can free them, so every white cell is looked at,
    // the undetermined ones first.
    std::vector<size_t> Cells;
    for (size_t g = 0; g < Q.Cells.size(); ++g)
      if (Q.Cells[g] == TPuzzle::White && InA_[g]) Cells.push_back(g);
    if (!Subset)
      for (size_t g = 0; g < Q.Cells.size(); ++g)
        if (Q.Cells[g] == TPuzzle::White && !InA_[g]) Cells.push_back(g);
    std::vector<uint8_t> Differs(Q.Cells.size(), 0);
    int Count = 0;
    const auto Mark = [&](const TLamps& Other) {
      for (const size_t g : Cells)
        if (!Differs[g] && Other[g] != First[g]) {
          Differs[g] = 1;
          ++Count;
        }
    };
    Mark(S.Second);
    for (const TLamps& Known : Pool_)
      if (IsSolution(Q, Known)) Mark(Known);
    TMarks Marks(Q.Cells.size(), TKnown::Unknown);
    for (const size_t g : Cells) {
      if (Count >= Limit) return Count;
      if (Differs[g]) continue;
      if (Clock_.Expired()) return std::nullopt;
      // A solution with the cell the other way round, if there is one.
      Marks[g] = First[g] ? TKnown::NoLamp : TKnown::Lamp;
      const TSolutions Other = CountSolutions(Q, Left(), &Marks);
      Marks[g] = TKnown::Unknown;
      if (Other.Verdict == TVerdict::vdUndecided) return std::nullopt;
      if (Other.Verdict == TVerdict::vdNone) continue;
      Mark(Other.First);
      Keep(Other.First);
      if (Other.Verdict == TVerdict::vdMultiple) Mark(Other.Second);
    }
    return Count;
  }

 private:
  const std::vector<uint8_t>& InA_;
  TBudget Budget_;
  TBudgetClock Clock_;
  std::vector<TLamps> Pool_;
  size_t Next_ = 0;
};

std::vector<TCandidate> Candidates(const TPuzzle& P, const std::vector<uint8_t>& InA,
                                   const TPartnerOf& PartnerOf) {
  const auto Inside = [&](int r, int c) { return r >= 1 && r <= P.Rows && c >= 1 && c <= P.Cols; };
  struct TCell {
    TCellRef Ref;
    int Weight;
  };
  std::vector<TCell> Cells;
  for (int r = 1; r <= P.Rows; ++r)
    for (int c = 1; c <= P.Cols; ++c) {
      const uint8_t V = P.At(r, c);
      if (V != 5 && V != TPuzzle::White) continue;  // a numbered pillar keeps its number
      int Near = 0;
      for (const auto& D : Around)
        if (Inside(r + D[0], c + D[1]) && InA[P.IndexOf(r + D[0], c + D[1])]) ++Near;
      const bool Self = V == TPuzzle::White && InA[P.IndexOf(r, c)];
      // A number on a pillar with no undetermined neighbour changes no
      // solution, and a pillar far from them seldom helps.
      if (Near == 0 && !Self) continue;
      Cells.push_back(
          {{static_cast<int16_t>(r), static_cast<int16_t>(c)}, 2 * Near + (Self ? 1 : 0)});
    }
  std::stable_sort(Cells.begin(), Cells.end(),
                   [](const TCell& A, const TCell& B) { return A.Weight > B.Weight; });
  std::vector<TCandidate> Result;
  for (size_t i = 0; i < Cells.size(); ++i) {
    const TCellRef Ref = Cells[i].Ref;
    TClueChange Change;
    Change.Cell = Ref;
    if (PartnerOf) Change.Partner = PartnerOf(Ref);
    const TPuzzle Shape = WithChange(P, Change);  // the pillars as the change leaves them
    int Free = 0;
    for (const auto& D : Around)
      if (Inside(Ref.Row + D[0], Ref.Col + D[1]) &&
          Shape.At(Ref.Row + D[0], Ref.Col + D[1]) == TPuzzle::White)
        ++Free;
    const bool Subset = P.At(Ref.Row, Ref.Col) == 5 &&
                        (!Change.Partner || Shape.At(Change.Partner->Row, Change.Partner->Col) ==
                                                P.At(Change.Partner->Row, Change.Partner->Col));
    for (int n = 0; n <= std::min(4, Free); ++n) {
      Change.Number = static_cast<uint8_t>(n);
      Result.push_back({Change, static_cast<int>(i), Subset});
    }
  }
  return Result;
}

}  // namespace

TSuggestions SuggestClues(const TPuzzle& Puzzle, const std::vector<TCellRef>& Undetermined,
                          const TPartnerOf& PartnerOf, const TBudget& Budget,
                          const TProgress& Progress, int Max) {
  TSuggestions R;
  TProgressBar Bar(Progress);
  std::vector<uint8_t> InA(Puzzle.Cells.size(), 0);
  for (const TCellRef& C : Undetermined)
    if (C.Row >= 1 && C.Row <= Puzzle.Rows && C.Col >= 1 && C.Col <= Puzzle.Cols)
      InA[Puzzle.IndexOf(C.Row, C.Col)] = 1;
  TJudge Judge(InA, Budget);
  const TSolutions Two = CountSolutions(Puzzle, Judge.Left());
  if (Two.Verdict != TVerdict::vdMultiple) {
    R.Complete = Two.Verdict != TVerdict::vdUndecided;
    Bar.Done();
    return R;
  }
  R.First = Two.First;
  R.Second = Two.Second;
  Judge.Keep(Two.First);
  Judge.Keep(Two.Second);

  const std::vector<TCandidate> All = Candidates(Puzzle, InA, PartnerOf);
  R.Candidates = static_cast<int>(All.size());
  std::vector<std::pair<TClueChange, int>> Best;  // with the candidate's order
  R.Complete = true;
  for (const TCandidate& C : All) {
    if (static_cast<int>(Best.size()) == Max && Best.back().first.Undetermined == 0) break;
    if (Judge.Clock().Expired()) {
      R.Complete = false;
      break;
    }
    // Only a change that would stand among the best is counted to the end:
    // fewer undetermined cells than the last of them, and than a number
    // already found for the same cell.
    int Limit = std::numeric_limits<int>::max();
    if (static_cast<int>(Best.size()) == Max) Limit = Best.back().first.Undetermined;
    const auto Same = std::find_if(Best.begin(), Best.end(),
                                   [&](const auto& B) { return B.first.Cell == C.Change.Cell; });
    if (Same != Best.end()) Limit = std::min(Limit, Same->first.Undetermined);
    const TPuzzle Q = WithChange(Puzzle, C.Change);
    const TSolutions S = CountSolutions(Q, Judge.Left());
    if (S.Verdict == TVerdict::vdUndecided) {
      R.Complete = false;
      break;
    }
    ++R.Judged;
    Bar.Set(static_cast<double>(R.Judged) / static_cast<double>(All.size()));
    if (S.Verdict == TVerdict::vdNone) continue;
    int Count = 0;
    if (S.Verdict == TVerdict::vdMultiple) {
      Judge.Keep(S.First);
      Judge.Keep(S.Second);
      const std::optional<int> Counted = Judge.Undetermined(Q, S, C.Subset, Limit);
      if (!Counted) {
        --R.Judged;
        R.Complete = false;
        break;
      }
      Count = *Counted;
    }
    if (Count >= Limit) continue;
    TClueChange Found = C.Change;
    Found.Undetermined = Count;
    if (Same != Best.end()) Best.erase(Same);
    const auto At = std::find_if(Best.begin(), Best.end(), [&](const auto& B) {
      return B.first.Undetermined > Count || (B.first.Undetermined == Count && B.second > C.Order);
    });
    Best.insert(At, {Found, C.Order});
    if (static_cast<int>(Best.size()) > Max) Best.pop_back();
  }
  for (const auto& B : Best) R.Best.push_back(B.first);
  Bar.Done();
  return R;
}

}  // namespace velutorim
