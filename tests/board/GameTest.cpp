// SPDX-License-Identifier: MIT
// Building, editing, resetting and loading the board; the Ok rule and the solved test.
#include <gtest/gtest.h>

#include "board/RangeError.h"
#include "tests/board/BoardFixture.h"

namespace velutorim::test {
namespace {

// Boards drawn as text go through InitBoard, SetHasira, ResetPlay and PlayMove, or come from a
// TPuzzle through Load, and the tests then read single cells or compare whole-array snapshots. A
// board of Rows by Cols lies at indices from 1, inside a frame ring at 0 and at Rows + 1 and Cols
// + 1. Play changes Mark, Light and Remain, and ResetPlay takes them back while Kind and Number
// stay. Observers attached to a game show which cells a step reports and whether their flags are
// current by then.
TEST(InitBoard, FrameRingAndWhiteInterior) {
  auto Game = std::make_unique<TGame>();
  Game->NKifu = 7;
  Game->Rows = 10;
  Game->Cols = 10;
  Game->InitBoard();
  for (int r = 0; r <= 11; ++r) {
    for (int c = 0; c <= 11; ++c) {
      const TCell& Cell = Game->Board(r, c);
      const bool Ring = r == 0 || r == 11 || c == 0 || c == 11;
      EXPECT_EQ(Cell.Kind, Ring ? ckFrame : ckWhite) << r << "," << c;
      EXPECT_EQ(Cell.Mark, mkNone);
      EXPECT_EQ(Cell.Light, 0);
      EXPECT_EQ(Cell.Number, 5);
      EXPECT_EQ(Cell.Remain, 5);
    }
  }
  EXPECT_EQ(Game->NKifu, 7) << "InitBoard leaves the move log alone";
}

// A 10 by 10 board rewrites indices 0 to 11 only, so pillars of the earlier 25 by 25 board remain
// at (12, 12) and (5, 20), while (11, 5) becomes ring.
TEST(InitBoard, SmallerBoardLeavesCellsBeyondItsRing) {
  auto Game = MakeGame(std::vector<std::string>(25, std::string(25, '#')));
  Game->Rows = 10;
  Game->Cols = 10;
  Game->InitBoard();
  EXPECT_EQ(Game->Board(12, 12).Kind, ckHasira);
  EXPECT_EQ(Game->Board(5, 20).Kind, ckHasira);
  EXPECT_EQ(Game->Board(11, 5).Kind, ckFrame);
}

// The ring needs one index past the last row and column: 252 puts it at 253, the highest index
// there is, and a size of 253 would need 254.
TEST(InitBoard, RefusesSizesOutsideTheArray) {
  auto Game = std::make_unique<TGame>();
  for (auto [Rows, Cols] : {std::pair{0, 5}, {253, 5}, {5, 253}, {-1, 5}}) {
    Game->Rows = static_cast<int16_t>(Rows);
    Game->Cols = static_cast<int16_t>(Cols);
    EXPECT_THROW(Game->InitBoard(), TRangeError) << Rows << "x" << Cols;
  }
  Game->Rows = 252;
  Game->Cols = 252;
  EXPECT_NO_THROW(Game->InitBoard());
  EXPECT_EQ(Game->Board(253, 253).Kind, ckFrame);
}

TEST(Board, AccessorChecksTheIndexRange) {
  auto Game = std::make_unique<TGame>();
  EXPECT_NO_THROW(Game->Board(-2, 253));
  EXPECT_THROW(Game->Board(-3, 0), TRangeError);
  EXPECT_THROW(Game->Board(0, 254), TRangeError);
  EXPECT_THROW(Game->Kifu(65536), TRangeError);
}

TEST(SetHasira, ChoicesAndWhatTheyKeep) {
  auto Game = MakeGame({"L..", "...", "..."});
  TRecorder Rec(*Game);

  Game->SetHasira(3, 3, 0);  // numbered 0: satisfied at once
  EXPECT_EQ(Game->Board(3, 3).Kind, ckHasira);
  EXPECT_EQ(Game->Board(3, 3).Remain, 0);
  EXPECT_EQ(Game->Board(3, 3).Ok, 1);
  EXPECT_EQ(Rec.Drawn.back(), std::make_pair(3, 3));

  Game->SetHasira(2, 3, 5);  // no number: always satisfied
  EXPECT_EQ(Game->Board(2, 3).Number, 5);
  EXPECT_EQ(Game->Board(2, 3).Remain, 5);
  EXPECT_EQ(Game->Board(2, 3).Ok, 1);

  Game->SetHasira(2, 2, 3);
  // Choice 6 puts Number back to 5 but leaves Remain at 3, so the two disagree until ResetPlay
  // sets Remain from Number at the end of this test.
  Game->SetHasira(2, 2, 6);  // "取消": white again, Remain kept until ResetPlay
  EXPECT_EQ(Game->Board(2, 2).Kind, ckWhite);
  EXPECT_EQ(Game->Board(2, 2).Number, 5);
  EXPECT_EQ(Game->Board(2, 2).Remain, 3);

  // The pillar covers the lamp without taking back its light, so (1, 2) still holds the 2 it got
  // along the row.
  Game->SetHasira(1, 1, 2);  // on the lamp: its mark and light stay
  EXPECT_EQ(Game->Board(1, 1).Kind, ckHasira);
  EXPECT_EQ(Game->Board(1, 1).Mark, mkLamp);
  EXPECT_EQ(Game->Board(1, 1).Light, 1);
  EXPECT_EQ(Game->Board(1, 2).Light, 2);

  Game->ResetPlay();
  EXPECT_EQ(Game->Board(2, 2).Remain, 5);
  EXPECT_EQ(Game->Board(1, 1).Mark, mkNone);
  EXPECT_EQ(Game->Board(1, 1).Light, 0);
  EXPECT_EQ(Game->Board(1, 1).Remain, 2);
}

TEST(ResetPlay, ClearsPlayState) {
  auto Game = MakeGame({"L.1", "..L", "x.."});
  ASSERT_EQ(Game->NKifu, 3);
  Game->BaseSec = 100;
  TRecorder Rec(*Game);
  Game->ResetPlay();
  // The loops include the ring because a lamp lowers Remain on all four neighbours, frame cells
  // among them: the lamp at (1, 1) took (0, 1) from 5 to 4.
  for (int r = 0; r <= 4; ++r) {
    for (int c = 0; c <= 4; ++c) {
      const TCell& Cell = Game->Board(r, c);
      EXPECT_EQ(Cell.Mark, mkNone);
      EXPECT_EQ(Cell.Light, 0);
      EXPECT_EQ(Cell.Remain, Cell.Number) << r << "," << c;
    }
  }
  EXPECT_EQ(Game->Board(0, 1).Remain, 5) << "ring cell next to a former lamp";
  EXPECT_EQ(Game->NKifu, 0);
  EXPECT_TRUE(Rec.Drawn.empty()) << "ResetPlay does not redraw";
}

// 3 x 4: a 1 at (1, 2), an unnumbered pillar at (3, 1), a 0 at (3, 4).
TPuzzle Small() {
  constexpr uint8_t W = TPuzzle::White;
  // Cells are stored row by row, so cell (r, c) is at index (r - 1) * 4 + c - 1: the 5 at index 8
  // is (3, 1) and the 0 at index 11 is (3, 4).
  return TPuzzle{3, 4, {W, 1, W, W, W, W, W, W, 5, W, W, 0}};
}

TEST(Load, PutsThePuzzleAndReplaysAGameWithoutDrawingAnything) {
  TPuzzle P = Small();
  P.HasMoves = true;
  P.Sec = 75;
  // The first lamp brings the 1 at (1, 2) to 0, so the third move is refused and three of the four
  // are logged.
  P.Moves = {
      {1, 1, acLamp}, {2, 2, acCross}, {1, 3, acLamp} /* beside the full 1 */, {3, 2, acLamp}};
  auto Game = MakeGame({"....", "....", "...."});
  TRecorder Rec(*Game);
  Game->Load(P);
  EXPECT_EQ(Game->Rows, 3);
  EXPECT_EQ(Game->Cols, 4);
  EXPECT_EQ(Game->Board(1, 2).Kind, ckHasira);
  EXPECT_EQ(Game->Board(3, 1).Number, 5);
  EXPECT_EQ(Game->Board(4, 1).Kind, ckFrame);
  EXPECT_EQ(Game->NKifu, 3) << "a move that changes nothing is not logged";
  EXPECT_EQ(Game->Board(1, 1).Mark, mkLamp);
  EXPECT_EQ(Game->Board(2, 2).Mark, mkCross);
  EXPECT_EQ(Game->Board(1, 2).Remain, 0);
  EXPECT_EQ(Game->BaseSec, 75);
  EXPECT_EQ(Game->ElapsedSec, 75);
  EXPECT_TRUE(Rec.Drawn.empty()) << "the caller draws once";
  // Ok is what the rule gives every cell.
  const auto Loaded = Snapshot(*Game);
  for (int r = 1; r <= 3; ++r)
    for (int c = 1; c <= 4; ++c) Game->UpdateOk(static_cast<int16_t>(r), static_cast<int16_t>(c));
  EXPECT_TRUE(SameCells(Snapshot(*Game), Loaded));
  EXPECT_EQ(Game->UndoMove(), TMoveResult::mrLogged) << "the replayed log can be taken back";

  // The undo took back the lamp at (3, 2), and the refused move never entered the log, so two
  // moves come back.
  const TPuzzle Back = Game->Puzzle(true);
  EXPECT_EQ(Back.Cells, P.Cells);
  EXPECT_EQ(Back.Moves, (std::vector<TMove>{{1, 1, acLamp}, {2, 2, acCross}}));
  EXPECT_EQ(Game->Puzzle(false), Small()) << "without moves: no moves section";
}

TEST(Load, AProblemStartsAtTimeZero) {
  auto Game = MakeGame({"L."});
  Game->BaseSec = 40;
  Game->ElapsedSec = 55;
  Game->Load(Small());
  EXPECT_EQ(Game->NKifu, 0);
  EXPECT_EQ(Game->BaseSec, 0);
  EXPECT_EQ(Game->ElapsedSec, 0) << "no time of the puzzle before is left to be saved";
}

// Load has to check the whole puzzle before it writes the first cell; a fault found midway would
// leave a mix of both boards. Each case breaks one thing in an otherwise valid puzzle, so a
// refusal can be traced to it.
TEST(Load, RefusesAValueThatDoesNotFitAndChangesNothing) {
  const auto With = [](auto Change) {
    TPuzzle P = Small();
    P.HasMoves = true;
    Change(P);
    return P;
  };
  const std::pair<const char*, TPuzzle> Cases[] = {
      {"NoRows", With([](TPuzzle& P) { P.Rows = 0; })},
      {"TooManyCols", With([](TPuzzle& P) { P.Cols = MaxBoardSize + 1; })},
      {"CellsShort", With([](TPuzzle& P) { P.Cells.pop_back(); })},
      {"UnknownCell", With([](TPuzzle& P) { P.Cells[0] = 6; })},
      {"MoveOffBoard", With([](TPuzzle& P) {
         P.Moves = {{4, 1, acLamp}};
       })},
      {"MoveOnPillar", With([](TPuzzle& P) {
         P.Moves = {{1, 2, acLamp}};
       })},
      {"UnknownAction", With([](TPuzzle& P) {
         P.Moves = {{1, 1, 2}};
       })},
      {"TooManyMoves", With([](TPuzzle& P) {
         P.Moves.assign(MaxKifu + 1, TMove{2, 2, acCross});
       })},
  };
  for (const auto& [Name, P] : Cases) {
    auto Game = MakeGame({"L.1", "..x"});
    Game->ElapsedSec = 7;
    const auto Before = Snapshot(*Game);
    EXPECT_FALSE(PuzzleFault(P).empty()) << Name;
    EXPECT_THROW(Game->Load(P), TRangeError) << Name;
    EXPECT_TRUE(SameCells(Snapshot(*Game), Before)) << Name;
    EXPECT_EQ(Game->Rows, 2) << Name;
    EXPECT_EQ(Game->NKifu, 2) << Name;
    EXPECT_EQ(Game->ElapsedSec, 7) << Name;
  }
  EXPECT_TRUE(PuzzleFault(With([](TPuzzle& P) {
                P.Moves.assign(MaxKifu, TMove{2, 2, acCross});
              })).empty())
      << "a full log fits";
}

TEST(Ok, RuleForEachKindOfCell) {
  auto Game = MakeGame({".", "."});
  Game->SetHasira(1, 1, 2);
  EXPECT_EQ(Game->Board(1, 1).Ok, 0) << "numbered pillar short of its lamps";
  EXPECT_EQ(Game->Board(2, 1).Ok, 0) << "unlit white cell";
  Game->PlayMove(2, 1, acCross);
  EXPECT_EQ(Game->Board(2, 1).Ok, 0) << "a cross does not light";
  Game->Board(0, 1).Ok = 7;
  Game->UpdateOk(0, 1);
  EXPECT_EQ(Game->Board(0, 1).Ok, 7) << "frame cells keep their flag";
  Game->SetHasira(1, 1, 5);
  EXPECT_EQ(Game->Board(1, 1).Ok, 1) << "unnumbered pillar";

  // The lamps at (1, 2) and (2, 1) fill the 2 and between them light the other white cells, while
  // neither touches the 0 at (3, 3).
  auto Lit = MakeGame({"2L.", "L..", "#.0"});
  EXPECT_EQ(Lit->Board(1, 1).Ok, 1) << "pillar 2 with two lamps";
  EXPECT_EQ(Lit->Board(3, 3).Ok, 1) << "pillar 0 with none";
  EXPECT_EQ(Lit->Board(1, 2).Ok, 1) << "a lamp's own cell";
  EXPECT_EQ(Lit->Board(3, 2).Ok, 1) << "lit along its column";
  EXPECT_EQ(Lit->Board(2, 3).Ok, 1) << "lit along its row";
  EXPECT_TRUE(Lit->Solved());
}

// Whether a cell's Ok is what the rule gives its other fields.
bool OkFollowsTheRule(const TCell& Cell) {
  // The rule runs on a copy, so the cell under test keeps the flag being judged.
  TCell Copy = Cell;
  TGame::UpdateOk(Copy);
  return Copy.Ok == Cell.Ok;
}

bool OkFollowsTheRule(const TGame& Game) {
  for (int r = 1; r <= Game.Rows; ++r)
    for (int c = 1; c <= Game.Cols; ++c)
      if (!OkFollowsTheRule(Game.Board(r, c))) return false;
  return true;
}

// Reads each cell it is told of, as the view does when it paints, and counts
// those whose Ok the rules had not brought up to date by then.
class TOkReader : public TCellObserver {
 public:
  // Unlike TRecorder this does not attach itself; the test calls SetCellObserver and must clear it
  // again.
  explicit TOkReader(const TGame& Game) : Game_(Game) {}
  void DrawCell(int16_t Row, int16_t Col) override {
    ++Drawn;
    // The comparison has to happen inside the callback: a flag corrected just after the report
    // would look right once the move returns.
    Stale += OkFollowsTheRule(Game_.Board(Row, Col)) ? 0 : 1;
  }
  int Drawn = 0;
  int Stale = 0;

