// New puzzles, saving, opening, solving and best times, through the window.
#include <QFileInfo>

#include "files/Mondai.h"
#include "tests/app/FormFixture.h"
#include "tests/board/BoardFixture.h"

namespace velutorim::test {
namespace {

using Files = FormTest;

// Solved by lamps on (1,1) and (2,3).
const std::string Small =
    "   2   3\r\n"
    ".1.\r\n"
    "...\r\n";

TEST_F(Files, ASolveByClicksKeepsTheTimeAndWritesTheAnswerFile) {
  Write("VelutorimT1.txt", Small);
  ChooseMenu(1);
  OpenFile("VelutorimT1.txt", "ButtonOpenAll");
  EXPECT_EQ(Records().MondaiName, QStringLiteral("VelutorimT1"));
  EXPECT_TRUE(Form->windowTitle().endsWith(QStringLiteral("VelutorimT1　記録なし")));

  ClickButton("ButtonStart");
  Clock.Advance(42);
  Form->TimerTimer();
  ClickCell(1, 1);
  EXPECT_TRUE(Dialogs.Messages.empty()) << "not solved yet: no effect";
  ClickCell(2, 3);
  ASSERT_EQ(Dialogs.Messages.size(), 1u);
  EXPECT_EQ(Dialogs.Messages[0],
            QStringLiteral("　　お　め　で　と　う　　\n時間　0分42秒　新記録"));
  EXPECT_FALSE(Find<QTimer>("Timer")->isActive());
  EXPECT_EQ(Mask(), MaskSolved);
  EXPECT_EQ(Session().Mode(), mdIdle);
  EXPECT_TRUE(Form->windowTitle().endsWith(QStringLiteral("VelutorimT1         0分42秒")))
      << "the new best time shows at once";
  const std::string Date = TRecords::ShortDate(QDate(2026, 12, 16));
  EXPECT_EQ(Read("RecVelutorim.txt"),
            "VelutorimT1                 42" + std::string(20 - Date.size(), ' ') + Date + "\r\n");
  EXPECT_EQ(Read("VelutorimT1_Kotae.txt"), Small + "   2 42\r\n   1   1   0\r\n   2   3   0\r\n");

  ClickCell(2, 2, Qt::RightButton);
  EXPECT_EQ(Game().NKifu, 2) << "after the solve the board takes no moves";

  // The answer file opened with its moves gives the same board, and its
  // replayed solve sets off nothing.
  const auto Solved = Snapshot(Game());
  Dialogs.Messages.clear();
  EXPECT_FALSE(Modified()) << "the answer file saved the game";
  OpenFile("VelutorimT1_Kotae.txt", "ButtonOpenAll");
  EXPECT_TRUE(SameCells(Snapshot(Game()), Solved));
  EXPECT_EQ(Game().NKifu, 2);
  EXPECT_EQ(Label("PanelTime")->text(), QStringLiteral("   0分42秒"));
  EXPECT_EQ(Mask(), MaskGameLoaded | 16);
  EXPECT_TRUE(Dialogs.Messages.empty());
  EXPECT_EQ(Records().MondaiName, QStringLiteral("VelutorimT1"));
  EXPECT_TRUE(Form->windowTitle().endsWith(QStringLiteral("VelutorimT1         0分42秒")));
}

TEST_F(Files, ATieIsRecordedASlowerSolveIsNot) {
  Write("RecVelutorim.txt", "VelutorimT1                 42          2000/01/01\r\n");
  Write("VelutorimT1.txt", Small);
  ChooseMenu(1);
  OpenFile("VelutorimT1.txt", "ButtonOpenAll");
  auto Solve = [&](int Seconds) {
    Dialogs.Answers = {true};
    ClickButton("ButtonStart");
    Clock.Advance(Seconds);
    Form->TimerTimer();
    ClickCell(1, 1);
    ClickCell(2, 3);
  };
  Solve(43);
  ASSERT_EQ(Dialogs.Messages.size(), 1u) << "a slower solve is still congratulated";
  EXPECT_EQ(Dialogs.Messages[0], QStringLiteral("　　お　め　で　と　う　　\n時間　0分43秒"));
  EXPECT_TRUE(Modified()) << "its moves are saved nowhere";
  EXPECT_EQ(Read("RecVelutorim.txt"), "VelutorimT1                 42          2000/01/01\r\n");
  EXPECT_FALSE(QFileInfo::exists("VelutorimT1_Kotae.txt"));

  Session().Game().BaseSec = 0;
  Solve(42);
  EXPECT_EQ(Dialogs.Messages.back(),
            QStringLiteral("　　お　め　で　と　う　　\n時間　0分42秒　新記録"))
      << "as fast as the best is a new record";
  EXPECT_NE(Read("RecVelutorim.txt"), "VelutorimT1                 42          2000/01/01\r\n");
  EXPECT_EQ(Read("RecVelutorim.txt").substr(0, 30), "VelutorimT1                 42");
  EXPECT_TRUE(QFileInfo::exists("VelutorimT1_Kotae.txt"));
  EXPECT_FALSE(Modified());
}

TEST_F(Files, AnUndoThatCompletesThePuzzleIsASolve) {
  Write("VelutorimT1.txt", Small);
  ChooseMenu(1);
  OpenFile("VelutorimT1.txt", "ButtonOpenAll");
  ClickButton("ButtonStart");
  ClickCell(1, 1);
  ClickCell(2, 3, Qt::RightButton);  // not the solving lamp: a cross
  ClickCell(2, 3, Qt::RightButton);
  ClickCell(2, 3);
  ASSERT_EQ(Dialogs.Messages.size(), 1u);
  // Solved; play on from a saved copy of the finished game: take the last
  // lamp away, then undo that removal.
  Dialogs.Answers = {true};
  OpenFile("VelutorimT1_Kotae.txt", "ButtonOpenAll");
  ClickButton("ButtonContinue");
  ClickCell(2, 3);
  EXPECT_EQ(Dialogs.Messages.size(), 1u) << "a removal never solves";
  ClickCell(2, 2, Qt::RightButton);
  ClickButton("ButtonUndo");
  EXPECT_EQ(Dialogs.Messages.size(), 1u) << "undoing a cross runs no test";
  ClickButton("ButtonUndo");
  EXPECT_EQ(Dialogs.Messages.size(), 2u);
  EXPECT_EQ(Mask(), MaskSolved) << "Undo is off in the solved state";
  EXPECT_EQ(Game().NKifu, 4);
}

TEST_F(Files, ARecordsFailureWhileOpeningChangesNothing) {
  QDir().mkdir("other");
  QDir().mkdir("other/RecVelutorim.txt");
  Write("other/VelutorimT1.txt", Small);
  ChooseMenu(0);
  const QString Cwd = QDir::currentPath();
  OpenFile("other/VelutorimT1.txt", "ButtonOpen");
  ASSERT_EQ(Dialogs.Errors.size(), 1u);
  EXPECT_EQ(QDir::currentPath(), Cwd);
  EXPECT_EQ(Game().Rows, 17);
}

TEST_F(Files, AFailedProblemSaveKeepsNameAndModified) {
  QDir().mkdir("taken.txt");
  ChooseMenu(0);
  Session().SetModified(true);
  Dialogs.Files = {Path("taken.txt")};
  ClickButton("ButtonSave");
  ASSERT_EQ(Dialogs.Errors.size(), 1u);
  EXPECT_EQ(Records().MondaiName, QStringLiteral("Velutorim000"));
  EXPECT_EQ(Form->windowTitle(), QStringLiteral("ヌアラパズル　ベルトリム"));
  EXPECT_TRUE(Modified());
}

TEST_F(Files, TheBuiltInPuzzleHasNoRecordLine) {
  Write("RecVelutorim.txt", "Aaa                         1\r\n");
  Form.reset();
  Open(1200, 800);
  EXPECT_EQ(Records().RecordIndex, TRecords::NoIndex);
  EXPECT_EQ(Records().MemoRecord.Count(), 1);
  EXPECT_EQ(Form->windowTitle(), QStringLiteral("ヌアラパズル　ベルトリム"));
}

TEST_F(Files, TitleShowsTheBestTime) {
  Write("RecVelutorim.txt", "VelutorimG05               315          2004/05/02\r\n");
  Write("VelutorimG05.txt", Small);
  ChooseMenu(0);
  OpenFile("VelutorimG05.txt", "ButtonOpen");
  EXPECT_EQ(Form->windowTitle(),
            QStringLiteral("ヌアラパズル　ベルトリム　　　VelutorimG05         5分15秒"));
}

TEST_F(Files, OpenAsksWithUnsavedChangesAndEveryCancelChangesNothing) {
  Write("VelutorimT1.txt", Small);
  ChooseMenu(0);
  OpenFile("VelutorimT1.txt", "ButtonOpen");
  EXPECT_TRUE(Dialogs.Asked.empty()) << "nothing unsaved: no question";
  ASSERT_EQ(Dialogs.Shown.size(), 1u);
  EXPECT_EQ(Dialogs.Shown[0].FileName, QStringLiteral("Velutorim*")) << "first use";
  EXPECT_EQ(Dialogs.Shown[0].Filters.size(), 5);
  EXPECT_EQ(Game().Rows, 2);

  ClickCell(1, 1);
  QTest::mouseClick(Radio("RadioGroupHasira")->Item(0), Qt::LeftButton);
  ASSERT_TRUE(Modified());
  const auto Edited = Snapshot(Game());
  Dialogs.Answers = {false};
  ClickButton("ButtonOpen");
  EXPECT_EQ(Dialogs.Asked.back(), QStringLiteral("保存してませんが，新しい問題を開きますか ? "));
  EXPECT_EQ(Dialogs.Shown.size(), 1u) << "Cancel shows no dialog";

  Dialogs.Answers = {true};
  Dialogs.Files = {std::nullopt};  // Cancel in the dialog
  ClickButton("ButtonOpen");
  EXPECT_EQ(Dialogs.Shown.size(), 2u);
  EXPECT_EQ(Dialogs.Shown[1].FileName, Path("VelutorimT1.txt")) << "the file picked last";
  EXPECT_TRUE(SameCells(Snapshot(Game()), Edited));
  EXPECT_TRUE(Modified());

  Dialogs.Answers = {true};
  OpenFile("VelutorimT1.txt", "ButtonOpen");
  EXPECT_FALSE(Modified());
  EXPECT_EQ(Game().Board(1, 1).Kind, ckWhite) << "the unsaved edit is gone";
}

TEST_F(Files, AMalformedOrUnreadableFileChangesNothing) {
  Write("RecVelutorim.txt", "Keep                        7\r\n");
  Write("Bad.txt", "   3   3\r\n...\r\n..\r\n...\r\n");
  QDir().mkdir("sub");
  Write("sub/RecVelutorim.txt", "Other                       9\r\n");
  Write("sub/Bad.txt", std::string("\x00\x01\x02", 3));
  ChooseMenu(1);
  const auto Before = Snapshot(Game());
  const TPuzzle Puzzle = Game().Puzzle(true);
  const TTextLines RecordsBefore = Records().MemoRecord;
  const QString Cwd = QDir::currentPath();
  for (const char* Name : {"Bad.txt", "sub/Bad.txt", "Missing.txt"}) {
    OpenFile(Name, "ButtonOpenAll");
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

TEST_F(Files, AReplayGivesThePictureAndOkFlagsOfMovesDrawnOneByOne) {
  std::string Text = "   5   6\r\n.1....\r\n......\r\n..5...\r\n....2.\r\n......\r\n   6 9\r\n";
  Text +=
      "   1   1   0\r\n   3   5   0\r\n   5   2   1\r\n   2   3   0\r\n"
      "   4   4   1\r\n   5   6   0\r\n";
  Write("VelutorimR_g.txt", Text);
  ChooseMenu(1);
  const uint64_t Before = Form->View().FullRedraws();
  OpenFile("VelutorimR_g.txt", "ButtonOpenAll");
  EXPECT_EQ(Form->View().FullRedraws(), Before + 1) << "a game opened is drawn once";
  ASSERT_EQ(Game().NKifu, 6);
  EXPECT_EQ(Label("PanelNKifu")->text(), QStringLiteral("6手"));
  EXPECT_TRUE(Button("ButtonUndo")->isEnabled());
  EXPECT_FALSE(Modified());
  QCoreApplication::processEvents();
  const QImage Replayed = Image()->Canvas().Bitmap().copy();
  const auto ReplayedCells = Snapshot(Game());

  OpenFile("VelutorimR_g.txt", "ButtonOpen");  // the board alone, then the same moves by hand
  const TPuzzle P = ReadPuzzleFile(Path("VelutorimR_g.txt"), true);
  for (const TMove& Move : P.Moves) Session().Game().PlayMove(Move.Row, Move.Col, Move.Action);
  EXPECT_TRUE(SameCells(Snapshot(Game()), ReplayedCells)) << "same Ok flags";
  EXPECT_EQ(Image()->Canvas().Bitmap(), Replayed) << "same picture";
}

TEST_F(Files, AGameOpenedAsAProblemShowsNoMoves) {
  Write("VelutorimT1_a.txt", Small + "   1 99\r\n   1   1   0\r\n");
  ChooseMenu(0);
  OpenFile("VelutorimT1_a.txt", "ButtonOpen");
  EXPECT_EQ(Game().NKifu, 0);
  EXPECT_EQ(Game().Board(1, 1).Mark, mkNone);
  EXPECT_EQ(Records().MondaiName, QStringLiteral("VelutorimT1"));
  EXPECT_EQ(Mask(), MaskEdit);

  ChooseMenu(1);
  Write("VelutorimT2.txt", Small);
  OpenFile("VelutorimT2.txt", "ButtonOpenAll");
  EXPECT_EQ(Mask(), MaskPlayMenu) << "a problem opened with moves changes no buttons";
}

TEST_F(Files, SavingAProblemTakesTheNewName) {
  ChooseMenu(0);
  Dialogs.Files = {Path("VelutorimG07_x.txt")};
  Session().SetModified(true);
  ClickButton("ButtonSave");
  ASSERT_EQ(Dialogs.Shown.size(), 1u);
  EXPECT_EQ(Dialogs.Shown[0].FileName, QStringLiteral("Velutorim000")) << "proposed: the name";
  EXPECT_EQ(Dialogs.Shown[0].Filters.size(), 2);
  EXPECT_TRUE(Dialogs.Shown[0].Save);
  EXPECT_EQ(Read("VelutorimG07_x.txt"), PuzzleText(Game().Puzzle(false)).Text());
  EXPECT_EQ(Records().MondaiName, QStringLiteral("VelutorimG07"));
  EXPECT_TRUE(Form->windowTitle().contains(QStringLiteral("VelutorimG07")));
  EXPECT_FALSE(Modified());
}

TEST_F(Files, SavingAGameKeepsTheNameAndFollowsTheFolder) {
  QDir().mkdir("games");
  ChooseMenu(1);
  ClickButton("ButtonStart");
  ClickCell(2, 1);
  Clock.Advance(12);
  Form->TimerTimer();
  ClickButton("ButtonPause");
  Dialogs.Files = {Path("games/mine.txt")};
  ClickButton("ButtonSaveAll");
  EXPECT_EQ(Dialogs.Shown[0].FileName, QStringLiteral("Velutorim000_"));
  EXPECT_EQ(Records().MondaiName, QStringLiteral("Velutorim000"));
  EXPECT_EQ(QDir::currentPath(), QFileInfo(Path("games")).absoluteFilePath());
  EXPECT_EQ(Read("mine.txt"), PuzzleText(Game().Puzzle(true)).Text());
  EXPECT_NE(Read("mine.txt").find("\r\n   1 12\r\n   2   1   0\r\n"), std::string::npos);
  EXPECT_FALSE(Modified());

  Dialogs.Files = {std::nullopt};
  Session().SetModified(true);
  ClickButton("ButtonSaveAll");
  EXPECT_TRUE(Modified()) << "a cancelled save changes nothing";
}

TEST_F(Files, NewBoardsOfEachSize) {
  ChooseMenu(0);
  ClickButton("ButtonNew");
  EXPECT_TRUE(Shown("RadioGroupSize"));
  EXPECT_EQ(Radio("RadioGroupSize")->ItemIndex(), -1);
  QTest::mouseClick(Radio("RadioGroupSize")->Item(3), Qt::LeftButton);
  EXPECT_TRUE(Dialogs.Asked.empty()) << "nothing unsaved: no question";
  EXPECT_EQ(Game().Rows, 50);
  EXPECT_EQ(Game().Cols, 64);
  EXPECT_EQ(Game().Board(50, 64).Kind, ckWhite);
  EXPECT_EQ(Records().MondaiName, QStringLiteral("VelutorimS*"));
  EXPECT_TRUE(Form->windowTitle().endsWith(QStringLiteral("VelutorimS*　記録なし")));
  EXPECT_FALSE(Shown("RadioGroupSize"));
  EXPECT_EQ(Zoom()->value(), 7);

  const std::pair<int, std::pair<int, const char*>> Others[] = {
      {0, {10, "Velutorim*"}}, {1, {17, "VelutorimG*"}}, {2, {25, "VelutorimH*"}}};
  for (const auto& [Item, Expect] : Others) {
    ClickButton("ButtonNew");
    QTest::mouseClick(Radio("RadioGroupSize")->Item(Item), Qt::LeftButton);
    EXPECT_EQ(Game().Rows, Expect.first);
    EXPECT_EQ(Game().Cols, Expect.first);
    EXPECT_EQ(Records().MondaiName, QString::fromLatin1(Expect.second));
  }
}

// A new board is a new puzzle: unsaved edits are not lost without a question,
// and the old game's moves and minutes do not come along.
TEST_F(Files, ANewBoardAsksBeforeDroppingChangesAndStartsFromNothing) {
  Write("VelutorimT1_a.txt", Small + "   1 125\r\n   1   1   0\r\n");
  ChooseMenu(1);
  OpenFile("VelutorimT1_a.txt", "ButtonOpenAll");
  ChooseMenu(0);
  ClickCell(2, 2);
  QTest::mouseClick(Radio("RadioGroupHasira")->Item(5), Qt::LeftButton);
  ASSERT_TRUE(Modified());
  const auto Edited = Snapshot(Game());

  Dialogs.Answers = {false};
  ClickButton("ButtonNew");
  QTest::mouseClick(Radio("RadioGroupSize")->Item(0), Qt::LeftButton);
  ASSERT_EQ(Dialogs.Asked.size(), 1u);
  EXPECT_EQ(Dialogs.Asked[0], QStringLiteral("保存してませんが，新しい問題を作りますか ? "));
  EXPECT_TRUE(SameCells(Snapshot(Game()), Edited)) << "Cancel changes nothing";
  EXPECT_EQ(Records().MondaiName, QStringLiteral("VelutorimT1"));
  EXPECT_TRUE(Modified());
  EXPECT_FALSE(Shown("RadioGroupSize"));

  Dialogs.Answers = {true};
  ClickButton("ButtonNew");
  QTest::mouseClick(Radio("RadioGroupSize")->Item(0), Qt::LeftButton);
  EXPECT_EQ(Game().Rows, 10);
  EXPECT_EQ(Records().MondaiName, QStringLiteral("Velutorim*"));
  EXPECT_EQ(Game().NKifu, 0);
  EXPECT_EQ(Game().BaseSec, 0);
  EXPECT_EQ(Game().ElapsedSec, 0);
  EXPECT_EQ(Label("PanelNKifu")->text(), QStringLiteral("0手"));
  EXPECT_EQ(Label("PanelTime")->text(), QStringLiteral("   0分 0秒"));
  EXPECT_FALSE(Modified()) << "nothing of the empty board is unsaved";
}

TEST_F(Files, UnwritableRecordsAreReportedAndNothingIsLost) {
  Write("VelutorimT1.txt", Small);
  ChooseMenu(1);
  OpenFile("VelutorimT1.txt", "ButtonOpenAll");
  QFile::remove("RecVelutorim.txt");
  QDir().mkdir("RecVelutorim.txt");  // the records file cannot be written now
  ClickButton("ButtonStart");
  ClickCell(1, 1);
  ClickCell(2, 3);
  EXPECT_EQ(Dialogs.Messages.size(), 1u);
  ASSERT_EQ(Dialogs.Errors.size(), 1u);
  EXPECT_TRUE(Dialogs.Errors[0].contains(QStringLiteral("RecVelutorim.txt")));
  EXPECT_EQ(Mask(), MaskSolved) << "the reaction before the records stays done";
  EXPECT_EQ(Read("VelutorimT1.txt"), Small);
  EXPECT_FALSE(QFileInfo::exists("VelutorimT1_Kotae.txt"));
}

}  // namespace
}  // namespace velutorim::test

namespace velutorim::test {
namespace {

// A generated puzzle is named at birth with the next number of its size's
// series that no puzzle file, answer file or records line uses; the title and
// the save dialog show that name.
TEST_F(Files, AGeneratedPuzzleTakesTheNextFreeNameOfItsSeries) {
  Write("VelutorimG01.txt", Small);
  Write("VelutorimG02_Kotae.txt", Small);
  Write("RecVelutorim.txt", "VelutorimG03                 9\r\n");
  Write("VelutorimG.txt", "   1   1\r\n.\r\n");
  ChooseMenu(0);
  OpenFile("VelutorimG.txt", "ButtonOpen");  // the working folder, and a board to grow
  ClickButton("ButtonNew");
  Choose("RadioGroupSize", 1);  // 17 x 17
  ClickButton("ButtonJidoSakusei");
  Choose("RadioGroupNanido", 0);
  Form->Desk().Solver().Finish();
  EXPECT_EQ(Records().MondaiName, QStringLiteral("VelutorimG04"));
  EXPECT_TRUE(Form->windowTitle().contains(QStringLiteral("VelutorimG04　記録なし")));
  Dialogs.Files = {std::nullopt};
  ClickButton("ButtonSave");
  ASSERT_FALSE(Dialogs.Shown.empty());
  EXPECT_EQ(Dialogs.Shown.back().FileName, QStringLiteral("VelutorimG04"))
      << "Enter saves it: no pattern to filter with";
}

// A board made by hand keeps its pattern name until it is saved: its solve
// keeps no time, writes no file, and says that saving keeps times.
TEST_F(Files, ASolveOfAnUnsavedNewBoardKeepsNoTimeAndWritesNoFile) {
  ChooseMenu(0);
  ClickButton("ButtonNew");
  Choose("RadioGroupSize", 0);  // 10 x 10, all white
  ChooseMenu(1);
  ClickButton("ButtonStart");
  Tick(24);
  for (int i = 1; i <= 10; ++i) ClickCell(i, i);  // one lamp per row and column
  ASSERT_EQ(Dialogs.Messages.size(), 1u);
  EXPECT_TRUE(
      Dialogs.Messages[0].startsWith(QStringLiteral("　　お　め　で　と　う　　\n時間　0分24秒\n")))
      << "no new record";
  EXPECT_TRUE(Dialogs.Messages[0].contains(QStringLiteral("保存すると")));
  EXPECT_EQ(Read("RecVelutorim.txt"), "");
  for (const QString& File : QDir().entryList(QDir::Files))
    EXPECT_FALSE(File.contains(u'*') || File.contains(u'?')) << File.toStdString();
  EXPECT_TRUE(Form->windowTitle().endsWith(QStringLiteral("Velutorim*　記録なし")));
}

// Opened from a file and never edited, a puzzle whose game was dropped for
// the editor leaves nothing unsaved: opening another asks nothing.
TEST_F(Files, APuzzleWhoseGameWasDroppedForTheEditorIsNotUnsaved) {
  Write("VelutorimT1.txt", Small);
  Write("VelutorimT2.txt", Small);
  ChooseMenu(1);
  OpenFile("VelutorimT1.txt", "ButtonOpenAll");
  ClickButton("ButtonStart");
  ClickCell(2, 2, Qt::RightButton);
  ClickButton("ButtonPause");
  Dialogs.Answers = {true};
  ChooseMenu(0);  // drops the game, after asking
  ASSERT_EQ(Dialogs.Asked.size(), 1u);
  OpenFile("VelutorimT2.txt", "ButtonOpen");
  EXPECT_EQ(Dialogs.Asked.size(), 1u) << "no question for an untouched puzzle";
  EXPECT_EQ(Records().MondaiName, QStringLiteral("VelutorimT2"));

  ClickCell(1, 1);
  Choose("RadioGroupHasira", 6);  // 取消 on a white cell: nothing changes
  EXPECT_FALSE(Modified());
  ClickCell(1, 1);
  Choose("RadioGroupHasira", 5);
  EXPECT_TRUE(Modified()) << "a real edit is unsaved";
}

// A game saved after a hint opens helped: its solve keeps no time.
TEST_F(Files, AGameSavedAfterAHintStaysHelped) {
  Write("VelutorimT1.txt", Small);
  ChooseMenu(1);
  OpenFile("VelutorimT1.txt", "ButtonOpenAll");
  ClickButton("ButtonStart");
  ClickButton("ButtonHint");
  Form->Desk().Solver().Finish();
  ClickCell(1, 1);
  Tick(99);
  ClickButton("ButtonPause");
  Dialogs.Files = {Path("VelutorimT1_a.txt")};
  ClickButton("ButtonSaveAll");
  const std::string Saved = Read("VelutorimT1_a.txt");
  EXPECT_EQ(Saved, Small + "   1 99\r\n   1   1   0\r\n") << "the file format is as ever";

  // A fresh window, as after a restart of the program.
  Form.reset();
  Open(1200, 800);
  ChooseMenu(1);
  OpenFile("VelutorimT1_a.txt", "ButtonOpenAll");
  ClickButton("ButtonContinue");
  Tick(76);
  ClickCell(2, 3);
  ASSERT_EQ(Dialogs.Messages.size(), 1u);
  EXPECT_EQ(Dialogs.Messages[0],
            QStringLiteral(
                "　　お　め　で　と　う　　\n時間　2分55秒\nヒントを使ったので記録は残りません"));
  EXPECT_EQ(Records().BestSec, TRecords::NoRecord);

  // The same moves saved without a hint are another file's text: not helped.
  Write("VelutorimT1_b.txt", Small + "   1 98\r\n   1   1   0\r\n");
  OpenFile("VelutorimT1_b.txt", "ButtonOpenAll");
  ClickButton("ButtonContinue");
  ClickCell(2, 3);
  EXPECT_TRUE(Dialogs.Messages.back().endsWith(QStringLiteral("新記録")));
}

}  // namespace
}  // namespace velutorim::test
