// SPDX-License-Identifier: MIT
// The referee of the solver's tests: every set of lamps of a small board is
// tried against the rules, written as plainly as possible and sharing no code
// with the solver.
#pragma once

#include <gtest/gtest.h>

#include <cstdint>
#include <utility>
#include <vector>

#include "solve/Puzzle.h"

namespace velutorim::test {

inline constexpr std::pair<int, int> Directions[4] = {{-1, 0}, {1, 0}, {0, -1}, {0, 1}};

inline bool IsWhite(const TPuzzle& P, int r, int c) {  // 0-based
  return r >= 0 && r < P.Rows && c >= 0 && c < P.Cols &&
         P.Cells[static_cast<size_t>(r * P.Cols + c)] == TPuzzle::White;
}

// The cells the lamps light (1) and whether any lamp lights another.
inline std::vector<uint8_t> LitBy(const TPuzzle& P, const std::vector<uint8_t>& Lamps,
                                  bool* LampSeesLamp = nullptr) {
  std::vector<uint8_t> Lit(P.Cells.size(), 0);
  bool Clash = false;
  for (int r = 0; r < P.Rows; ++r) {
    for (int c = 0; c < P.Cols; ++c) {
      if (!Lamps[static_cast<size_t>(r * P.Cols + c)]) continue;
      Lit[static_cast<size_t>(r * P.Cols + c)] = 1;
      for (const auto& [dr, dc] : Directions) {
        for (int y = r + dr, x = c + dc; IsWhite(P, y, x); y += dr, x += dc) {
          Lit[static_cast<size_t>(y * P.Cols + x)] = 1;
          if (Lamps[static_cast<size_t>(y * P.Cols + x)]) Clash = true;
        }
      }
    }
  }
  if (LampSeesLamp) *LampSeesLamp = Clash;
  return Lit;
}

inline bool Solves(const TPuzzle& P, const std::vector<uint8_t>& Lamps) {
  bool Clash = false;
  const std::vector<uint8_t> Lit = LitBy(P, Lamps, &Clash);
  if (Clash) return false;
  for (int r = 0; r < P.Rows; ++r) {
    for (int c = 0; c < P.Cols; ++c) {
      const uint8_t Cell = P.Cells[static_cast<size_t>(r * P.Cols + c)];
      if (Cell == TPuzzle::White) {
        if (!Lit[static_cast<size_t>(r * P.Cols + c)]) return false;
        continue;
      }
      if (Lamps[static_cast<size_t>(r * P.Cols + c)]) return false;
      if (Cell > 4) continue;
      int Around = 0;
      for (const auto& [dr, dc] : Directions)
        if (IsWhite(P, r + dr, c + dc))
          Around += Lamps[static_cast<size_t>((r + dr) * P.Cols + c + dc)];
      if (Around != Cell) return false;
    }
  }
  return true;
}

// Every solution, from trying every set of lamps in which no lamp sees
// another (the only sets the search below leaves out); at most Limit of them.
inline std::vector<TLamps> AllSolutions(const TPuzzle& P, size_t Limit = SIZE_MAX) {
  std::vector<size_t> Whites;
  for (size_t i = 0; i < P.Cells.size(); ++i)
    if (P.Cells[i] == TPuzzle::White) Whites.push_back(i);
  std::vector<TLamps> Found;
  TLamps Lamps(P.Cells.size(), 0);
  const auto SeesALamp = [&](size_t i) {
    const int r = static_cast<int>(i) / P.Cols, c = static_cast<int>(i) % P.Cols;
    for (const auto& [dr, dc] : Directions)
      for (int y = r + dr, x = c + dc; IsWhite(P, y, x); y += dr, x += dc)
        if (Lamps[static_cast<size_t>(y * P.Cols + x)]) return true;
    return false;
  };
  // Cell k of Whites is decided at depth k: no lamp first, then a lamp.
  std::vector<int> Choice(Whites.size() + 1, -1);
  size_t k = 0;
  for (;;) {
    if (k == Whites.size()) {
      if (Solves(P, Lamps)) Found.push_back(Lamps);
      if (k == 0 || Found.size() >= Limit) break;
      --k;
      continue;
    }
    if (++Choice[k] > 1) {
      Choice[k] = -1;
      Lamps[Whites[k]] = 0;
      if (k == 0) break;
      --k;
      continue;
    }
    Lamps[Whites[k]] = static_cast<uint8_t>(Choice[k]);
    if (Choice[k] == 1 && SeesALamp(Whites[k])) continue;
    ++k;
  }
  return Found;
}

// Whether a solution keeps the marks: a lamp where a lamp is marked, none
// where a cross is.
inline bool Keeps(const TLamps& Solution, const TMarks& Marks) {
  for (size_t i = 0; i < Marks.size(); ++i) {
    if (Marks[i] == TKnown::Lamp && !Solution[i]) return false;
    if (Marks[i] == TKnown::NoLamp && Solution[i]) return false;
  }
  return true;
}

// Whether two white cells share a row run or a column run (a cell sees itself).
inline bool Sees(const TPuzzle& P, TCellRef A, TCellRef B) {
  if (A.Row != B.Row && A.Col != B.Col) return false;
  const int dr = B.Row > A.Row ? 1 : B.Row < A.Row ? -1 : 0;
  const int dc = B.Col > A.Col ? 1 : B.Col < A.Col ? -1 : 0;
  for (int r = A.Row, c = A.Col;; r += dr, c += dc) {
    if (!IsWhite(P, r - 1, c - 1)) return false;
    if (r == B.Row && c == B.Col) return true;
  }
}

}  // namespace velutorim::test
