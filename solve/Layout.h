// SPDX-License-Identifier: MIT
// The fixed shape of a puzzle as the solver walks it: white cells numbered
// row-major, the runs of white cells one lamp lights (segments), and the
// numbered pillars with their white neighbours.
#pragma once

#include <array>
#include <cstdint>
#include <vector>

#include "solve/Puzzle.h"

namespace velutorim {

class TLayout {
 public:
  // Throws std::invalid_argument for a size outside 1..252 or a cell count
  // that does not match it.
  explicit TLayout(const TPuzzle& Puzzle);
  // An empty board, to be given one by Assign.
  TLayout() = default;
  // The layout of another puzzle in place, keeping the storage: a state
  // over it is Reset before use.
  void Assign(const TPuzzle& Puzzle);

  struct TWhite {
    int16_t Row, Col;  // 1-based
    int32_t Grid;      // row-major index into the puzzle's cells
    int32_t RowSeg;    // the run along the row holding the cell
    int32_t ColSeg;    // the run along the column
    uint8_t NNumbers;  // numbered pillars beside the cell
    std::array<int32_t, 4> Numbers;
  };
  // Neighbour slots of a number, in row-major order.
  enum : int { nbUp = 0, nbLeft = 1, nbRight = 2, nbDown = 3 };
  struct TNumber {
    int16_t Row, Col;
    uint8_t Count;                 // the lamps it wants
    std::array<int32_t, 4> Cells;  // white neighbour in each slot, -1 for none
  };

  int Rows() const { return Rows_; }
  int Cols() const { return Cols_; }
  int NWhite() const { return static_cast<int>(Whites_.size()); }
  int NSegs() const { return SegBegin_.empty() ? 0 : static_cast<int>(SegBegin_.size()) - 1; }
  int NNumbers() const { return static_cast<int>(Numbers_.size()); }

  const TWhite& White(int Cell) const { return Whites_[static_cast<size_t>(Cell)]; }
  const TNumber& Number(int N) const { return Numbers_[static_cast<size_t>(N)]; }
  // The white cell at a 1-based position, or -1 for a pillar or outside.
  int WhiteAt(int Row, int Col) const {
    if (Row < 1 || Row > Rows_ || Col < 1 || Col > Cols_) return -1;
    return WhiteOf_[static_cast<size_t>((Row - 1) * Cols_ + (Col - 1))];
  }
  TCellRef Ref(int Cell) const { return {White(Cell).Row, White(Cell).Col}; }
  TCellRef NumberRef(int N) const { return {Number(N).Row, Number(N).Col}; }

  // The cells of a segment, in order along it.
  const int32_t* SegBegin(int Seg) const {
    return SegCells_.data() + SegBegin_[static_cast<size_t>(Seg)];
  }
  const int32_t* SegEnd(int Seg) const {
    return SegCells_.data() + SegBegin_[static_cast<size_t>(Seg) + 1];
  }

 private:
  bool SameWhites(const TPuzzle& Puzzle) const;
  void AssignNumbers(const TPuzzle& Puzzle);

  int Rows_ = 0, Cols_ = 0;
  std::vector<int32_t> WhiteOf_;  // per grid cell: white index or -1
  std::vector<TWhite> Whites_;
  std::vector<TNumber> Numbers_;
  std::vector<int32_t> SegBegin_, SegCells_;
};

}  // namespace velutorim
