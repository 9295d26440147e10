// SPDX-License-Identifier: MIT
// New puzzles, saving, opening, solving and best times on the desk; the title
// bar, the counters, the size chooser and the drawing of an opened game in the
// window.
#include <QFileInfo>
#include <tuple>

#include "files/Mondai.h"
#include "files/Sample.h"
#include "solve/Solver.h"
#include "tests/app/DeskFixture.h"
#include "tests/app/FormFixture.h"
#include "tests/board/BoardFixture.h"

namespace velutorim::test {
namespace {

using Files = DeskTest;
using FilesWindow = FormTest;

// The enabled buttons of a solved puzzle: no undo, no going on.
constexpr uint16_t SolvedButtons = bnOpen | bnNew | bnStart | bnSaveAll | bnOpenAll;

TEST_F(Files, ASolveKeepsTheTimeAndWritesTheAnswerFile) {
  Write("VelutorimT1.txt", Small);
  Menu(1);
  OpenFile("VelutorimT1.txt", true);
  EXPECT_EQ(Records().MondaiName, QStringLiteral("VelutorimT1"));
  EXPECT_TRUE(Desk->Title().endsWith(QStringLiteral("VelutorimT1　記録なし")));

  Desk->Start();
  Tick(42);
  Play(1, 1);
  EXPECT_TRUE(Dialogs.Messages.empty()) << "not solved yet: no effect";
  Listener.Take();
  Play(2, 3);
  ASSERT_EQ(Dialogs.Messages.size(), 1u);
  EXPECT_EQ(Dialogs.Messages[0],
            QStringLiteral("　　お　め　で　と　う　　\n時間　0分42秒　新記録\n"
                           "解答を「VelutorimT1_Kotae.txt」に保存しました"));
  EXPECT_FALSE(Desk->ClockRunning());
  EXPECT_EQ(Desk->Buttons(), SolvedButtons);
  EXPECT_EQ(Desk->Mode(), mdIdle);
  EXPECT_TRUE(Listener.Take() & chTitle) << "the new best time shows at once";
  EXPECT_TRUE(Desk->Title().endsWith(QStringLiteral("VelutorimT1         0分42秒")));
  const std::string Date = TRecords::ShortDate(QDate(2026, 12, 16));
  EXPECT_EQ(Read("RecVelutorim.txt"),
            "VelutorimT1                 42" + std::string(20 - Date.size(), ' ') + Date + "\r\n");
  EXPECT_EQ(Read("VelutorimT1_Kotae.txt"), Small + "   2 42\r\n   1   1   0\r\n   2   3   0\r\n");

  Cross(2, 2);
  EXPECT_EQ(Game().NKifu, 2) << "after the solve the board takes no moves";

  // The answer file opened with its moves gives the same board, and its
  // replayed solve sets off nothing.
  const auto Solved = Snapshot(Game());
  Dialogs.Messages.clear();
  EXPECT_FALSE(Modified()) << "the answer file saved the game";
  OpenFile("VelutorimT1_Kotae.txt", true);
  EXPECT_TRUE(Dialogs.Asked.empty());
  EXPECT_TRUE(SameCells(Snapshot(Game()), Solved));
  EXPECT_EQ(Game().NKifu, 2);
  EXPECT_EQ(Game().ElapsedSec, 42);
  EXPECT_EQ(Desk->Buttons(), bnOpen | bnNew | bnStart | bnContinue | bnOpenAll | bnUndo)
      << "a game opened: it can be continued, and its moves taken back";
  EXPECT_TRUE(Dialogs.Messages.empty());
  EXPECT_EQ(Records().MondaiName, QStringLiteral("VelutorimT1"));
  EXPECT_TRUE(Desk->Title().endsWith(QStringLiteral("VelutorimT1         0分42秒")));
}

TEST_F(Files, ATieIsRecordedASlowerSolveIsNot) {
  const std::string Best = "VelutorimT1                 42          2000/01/01\r\n";
  Write("RecVelutorim.txt", Best);
  Write("VelutorimT1.txt", Small);
  Menu(1);
  OpenFile("VelutorimT1.txt", true);
  auto Solve = [&](int Seconds) {
    Desk->Start();
    Tick(Seconds);
    Play(1, 1);
    Play(2, 3);
  };
  Solve(43);
  ASSERT_EQ(Dialogs.Messages.size(), 1u) << "a slower solve is still congratulated";
  EXPECT_EQ(Dialogs.Messages[0], QStringLiteral("　　お　め　で　と　う　　\n時間　0分43秒"));
  EXPECT_TRUE(Modified()) << "its moves are saved nowhere";
  EXPECT_EQ(Read("RecVelutorim.txt"), Best);
  EXPECT_FALSE(QFileInfo::exists("VelutorimT1_Kotae.txt"));

  // The puzzle opened afresh, its clock from nothing.
  Dialogs.Answers = {true};
  OpenFile("VelutorimT1.txt", true);
  ASSERT_EQ(Game().ElapsedSec, 0);
  Solve(42);
  EXPECT_EQ(Dialogs.Messages.back(),
            QStringLiteral("　　お　め　で　と　う　　\n時間　0分42秒　新記録\n"
                           "解答を「VelutorimT1_Kotae.txt」に保存しました"))
      << "as fast as the best is a new record";
  EXPECT_NE(Read("RecVelutorim.txt"), Best);
  EXPECT_EQ(Read("RecVelutorim.txt").substr(0, 30), "VelutorimT1                 42");
  EXPECT_TRUE(QFileInfo::exists("VelutorimT1_Kotae.txt"));
  EXPECT_FALSE(Modified());
}

TEST_F(Files, AnUndoThatCompletesThePuzzleIsASolve) {
  Write("VelutorimT1.txt", Small);
  Menu(1);
  OpenFile("VelutorimT1.txt", true);
  Desk->Start();
  Play(1, 1);
  Cross(2, 3);  // not the solving lamp: a cross, taken away again
  Cross(2, 3);
  Play(2, 3);
  ASSERT_EQ(Dialogs.Messages.size(), 1u);
  // Solved; play on from a saved copy of the finished game: take the last
  // lamp away, then undo that removal.
  Dialogs.Answers = {true};
  OpenFile("VelutorimT1_Kotae.txt", true);
  Desk->Continue();
  Play(2, 3);
  EXPECT_EQ(Dialogs.Messages.size(), 1u) << "a removal never solves";
  Cross(2, 2);
  Desk->Undo();
  EXPECT_EQ(Dialogs.Messages.size(), 1u) << "undoing a cross runs no test";
  Desk->Undo();
  EXPECT_EQ(Dialogs.Messages.size(), 2u);
  EXPECT_EQ(Desk->Buttons(), SolvedButtons);
  EXPECT_FALSE(Enabled(bnUndo)) << "Undo is off in the solved state";
  EXPECT_EQ(Game().NKifu, 4);
}

TEST_F(Files, ARecordsFailureWhileOpeningChangesNothing) {
  QDir().mkdir("other");
  QDir().mkdir("other/RecVelutorim.txt");
  Write("other/VelutorimT1.txt", Small);
  Menu(0);
  const QString Cwd = QDir::currentPath();
  OpenFile("other/VelutorimT1.txt");
  ASSERT_EQ(Dialogs.Errors.size(), 1u);
  EXPECT_EQ(QDir::currentPath(), Cwd);
  EXPECT_EQ(Game().Rows, 17);
}

TEST_F(Files, AFailedProblemSaveKeepsNameAndModified) {
  QDir().mkdir("taken.txt");
  Menu(0);
  Edit(5, 5, 2);
  ASSERT_TRUE(Modified());
  SaveAs("taken.txt");
  ASSERT_EQ(Dialogs.Errors.size(), 1u);
  EXPECT_EQ(Records().MondaiName, QStringLiteral("Velutorim000"));
  EXPECT_EQ(Desk->Title(), QStringLiteral("ヌアラパズル　ベルトリム　　　Velutorim000　記録なし"));
  EXPECT_TRUE(Modified());
}

// The lamps of the built-in puzzle's solution, row by row.
std::vector<std::pair<int, int>> SampleSolution() {
  const TPuzzle P = SamplePuzzle();
  const TSolutions S = CountSolutions(P, TBudget{10, UINT64_MAX, nullptr});
  std::vector<std::pair<int, int>> Lamps;
  for (int r = 1; r <= P.Rows; ++r)
    for (int c = 1; c <= P.Cols; ++c)
      if (S.Verdict == TVerdict::vdUnique && S.First.At(r, c, P.Cols)) Lamps.emplace_back(r, c);
  return Lamps;
}

// The built-in puzzle keeps its best time as any named puzzle does: looked
// up at start-up, shown in the title, recorded by a solve.
TEST_F(Files, TheBuiltInPuzzleIsRecordedLikeAnyPuzzle) {
  Write("RecVelutorim.txt",
        "Aaa                         1\r\n"
        "Velutorim000               315          2026/01/01\r\n");
  Restart();
  EXPECT_EQ(Records().RecordIndex, 1);
  EXPECT_EQ(Records().BestSec, 315);
  EXPECT_EQ(Desk->Title(),
            QStringLiteral("ヌアラパズル　ベルトリム　　　Velutorim000         5分15秒"));
  // Solved fresh in 300 seconds: a new best, recorded with its answer file.
  Menu(1);
  Desk->Start();
  Tick(300);
  for (const auto& [r, c] : SampleSolution()) Play(r, c);
  ASSERT_EQ(Dialogs.Messages.size(), 1u);
  EXPECT_TRUE(Dialogs.Messages[0].contains(QStringLiteral("新記録")));
  EXPECT_EQ(Read("RecVelutorim.txt").substr(31, 30), "Velutorim000               300");
  EXPECT_TRUE(QFileInfo::exists("Velutorim000_Kotae.txt"));
  EXPECT_TRUE(Desk->Title().endsWith(QStringLiteral("5分 0秒")));
}

TEST_F(Files, OpenAsksWithUnsavedChangesAndEveryCancelChangesNothing) {
  Write("VelutorimT1.txt", Small);
  Menu(0);
  OpenFile("VelutorimT1.txt");
  EXPECT_TRUE(Dialogs.Asked.empty()) << "nothing unsaved: no question";
  ASSERT_EQ(Dialogs.Shown.size(), 1u);
  EXPECT_EQ(Dialogs.Shown[0].FileName, QStringLiteral("Velutorim*")) << "first use";
  ASSERT_EQ(Dialogs.Shown[0].Filters.size(), 6);
  EXPECT_EQ(Dialogs.Shown[0].Filters[0], QStringLiteral("ベルトリムの問題すべて (*.txt)"))
      << "every puzzle of the folder first, whatever its name";
  EXPECT_EQ(Dialogs.Shown[0].Filters[1], QStringLiteral("ベルトリム問題 (Velutorim*.txt)"));
  EXPECT_EQ(Dialogs.Shown[0].Unlisted, QStringList{QStringLiteral("RecVelutorim.txt")});
  EXPECT_EQ(Game().Rows, 2);

  Edit(1, 1, 0);
  ASSERT_TRUE(Modified());
  const auto Edited = Snapshot(Game());
  Dialogs.Answers = {false};
  Desk->Open(false);
  ASSERT_EQ(Dialogs.Asked.size(), 1u);
  EXPECT_EQ(Dialogs.Asked.back(), QStringLiteral("保存してませんが，新しい問題を開きますか ? "));
  EXPECT_EQ(Dialogs.Shown.size(), 1u) << "Cancel shows no dialog";

  Dialogs.Answers = {true};
  Dialogs.Files = {std::nullopt};  // Cancel in the dialog
  Desk->Open(false);
  ASSERT_EQ(Dialogs.Shown.size(), 2u);
  EXPECT_EQ(Dialogs.Shown[1].FileName, Path("VelutorimT1.txt")) << "the file picked last";
  EXPECT_TRUE(SameCells(Snapshot(Game()), Edited));
  EXPECT_TRUE(Modified());

  Dialogs.Answers = {true};
  OpenFile("VelutorimT1.txt");
  EXPECT_FALSE(Modified());
  EXPECT_EQ(Game().Board(1, 1).Kind, ckWhite) << "the unsaved edit is gone";
}

TEST_F(Files, AMalformedOrUnreadableFileChangesNothing) {
  Write("RecVelutorim.txt", "Keep                        7\r\n");
  Write("Bad.txt", "   3   3\r\n...\r\n..\r\n...\r\n");
  QDir().mkdir("sub");
  Write("sub/RecVelutorim.txt", "Other                       9\r\n");
  Write("sub/Bad.txt", std::string("\x00\x01\x02", 3));
  Menu(1);
  const auto Before = Snapshot(Game());
  const TPuzzle Puzzle = Game().Puzzle(true);
  const TTextLines RecordsBefore = Records().MemoRecord;
  const QString Cwd = QDir::currentPath();
  for (const char* Name : {"Bad.txt", "sub/Bad.txt", "Missing.txt"}) {
    OpenFile(QString::fromUtf8(Name), true);
    ASSERT_FALSE(Dialogs.Errors.empty()) << Name;
    EXPECT_TRUE(Dialogs.Errors.back().contains(QString::fromUtf8(Name).section('/', -1)))
        << Dialogs.Errors.back().toStdString();
    EXPECT_TRUE(SameCells(Snapshot(Game()), Before)) << Name;
    EXPECT_EQ(Game().Puzzle(true), Puzzle) << Name;
    EXPECT_EQ(Records().MemoRecord, RecordsBefore) << Name;
    EXPECT_EQ(QDir::currentPath(), Cwd) << Name;
  }
  EXPECT_TRUE(Dialogs.Errors[0].contains(QStringLiteral("3行目"))) << "names the line";
  EXPECT_EQ(Dialogs.Errors.size(), 3u);
}

// A game of six moves, among them a lamp, a cross and lamps that light
// numbers' neighbours; not solved.
const std::string Replayed =
    "   5   6\r\n.1....\r\n......\r\n..5...\r\n....2.\r\n......\r\n   6 9\r\n"
    "   1   1   0\r\n   3   5   0\r\n   5   2   1\r\n   2   3   0\r\n"
    "   4   4   1\r\n   5   6   0\r\n";

// A game opened with its moves stands as the same moves played one by one
// would leave it, Ok flags included.
TEST_F(Files, AnOpenedGameIsItsMovesPlayedOneByOne) {
  Write("VelutorimR_g.txt", Replayed);
  Menu(1);
  OpenFile("VelutorimR_g.txt", true);
  ASSERT_EQ(Game().NKifu, 6);
  EXPECT_TRUE(Enabled(bnUndo));
  EXPECT_FALSE(Modified());
  const auto ReplayedCells = Snapshot(Game());

  OpenFile("VelutorimR_g.txt");  // the board alone, then the same moves in play
  ASSERT_EQ(Game().NKifu, 0);
  Desk->Start();
  for (const TMove& Move : ReadPuzzleFile(Path("VelutorimR_g.txt"), true).Moves)
    Desk->PlayCell({Move.Row, Move.Col}, Move.Action);
  EXPECT_EQ(Game().NKifu, 6);
  EXPECT_TRUE(SameCells(Snapshot(Game()), ReplayedCells)) << "same Ok flags";
}

TEST_F(Files, AGameOpenedAsAProblemShowsNoMoves) {
  Write("VelutorimT1_a.txt", Small + "   1 99\r\n   1   1   0\r\n");
  Menu(0);
  OpenFile("VelutorimT1_a.txt");
  EXPECT_EQ(Game().NKifu, 0);
  EXPECT_EQ(Game().Board(1, 1).Mark, mkNone);
  EXPECT_EQ(Records().MondaiName, QStringLiteral("VelutorimT1"));
  EXPECT_EQ(Desk->Buttons(), bnOpen | bnNew | bnSave | bnKensho | bnJidoSakusei)
      << "the editor's commands, nothing to continue";

  Menu(1);
  Write("VelutorimT2.txt", Small);
  OpenFile("VelutorimT2.txt", true);
  EXPECT_EQ(Desk->Buttons(), bnStart | bnSaveAll | bnOpenAll)
      << "a problem opened with moves changes no buttons";
}

// A new board has no name: its save proposes the next free name of its
// size's series, so that Enter saves it.
TEST_F(Files, ANewBoardsSaveProposesTheNextFreeNameOfItsSeries) {
  Write("VelutorimG01.txt", "");
  Menu(0);
  Desk->NewBoard(1);  // 中 17 x 17
  Edit(2, 2, 1);
  Dialogs.Files = {std::nullopt};
  Desk->Save(false);
  ASSERT_EQ(Dialogs.Shown.size(), 1u);
  EXPECT_EQ(Dialogs.Shown[0].FileName, QStringLiteral("VelutorimG02"));
  Menu(1);
  Desk->Start();
  Cross(1, 1);
  Desk->Pause();
  Dialogs.Files = {std::nullopt};
  Desk->Save(true);
  EXPECT_EQ(Dialogs.Shown.back().FileName, QStringLiteral("VelutorimG02_"));
}

TEST_F(Files, SavingAProblemTakesTheNewName) {
  Menu(0);
  Edit(5, 5, 2);
  ASSERT_TRUE(Modified());
  SaveAs("VelutorimG07_x.txt");
  ASSERT_EQ(Dialogs.Shown.size(), 1u);
  EXPECT_EQ(Dialogs.Shown[0].FileName, QStringLiteral("Velutorim000")) << "proposed: the name";
  EXPECT_EQ(Dialogs.Shown[0].Filters.size(), 2);
  EXPECT_TRUE(Dialogs.Shown[0].Save);
  EXPECT_EQ(Read("VelutorimG07_x.txt"), PuzzleText(Game().Puzzle(false)).Text());
  EXPECT_EQ(Game().Board(5, 5).Number, 2) << "the edit is in the file";
  EXPECT_EQ(Records().MondaiName, QStringLiteral("VelutorimG07"));
  EXPECT_TRUE(Desk->Title().contains(QStringLiteral("VelutorimG07")));
  EXPECT_FALSE(Modified());
}

TEST_F(Files, SavingAGameKeepsTheNameAndFollowsTheFolder) {
  QDir().mkdir("games");
  Menu(1);
  Desk->Start();
  Play(2, 1);
  Tick(12);
  Desk->Pause();
  SaveAs("games/mine.txt", true);
  ASSERT_EQ(Dialogs.Shown.size(), 1u);
  EXPECT_EQ(Dialogs.Shown[0].FileName, QStringLiteral("Velutorim000_"));
  EXPECT_EQ(Records().MondaiName, QStringLiteral("Velutorim000"));
  EXPECT_EQ(QDir::currentPath(), QFileInfo(Path("games")).absoluteFilePath());
  const std::string Saved = Read("mine.txt");
  EXPECT_EQ(Saved, PuzzleText(Game().Puzzle(true)).Text());
  EXPECT_NE(Saved.find("\r\n   1 12\r\n   2   1   0\r\n"), std::string::npos);
  EXPECT_FALSE(Modified());

  Desk->Continue();
  Cross(4, 4);
  Desk->Pause();
  ASSERT_TRUE(Modified());
  Dialogs.Files = {std::nullopt};
  Desk->Save(true);
  EXPECT_TRUE(Modified()) << "a cancelled save changes nothing";
  EXPECT_EQ(Read("mine.txt"), Saved);
}

TEST_F(Files, NewBoardsOfEachSize) {
  Menu(0);
  const std::tuple<int, int, int, const char*> Sizes[] = {
      {3, 50, 64, "VelutorimS*"},
      {0, 10, 10, "Velutorim*"},
      {1, 17, 17, "VelutorimG*"},
      {2, 25, 25, "VelutorimH*"},
  };
  for (const auto& [Item, Rows, Cols, Name] : Sizes) {
    Listener.Take();
    Desk->NewBoard(Item);
    EXPECT_EQ(Game().Rows, Rows) << Item;
    EXPECT_EQ(Game().Cols, Cols) << Item;
    EXPECT_EQ(Game().Board(static_cast<int16_t>(Rows), static_cast<int16_t>(Cols)).Kind, ckWhite)
        << Item;
    EXPECT_EQ(Records().MondaiName, QString::fromLatin1(Name));
    EXPECT_TRUE(Desk->Title().endsWith(QString::fromLatin1(Name) + QStringLiteral("　記録なし")))
        << Desk->Title().toStdString();
    const uint32_t Told = Listener.Take();
    EXPECT_TRUE((Told & chBoard) && (Told & chChoosers) && (Told & chTitle)) << Item;
  }
  EXPECT_TRUE(Dialogs.Asked.empty()) << "nothing unsaved: no question";
  EXPECT_FALSE(Modified());
}

// A new board is a new puzzle: unsaved edits are not lost without a question,
// and the old game's moves and minutes do not come along.
TEST_F(Files, ANewBoardAsksBeforeDroppingChangesAndStartsFromNothing) {
  Write("VelutorimT1_a.txt", Small + "   1 125\r\n   1   1   0\r\n");
  Menu(1);
  OpenFile("VelutorimT1_a.txt", true);
  Menu(0);
  Edit(2, 2, 5);
  ASSERT_TRUE(Modified());
  const auto Edited = Snapshot(Game());

  Dialogs.Answers = {false};
  Desk->NewBoard(0);
  ASSERT_EQ(Dialogs.Asked.size(), 1u);
  EXPECT_EQ(Dialogs.Asked[0], QStringLiteral("保存してませんが，新しい問題を作りますか ? "));
  EXPECT_TRUE(SameCells(Snapshot(Game()), Edited)) << "Cancel changes nothing";
  EXPECT_EQ(Records().MondaiName, QStringLiteral("VelutorimT1"));
  EXPECT_TRUE(Modified());

  Dialogs.Answers = {true};
  Desk->NewBoard(0);
  EXPECT_EQ(Game().Rows, 10);
  EXPECT_EQ(Records().MondaiName, QStringLiteral("Velutorim*"));
  EXPECT_EQ(Game().NKifu, 0);
  EXPECT_EQ(Game().BaseSec, 0);
  EXPECT_EQ(Game().ElapsedSec, 0);
  EXPECT_FALSE(Modified()) << "nothing of the empty board is unsaved";
}

TEST_F(Files, UnwritableRecordsAreReportedAndNothingIsLost) {
  Write("VelutorimT1.txt", Small);
  Menu(1);
  OpenFile("VelutorimT1.txt", true);
  QFile::remove("RecVelutorim.txt");
  QDir().mkdir("RecVelutorim.txt");  // the records file cannot be written now
  Desk->Start();
  Play(1, 1);
  Play(2, 3);
  EXPECT_EQ(Dialogs.Messages.size(), 1u);
  ASSERT_EQ(Dialogs.Errors.size(), 1u);
  EXPECT_TRUE(Dialogs.Errors[0].contains(QStringLiteral("RecVelutorim.txt")));
  EXPECT_EQ(Desk->Buttons(), SolvedButtons) << "the reaction before the records stays done";
  EXPECT_FALSE(Desk->ClockRunning());
  EXPECT_EQ(Read("VelutorimT1.txt"), Small);
  EXPECT_FALSE(QFileInfo::exists("VelutorimT1_Kotae.txt"));
}

// A generated puzzle is named at birth with the next number of its size's
// series that no puzzle file, answer file or records line uses; the title and
// the save dialog show that name.
TEST_F(Files, AGeneratedPuzzleTakesTheNextFreeNameOfItsSeries) {
  Write("VelutorimG01.txt", Small);
  Write("VelutorimG02_Kotae.txt", Small);
  Write("RecVelutorim.txt", "VelutorimG03                 9\r\n");
  Write("VelutorimG.txt", "   1   1\r\n.\r\n");
  Menu(0);
  OpenFile("VelutorimG.txt");  // the working folder, and a board to grow
  Desk->NewBoard(1);           // 17 x 17
  Desk->Generate(0);
  Finish();
  EXPECT_EQ(Records().MondaiName, QStringLiteral("VelutorimG04"));
  EXPECT_TRUE(Desk->Title().contains(QStringLiteral("VelutorimG04　記録なし")));
  Dialogs.Files = {std::nullopt};
  Desk->Save(false);
  ASSERT_FALSE(Dialogs.Shown.empty());
  EXPECT_EQ(Dialogs.Shown.back().FileName, QStringLiteral("VelutorimG04"))
      << "Enter saves it: no pattern to filter with";
}

// A board made by hand keeps its pattern name until it is saved: its solve
// keeps no time, writes no file, and says that saving keeps times.
TEST_F(Files, ASolveOfAnUnsavedNewBoardKeepsNoTimeAndWritesNoFile) {
  Menu(0);
  Desk->NewBoard(0);  // 10 x 10, all white
  Menu(1);
  Desk->Start();
  Tick(24);
  for (int i = 1; i <= 10; ++i) Play(i, i);  // one lamp per row and column
  ASSERT_EQ(Dialogs.Messages.size(), 1u);
  EXPECT_TRUE(
      Dialogs.Messages[0].startsWith(QStringLiteral("　　お　め　で　と　う　　\n時間　0分24秒\n")))
      << "no new record";
  EXPECT_TRUE(Dialogs.Messages[0].contains(QStringLiteral("保存すると")));
  EXPECT_FALSE(QFileInfo::exists("RecVelutorim.txt")) << "no time kept, no records file made";
  for (const QString& File : QDir().entryList(QDir::Files))
    EXPECT_FALSE(File.contains(u'*') || File.contains(u'?')) << File.toStdString();
  EXPECT_TRUE(Desk->Title().endsWith(QStringLiteral("Velutorim*　記録なし")));
}

// Opened from a file and never edited, a puzzle whose game was dropped for
// the editor leaves nothing unsaved: opening another asks nothing.
TEST_F(Files, APuzzleWhoseGameWasDroppedForTheEditorIsNotUnsaved) {
  Write("VelutorimT1.txt", Small);
  Write("VelutorimT2.txt", Small);
  Menu(1);
  OpenFile("VelutorimT1.txt", true);
  Desk->Start();
  Cross(2, 2);
  Desk->Pause();
  Dialogs.Answers = {true};
  Menu(0);  // drops the game, after asking
  ASSERT_EQ(Dialogs.Asked.size(), 1u);
  OpenFile("VelutorimT2.txt");
  EXPECT_EQ(Dialogs.Asked.size(), 1u) << "no question for an untouched puzzle";
  EXPECT_EQ(Records().MondaiName, QStringLiteral("VelutorimT2"));

  Edit(1, 1, 6);  // 取消 on a white cell: nothing changes
  EXPECT_FALSE(Modified());
  Edit(1, 1, 5);
  EXPECT_TRUE(Modified()) << "a real edit is unsaved";
}

// A game saved after a hint opens helped: its solve keeps no time.
TEST_F(Files, AGameSavedAfterAHintStaysHelped) {
  Write("VelutorimT1.txt", Small);
  Menu(1);
  OpenFile("VelutorimT1.txt", true);
  Desk->Start();
  Desk->Hint();
  Finish();
  ASSERT_TRUE(Session().HintUsed());
  Play(1, 1);
  Tick(99);
  Desk->Pause();
  SaveAs("VelutorimT1_a.txt", true);
  EXPECT_EQ(Read("VelutorimT1_a.txt"), Small + "   1 99\r\n   1   1   0\r\n")
      << "the file format is as ever";

  Restart();  // the next run of the program
  Menu(1);
  OpenFile("VelutorimT1_a.txt", true);
  Desk->Continue();
  Tick(76);
  Play(2, 3);
  ASSERT_EQ(Dialogs.Messages.size(), 1u);
  EXPECT_EQ(
      Dialogs.Messages[0],
      QStringLiteral("　　お　め　で　と　う　　\n時間　2分55秒\n解答を「VelutorimT1_Kotae.txt」に"
                     "保存しました\nヒントを使ったので記録は残りません"));
  EXPECT_EQ(Records().BestSec, TRecords::NoRecord);

  // The same moves saved without a hint are another file's text: not helped.
  Write("VelutorimT1_b.txt", Small + "   1 98\r\n   1   1   0\r\n");
  OpenFile("VelutorimT1_b.txt", true);
  Desk->Continue();
  Play(2, 3);
  EXPECT_TRUE(Dialogs.Messages.back().contains(QStringLiteral("　新記録")));
}

// The title bar shows the puzzle's best time as soon as the puzzle opens,
// and a new best time as soon as it is made; the clock label stops with it.
TEST_F(FilesWindow, TheTitleBarShowsTheBestTime) {
  Write("RecVelutorim.txt", "VelutorimG05               315          2004/05/02\r\n");
  Write("VelutorimG05.txt", Small);
  ChooseMenu(0);
  OpenFile("VelutorimG05.txt", "ButtonOpen");
  EXPECT_EQ(Form->windowTitle(),
            QStringLiteral("ヌアラパズル　ベルトリム　　　VelutorimG05         5分15秒"));

  ChooseMenu(1);
  ClickButton("ButtonStart");
  Tick(42);
  ClickCell(1, 1);
  ClickCell(2, 3);
  ASSERT_EQ(Dialogs.Messages.size(), 1u);
  EXPECT_EQ(Form->windowTitle(),
            QStringLiteral("ヌアラパズル　ベルトリム　　　VelutorimG05         0分42秒"))
      << "the new best time shows at once";
  EXPECT_EQ(Label("PanelTime")->text(), QStringLiteral("   0分42秒"));
  EXPECT_FALSE(Find<QTimer>("Timer")->isActive());
}

// A game opened is drawn once, and looks as its moves clicked one by one
// would make it look; the counter and the undo button show its moves.
TEST_F(FilesWindow, AnOpenedGameIsDrawnOnceAsItsMovesWouldDrawIt) {
  Write("VelutorimR_g.txt", Replayed);
  ChooseMenu(1);
  const uint64_t Before = Form->View().FullRedraws();
  OpenFile("VelutorimR_g.txt", "ButtonOpenAll");
  EXPECT_EQ(Form->View().FullRedraws(), Before + 1) << "a game opened is drawn once";
  ASSERT_EQ(Game().NKifu, 6);
  EXPECT_EQ(Label("PanelNKifu")->text(), QStringLiteral("6手"));
  EXPECT_TRUE(Button("ButtonUndo")->isEnabled());
  QCoreApplication::processEvents();
  const QImage Opened = Image()->Canvas().Bitmap().copy();

  ChooseMenu(0);
  OpenFile("VelutorimR_g.txt", "ButtonOpen");  // the board alone, then the same moves by hand
  ChooseMenu(1);
  ClickButton("ButtonStart");
  for (const TMove& Move : ReadPuzzleFile(Path("VelutorimR_g.txt"), true).Moves)
    ClickCell(Move.Row, Move.Col, Move.Action == acLamp ? Qt::LeftButton : Qt::RightButton);
  ASSERT_EQ(Game().NKifu, 6);
  QCoreApplication::processEvents();
  EXPECT_EQ(Image()->Canvas().Bitmap(), Opened) << "same picture";
}

// The size chooser opens with no size picked and goes with the choice, also
// when the question that follows is cancelled; a new board shows no moves and
// no time, and the view fits it.
TEST_F(FilesWindow, TheSizeChooserAndTheCountersFollowANewBoard) {
  Write("VelutorimT1_a.txt", Small + "   1 125\r\n   1   1   0\r\n");
  ChooseMenu(1);
  OpenFile("VelutorimT1_a.txt", "ButtonOpenAll");
  EXPECT_EQ(Label("PanelNKifu")->text(), QStringLiteral("1手"));
  EXPECT_EQ(Label("PanelTime")->text(), QStringLiteral("   2分 5秒"));
  ChooseMenu(0);
  ClickCell(2, 2);
  Choose("RadioGroupHasira", 5);
  ASSERT_TRUE(Modified());

  Dialogs.Answers = {false};
  ClickButton("ButtonNew");
  EXPECT_TRUE(Shown("RadioGroupSize"));
  EXPECT_EQ(Radio("RadioGroupSize")->ItemIndex(), -1);
  Choose("RadioGroupSize", 3);
  ASSERT_EQ(Dialogs.Asked.size(), 1u);
  EXPECT_FALSE(Shown("RadioGroupSize")) << "gone though the board stays";
  EXPECT_EQ(Game().Rows, 2);

  Dialogs.Answers = {true};
  NewBoard(3);  // 特大 50 x 64
  EXPECT_FALSE(Shown("RadioGroupSize"));
  EXPECT_EQ(Game().Rows, 50);
  EXPECT_EQ(Zoom()->value(), 7) << "the view fits the new board";
  EXPECT_TRUE(Form->windowTitle().endsWith(QStringLiteral("VelutorimS*　記録なし")));
  EXPECT_EQ(Label("PanelNKifu")->text(), QStringLiteral("0手"));
  EXPECT_EQ(Label("PanelTime")->text(), QStringLiteral("   0分 0秒"));
}

}  // namespace
}  // namespace velutorim::test
