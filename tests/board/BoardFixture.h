// SPDX-License-Identifier: MIT
// Small boards written as text for rule tests, and a recording observer.
//   '.' white cell, '0'..'4' numbered pillar, '#' unnumbered pillar,
//   'L' white cell with a lamp placed by a move, 'x' white cell with a cross.
#pragma once

#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "board/Game.h"

namespace velutorim::test {

inline std::unique_ptr<TGame> MakeGame(const std::vector<std::string>& Rows) {
  auto Game = std::make_unique<TGame>();
  Game->Rows = static_cast<int16_t>(Rows.size());
  Game->Cols = static_cast<int16_t>(Rows.empty() ? 0 : Rows[0].size());
  Game->InitBoard();
  for (int r = 1; r <= Game->Rows; ++r) {
    for (int c = 1; c <= Game->Cols; ++c) {
      const char Ch = Rows[r - 1][c - 1];
      if (Ch >= '0' && Ch <= '4') Game->SetHasira(r, c, static_cast<uint8_t>(Ch - '0'));
      if (Ch == '#') Game->SetHasira(r, c, 5);
    }
  }
  Game->ResetPlay();
  for (int r = 1; r <= Game->Rows; ++r) {
    for (int c = 1; c <= Game->Cols; ++c) {
      const char Ch = Rows[r - 1][c - 1];
      if (Ch == 'L') Game->PlayMove(r, c, acLamp);
      if (Ch == 'x') Game->PlayMove(r, c, acCross);
    }
  }
  return Game;
}

// One field of every interior cell, row by row, as digits.
template <typename Field>
std::vector<std::string> Map(const TGame& Game, Field F) {
  std::vector<std::string> Result;
  for (int r = 1; r <= Game.Rows; ++r) {
    std::string Line;
    for (int c = 1; c <= Game.Cols; ++c) Line += static_cast<char>('0' + F(Game.Board(r, c)));
    Result.push_back(Line);
  }
  return Result;
}

inline std::vector<std::string> LightMap(const TGame& G) {
  return Map(G, [](const TCell& C) { return C.Light; });
}
inline std::vector<std::string> RemainMap(const TGame& G) {
  return Map(G, [](const TCell& C) { return C.Remain; });
}

// The whole array, cell by cell, to compare states.
inline std::vector<TCell> Snapshot(const TGame& Game) {
  std::vector<TCell> Cells;
  for (int r = TGame::MinIndex; r <= TGame::MaxIndex; ++r)
    for (int c = TGame::MinIndex; c <= TGame::MaxIndex; ++c) Cells.push_back(Game.Board(r, c));
  return Cells;
}

inline bool SameCells(const std::vector<TCell>& A, const std::vector<TCell>& B) {
  if (A.size() != B.size()) return false;
  for (size_t i = 0; i < A.size(); ++i) {
    const TCell& X = A[i];
    const TCell& Y = B[i];
    if (X.Kind != Y.Kind || X.Mark != Y.Mark || X.Light != Y.Light || X.Number != Y.Number ||
        X.Remain != Y.Remain || X.Ok != Y.Ok)
      return false;
  }
  return true;
}

// Records the cells the rules report and changes nothing, as the view draws
// and changes nothing.
class TRecorder : public TCellObserver {
 public:
  explicit TRecorder(TGame& Game) : Game_(Game) { Game.SetCellObserver(this); }
  ~TRecorder() { Game_.SetCellObserver(nullptr); }
  void DrawCell(int16_t Row, int16_t Col) override { Drawn.emplace_back(Row, Col); }

  std::vector<std::pair<int, int>> Drawn;

 private:
  TGame& Game_;
};

}  // namespace velutorim::test
