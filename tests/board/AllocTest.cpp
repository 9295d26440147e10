// SPDX-License-Identifier: MIT
// A move touches only its rays and allocates nothing.
#include <gtest/gtest.h>

#include "board/Game.h"
#include "tests/support/AllocCounter.h"

namespace velutorim {
namespace {

class CountingObserver : public TCellObserver {
 public:
  void DrawCell(int16_t, int16_t) override { ++Drawn; }
  long Drawn = 0;
};

TEST(MoveCost, LargestBoardMoveDrawsItsRaysOnlyAndAllocatesNothing) {
  auto Game = std::make_unique<TGame>();
  Game->Rows = 252;
  Game->Cols = 252;
  Game->InitBoard();
  Game->ResetPlay();
  CountingObserver Observer;
  Game->SetCellObserver(&Observer);

  const long Before = test::Allocations();
  ASSERT_EQ(Game->PlayMove(126, 126, acLamp), TMoveResult::mrLogged);
  const long DrawnPlacing = Observer.Drawn;
  ASSERT_EQ(Game->PlayMove(126, 126, acLamp), TMoveResult::mrLogged);
  ASSERT_EQ(Game->UndoMove(), TMoveResult::mrLogged);
  ASSERT_EQ(Game->PlayMove(126, 126, acCross), TMoveResult::mrUnchanged);
  ASSERT_EQ(Game->PlayMove(126, 127, acCross), TMoveResult::mrLogged);
  EXPECT_EQ(test::Allocations() - Before, 0);

  // Four neighbours' Remain, 251 cells lit along the column and 251 along the
  // row, and the lamp's own cell.
  EXPECT_EQ(DrawnPlacing, 4 + 251 + 251 + 1);
  Game->SetCellObserver(nullptr);
}

}  // namespace
}  // namespace velutorim
