// SPDX-License-Identifier: MIT
// Reading and writing the puzzle text format.
#include "files/Mondai.h"

#include <gtest/gtest.h>

#include "files/FileError.h"
#include "files/Sample.h"
#include "tests/board/BoardFixture.h"
#include "tests/files/TempDir.h"

namespace velutorim::test {
namespace {

using Lines = std::vector<std::string>;

// Bytes go through SetText as the content of a file would, so the splitting at line ends is part
// of what each reading test exercises.
TTextLines Text(const std::string& Bytes) {
  TTextLines L;
  L.SetText(Bytes);
  return L;
}

// The text read and put on a game, as opening a file does.
struct Loaded {
  std::unique_ptr<TGame> Game = std::make_unique<TGame>();
};

// ReadPuzzle runs before the game is touched, so a text it rejects throws out of here. With
// WithMoves false, anything after the grid is ignored and only the board is loaded.
std::unique_ptr<Loaded> Load(const std::string& Bytes, bool WithMoves) {
  auto L = std::make_unique<Loaded>();
  L->Game->Load(ReadPuzzle(Text(Bytes), WithMoves));
  return L;
}

// The reverse of Load: the game is turned into a puzzle, then into lines, then into the bytes a
// saved file would hold.
std::string Saved(const TGame& G, bool WithMoves) {
  return PuzzleText(G.Puzzle(WithMoves)).Text();
}

// Already in saved form (numbers four wide, CRLF after each line), so tests can compare saved
// output with it directly. The pillars are 1 at (1,2), 5 at (3,1) and 0 at (3,4), counted from 1.
const std::string Problem3x4 =
    "   3   4\r\n"
    ".1..\r\n"
    "....\r\n"
    "5..0\r\n";

TEST(ReadPuzzle, ReadsHeaderAndGrid) {
  auto L = Load(Problem3x4, true);
  const TGame& G = *L->Game;
  EXPECT_EQ(G.Rows, 3);
  EXPECT_EQ(G.Cols, 4);
  EXPECT_EQ(G.Board(1, 2).Kind, ckHasira);
  EXPECT_EQ(G.Board(1, 2).Number, 1);
  EXPECT_EQ(G.Board(1, 2).Remain, 1);
  EXPECT_EQ(G.Board(3, 1).Number, 5) << "5 is a pillar without a number";
  EXPECT_EQ(G.Board(3, 4).Number, 0);
  EXPECT_EQ(G.Board(2, 2).Kind, ckWhite);
  // Row 4 is one past the last row: a frame surrounds the cells, so looking at a neighbour of an
  // edge cell stays on the board.
  EXPECT_EQ(G.Board(4, 1).Kind, ckFrame);
  EXPECT_EQ(G.NKifu, 0);
  EXPECT_EQ(G.BaseSec, 0);
}

TEST(ReadPuzzle, HeaderColsStandAfterTheFirstFiveCharacters) {
  const std::pair<std::string, std::pair<int, int>> Cases[] = {
      {"  50  64", {50, 64}},
      {"   5   7", {5, 7}},
      {" 12x  3", {12, 3}},  // Cols is read after five characters, not after the stop
      {"  2    3", {2, 3}},
  };
  for (const auto& [Header, Size] : Cases) {
    std::string Bytes = Header + "\r\n";
    // The grid has to match the header, since a missing or short grid line is rejected.
    for (int r = 0; r < Size.first; ++r)
      Bytes += std::string(static_cast<size_t>(Size.second), '.') + "\r\n";
    auto L = Load(Bytes, false);
    EXPECT_EQ(L->Game->Rows, Size.first) << Header;
    EXPECT_EQ(L->Game->Cols, Size.second) << Header;
  }
}

TEST(ReadPuzzle, OtherGridCharactersAreWhiteAndExtraCharactersIgnored) {
  // Only the first five characters count, as Cols is 5: the blank, 6 and # turn white, 5 and the
  // dot stay, and X7999 is dropped.
  auto L = Load("   1   5\n 6#5.X7999\n", false);
  EXPECT_EQ(PuzzleText(L->Game->Puzzle(false)).Lines(), (Lines{"   1   5", "...5."}));
}

TEST(ReadPuzzle, LineEndsDoNotMatter) {
  auto Crlf = Load(Problem3x4, false);
  // The first variant also lacks a line end after the last row. Both are read with moves allowed,
  // which shows that a text ending after its grid is accepted that way too.
  for (const std::string& Variant :
       {std::string("   3   4\n.1..\n....\n5..0"), std::string("   3   4\r.1..\r....\r5..0\r")}) {
    auto L = Load(Variant, true);
    EXPECT_TRUE(SameCells(Snapshot(*L->Game), Snapshot(*Crlf->Game)));
  }
}

TEST(ReadPuzzle, ReplaysTheMovesOfAGame) {
  const std::string Game = Problem3x4 +
                           "   4 75\r\n"
                           "   1   1   0\r\n"
                           "   2   2   1\r\n"
                           "   1   3   0\r\n"  // beside the full pillar 1: not logged
                           "   3   2   0\r\n";
  auto L = Load(Game, true);
  TGame& G = *L->Game;
  EXPECT_EQ(G.NKifu, 3);
  // The lamp at (1,1) fills pillar 1, so the file's third move is dropped and its fourth, in row
  // 3, becomes number 3 of the log.
  EXPECT_EQ(G.Kifu(3).Row, 3);
  EXPECT_EQ(G.BaseSec, 75);
  EXPECT_EQ(G.ElapsedSec, 75);
  EXPECT_EQ(G.Board(1, 1).Mark, mkLamp);
  EXPECT_EQ(G.Board(2, 2).Mark, mkCross);
  EXPECT_EQ(G.Board(1, 2).Remain, 0);
  // One header, three grid rows, one count line and three moves make eight lines; the count is
  // written from the log, not copied from the file.
  EXPECT_EQ(PuzzleText(G.Puzzle(true)).Lines().size(), 3u + 1 + 1 + 3)
      << "the shorter log is saved";

  auto Problem = Load(Game, false);
  EXPECT_EQ(Problem->Game->NKifu, 0) << "opened as a problem, the moves are ignored";
  EXPECT_EQ(Problem->Game->Board(1, 1).Mark, mkNone);
}

TEST(ReadPuzzle, ZeroOrNegativeMovesStillMakeAGame) {
  // A negative count is a game with no moves; the lines after it are not moves.
  for (const std::string Header : {"   0 42\r\n", "  -3 42\r\n   1   1   0\r\n"}) {
    auto L = Load(Problem3x4 + Header, true);
    // The count line alone makes the text a game, whatever its count, so its time is kept as well.
    EXPECT_TRUE(L->Game->Puzzle(true).HasMoves) << Header;
    EXPECT_EQ(L->Game->BaseSec, 42) << Header;
    EXPECT_EQ(L->Game->ElapsedSec, 42) << Header;
    EXPECT_EQ(L->Game->NKifu, 0) << Header;
  }
}

TEST(PuzzleText, WritesExactWidthsAndRoundTripsAGame) {
  auto L = Load(Problem3x4, true);
  TGame& G = *L->Game;
  G.PlayMove(2, 1, acLamp);
  G.PlayMove(3, 2, acCross);
  G.ElapsedSec = 1234567;
  const std::string Text = Saved(G, true);
  EXPECT_EQ(Text,
            "   3   4\r\n.1..\r\n....\r\n5..0\r\n"
            "   2 1234567\r\n   2   1   0\r\n   3   2   1\r\n");
  // Marks are not part of the problem: marked cells are written as plain white ones.
  EXPECT_EQ(Saved(G, false), Problem3x4);

  auto Again = Load(Text, true);
  EXPECT_TRUE(SameCells(Snapshot(*Again->Game), Snapshot(G)));
  EXPECT_EQ(Again->Game->NKifu, 2);
  EXPECT_EQ(Again->Game->ElapsedSec, 1234567);
}

TEST(PuzzleText, CountsOfFiveDigitsWidenTheHeader) {
  auto L = Load("   1   2\r\n..\r\n", false);
  TGame& G = *L->Game;
  // Repeating a move on one cell still logs each one, so a board of two cells is enough to pass
  // 9999.
  for (int i = 0; i < 10001; ++i) G.PlayMove(1, 1, acCross);
  G.ElapsedSec = 9;
  const TTextLines Lines = PuzzleText(G.Puzzle(true));
  EXPECT_EQ(Lines.Line(2), "10001 9");
  auto Again = Load(Lines.Text(), true);
  EXPECT_EQ(Again->Game->NKifu, 10001);
  EXPECT_EQ(Again->Game->ElapsedSec, 9);
}

class SaveFile : public InTempDir {};

TEST_F(SaveFile, WritesTheFileAndReportsFailures) {
  auto L = Load(Problem3x4, true);
  WritePuzzleFile(L->Game->Puzzle(false), "p.txt");
  EXPECT_EQ(Read("p.txt"), Problem3x4);
  QDir().mkdir("sub");
  // A folder already stands at that name, so the write has to fail.
  EXPECT_THROW(WritePuzzleFile(L->Game->Puzzle(false), "sub"), TFileError);
}

TEST_F(SaveFile, AMoveLogThatNoLongerFitsTheBoardIsNotWritten) {
  auto L = Load(Problem3x4, true);
  TGame& G = *L->Game;
  G.PlayMove(2, 2, acLamp);
  G.SetHasira(2, 2, 3);  // an edit puts a pillar where the lamp stood
  // The log still has a lamp at (2,2), which is now a pillar. Such a file would be refused when
  // read, as in the MoveOnPillar case below.
  EXPECT_THROW(WritePuzzleFile(G.Puzzle(true), "game.txt"), TFormatError);
  EXPECT_EQ(Read("game.txt"), "<missing>");
  WritePuzzleFile(G.Puzzle(false), "problem.txt");  // the board alone is still fine
  EXPECT_NE(Read("problem.txt"), "<missing>");
}

struct Bad {
  const char* Name;
  std::string Text;
  const char* Line;  // the line the message names
};

TEST(ReadPuzzle, MalformedTextIsRejectedNamingTheLine) {
  const std::string Grid2 = "   2   2\r\n..\r\n.1\r\n";
  const Bad Cases[] = {
      {"EmptyText", "", "1行目"},
      {"ZeroRows", "   0   2\r\n", "1行目"},
      {"TooManyCols", "   1 253\r\n" + std::string(253, '.') + "\r\n", "1行目"},
      {"NoCols", "   2\r\n..\r\n..\r\n", "1行目"},
      {"MissingGridLine", "   2   2\r\n..\r\n", "3行目"},
      {"ShortGridLine", "   2   2\r\n..\r\n.\r\n", "3行目"},
      {"CountAboveLog", Grid2 + "65536 0\r\n", "4行目"},
      {"CountAboveLines", Grid2 + "   2 0\r\n   1   1   0\r\n", "4行目"},
      {"TimeBeyond32Bits", Grid2 + "   0 2147483648\r\n", "4行目"},
      {"MoveRowOutside", Grid2 + "   1 0\r\n   3   1   0\r\n", "5行目"},
      {"MoveColZero", Grid2 + "   1 0\r\n   1   0   0\r\n", "5行目"},
      {"MoveOnPillar", Grid2 + "   2 0\r\n   1   1   0\r\n   2   2   1\r\n", "6行目"},
      {"ActionTwo", Grid2 + "   1 0\r\n   1   1   2\r\n", "5行目"},
  };
  for (const Bad& B : Cases) {
    try {
      ReadPuzzle(Text(B.Text), true);
      ADD_FAILURE() << B.Name << " was accepted";
    } catch (const TFormatError& E) {
      // Searching backwards from position 0 can only match at the start, so this checks that the
      // message begins with the line number.
      EXPECT_EQ(std::string(E.what()).rfind(B.Line, 0), 0u) << B.Name << ": " << E.what();
    }
  }
}

TEST(Sample, IsTheBuiltInSeventeenBySeventeenPuzzle) {
  const TTextLines Sample = SampleMondai();
  // One header line and 17 grid rows.
  EXPECT_EQ(Sample.Count(), 18);
  const TPuzzle P = SamplePuzzle();
  EXPECT_EQ(P.Rows, 17);
  EXPECT_EQ(P.Cols, 17);
  EXPECT_FALSE(P.HasMoves);
  EXPECT_EQ(PuzzleText(P), Sample) << "the built-in text is already in saved form";
}

}  // namespace
}  // namespace velutorim::test
