// SPDX-License-Identifier: MIT
// Lamp and cross moves, the light they spread, the move log and undo.
#include <gtest/gtest.h>

#include <algorithm>

#include "board/RangeError.h"
#include "tests/board/BoardFixture.h"

namespace velutorim::test {
namespace {

using Lines = std::vector<std::string>;

// Moves are played on small boards and their traces compared: Light and Remain of the cells
// reached, the order of reported cells, and the log. PlayMove toggles, so the same call on the
// same cell places a mark and takes it off again, and both are logged. A refusal by the rules
// returns mrUnchanged, a full log mrLogFull, and a cell or action that is not playable throws;
// snapshots show that none of these changes the board. UndoMove drops the last log entry, and
// RedoMove plays it again until a new move or a reset.
TEST(Lamp, LightsItsRowAndColumnUpToTheRing) {
  auto Game = MakeGame(Lines(10, std::string(10, '.')));
  TRecorder Rec(*Game);
  EXPECT_EQ(Game->PlayMove(1, 1, acLamp), TMoveResult::mrLogged);
  // Light along a column counts 1 and along a row 2. The lamp's own cell holds 1, and the nine
  // cells beside it in the row hold 2.
  EXPECT_EQ(LightMap(*Game)[0], "1222222222");
  for (int r = 2; r <= 10; ++r) EXPECT_EQ(Game->Board(r, 1).Light, 1) << r;
  EXPECT_EQ(Game->Board(1, 1).Mark, mkLamp);
  // All four neighbours lose one, ring cells (0, 1) and (1, 0) included; the ring cells where the
  // long rays end, tested below, do not.
  for (auto [r, c] : {std::pair{0, 1}, {2, 1}, {1, 0}, {1, 2}})
    EXPECT_EQ(Game->Board(r, c).Remain, 4) << r << "," << c;
  EXPECT_EQ(Game->Board(11, 1).Remain, 5);
  EXPECT_EQ(Game->Board(1, 11).Remain, 5);
  EXPECT_EQ(Game->NKifu, 1);

  // Unlit, neighbours' Remain 4, 5, 4, 5: allowed; (2,1) is now lit both ways.
  EXPECT_EQ(Game->PlayMove(2, 2, acLamp), TMoveResult::mrLogged);
  // Light 1 from the lamp above and 2 from the lamp beside it add up to 3.
  EXPECT_EQ(Game->Board(2, 1).Light, 3);
  EXPECT_EQ(Game->Board(1, 2).Light, 3);

  for (auto [r, c] : {std::pair{1, 5}, {7, 1}, {2, 9}})
    EXPECT_EQ(Game->PlayMove(r, c, acLamp), TMoveResult::mrUnchanged) << "lit " << r << "," << c;
  EXPECT_EQ(Game->NKifu, 2);
}

TEST(Lamp, RaysStopAtPillarsWhichOnlyTheNeighbourCounts) {
  auto Game = MakeGame({"...", ".#.", "..."});
  Game->PlayMove(2, 1, acLamp);
  EXPECT_EQ(LightMap(*Game), (Lines{"100", "100", "100"}));
  // The pillar at (2, 2) drops to 4 as the lamp's neighbour, yet passes no light on, so (2, 3)
  // stays 0 in the map above.
  EXPECT_EQ(RemainMap(*Game), (Lines{"455", "545", "455"}));
  Game->PlayMove(3, 3, acLamp);
  EXPECT_EQ(LightMap(*Game), (Lines{"101", "101", "321"}));
  EXPECT_EQ(Game->Board(2, 2).Remain, 4) << "(3,3) is not a neighbour of the pillar";
}

TEST(Lamp, NumberedPillarsLimitTheirNeighbours) {
  auto Zero = MakeGame({"0.", ".."});
  EXPECT_EQ(Zero->PlayMove(1, 2, acLamp), TMoveResult::mrUnchanged);
  EXPECT_EQ(Zero->PlayMove(2, 1, acLamp), TMoveResult::mrUnchanged);
  EXPECT_EQ(Zero->PlayMove(2, 2, acLamp), TMoveResult::mrLogged);

  auto One = MakeGame({".1.", "..."});
  EXPECT_EQ(One->PlayMove(1, 1, acLamp), TMoveResult::mrLogged);
  EXPECT_EQ(One->Board(1, 2).Remain, 0);
  EXPECT_EQ(One->PlayMove(1, 3, acLamp), TMoveResult::mrUnchanged) << "count reached";
  EXPECT_EQ(One->PlayMove(2, 2, acLamp), TMoveResult::mrUnchanged) << "lit and count reached";
  EXPECT_EQ(One->PlayMove(1, 1, acLamp), TMoveResult::mrLogged) << "removal";
  EXPECT_EQ(One->PlayMove(1, 3, acLamp), TMoveResult::mrLogged);

  auto Free = MakeGame({".L.", "L#L", ".L."});
  EXPECT_EQ(Free->NKifu, 4) << "an unnumbered pillar never refuses a lamp";
  // An unnumbered pillar starts at 5 and has four neighbours, so lamps cannot bring its count to
  // 0: here 5 - 4 = 1.
  EXPECT_EQ(Free->Board(2, 2).Remain, 1);
}

TEST(Toggles, ThatChangeNothingLogNothing) {
  auto Game = MakeGame({"Lx.", "..."});
  const auto Before = Snapshot(*Game);
  TRecorder Rec(*Game);
  EXPECT_EQ(Game->PlayMove(1, 2, acLamp), TMoveResult::mrUnchanged) << "lamp click on a cross";
  EXPECT_EQ(Game->PlayMove(1, 1, acCross), TMoveResult::mrUnchanged) << "cross click on a lamp";
  EXPECT_EQ(Game->PlayMove(2, 1, acLamp), TMoveResult::mrUnchanged) << "lamp click on a lit cell";
  EXPECT_TRUE(SameCells(Snapshot(*Game), Before));
  EXPECT_EQ(Game->NKifu, 2);
  EXPECT_TRUE(Rec.Drawn.empty());
}

TEST(Cross, OnALitCellIsLoggedAndKept) {
  auto Game = MakeGame({"L..", "..."});
  EXPECT_EQ(Game->PlayMove(1, 3, acCross), TMoveResult::mrLogged);
  EXPECT_EQ(Game->Board(1, 3).Mark, mkCross);
  EXPECT_EQ(Game->Board(1, 3).Light, 2);
  EXPECT_EQ(Game->PlayMove(1, 3, acLamp), TMoveResult::mrUnchanged);
  EXPECT_EQ(Game->PlayMove(1, 3, acCross), TMoveResult::mrLogged);
  EXPECT_EQ(Game->Board(1, 3).Mark, mkNone);
  EXPECT_EQ(Game->NKifu, 3);
  // The log is numbered from 1: entry 1 is the fixture's lamp, 2 and 3 are the cross placed and
  // taken off.
  EXPECT_EQ(Game->Kifu(2).Action, acCross);
  EXPECT_EQ(Game->Kifu(3).Col, 3);
}

TEST(Lamp, PlacingAndRemovingRestoresEveryCounter) {
  auto Game = MakeGame({"..1..", ".#...", "....2", "0...."});
  const auto Before = Snapshot(*Game);
  ASSERT_EQ(Game->PlayMove(3, 2, acLamp), TMoveResult::mrLogged);
  ASSERT_EQ(Game->PlayMove(3, 2, acLamp), TMoveResult::mrLogged);
  EXPECT_TRUE(SameCells(Snapshot(*Game), Before));
  EXPECT_EQ(Game->NKifu, 2);
}

TEST(Observer, SeesEveryChangedCellInRayOrder) {
  auto Game = MakeGame({"...", "...", "..."});
  TRecorder Rec(*Game);
  Game->PlayMove(2, 2, acLamp);
  // Each ray: the neighbour after its Remain changes, then each white cell
  // after its Light changes; up, down, left, right; then the lamp's cell.
  const std::vector<std::pair<int, int>> Expected{{1, 2}, {1, 2}, {3, 2}, {3, 2}, {2, 1},
                                                  {2, 1}, {2, 3}, {2, 3}, {2, 2}};
  EXPECT_EQ(Rec.Drawn, Expected);

  // One column of three: the ring stands on both sides of the lamp, so (2, 0) and (2, 2) have a
  // Remain to report but no Light.
  auto Walled = MakeGame({"#", ".", "."});
  TRecorder Rec2(*Walled);
  Walled->PlayMove(2, 1, acLamp);
  const std::vector<std::pair<int, int>> Expected2{{1, 1}, {3, 1}, {3, 1}, {2, 0}, {2, 2}, {2, 1}};
  EXPECT_EQ(Rec2.Drawn, Expected2) << "pillar and ring neighbours are reported once";
}

TEST(Undo, ReversesTheLastMoveAndDropsIt) {
  auto Game = MakeGame({"...", "..1"});
  const auto Empty = Snapshot(*Game);
  TRecorder Rec(*Game);
  Game->PlayMove(1, 1, acCross);
  const auto AfterCross = Snapshot(*Game);
  Game->PlayMove(2, 2, acLamp);

  EXPECT_EQ(Game->UndoMove(), TMoveResult::mrLogged);
  EXPECT_TRUE(SameCells(Snapshot(*Game), AfterCross));
  EXPECT_EQ(Game->NKifu, 1);

  EXPECT_EQ(Game->UndoMove(), TMoveResult::mrLogged);
  EXPECT_TRUE(SameCells(Snapshot(*Game), Empty));
  EXPECT_EQ(Game->NKifu, 0);

  Rec.Drawn.clear();
  EXPECT_EQ(Game->UndoMove(), TMoveResult::mrUnchanged);
  EXPECT_TRUE(Rec.Drawn.empty());

  // Undo of a removal puts the lamp back.
  Game->PlayMove(1, 3, acLamp);
  // The second click logs a removal; undoing it places the lamp again, which brings the 1 at (2,
  // 3) back to 0 and leaves one entry.
  Game->PlayMove(1, 3, acLamp);
  EXPECT_EQ(Game->UndoMove(), TMoveResult::mrLogged);
  EXPECT_EQ(Game->Board(1, 3).Mark, mkLamp);
  EXPECT_EQ(Game->Board(2, 3).Remain, 0);
  EXPECT_EQ(Game->NKifu, 1);
}

TEST(Redo, PlaysAgainWhatUndoTookBackUntilANewMove) {
  auto Game = MakeGame({"...", "..1"});
  const auto Empty = Snapshot(*Game);
  Game->PlayMove(1, 1, acCross);
  const auto AfterCross = Snapshot(*Game);
  Game->PlayMove(2, 2, acLamp);
  const auto AfterLamp = Snapshot(*Game);
  EXPECT_EQ(Game->RedoMove(), TMoveResult::mrUnchanged) << "nothing taken back yet";

  Game->UndoMove();
  Game->UndoMove();
  EXPECT_TRUE(SameCells(Snapshot(*Game), Empty));
  EXPECT_EQ(Game->RedoCount(), 2);
  TRecorder Rec(*Game);
  EXPECT_EQ(Game->RedoMove(), TMoveResult::mrLogged);
  EXPECT_TRUE(SameCells(Snapshot(*Game), AfterCross));
  EXPECT_EQ(Game->RedoMove(), TMoveResult::mrLogged);
  EXPECT_TRUE(SameCells(Snapshot(*Game), AfterLamp));
  EXPECT_EQ(Game->NKifu, 2);
  EXPECT_EQ(Game->Kifu(2).Row, 2);
  EXPECT_EQ(Game->RedoMove(), TMoveResult::mrUnchanged) << "all played again";

  // A new move after an undo ends the redo; so does a reset.
  Game->UndoMove();
  // One move is left after the undo, so this cross becomes entry 2 in place of the lamp, whose
  // column was 2.
  Game->PlayMove(2, 1, acCross);
  EXPECT_EQ(Game->RedoMove(), TMoveResult::mrUnchanged);
  EXPECT_EQ(Game->Kifu(2).Col, 1);
  // This leaves the cross to be redone, so the check after the reset shows that ResetPlay discards
  // it.
  Game->UndoMove();
  Game->ResetPlay();
  EXPECT_EQ(Game->RedoMove(), TMoveResult::mrUnchanged);
  EXPECT_EQ(Game->NKifu, 0);
}

TEST(MoveLog, FullLogRefusesMovesBeforeChangingAnythingAndUndoStillWorks) {
  auto Game = MakeGame({"..", ".."});
  // Toggling one cross fills the log without needing a large board. The mark is present after an
  // odd number of clicks, so the mkCross check below rests on MaxKifu being odd.
  for (int i = 0; i < MaxKifu; ++i)
    ASSERT_EQ(Game->PlayMove(1, 1, acCross), TMoveResult::mrLogged) << i;
  ASSERT_EQ(Game->NKifu, MaxKifu);
  ASSERT_EQ(Game->Board(1, 1).Mark, mkCross);

  const auto Full = Snapshot(*Game);
  TRecorder Rec(*Game);
  EXPECT_EQ(Game->PlayMove(2, 2, acLamp), TMoveResult::mrLogFull);
  EXPECT_EQ(Game->PlayMove(1, 1, acCross), TMoveResult::mrLogFull);
  // The rules are asked before the log: a lamp on a cross changes nothing, so it reports
  // mrUnchanged even when no entry is free.
  EXPECT_EQ(Game->PlayMove(1, 1, acLamp), TMoveResult::mrUnchanged) << "refused anyway";
  EXPECT_TRUE(SameCells(Snapshot(*Game), Full));
  EXPECT_EQ(Game->NKifu, MaxKifu);
  EXPECT_TRUE(Rec.Drawn.empty());

  EXPECT_EQ(Game->UndoMove(), TMoveResult::mrLogged);
  EXPECT_EQ(Game->Board(1, 1).Mark, mkNone);
  EXPECT_EQ(Game->NKifu, MaxKifu - 1);
  EXPECT_EQ(Game->PlayMove(2, 2, acLamp), TMoveResult::mrLogged);
  EXPECT_EQ(Game->Kifu(MaxKifu).Row, 2);
}

TEST(PlayMove, RefusesCellsAndActionsOutsideTheRules) {
  auto Game = MakeGame({".1", ".."});
  const auto Before = Snapshot(*Game);
  // The ring is within the array but not playable: rows 0 and 3 and column 3 border this 2 by 2
  // board.
  EXPECT_THROW(Game->PlayMove(0, 1, acLamp), TRangeError);
  EXPECT_THROW(Game->PlayMove(3, 1, acLamp), TRangeError);
  EXPECT_THROW(Game->PlayMove(1, 3, acCross), TRangeError);
  EXPECT_THROW(Game->PlayMove(1, 2, acLamp), TRangeError) << "a pillar";
  EXPECT_THROW(Game->PlayMove(1, 1, 2), TRangeError);
  EXPECT_TRUE(SameCells(Snapshot(*Game), Before));
  EXPECT_EQ(Game->NKifu, 0);
}

// A pillar cleared to white between two lamps during play leaves a cell whose
// Light does not match the lamps around it. A lamp whose removal would take
// light the cell does not have must fail before it changes anything.
TEST(PlayMove, AMoveThatCannotCompleteChangesNothing) {
  auto Game = MakeGame({"..L#L..", "......."});
  // The pillar lost 2 of its 5 to the lamps at columns 3 and 5, hence Remain 3; their light
  // stopped at it, hence Light 0.
  Game->SetHasira(1, 4, 6);  // white now, Light 0, Remain 3
  const auto Before = Snapshot(*Game);
  TRecorder Rec(*Game);
  // Removal would take the row light of 2 from (1, 4), which has 0. The refusal must come before
  // any ray is undone, or the cells already passed would lose their light.
  for (auto [r, c] : {std::pair{1, 3}, {1, 5}}) {
    EXPECT_THROW(Game->PlayMove(static_cast<int16_t>(r), static_cast<int16_t>(c), acLamp),
                 TRangeError)
        << c;
    EXPECT_TRUE(SameCells(Snapshot(*Game), Before)) << "removing the lamp at column " << c;
    EXPECT_EQ(Game->NKifu, 2);
  }
  EXPECT_THROW(Game->UndoMove(), TRangeError);
  EXPECT_TRUE(SameCells(Snapshot(*Game), Before)) << "an undo fails the same way";
  EXPECT_EQ(Game->NKifu, 2);

  // Moves elsewhere still work, and the lamps come off once the board is reset.
  EXPECT_EQ(Game->PlayMove(2, 1, acLamp), TMoveResult::mrLogged);
  // The reset sets Remain back to 5 and clears the lamps, so (1, 4) is an ordinary white cell that
  // takes a lamp.
  Game->ResetPlay();
  EXPECT_EQ(Game->PlayMove(1, 4, acLamp), TMoveResult::mrLogged);
}

TEST(LampRefusedBy, NamesTheLampsThatLightTheCellOrTheNumbersThatAreFull) {
  using Places = std::vector<std::pair<int, int>>;
  struct Case {
    std::vector<std::string> Board;
    int Row, Col;
    Places Expected;
  };
  const Case Cases[] = {
      {{"L....", ".....", "....."}, 1, 4, {{1, 1}}},
      {{"L....", ".....", "....L"}, 3, 1, {{1, 1}, {3, 5}}},
      {{"L.#..", ".....", "....."}, 1, 4, {}},          // the pillar stops the light: placeable
      {{".1L", "L..", "..."}, 2, 2, {{2, 1}}},          // lit: the lamp, not the full 1
      {{"L1.", "..."}, 1, 3, {{1, 2}}},                 // unlit, next to a full 1
      {{".0.", "..."}, 2, 2, {{1, 2}}},                 // a 0 is full from the start
      {{"L1.", "..1", "..L"}, 2, 2, {{1, 2}, {2, 3}}},  // unlit, between two full 1s
      {{"Lx.", "..."}, 1, 2, {}},                       // a cross: nothing to show
      {{"L..", "..."}, 1, 1, {}},                       // the lamp itself: a removal
  };
  // Light is answered first: a lit cell names the lamps in its row and column, and full numbers
  // are named only for an unlit one. In the case with two full 1s, the lamps at (1, 1) and (3, 3)
  // fill the pillars without lighting (2, 2), so both pillars are expected.
  for (const Case& C : Cases) {
    auto Game = MakeGame(C.Board);
    const TGame::TPlaces P =
        Game->LampRefusedBy(static_cast<int16_t>(C.Row), static_cast<int16_t>(C.Col));
    Places Got;
    for (int i = 0; i < P.Count; ++i) Got.emplace_back(P.Cells[i][0], P.Cells[i][1]);
    // Sorting keeps the test free of the order in which the places are found.
    std::sort(Got.begin(), Got.end());
    EXPECT_EQ(Got, C.Expected) << C.Board[0] << " at " << C.Row << "," << C.Col;
  }
}

}  // namespace
}  // namespace velutorim::test
