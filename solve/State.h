// SPDX-License-Identifier: MIT
// What is known of every white cell while the solver works, with the counts
// the rules read kept up to date, a trail to take changes back in order, and
// propagation of the rules to a fixpoint. Everything is sized by the board
// when the state is made; nothing is allocated afterwards.
#pragma once

#include <array>
#include <climits>
#include <cstdint>
#include <utility>
#include <vector>

#include "solve/Budget.h"
#include "solve/Layout.h"
#include "solve/Puzzle.h"

namespace velutorim {

class TState {
 public:
  // Which rules Propagate applies. With none it still finds contradictions:
  // a number with too many lamps or too few places left, an unlit cell that
  // nothing can light any more, a lamp on a cell known to be empty.
  struct TRules {
    bool Level1 = false;   // full numbers, numbers that need all, only lighter
    bool Direct = false;   // would darken, would starve, in the forms that need no trial
    bool Pattern = false;  // number patterns, for numbers near each change
  };
  // Stopped is no contradiction: the clock given to SetClock ran out.
  enum class TConflict : uint8_t { None, Overfull, Starved, Dark, Clash, NoPattern, Stopped };
  // Why a cell was set, for tracing a contradiction back to the search's
  // decisions. Anchor names the lamp, number or unlit cell a rule read.
  enum class TWhy : uint8_t {
    Given,     // set from outside: marks, trials, deductions
    Decision,  // the search's branch: a lamp
    Branch,    // the search's other branch: no lamp, as the lamp failed
    Lit,       // lit by the lamp Anchor
    Full,      // beside the full number Anchor
    NeedsAll,  // beside the number Anchor that needs all its free neighbours
    Only,      // the only cell left to light the cell Anchor
    Darken,    // a lamp here would leave the cell Anchor dark
    Diagonal,  // a lamp here would take two free neighbours of the number Anchor
    Pattern,   // every way a number can take its lamps agrees; Anchor: its causes
  };

  explicit TState(const TLayout& Layout);

  const TLayout& Layout() const { return L_; }
  TKnown Known(int Cell) const { return Known_[static_cast<size_t>(Cell)]; }
  bool Lit(int Cell) const {
    const TLayout::TWhite& W = L_.White(Cell);
    return SegLamp_[static_cast<size_t>(W.RowSeg)] >= 0 ||
           SegLamp_[static_cast<size_t>(W.ColSeg)] >= 0;
  }
  // The cells that could still light an unlit cell: the unknown cells of its
  // two segments, itself counted once.
  int Candidates(int Cell) const {
    const TLayout::TWhite& W = L_.White(Cell);
    return SegUnknown_[static_cast<size_t>(W.RowSeg)] + SegUnknown_[static_cast<size_t>(W.ColSeg)] -
           (Known(Cell) == TKnown::Unknown ? 1 : 0);
  }
  // The K-th of them (0-based), along the row first.
  int Candidate(int Cell, int K) const;
  // Each of them in that order, until Visit returns false.
  template <typename F>
  void ForEachCandidate(int Cell, F&& Visit) const {
    const TLayout::TWhite& W = L_.White(Cell);
    for (const int32_t* p = L_.SegBegin(W.RowSeg); p != L_.SegEnd(W.RowSeg); ++p)
      if (Known(*p) == TKnown::Unknown && !Visit(static_cast<int>(*p))) return;
    for (const int32_t* p = L_.SegBegin(W.ColSeg); p != L_.SegEnd(W.ColSeg); ++p)
      if (*p != Cell && Known(*p) == TKnown::Unknown && !Visit(static_cast<int>(*p))) return;
  }
  int Lamps(int Number) const { return NumLamps_[static_cast<size_t>(Number)]; }
  int Unknowns(int Number) const { return NumUnknown_[static_cast<size_t>(Number)]; }
  int SegUnknown(int Seg) const { return SegUnknown_[static_cast<size_t>(Seg)]; }
  int NUnknown() const { return NUnknown_; }
  // The unlit cells, in no particular order, while the list is kept.
  int NUnlit() const { return NUnlit_; }
  int Unlit(int I) const { return Unlit_[static_cast<size_t>(I)]; }
  // Keeping the list costs a little on every lamp, along both its runs;
  // the deductions never read it and leave it off. Turning it on again
  // lists the unlit cells anew.
  bool ListsUnlit() const { return ListUnlit_; }
  void ListUnlit(bool On);

  void SetRules(TRules Rules) { Rules_ = Rules; }
  // Back to nothing known over the layout as it is now (after its Assign),
  // keeping the storage.
  void Reset();
  TRules Rules() const { return Rules_; }
  // While a clock is set, Propagate polls it between the items it takes up
  // (never inside a pattern's tries) and stops with the conflict Stopped
  // once it has run out: for settling a large board within a budget. Only
  // for callers that tell Stopped from a contradiction.
  void SetClock(TBudgetClock* Clock) { Clock_ = Clock; }

