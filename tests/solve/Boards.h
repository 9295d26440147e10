// SPDX-License-Identifier: MIT
// Small boards written as text for the solver's tests, and random small
// boards from a seed.
//   '.' white cell, '0'..'4' numbered pillar, '#' unnumbered pillar,
//   'L' white cell marked with a lamp, 'x' white cell marked with a cross.
#pragma once

#include <algorithm>
#include <random>
#include <string>
#include <utility>
#include <vector>

#include "Referee.h"
#include "solve/Puzzle.h"
#include "solve/Rule.h"

namespace velutorim::test {

struct TBoard {
  TPuzzle Puzzle;
  TMarks Marks;  // all Unknown when the text has no marks
};

inline TBoard ParseBoard(const std::vector<std::string>& Rows) {
  TBoard B;
  B.Puzzle.Rows = static_cast<int16_t>(Rows.size());
  B.Puzzle.Cols = static_cast<int16_t>(Rows.empty() ? 0 : Rows[0].size());
  for (const std::string& Row : Rows) {
    for (const char Ch : Row) {
      const bool Pillar = (Ch >= '0' && Ch <= '4') || Ch == '#';
      B.Puzzle.Cells.push_back(Ch == '#' ? 5
                               : Pillar  ? static_cast<uint8_t>(Ch - '0')
                                         : TPuzzle::White);
      B.Marks.push_back(Ch == 'L' ? TKnown::Lamp : Ch == 'x' ? TKnown::NoLamp : TKnown::Unknown);
    }
  }
  return B;
}

// A 5 x 5 puzzle with one solution, at the point where the deductions of
// levels 1-2 stop: the next step needs a trial. The 2 at the top and the 1
// at the bottom each still have a choice; only following one choice round
// the board, through cells that one lamp each can light, decides it.
inline const std::vector<std::string> TrialBoard = {"##.2.", "##x.x", "..x..", "x..##", ".1x0#"};

// A 6 x 6 position that needed a trial before two numbers were combined
// through a third cell: the 3 at the top still wants a lamp above it or on
// its left, the 3 below a lamp on its right or under it, and the cells
// between them that the 1s leave dark decide both.
inline const std::vector<std::string> TiedBoard = {"x.xx.x", ".3L11.", "xLxxxx",
                                                   "xxxxLx", "x0#L3.", ".x.x.x"};

// A board without pillars: propagation settles nothing, so every answer
// needs search.
inline TPuzzle OpenBoard(int Rows, int Cols) {
  return TPuzzle{static_cast<int16_t>(Rows), static_cast<int16_t>(Cols),
                 std::vector<uint8_t>(static_cast<size_t>(Rows * Cols), TPuzzle::White)};
}

inline int WhiteCount(const TPuzzle& P) {
  int Count = 0;
  for (const uint8_t c : P.Cells) Count += c == TPuzzle::White ? 1 : 0;
  return Count;
}

// Random pillars on a Rows x Cols board and a random set of lamps that
// lights every white cell.
inline void RandomLayout(std::mt19937& Rng, int Rows, int Cols, double PillarShare, TPuzzle& P,
                         TLamps& Lamps) {
  std::uniform_real_distribution<double> U(0, 1);
  P = TPuzzle{};
  P.Rows = static_cast<int16_t>(Rows);
  P.Cols = static_cast<int16_t>(Cols);
  for (int i = 0; i < Rows * Cols; ++i)
    P.Cells.push_back(U(Rng) < PillarShare ? 5 : TPuzzle::White);
  Lamps.assign(P.Cells.size(), 0);
  std::vector<int> Order(P.Cells.size());
  for (size_t i = 0; i < Order.size(); ++i) Order[i] = static_cast<int>(i);
  std::shuffle(Order.begin(), Order.end(), Rng);
  std::vector<uint8_t> Lit(P.Cells.size(), 0);
  for (const int i : Order) {
    if (P.Cells[static_cast<size_t>(i)] != TPuzzle::White || Lit[static_cast<size_t>(i)]) continue;
    Lamps[static_cast<size_t>(i)] = 1;
    Lit = LitBy(P, Lamps);
  }
}

// The lamps around the pillar at index i.
inline uint8_t LampsAround(const TPuzzle& P, const TLamps& Lamps, int i) {
  int Around = 0;
  for (const auto& [dr, dc] : Directions)
    if (IsWhite(P, i / P.Cols + dr, i % P.Cols + dc))
      Around += Lamps[static_cast<size_t>((i / P.Cols + dr) * P.Cols + i % P.Cols + dc)];
  return static_cast<uint8_t>(Around);
}

// Numbers each pillar from the lamps beside it when Numbered() says so (asked
// once per pillar, row-major); the others are left without a number.
template <typename F>
void NumberPillars(TPuzzle& P, const TLamps& Lamps, F&& Numbered) {
  for (int i = 0; i < P.Rows * P.Cols; ++i)
    if (P.Cells[static_cast<size_t>(i)] != TPuzzle::White)
      P.Cells[static_cast<size_t>(i)] = Numbered() ? LampsAround(P, Lamps, i) : 5;
}

// A random board of at most MaxWhite white cells, most pillars numbered
// after a random set of lamps, and now and then a number changed at random
// (which may leave no solution).
inline TPuzzle RandomBoard(std::mt19937& Rng, int MaxRows, int MaxCols, int MaxWhite) {
  std::uniform_int_distribution<int> RowsOf(1, MaxRows), ColsOf(1, MaxCols);
  std::uniform_real_distribution<double> U(0, 1);
  for (;;) {
    TPuzzle P;
    TLamps Lamps;
    const int Rows = RowsOf(Rng), Cols = ColsOf(Rng);
    RandomLayout(Rng, Rows, Cols, 0.1 + 0.4 * U(Rng), P, Lamps);
    if (WhiteCount(P) > MaxWhite) continue;
    for (int i = 0; i < Rows * Cols; ++i) {
      if (P.Cells[static_cast<size_t>(i)] == TPuzzle::White) continue;
      const double Roll = U(Rng);
      if (Roll < 0.25) continue;  // stays unnumbered
      P.Cells[static_cast<size_t>(i)] =
          Roll < 0.33 ? static_cast<uint8_t>(std::uniform_int_distribution<int>(0, 4)(Rng))
                      : LampsAround(P, Lamps, i);
    }
    return P;
  }
}

// A board with one solution and few numbers: every pillar numbered after a
// random set of lamps, then numbers taken away in random order as long as the
// referee still finds one solution. Such boards need the deeper rules.
inline TPuzzle SparseUniqueBoard(std::mt19937& Rng, int Rows, int Cols) {
  TPuzzle P;
  TLamps Lamps;
  RandomLayout(Rng, Rows, Cols, 0.25, P, Lamps);
  std::vector<int> Pillars;
  for (int i = 0; i < Rows * Cols; ++i) {
    if (P.Cells[static_cast<size_t>(i)] == TPuzzle::White) continue;
    P.Cells[static_cast<size_t>(i)] = LampsAround(P, Lamps, i);
    Pillars.push_back(i);
  }
  if (AllSolutions(P, 2).size() != 1) return P;
  std::shuffle(Pillars.begin(), Pillars.end(), Rng);
  for (const int i : Pillars) {
    const uint8_t Was = P.Cells[static_cast<size_t>(i)];
    P.Cells[static_cast<size_t>(i)] = 5;
    if (AllSolutions(P, 2).size() != 1) P.Cells[static_cast<size_t>(i)] = Was;
  }
  return P;
}

// The deduction a hint shows among those of the lowest level: the first in
// row-major order, or of several trials the first with the shortest chain.
inline const TDeduction& HintOf(const std::vector<TDeduction>& Next) {
  const TDeduction* Best = &Next.front();
  for (const TDeduction& D : Next)
    if (D.Level == 3 && D.Chain.size() < Best->Chain.size()) Best = &D;
  return *Best;
}

}  // namespace velutorim::test
