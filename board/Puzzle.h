// SPDX-License-Identifier: MIT
// The puzzle as a value: its grid of cells and, for a game in progress or an
// answer, the moves and the time. The readers produce it, the writers and the
// solver take it, and the game is set up from it in one step.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <utility>
#include <vector>

#include "board/Cell.h"

namespace velutorim {

// The largest number of rows, and of columns, of a board.
inline constexpr int MaxBoardSize = 252;
// The most moves a game's log holds.
inline constexpr int MaxKifu = 65535;

// A cell of the board, 1-based as on the game's board.
struct TCellRef {
  int16_t Row;
  int16_t Col;
  bool operator==(const TCellRef&) const = default;
};

struct TPuzzle {
  // Cells row-major, Rows * Cols of them: 0..4 a numbered pillar, 5 a pillar
  // without a number, White a white cell.
  static constexpr uint8_t White = 255;
  TPuzzle() = default;
  TPuzzle(int16_t Rows, int16_t Cols, std::vector<uint8_t> Cells)
      : Rows(Rows), Cols(Cols), Cells(std::move(Cells)) {}

  int16_t Rows = 0, Cols = 0;
  std::vector<uint8_t> Cells;
  // A game in progress or an answer has a moves section: the log, oldest
  // first, and the seconds spent.
  bool HasMoves = false;
  int32_t Sec = 0;
  std::vector<TMove> Moves;

  // Where cell (Row, Col), 1-based, stands in Cells, and in any per-cell
  // list of the board kept in the same order.
  size_t IndexOf(int Row, int Col) const {
    return static_cast<size_t>((Row - 1) * Cols + (Col - 1));
  }
  uint8_t At(int Row, int Col) const { return Cells[IndexOf(Row, Col)]; }
  uint8_t& At(int Row, int Col) { return Cells[IndexOf(Row, Col)]; }
  bool operator==(const TPuzzle&) const = default;
};

// A cell's place as the error texts write it: "(row, col)".
std::string CellText(int Row, int Col);
// The sentences of a board size outside 1..MaxBoardSize and of an action
// that is neither a lamp nor a cross, wherever either is refused.
std::string BoardSizeFault(int Rows, int Cols);
std::string ActionFault(int Action);

// What keeps a value from being a puzzle a game can hold, as a sentence: a
// size outside 1..MaxBoardSize, cells that are not Rows * Cols values of
// 0..5 or White, more than MaxKifu moves, a move off the board, on a pillar
// or neither a lamp nor a cross. Empty for a sound value.
std::string PuzzleFault(const TPuzzle& Puzzle);

}  // namespace velutorim
