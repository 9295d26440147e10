// SPDX-License-Identifier: MIT
#include "board/Puzzle.h"

#include <cstdio>

namespace velutorim {

// Words the refusals of a bad puzzle. PuzzleFault checks the size, the cell count, the cell
// values, the move count and then the moves one by one, and returns at the first fault. The order
// matters: the move checks index Cells through At, which stays in bounds only once size and cell
// count agree.
std::string CellText(int Row, int Col) {
  char Buf[32];
  std::snprintf(Buf, sizeof Buf, "(%d, %d)", Row, Col);
  return Buf;
}

std::string BoardSizeFault(int Rows, int Cols) {
  return "盤の大きさ " + std::to_string(Rows) + " × " + std::to_string(Cols) + " は 1 から " +
         std::to_string(MaxBoardSize) + " まででなければなりません";
}

std::string ActionFault(int Action) {
  return "手の種類 " + std::to_string(Action) + " は 0（電灯）か 1（×）でなければなりません";
}

std::string PuzzleFault(const TPuzzle& P) {
  if (P.Rows < 1 || P.Rows > MaxBoardSize || P.Cols < 1 || P.Cols > MaxBoardSize)
    return BoardSizeFault(P.Rows, P.Cols);
  if (P.Cells.size() != static_cast<size_t>(P.Rows) * static_cast<size_t>(P.Cols))
    return "盤のマスの数が大きさに合いません";
  for (const uint8_t Cell : P.Cells)
    if (Cell > 5 && Cell != TPuzzle::White) return "盤に知らないマスがあります";
  if (P.Moves.size() > static_cast<size_t>(MaxKifu))
    return "手数 " + std::to_string(P.Moves.size()) + " は " + std::to_string(MaxKifu) +
           " までです";
  for (const TMove& M : P.Moves) {
    if (M.Row < 1 || M.Row > P.Rows || M.Col < 1 || M.Col > P.Cols)
      return "手の位置 " + CellText(M.Row, M.Col) + " が盤の外です";
    // At checks no bounds, so the position test above must come first: on a 3 × 4 board, move (2,
    // 3) reads Cells[6].
    if (P.At(M.Row, M.Col) != TPuzzle::White)
      return "手の位置 " + CellText(M.Row, M.Col) + " は柱です";
    if (M.Action != acLamp && M.Action != acCross) return ActionFault(M.Action);
  }
  return {};
}

}  // namespace velutorim
