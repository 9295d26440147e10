// SPDX-License-Identifier: MIT
#include "solve/Puzzle.h"

#include <utility>

namespace velutorim {

// Checks a lamp placement in three passes that share two arrays of per-run lamp counts. The row
// and column passes reject a run with two lamps and store its count in each of its cells. The last
// pass can then test whether a cell is lit with two lookups, and compares each number with the
// lamps around it.
bool IsSolution(const TPuzzle& P, const TLamps& Lamps) {
  const int Rows = P.Rows, Cols = P.Cols;
  if (Rows < 1 || Cols < 1) return false;
  const size_t N = static_cast<size_t>(Rows) * static_cast<size_t>(Cols);
  // At does no bounds check, so both sizes must match before anything is indexed.
  if (P.Cells.size() != N || Lamps.size() != N) return false;
  const auto At = [&](int r, int c) { return static_cast<size_t>(r * Cols + c); };
  const auto White = [&](int r, int c) {
    return r >= 0 && r < Rows && c >= 0 && c < Cols && P.Cells[At(r, c)] == TPuzzle::White;
  };
  // Lamps seen along each row run and column run: 0, 1, or more.
  std::vector<uint8_t> RowSeen(N, 0), ColSeen(N, 0);
  for (int r = 0; r < Rows; ++r) {
    for (int c = 0; c < Cols;) {
      if (!White(r, c)) {
        // The row pass visits every cell, so the column pass need not repeat this test.
        if (Lamps[At(r, c)]) return false;
        ++c;
        continue;
      }
      // Lamps 0, 1, 0 in a three-cell run give Count 1, stored in all three.
      int End = c, Count = 0;
      while (End < Cols && White(r, End)) Count += Lamps[At(r, End++)] ? 1 : 0;
      if (Count > 1) return false;
      for (int k = c; k < End; ++k) RowSeen[At(r, k)] = static_cast<uint8_t>(Count);
      c = End;
    }
  }
  for (int c = 0; c < Cols; ++c) {
    for (int r = 0; r < Rows;) {
      if (!White(r, c)) {
        ++r;
        continue;
      }
      int End = r, Count = 0;
      while (End < Rows && White(End, c)) Count += Lamps[At(End++, c)] ? 1 : 0;
      if (Count > 1) return false;
      for (int k = r; k < End; ++k) ColSeen[At(k, c)] = static_cast<uint8_t>(Count);
      r = End;
    }
  }
  for (int r = 0; r < Rows; ++r) {
    for (int c = 0; c < Cols; ++c) {
      const uint8_t Cell = P.Cells[At(r, c)];
      if (Cell == TPuzzle::White) {
        if (RowSeen[At(r, c)] == 0 && ColSeen[At(r, c)] == 0) return false;
      } else if (Cell <= 4) {
        int Around = 0;
        // White also rejects positions off the board, so it must come before the lamp lookup.
        for (const auto& [dr, dc] : {std::pair{-1, 0}, {1, 0}, {0, -1}, {0, 1}})
          if (White(r + dr, c + dc) && Lamps[At(r + dr, c + dc)]) ++Around;
        if (Around != Cell) return false;
      }
    }
  }
  return true;
}

}  // namespace velutorim
