// SPDX-License-Identifier: MIT
// The next deductions a player can make from a state of the board, each with
// its rule and the cells it rests on.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <memory>
#include <vector>

#include "solve/Budget.h"
#include "solve/Puzzle.h"
#include "solve/Rule.h"

namespace velutorim {

class TLayout;
class TPairSweep;
class TState;

// What a grader keeps from one round of deductions to the next, so that
// the sweeps of level 2 skip the constraints whose surroundings have not
// changed since they last gave nothing. A trial of level 2 (a lamp, a
// number's ways, two constraints' ways together) sets its cells, empties
// the runs they light, and checks the numbers beside those and the unlit
// cells of the runs crossing them, whose lighters lie on a third run: its
// outcome can only change when a cell on one of those runs, or beside one
// of those numbers, does, or when a third run is settled (the trial sets
// nothing there, so it matters only whether an unknown cell is left). Every
// run and number is stamped with the round of its last change, and every
// run with the round it was settled, and a constraint is tried again only
// when one within that reach has a stamp newer than the last sweep. The
// deductions of each round are exactly those of a full sweep.
class TDeduceMemo {
 public:
  explicit TDeduceMemo(const TLayout& Layout);
  ~TDeduceMemo();

  // The cells the state's trail holds from Mark on changed in a new round.
  void Changed(const TState& State, size_t Mark);
  // The same for cells listed by the caller (a state built anew, compared
  // with the last one the memo saw).
  void Changed(const std::vector<int32_t>& Cells);

  // Constraints go by id: the numbers, then the white cells (the number
  // count plus the cell).
  enum class TSweep : uint8_t { Singles, Pairs };
  // Whether the trial of the constraint of id Id, on these unknown cells,
  // may end otherwise than when it was last tried: always so before that.
  bool MayDiffer(TSweep Sweep, int Id, const int32_t* Cells, int NCells) const {
    const uint32_t Since = IdDone_[static_cast<size_t>(Sweep)][static_cast<size_t>(Id)];
    return CellsMayDiffer(Sweep, Cells, NCells, Since);
  }
  // A sweep of the kind went over every constraint of the state as it
  // stands and found these deductions: the constraints that gave them are
  // tried again next time, whether or not the caller applies them. A sweep
  // may have passed over some constraints (for a sweep of pairs, some of
  // the pairs met from them): those are tried again next time too, however
  // little changes around them.
  void SweepDone(TSweep Sweep, const std::vector<TDeduction>& Found,
                 const std::vector<int32_t>& PassedOver = {});
  // Whether a pair met from the constraint of id IdA, on the unknown cells
  // CellsA, with the constraint of id IdB on CellsB, may end otherwise than
  // when the pairs met from IdA were last all tried.
  bool PairMayDiffer(int IdA, const int32_t* CellsA, int NA, int IdB, const int32_t* CellsB,
                     int NB) const {
    const uint32_t Since =
        IdDone_[static_cast<size_t>(TSweep::Pairs)][static_cast<size_t>(IdA)];
    if (Since == 0) return true;
    // Most constraints were last tried in the last sweep: their answers
    // are kept; those passed over since are asked about the changes since
    // theirs.
    if (Since == Done_[static_cast<size_t>(TSweep::Pairs)])
      return IdMayDiffer(IdA, CellsA, NA) || IdMayDiffer(IdB, CellsB, NB);
    return CellsMayDiffer(TSweep::Pairs, CellsA, NA, Since) ||
           CellsMayDiffer(TSweep::Pairs, CellsB, NB, Since);
  }
  // A sweep of pairs whose storage is kept from one round to the next.
  TPairSweep& PairSweep() { return *PairSweep_; }

 private:
  void Stamp(int Cell);
  bool CellsMayDiffer(TSweep Sweep, const int32_t* Cells, int NCells, uint32_t Since) const;
  bool RunMayDiffer(TSweep Sweep, int32_t Run, uint32_t Since) const;
  // Since the last sweep of pairs, kept by id for the rest of the sweep.
  bool IdMayDiffer(int Id, const int32_t* Cells, int NCells) const {
    const size_t I = static_cast<size_t>(Id);
    if (IdAskedAt_[I] != Round_) {
      IdAskedAt_[I] = Round_;
      IdAnswer_[I] = CellsMayDiffer(TSweep::Pairs, Cells, NCells,
                                    Done_[static_cast<size_t>(TSweep::Pairs)])
                         ? 2
                         : 1;
    }
    return IdAnswer_[I] == 2;
  }

  const TLayout& L_;
  std::vector<uint32_t> SegStamp_;
  // The round in which each run was last settled (no unknown cell left)
  // or opened again.
  std::vector<uint32_t> SegSettledStamp_;
  std::vector<uint32_t> NumStamp_;
  // By sweep kind and run: the round in which RunMayDiffer last answered
  // about the changes since the last sweep (answers hold until the next
  // change) and its answer; the same by id for the constraints of pairs.
  mutable std::array<std::vector<uint32_t>, 2> AskedAt_;
  mutable std::array<std::vector<uint8_t>, 2> Answer_;
  mutable std::vector<uint32_t> IdAskedAt_;
  mutable std::vector<uint8_t> IdAnswer_;
  uint32_t Round_ = 1;
  std::array<uint32_t, 2> Done_{0, 0};  // 0: no sweep yet
  // By sweep kind and id, the last sweep that tried the constraint (for
  // pairs, every pair met from it); 0: none yet.
  std::array<std::vector<uint32_t>, 2> IdDone_;
  std::unique_ptr<TPairSweep> PairSweep_;
};

// The deductions available from this state at the lowest level that has any
// (levels 1..MaxLevel, MaxLevel at most 3), about cells that are Unknown after
// the given marks and the light of their lamps; sorted row-major, one per
// cell. Empty when there is none, when the marks contradict the puzzle as far
// as the rules can tell, or when the budget ran out first.
std::vector<TDeduction> NextDeductions(const TPuzzle& Puzzle, const TMarks& Marks, int MaxLevel,
                                       const TBudget& Budget);

// Which of the deductions of the level found are given: every one, or
// below level 3 only the first in row-major order (the one a hint shows).
// Then the sweep of pairs passes over the pairs that cannot conclude on a
// cell before the first found, and a state with no solution may go
// unnoticed. Trials are all given either way: of those, the hint shows the
// one with the shortest chain.
enum class TWanted : uint8_t { Every, FirstBeforeTrials };

// The same on a state the other parts of the solver hold: it must be quiet
// (propagated) and is left as it was. With Memo, the level-2 sweeps skip
// what it shows unchanged; the caller reports every change to the state
// between calls through Memo->Changed. Solution (optional, by grid cell): a
// solution the state agrees with. What follows from a cell set as it has it
// holds there too, so no such trial can run into a contradiction: only the
// other value of each cell is tried, and the deductions are the same.
std::vector<TDeduction> DeduceFrom(TState& State, int MaxLevel, TBudgetClock& Clock,
                                   TWanted Wanted, TDeduceMemo* Memo = nullptr,
                                   const TLamps* Solution = nullptr);

}  // namespace velutorim
