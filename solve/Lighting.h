// SPDX-License-Identifier: MIT
// The light lamps cast on a grid, for boards built around a set of lamps:
// the generator's layouts and the benchmarks' puzzles.
#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

#include "solve/Puzzle.h"

namespace velutorim {

// Calls Visit(i) for each white cell (row-major index) that a lamp on Cell
// lights besides its own: up, down, left and right in turn, each up to the
// first pillar or the edge.
template <typename F>
void ForEachLitFrom(const TPuzzle& P, size_t Cell, F&& Visit) {
  static constexpr int Steps[4][2] = {{-1, 0}, {1, 0}, {0, -1}, {0, 1}};
  const int Rows = P.Rows, Cols = P.Cols;
  const int r0 = static_cast<int>(Cell) / Cols, c0 = static_cast<int>(Cell) % Cols;
  for (const auto& [dr, dc] : Steps) {
    for (int r = r0 + dr, c = c0 + dc; r >= 0 && r < Rows && c >= 0 && c < Cols; r += dr, c += dc) {
      const size_t i = static_cast<size_t>(r * Cols + c);
      if (P.Cells[i] != TPuzzle::White) break;
      Visit(i);
    }
  }
}

// The cells the lamps light (1), each lamp's own cell included.
std::vector<uint8_t> LitCells(const TPuzzle& P, const TLamps& Lamps);

// Takes the cells of Order in turn and puts a lamp on each that is white and
// still unlit, keeping Lit up to date. No lamp it adds lights another lamp;
// when Order holds every white cell, the board ends up lit.
void LightInOrder(const TPuzzle& P, const std::vector<size_t>& Order, TLamps& Lamps,
                  std::vector<uint8_t>& Lit);

}  // namespace velutorim
