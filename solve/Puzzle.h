// SPDX-License-Identifier: MIT
// What the solver knows of a puzzle's white cells, and a set of lamps: plain
// values beside the puzzle, independent of the game's board array.
#pragma once

#include <cstddef>
#include <cstdint>
#include <utility>
#include <vector>

#include "board/Puzzle.h"

namespace velutorim {

// What is known of each white cell, row-major like TPuzzle::Cells; entries of
// pillars are ignored. An empty TMarks means nothing is known.
enum class TKnown : uint8_t { Unknown, Lamp, NoLamp };
using TMarks = std::vector<TKnown>;

// A set of lamps, row-major: 1 = lamp. Whoever reads a cell of it asks At,
// so the cell order is written down once.
class TLamps : public std::vector<uint8_t> {
 public:
  using std::vector<uint8_t>::vector;
  TLamps(std::vector<uint8_t> Cells) : std::vector<uint8_t>(std::move(Cells)) {}
  // Whether a lamp stands on cell (Row, Col), 1-based, of a board Cols wide.
  bool At(int Row, int Col, int Cols) const {
    return (*this)[static_cast<size_t>((Row - 1) * Cols + (Col - 1))] != 0;
  }
};

// Whether the lamps solve the puzzle: every white cell lit, no lamp lit by
// another, every number met, no lamp on a pillar.
bool IsSolution(const TPuzzle& Puzzle, const TLamps& Lamps);

}  // namespace velutorim