 private:
  const TGame& Game_;
};

TEST(Ok, KeptByTheRulesWhetherOrNotACellObserverDraws) {
  const std::vector<std::string> Start{"..1..", ".#...", "....2", "0...."};
  // The same steps run on both boards; if the rules left the flags to the observer, the unwatched
  // board would fall behind.
  auto Alone = MakeGame(Start);
  auto Watched = MakeGame(Start);
  TOkReader Reader(*Watched);
  Watched->SetCellObserver(&Reader);
  ASSERT_TRUE(OkFollowsTheRule(*Alone)) << "after InitBoard, SetHasira and ResetPlay";

  struct Step {
    const char* Name;
    void (*Do)(TGame&);
    bool Reports;  // whether the step tells the cell observer of its cells
  };
  const Step Steps[] = {
      {"lamp", [](TGame& G) { G.PlayMove(3, 2, acLamp); }, true},
      {"lamp beside the 2", [](TGame& G) { G.PlayMove(2, 5, acLamp); }, true},
      {"lamp meeting the 1", [](TGame& G) { G.PlayMove(1, 4, acLamp); }, true},
      {"cross on a lit cell", [](TGame& G) { G.PlayMove(3, 3, acCross); }, true},
      {"lamp removed", [](TGame& G) { G.PlayMove(3, 2, acLamp); }, true},
      {"undo of the removal", [](TGame& G) { G.UndoMove(); }, true},
      {"undo of the cross", [](TGame& G) { G.UndoMove(); }, true},
      {"undo of the lamp meeting the 1", [](TGame& G) { G.UndoMove(); }, true},
      {"redo of the lamp", [](TGame& G) { G.RedoMove(); }, true},
      {"redo of the cross", [](TGame& G) { G.RedoMove(); }, true},
      {"pillar 1 on a lit cell beside a lamp", [](TGame& G) { G.SetHasira(4, 2, 1); }, true},
      {"pillar 0", [](TGame& G) { G.SetHasira(4, 4, 0); }, true},
      {"unnumbered pillar on a lit cell", [](TGame& G) { G.SetHasira(2, 4, 5); }, true},
      {"unnumbered pillar cleared", [](TGame& G) { G.SetHasira(2, 2, 6); }, true},
      {"lit pillar cleared", [](TGame& G) { G.SetHasira(4, 2, 6); }, true},
      {"reset", [](TGame& G) { G.ResetPlay(); }, false},
      {"lamp after the reset", [](TGame& G) { G.PlayMove(1, 1, acLamp); }, true},
  };
  for (const Step& S : Steps) {
    const int Drawn = Reader.Drawn;
    S.Do(*Alone);
    S.Do(*Watched);
    EXPECT_TRUE(SameCells(Snapshot(*Alone), Snapshot(*Watched))) << S.Name;
    EXPECT_TRUE(OkFollowsTheRule(*Alone)) << S.Name;
    // Stale is never set back, so one late flag fails this check for the later steps too; the
    // first name reported is the one to look at.
    EXPECT_EQ(Reader.Stale, 0) << "Ok was out of date when the cell was reported: " << S.Name;
    EXPECT_EQ(Reader.Drawn > Drawn, S.Reports) << S.Name;
  }
  EXPECT_EQ(Watched->NKifu, 1);
  // Reader is destroyed before Watched, so it is detached first and the game keeps no pointer to a
  // dead object.
  Watched->SetCellObserver(nullptr);
}

struct SolvedCase {
  const char* Name;
  std::vector<std::string> Rows;
  bool Solved;
  friend void PrintTo(const SolvedCase& C, std::ostream* Os) { *Os << C.Name; }
};

class SolvedTest : public testing::TestWithParam<SolvedCase> {};

TEST_P(SolvedTest, ReadsOkOverTheInterior) {
  auto Game = MakeGame(GetParam().Rows);
  EXPECT_EQ(Game->Solved(), GetParam().Solved);
}

// In the first board the lamp at (1, 1) meets the 1, and together the three lamps reach every
// white cell. In OneCellUnlit the pillar at (1, 2) closes the column above (3, 2) and its row has
// no lamp, so that cell stays dark. The last argument turns Name into the test's name, which must
// be unique and hold only letters, digits or underscores.
INSTANTIATE_TEST_SUITE_P(
    Boards, SolvedTest,
    testing::Values(SolvedCase{"LitWithExactCounts", {"L1.", "..L", ".L."}, true},
                    SolvedCase{"PillarShortOfALamp", {"L2.", "..L", ".L."}, false},
                    SolvedCase{"UnnumberedPillarsOnly", {"L#.", "..L", ".L."}, true},
                    SolvedCase{"OneCellUnlit", {"L#.", "..L", "..."}, false},
                    SolvedCase{"SingleLamp", {"L"}, true},
                    SolvedCase{"SingleUnlitCell", {"."}, false},
                    SolvedCase{"SinglePillarZero", {"0"}, true}),
    [](const auto& Info) { return std::string(Info.param.Name); });

}  // namespace
}  // namespace velutorim::test