  // Sets a cell, with what it implies at once: a lamp lights its segments, so
  // their other cells are empty. False on a contradiction (then Undo).
  bool Place(int Cell, TWhy Why = TWhy::Given, int Anchor = -1);
  bool Exclude(int Cell, TWhy Why = TWhy::Given, int Anchor = -1);
  // Applies the rules to a fixpoint; false on a contradiction.
  bool Propagate();
  // Queues every number and every short segment, then propagates: for a new
  // state, or after the rules were widened.
  bool Settle();
  // The givens: lamps and empty cells (crosses); pillars' entries are ignored.
  // Empty marks give nothing; marks of another size throw std::invalid_argument.
  // The checks the marks queue are left pending: Settle before taking a Mark,
  // or the next Propagate takes them up along with a trial's own, in another
  // order, and may meet another contradiction first.
  bool ApplyMarks(const TMarks& Marks);

  // A point on the trail to come back to; taken only when the state is
  // quiet (propagated).
  size_t Mark() const { return Trail_.size(); }
  void Undo(size_t Mark);
  // The cells changed since a mark, in order.
  int Changed(size_t Index) const { return Trail_[Index].Cell; }

  // The search's decision level: each cell set records it.
  void SetLevel(int Level) { Level_ = Level; }
  int LevelOf(int Cell) const { return Records_[static_cast<size_t>(Cell)].Level; }
  TWhy Why(int Cell) const { return Records_[static_cast<size_t>(Cell)].Why; }
  int Anchor(int Cell) const { return Records_[static_cast<size_t>(Cell)].Anchor; }

  // The cells whose values a rule's conclusion about Cell rested on (set
  // before it). Given, Decision and Branch rest on nothing listed.
  template <typename F>
  void ForEachCause(int Cell, F&& Visit) const;
  // The cells the contradiction rests on; false when it cannot tell.
  template <typename F>
  bool ForEachConflictCause(F&& Visit) const;

  // The cells set since Mark that a contradiction found since then rests on,
  // through the reasons recorded, in the order they were set; the cell set
  // first (the trial's own) is always among them. Empty when the state has
  // not failed or the contradiction's causes cannot be told.
  std::vector<int32_t> ConflictTrail(size_t Mark) const;

  bool Failed() const { return Conflict_ != TConflict::None; }
  TConflict Conflict() const { return Conflict_; }
  TCellRef ConflictAt() const { return ConflictAt_; }

  // The rules of level 1, read off the state as it stands: the propagation
  // applies them and the deductions list them, both through these. Each
  // hands Visit(Cell, Lamp, Why) every unknown cell it settles, with the
  // value and the reason, and stops early when Visit returns false; it
  // returns whether the rule applies. Every conclusion rests on the number
  // or the unlit cell asked about, the anchor ForEachCause starts from.
  //
  // A number with all its lamps has none on its other unknown neighbours
  // (Full); one whose unknown neighbours are exactly its missing lamps has a
  // lamp on each (NeedsAll).
  template <typename F>
  bool NumberRule(int Number, F&& Visit) const;
  // An unlit cell that only one cell (itself included) can still light
  // needs a lamp there (Only).
  template <typename F>
  bool OnlyLighterRule(int Cell, F&& Visit) const;

  // The lamp placements a number can still take among its unknown
  // neighbours, each tried with what it implies at once. False when none is
  // possible. Otherwise Agreed() holds what every possible placement implies
  // (empty when the number needs none or all of them); with Because, the
  // cells where placements ran into contradictions are added to it; with
  // CollectCauses, the cells outside the trials those contradictions rested
  // on are gathered as the causes of the conclusions.
  bool TryPattern(int Number, std::vector<TCellRef>* Because, bool CollectCauses = false);
  const std::vector<std::pair<int32_t, TKnown>>& Agreed() const { return Agreed_; }

