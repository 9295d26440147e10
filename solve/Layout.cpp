// SPDX-License-Identifier: MIT
#include "solve/Layout.h"

#include <stdexcept>
#include <string>

namespace velutorim {

// Turns a grid into index tables that refer to each other by number. Assign numbers the white
// cells first, because the runs and the pillars' neighbours are all looked up through WhiteOf_.
// Row runs and column runs then share one numbering, row runs first, with their cells back to back
// in SegCells_ and their bounds in SegBegin_. The numbered pillars come last and can be redone
// alone while the white cells stay the same.
TLayout::TLayout(const TPuzzle& P) {
  Assign(P);
}

void TLayout::Assign(const TPuzzle& P) {
  // The same white cells as the board before (a number taken away or put
  // back, as the generator does): only the numbers are listed anew.
  if (P.Rows == Rows_ && P.Cols == Cols_ && P.Cells.size() == WhiteOf_.size() &&
      SameWhites(P)) {
    AssignNumbers(P);
    return;
  }
  Rows_ = P.Rows;
  Cols_ = P.Cols;
  if (Rows_ < 1 || Rows_ > MaxBoardSize || Cols_ < 1 || Cols_ > MaxBoardSize)
    throw std::invalid_argument("board size " + std::to_string(Rows_) + " x " +
                                std::to_string(Cols_) + " is outside 1.." +
                                std::to_string(MaxBoardSize));
  const size_t N = static_cast<size_t>(Rows_) * static_cast<size_t>(Cols_);
  if (P.Cells.size() != N)
    throw std::invalid_argument("the board has " + std::to_string(P.Cells.size()) +
                                " cells for a size of " + std::to_string(N));

  // Everything sized once: on the largest boards growing the vectors step
  // by step costs more than filling them.
  size_t NWhites = 0, NNums = 0;
  for (const uint8_t Cell : P.Cells) {
    NWhites += Cell == TPuzzle::White ? 1 : 0;
    NNums += Cell <= 4 ? 1 : 0;
  }
  Whites_.clear();
  Numbers_.clear();
  SegCells_.clear();
  SegBegin_.clear();
  Whites_.reserve(NWhites);
  Numbers_.reserve(NNums);
  SegCells_.reserve(2 * NWhites);
  // A white cell opens at most one row run and one column run, so there are never more than 2 *
  // NWhites runs, plus one leading offset.
  SegBegin_.reserve(2 * NWhites + 2);
  WhiteOf_.assign(N, -1);
  for (size_t i = 0; i < N; ++i) {
    if (P.Cells[i] != TPuzzle::White) continue;
    WhiteOf_[i] = static_cast<int32_t>(Whites_.size());
    TWhite W{};
    W.Row = static_cast<int16_t>(i / static_cast<size_t>(Cols_) + 1);
    W.Col = static_cast<int16_t>(i % static_cast<size_t>(Cols_) + 1);
    W.Grid = static_cast<int32_t>(i);
    W.Numbers.fill(-1);
    Whites_.push_back(W);
  }

  // Row runs: white cells are numbered row-major, so a run is a range of them.
  SegBegin_.push_back(0);
  for (int w = 0; w < NWhite(); ++w) {
    TWhite& W = Whites_[static_cast<size_t>(w)];
    const bool Continues = W.Col > 1 && WhiteAt(W.Row, W.Col - 1) >= 0;
    // Cell 0 adds no offset, as the leading 0 already opens its run. For a single row of white,
    // white, pillar, white, the offsets become 0, 2 and, after the loop, 3: run 0 holds cells 0
    // and 1, run 1 holds cell 2.
    if (!Continues && w > 0) SegBegin_.push_back(static_cast<int32_t>(SegCells_.size()));
    W.RowSeg = static_cast<int32_t>(SegBegin_.size()) - 1;
    SegCells_.push_back(w);
  }
  // Closes the last row run. From here on the last offset is the end of the last run, which the
  // column pass relies on.
  if (NWhite() > 0) SegBegin_.push_back(static_cast<int32_t>(SegCells_.size()));
  // Column runs.
  for (int c = 1; c <= Cols_; ++c) {
    for (int r = 1; r <= Rows_; ++r) {
      const int w = WhiteAt(r, c);
      if (w < 0) continue;
      if (r > 1 && WhiteAt(r - 1, c) >= 0) {
        Whites_[static_cast<size_t>(w)].ColSeg = NSegs() - 1;
        SegCells_.push_back(w);
        // The cell above is white, so the run being built is its run: moving the end offset takes
        // this cell in without opening another.
        SegBegin_.back() = static_cast<int32_t>(SegCells_.size());
      } else {
        SegCells_.push_back(w);
        SegBegin_.push_back(static_cast<int32_t>(SegCells_.size()));
        Whites_[static_cast<size_t>(w)].ColSeg = NSegs() - 1;
      }
    }
  }

  AssignNumbers(P);
}

bool TLayout::SameWhites(const TPuzzle& P) const {
  // Indexes WhiteOf_ by the puzzle's cells, so the sizes must already be known to match.
  for (size_t i = 0; i < P.Cells.size(); ++i)
    if ((P.Cells[i] == TPuzzle::White) != (WhiteOf_[i] >= 0)) return false;
  return true;
}

// Numbers and their neighbours.
void TLayout::AssignNumbers(const TPuzzle& P) {
  for (TWhite& W : Whites_) {
    W.NNumbers = 0;
    W.Numbers.fill(-1);
  }
  Numbers_.clear();
  for (int r = 1; r <= Rows_; ++r) {
    for (int c = 1; c <= Cols_; ++c) {
      const uint8_t Cell = P.At(r, c);
      if (Cell > 4) continue;
      TNumber Num{static_cast<int16_t>(r), static_cast<int16_t>(c), Cell, {}};
      Num.Cells[nbUp] = WhiteAt(r - 1, c);
      Num.Cells[nbLeft] = WhiteAt(r, c - 1);
      Num.Cells[nbRight] = WhiteAt(r, c + 1);
      Num.Cells[nbDown] = WhiteAt(r + 1, c);
      // Taken before the push, so it is the index Num is about to get.
      const int32_t Index = NNumbers();
      for (const int32_t w : Num.Cells) {
        if (w < 0) continue;
        TWhite& W = Whites_[static_cast<size_t>(w)];
        // Cannot overflow the four slots: a cell has at most four neighbours, and each pillar
        // names it once.
        W.Numbers[W.NNumbers++] = Index;
      }
      Numbers_.push_back(Num);
    }
  }
}

}  // namespace velutorim
