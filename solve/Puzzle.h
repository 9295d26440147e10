// The puzzle as the solver sees it, what is known of its white cells, and a
// set of lamps: plain values, independent of the game's board array.
#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

namespace velutorim {

class TGame;

// A cell of the board, 1-based as on the game's board.
struct TCellRef {
  int16_t Row;
  int16_t Col;
  bool operator==(const TCellRef&) const = default;
};

// Cells row-major, Rows * Cols of them: 0..4 a numbered pillar, 5 a pillar
// without a number, White a white cell (the encoding of TMondai::Grid).
struct TPuzzle {
  static constexpr uint8_t White = 255;
  int16_t Rows = 0, Cols = 0;
  std::vector<uint8_t> Cells;
  uint8_t At(int Row, int Col) const {  // 1-based
    return Cells[static_cast<size_t>((Row - 1) * Cols + (Col - 1))];
  }
  bool operator==(const TPuzzle&) const = default;
};

// The interior of the game's board: Kind and Number of each cell.
TPuzzle PuzzleFromGame(const TGame& Game);

// What is known of each white cell, row-major like TPuzzle::Cells; entries of
// pillars are ignored. An empty TMarks means nothing is known.
enum class TKnown : uint8_t { Unknown, Lamp, NoLamp };
using TMarks = std::vector<TKnown>;

// The player's marks: a lamp is Lamp, a cross NoLamp, anything else Unknown.
TMarks MarksFromGame(const TGame& Game);

// A set of lamps, row-major: 1 = lamp.
using TLamps = std::vector<uint8_t>;

// Whether the lamps solve the puzzle: every white cell lit, no lamp lit by
// another, every number met, no lamp on a pillar.
bool IsSolution(const TPuzzle& Puzzle, const TLamps& Lamps);

}  // namespace velutorim