  static constexpr int MaxWayCells = 4;
  // The ways one constraint can still be met, for reasoning about two at
  // once: the placements of a number's missing lamps among its unknown
  // neighbours (a lamp on the cells of a way's mask, none on the others), or
  // a lamp on one of the cells that could light an unlit cell.
  struct TWays {
    enum class TKind : uint8_t { Number, Lighter };
    TKind Kind = TKind::Number;
    int32_t Anchor = -1;  // the number, or the unlit cell
    int NCells = 0;
    std::array<int32_t, MaxWayCells> Cells{};
    int NWays = 0;
    std::array<uint8_t, 6> Masks{};  // Number only
  };
  // A number that still has a choice: some but not all of its unknown
  // neighbours take its missing lamps.
  bool NumberWays(int Number, TWays& Ways) const;
  // An unlit cell with two to MaxCells (at most MaxWayCells) cells left that
  // could light it.
  bool LighterWays(int Cell, int MaxCells, TWays& Ways) const;
  // Every way of A with every way of B, each pair tried with what it implies
  // at once and no rule. False when no pair is possible. Otherwise Agreed()
  // holds what every possible pair implies; the tries stop as soon as two
  // possible pairs disagree everywhere. With Because, the cells where pairs
  // ran into contradictions are added to it.
  bool TryJoint(const TWays& A, const TWays& B, std::vector<TCellRef>* Because);
  // TryJoint of A with each of several constraints at once, each way of A
  // applied once for them all rather than once per pair: for partner j,
  // Joints[j] ends as TryJoint(A, Bs[j], &Because) would leave Possible > 0,
  // Agreed() and Because.
  struct TJoint {
    int Possible = 0;
    std::vector<std::pair<int32_t, TKnown>> Agreed;
    std::vector<TCellRef> Because;
    uint64_t Tried = 0;  // the combinations tried, bit a * B.NWays + b
    bool Settled() const { return Possible > 0 && Agreed.empty(); }
  };
  void TryJoints(const TWays& A, const TWays* Bs, size_t NB, TJoint* Joints);

 private:
  struct TEntry {
    int32_t Cell;
    int32_t Unlit;  // for a lamp: the cells it took out of the unlit list, -1 unlisted
  };

  void Fail(TConflict Kind, TCellRef At, int Anchor) {
    if (Conflict_ == TConflict::None) {
      Conflict_ = Kind;
      ConflictAt_ = At;
      ConflictAnchor_ = Anchor;
    }
  }
  void Record(int Cell, TWhy Why, int Anchor) {
    const size_t c = static_cast<size_t>(Cell);
    Records_[c] = {Anchor, Level_, static_cast<int32_t>(Trail_.size()), Why};
  }
  // The cells beside a number that hold the value, set before Limit.
  template <typename F>
  void NumberCells(int Number, TKnown Value, int32_t Limit, F&& Visit) const {
    for (const int32_t c : L_.Number(Number).Cells)
      if (c >= 0 && Known(c) == Value && Records_[static_cast<size_t>(c)].Pos < Limit) Visit(c);
  }
  // The empty cells of a cell's two segments, set before Limit.
  template <typename F>
  void EmptyAround(int Cell, int32_t Limit, F&& Visit) const {
    const TLayout::TWhite& W = L_.White(Cell);
    for (const int32_t Seg : {W.RowSeg, W.ColSeg})
      for (const int32_t* p = L_.SegBegin(Seg); p != L_.SegEnd(Seg); ++p)
        if (Known(*p) == TKnown::NoLamp && Records_[static_cast<size_t>(*p)].Pos < Limit &&
            (Seg == W.RowSeg || *p != Cell))
          Visit(*p);
  }
  // Whether an unknown cell is to be set to Value: not once the state has
  // failed, nor when the cell holds Value already; holding the other value
  // is a clash.
  bool Settable(int Cell, TKnown Value);
  void SetEmpty(int Cell, TWhy Why, int Anchor);
  void TakeUnlit(int Cell);
  void RelistUnlit();
  // Called for every cell set, so kept inline.
  void Queue(int Item) {
    uint8_t& Queued = Queued_[static_cast<size_t>(Item)];
    if (Queued) return;
    Queued = 1;
    Queue_.push_back(Item);
  }
  void QueuePatterns(int Cell) {
    if (Rules_.Pattern && !InPattern_) QueueNumbersOf(Cell);
  }
  void QueueNumbersOf(int Cell);
  void ClearQueue();
  void CheckSeg(int Seg);
  void CheckNumber(int Number);
  void TryDarken(int Cell);
  void TryDiagonals(int Number);
  bool RunPattern(int Number);
  bool ApplyWay(const TWays& W, int Way);
  // Narrows Agreed_ to what the trail since M holds too; Possible counts the
  // possible tries so far, this one included.
  void Agree(size_t M, int Possible);
  int KeepCauses(int Number);
  void AddCause(int Cell) {
    if (CauseSeen_[static_cast<size_t>(Cell)] == CauseNow_) return;
    CauseSeen_[static_cast<size_t>(Cell)] = CauseNow_;
    TrialCauses_.push_back(Cell);
  }

  const TLayout& L_;
  TRules Rules_;
  TBudgetClock* Clock_ = nullptr;
  std::vector<TKnown> Known_;
  std::vector<int32_t> SegUnknown_, SegLamp_;
  std::vector<uint8_t> NumLamps_, NumUnknown_;
  std::vector<int32_t> Unlit_, UnlitPos_;
  int NUnlit_ = 0;
  bool ListUnlit_ = true;
  int NUnknown_ = 0;
  std::vector<TEntry> Trail_;
  // Segments (0..NSegs-1) and numbers (NSegs + n) to check, each at most once.
  std::vector<int32_t> Queue_;
  std::vector<uint8_t> Queued_;
  std::vector<int32_t> PatternQueue_;
  std::vector<uint8_t> PatternQueued_;
  bool InPattern_ = false;
  std::vector<std::pair<int32_t, TKnown>> Agreed_;
  TJoint Joint_;  // TryJoint's, kept for its storage
  std::vector<uint32_t> Stamp_;
  std::vector<TKnown> StampValue_;
  uint32_t StampNow_ = 0;
  // What a number pattern's conclusions rest on: the number's settled
  // neighbours and whatever ruled placements out, one list per firing, in
  // trail order. The pool has a fixed size; a firing that does not fit is
  // not made.
  struct TCauseList {
    int32_t Begin, End;
    int32_t TrailPos;  // the trail's length when the pattern fired
  };
  std::vector<TCauseList> CauseLists_;
  std::vector<int32_t> CausePool_;
  std::vector<int32_t> TrialCauses_;
  bool CausesKnown_ = true;
  std::vector<uint32_t> CauseSeen_;
  uint32_t CauseNow_ = 0;
  // Why each cell was set, and when: written together on every cell set,
  // so kept side by side.
  struct TRecord {
    int32_t Anchor;
    int32_t Level;
    int32_t Pos;  // its place on the trail
    TWhy Why;
  };
  std::vector<TRecord> Records_;
  int Level_ = 0;
  TConflict Conflict_ = TConflict::None;
  TCellRef ConflictAt_{0, 0};
  int ConflictAnchor_ = -1;
};

template <typename F>
bool TState::NumberRule(int Number, F&& Visit) const {
  const TLayout::TNumber& Num = L_.Number(Number);
  const int Has = Lamps(Number), Open = Unknowns(Number);
  if (Open == 0 || (Has != Num.Count && Has + Open != Num.Count)) return false;
  const bool Fill = Has < Num.Count;
  for (const int32_t c : Num.Cells)
    if (c >= 0 && Known(c) == TKnown::Unknown &&
        !Visit(c, Fill, Fill ? TWhy::NeedsAll : TWhy::Full))
      break;
  return true;
}

template <typename F>
bool TState::OnlyLighterRule(int Cell, F&& Visit) const {
  if (Lit(Cell) || Candidates(Cell) != 1) return false;
  Visit(Candidate(Cell, 0), true, TWhy::Only);
  return true;
}

template <typename F>
void TState::ForEachCause(int Cell, F&& Visit) const {
  const int32_t Before = Records_[static_cast<size_t>(Cell)].Pos;
  const int A = Anchor(Cell);
  switch (Why(Cell)) {
    case TWhy::Lit:
      Visit(A);
      break;
    case TWhy::Full:
      NumberCells(A, TKnown::Lamp, Before, Visit);
      break;
    case TWhy::NeedsAll:
    case TWhy::Diagonal:
      NumberCells(A, TKnown::NoLamp, Before, Visit);
      break;
    case TWhy::Only:
    case TWhy::Darken:
      EmptyAround(A, Before, Visit);
      break;
    case TWhy::Pattern:
      if (A < 0) break;
      for (int32_t i = CauseLists_[static_cast<size_t>(A)].Begin;
           i < CauseLists_[static_cast<size_t>(A)].End; ++i)
        Visit(CausePool_[static_cast<size_t>(i)]);
      break;
    default:
      break;
  }
}

template <typename F>
bool TState::ForEachConflictCause(F&& Visit) const {
  const int32_t All = INT32_MAX;
  switch (Conflict_) {
    case TConflict::Overfull:
      NumberCells(ConflictAnchor_, TKnown::Lamp, All, Visit);
      return true;
    case TConflict::Starved:
      NumberCells(ConflictAnchor_, TKnown::NoLamp, All, Visit);
      return true;
    case TConflict::Dark:
      EmptyAround(ConflictAnchor_, All, Visit);
      return true;
    case TConflict::NoPattern:
      if (ConflictAnchor_ < 0) return false;
      for (int32_t i = CauseLists_[static_cast<size_t>(ConflictAnchor_)].Begin;
           i < CauseLists_[static_cast<size_t>(ConflictAnchor_)].End; ++i)
        Visit(CausePool_[static_cast<size_t>(i)]);
      return true;
    default:
      return false;
  }
}

}  // namespace velutorim
