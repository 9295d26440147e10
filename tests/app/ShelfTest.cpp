// SPDX-License-Identifier: MIT
// 問題一覧: the puzzles of the working folder with what the records, the
// saved games and the helped list say of each; the one chosen opens.
#include <sys/stat.h>
#include <unistd.h>

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include "app/Shelf.h"
#include "files/Mondai.h"
#include "solve/Grade.h"
#include "tests/app/DeskFixture.h"
#include "tests/app/FormFixture.h"

namespace velutorim::test {
namespace {

void Touch(const QString& File, const QDateTime& When) {
  QFile F(File);
  ASSERT_TRUE(F.open(QIODevice::ReadWrite));
  ASSERT_TRUE(F.setFileTime(When, QFileDevice::FileModificationTime));
}

class Shelf : public DeskTest {
 protected:
  // A game of Puzzle with one lamp, saved as Game; after a hint if Helped.
  void SaveGame(const QString& Puzzle, const QString& Game, bool Helped) {
    Menu(1);
    OpenFile(Puzzle, true);
    Desk->Start();
    Play(1, 1);
    if (Helped) {
      Desk->Hint();
      Finish();
    }
    Desk->Pause();
    SaveAs(Game, true);
  }
  const TShelfEntry& Entry(const std::vector<TShelfEntry>& Entries, const char* Name) {
    for (const TShelfEntry& E : Entries)
      if (E.Name == QLatin1String(Name)) return E;
    ADD_FAILURE() << Name << " is not listed";
    return Entries.front();
  }
};

TEST_F(Shelf, EachPuzzleWithItsStateBestTimeAndLastPlay) {
  for (const char* Name : {"VelutorimA.txt", "VelutorimB.txt", "VelutorimC.txt"})
    Write(Name, Small);
  // Another board: the helped list knows a game by its text, and B's games
  // are the same moves on the same board.
  Write("VelutorimD.txt", "   3   2\r\n.1\r\n..\r\n..\r\n");
  Write("Broken.txt", "   2   3\r\n.9.\r\n");
  Write("VelutorimA.v2.txt", Small);  // a puzzle of its own, not a game of A
  Write("Orphan_x.txt", Small);       // a game of a puzzle that is gone
  ASSERT_EQ(symlink("Nowhere.txt", Path("Gone.txt").toLocal8Bit().constData()), 0);
  Write("VelutorimA_Kotae.txt", Small);
  Write("RecVelutorim.txt", "VelutorimA                  30          2026/01/02\r\n");
  SaveGame("VelutorimB.txt", "VelutorimB_old.txt", false);
  SaveGame("VelutorimB.txt", "VelutorimB_new.txt", false);
  SaveGame("VelutorimD.txt", "VelutorimD_.txt", true);
  const QDateTime Day(QDate(2026, 3, 1), QTime(12, 0));
  Touch(Path("VelutorimB_old.txt"), Day);
  Touch(Path("VelutorimB_new.txt"), Day.addDays(2));
  Touch(Path("VelutorimA_Kotae.txt"), Day.addDays(5));

  Dialogs.Picks = {std::nullopt};
  Desk->Shelf();
  ASSERT_EQ(Dialogs.Shelves.size(), 1u);
  const std::vector<TShelfEntry>& Entries = Dialogs.Shelves.front();
  QStringList Names;
  for (const TShelfEntry& E : Entries) Names << E.Shown;
  EXPECT_EQ(Names, (QStringList{"Broken", "Gone", "VelutorimA", "VelutorimA.v2", "VelutorimB",
                                "VelutorimC", "VelutorimD"}))
      << "puzzles only, by name: no records, answers or saved games";

  const TShelfEntry& A = Entry(Entries, "VelutorimA");
  EXPECT_EQ(A.State, TShelfState::Solved);
  EXPECT_EQ(A.BestSec, 30);
  EXPECT_EQ(A.LastPlayed, Day.addDays(5)) << "the answer written after the record's day";
  EXPECT_EQ(A.ToOpen(), Path("VelutorimA.txt"));
  EXPECT_EQ(A.Rows, 2);
  EXPECT_EQ(A.Cols, 3);

  const TShelfEntry& B = Entry(Entries, "VelutorimB");
  EXPECT_EQ(B.State, TShelfState::Started);
  EXPECT_FALSE(B.Helped);
  EXPECT_EQ(B.ToOpen(), Path("VelutorimB_new.txt")) << "the newest saved game";
  EXPECT_EQ(B.LastPlayed, Day.addDays(2));

  const TShelfEntry& C = Entry(Entries, "VelutorimC");
  EXPECT_EQ(C.State, TShelfState::Untouched);
  EXPECT_EQ(C.BestSec, TRecords::NoRecord);
  EXPECT_FALSE(C.LastPlayed.isValid());

  const TShelfEntry& D = Entry(Entries, "VelutorimD");
  EXPECT_EQ(D.State, TShelfState::Started);
  EXPECT_TRUE(D.Helped) << "its game was saved after a hint";

  for (const TShelfEntry& E : Entries) {
    const bool Unreadable = E.Name == QLatin1String("Broken") || E.Name == QLatin1String("Gone");
    EXPECT_EQ(E.Fault.isEmpty(), !Unreadable) << E.Name.toStdString() << ": listed with its reason";
  }
  EXPECT_EQ(Entries[3].ToOpen(), Path("VelutorimA.v2.txt")) << "A.v2 opens itself";
}

// The puzzle chosen opens as 開く opens it: its newest saved game, with the
// question first when there is unsaved work; closing the list changes nothing.
TEST_F(Shelf, ThePuzzleChosenOpensItsNewestGame) {
  Write("VelutorimA.txt", Small);
  Write("VelutorimB.txt", Small);
  SaveGame("VelutorimB.txt", "VelutorimB_.txt", false);
  Menu(1);
  OpenFile("VelutorimA.txt", true);
  Desk->Start();
  Play(2, 3);
  ASSERT_TRUE(Modified());

  Dialogs.Picks = {std::nullopt};
  Desk->Shelf();
  EXPECT_EQ(Records().MondaiName, QStringLiteral("VelutorimA")) << "closed: nothing changes";
  EXPECT_TRUE(Dialogs.Asked.empty());

  Dialogs.Picks = {Dialogs.OpenAt(1)};
  Dialogs.Answers = {false};
  Desk->Shelf();
  EXPECT_EQ(Dialogs.Asked.size(), 1u) << "unsaved work: asked first";
  EXPECT_EQ(Records().MondaiName, QStringLiteral("VelutorimA")) << "キャンセル keeps the work";

  Dialogs.Picks = {Dialogs.OpenAt(1)};
  Dialogs.Answers = {true};
  Desk->Shelf();
  EXPECT_EQ(Records().MondaiName, QStringLiteral("VelutorimB"));
  EXPECT_EQ(Game().NKifu, 1) << "the saved game, with its lamp";
  EXPECT_FALSE(Modified());
}

// 次の問題: after the puzzle on the board, in order of name, the next one not
// solved, of the board's size where there is one; then any size; then none.
TEST_F(Shelf, TheNextPuzzleIsTheNextNotSolvedOfTheSameSizeFirst) {
  const std::string Wide = "   2   4\r\n.1..\r\n....\r\n";
  Write("VelutorimA.txt", Small);
  Write("VelutorimB.txt", Wide);   // another size
  Write("VelutorimC.txt", Small);  // solved
  Write("VelutorimD.txt", Small);
  Write("RecVelutorim.txt", "VelutorimC                  30          2026/01/02\r\n");
  Menu(1);
  OpenFile("VelutorimA.txt", true);
  const auto Next = [&] {
    Desk->NextPuzzle();
    Finish();
    return Records().MondaiName.toStdString();
  };
  EXPECT_EQ(Next(), "VelutorimD") << "past B (another size) and C (solved)";
  EXPECT_EQ(Next(), "VelutorimA") << "round to the start";
  Write("RecVelutorim.txt",
        "VelutorimA                  30          2026/01/02\r\n"
        "VelutorimC                  30          2026/01/02\r\n"
        "VelutorimD                  30          2026/01/02\r\n");
  EXPECT_EQ(Next(), "VelutorimB") << "none of the size left: another size";
  Write("RecVelutorim.txt",
        "VelutorimA                  30          2026/01/02\r\n"
        "VelutorimB                  30          2026/01/02\r\n"
        "VelutorimC                  30          2026/01/02\r\n"
        "VelutorimD                  30          2026/01/02\r\n");
  EXPECT_TRUE(Dialogs.Messages.empty());
  EXPECT_EQ(Next(), "VelutorimB") << "all solved: it stays";
  EXPECT_EQ(Dialogs.Messages.size(), 1u) << "and says so";
}

// Each text is graded once: two files of one text share a grade, the grades
// are kept in the data folder, and the list opened again grades nothing.
// A grade kept by another grader's version, or a damaged line, counts for
// nothing and goes from the file.
TEST_F(Shelf, EachTextIsGradedOnceAndAStrongerGraderGradesAgain) {
  const std::string Easy = "   2   2\r\n2.\r\n..\r\n";
  const std::string Two = "   2   2\r\n..\r\n..\r\n";  // two solutions
  Write("VelutorimA.txt", Easy);
  Write("VelutorimB.txt", Easy);
  Write("VelutorimC.txt", Two);
  QDir().mkpath(Path("data"));
  const QByteArray Old = GradeKey(ReadPuzzleFile(Path("VelutorimC.txt"), false)) + " 1 h\n";
  Write("data/grades.txt", Old.toStdString() + "not a line\n");
  Desk->Shelf();
  const std::vector<TShelfEntry>& First = Dialogs.Shelves.back();
  EXPECT_EQ(Entry(First, "VelutorimA").Grade, TShelfGrade::Easy);
  EXPECT_EQ(Entry(First, "VelutorimB").Grade, TShelfGrade::Easy);
  EXPECT_EQ(Entry(First, "VelutorimC").Grade, TShelfGrade::Multiple)
      << "graded again: the kept grade is an older grader's";
  QFile Kept(Path("data/grades.txt"));
  ASSERT_TRUE(Kept.open(QIODevice::ReadOnly));
  const QList<QByteArray> Lines = Kept.readAll().trimmed().split('\n');
  EXPECT_EQ(Lines.size(), 2) << "one line per text, the stale ones gone";
  for (const QByteArray& Line : Lines)
    EXPECT_TRUE(Line.contains(" " + QByteArray::number(GraderVersion) + " ")) << Line.data();

  // Opened again, with the cache's own grades: nothing left to grade.
  TGradeCache Cache(Path("data/grades.txt"));
  TShelfList List(Cache, nullptr, 10);
  List.SetFolder(QDir::currentPath());
  for (int Waited = 0; !List.Count().Done && Waited < 10000; ++Waited) QTest::qWait(1);
  EXPECT_EQ(List.Count().ToGrade, 0u);
  List.Update();
  EXPECT_EQ(List.Entries()[2].Grade, TShelfGrade::Multiple);
}

// The scan reads regular files only (a pipe named like a puzzle is listed
// with its reason, never waited on), and stopped (the list closed while it
// grades) it keeps what it graded and nothing more.
TEST_F(Shelf, TheScanReadsRegularFilesOnlyAndKeepsOnlyWhatItGraded) {
  for (int i = 0; i < 40; ++i) {
    std::string Rows = "  12  12\r\n";
    for (int r = 0; r < 12; ++r)
      Rows += r == i % 12 ? std::string(static_cast<size_t>(i / 12), '.') + "1" +
                                std::string(static_cast<size_t>(11 - i / 12), '.') + "\r\n"
                          : "............\r\n";
    Write(QStringLiteral("P%1.txt").arg(i, 2, 10, QLatin1Char('0')), Rows);
  }
  ASSERT_EQ(mkfifo(Path("Pipe.txt").toLocal8Bit().constData(), 0600), 0);
  {
    TGradeCache Cache(Path("data/all.txt"));
    TShelfList List(Cache, nullptr, 10);
    List.SetFolder(QDir::currentPath());
    ASSERT_TRUE(QTest::qWaitFor([&] { return List.Count().Done; }, 20000));
    List.Update();
    EXPECT_EQ(List.Entries().size(), 41u);
    for (const TShelfEntry& E : List.Entries())
      EXPECT_EQ(E.Fault.isEmpty(), E.Name != QLatin1String("Pipe")) << E.Name.toStdString();
  }
  TGradeCache Cache(Path("data/grades.txt"));
  size_t Graded = 0;
  {
    TShelfList List(Cache, nullptr, 10);
    List.SetFolder(QDir::currentPath());
    List.Stop();
    Graded = List.Count().Graded;
  }
  QFile Kept(Path("data/grades.txt"));
  const QByteArray Text = Kept.open(QIODevice::ReadOnly) ? Kept.readAll() : QByteArray();
  EXPECT_LE(static_cast<size_t>(Text.count('\n')), Graded);
}

// 次の問題 prefers the board's size and difficulty (as the list graded
// them), then its size; and 新しい問題 makes one, saves it in the list's
// folder under a name of its own and opens it, after the question about
// unsaved work.
TEST_F(Shelf, TheNextIsOfTheSameDifficultyAndANewOneIsSavedAndOpened) {
  const std::string Easy = "   2   2\r\n2.\r\n..\r\n";
  const std::string Two = "   2   2\r\n..\r\n..\r\n";
  Write("VelutorimA.txt", Easy);
  Write("VelutorimB.txt", Two);
  Write("VelutorimC.txt", Easy);
  Menu(1);
  OpenFile("VelutorimA.txt", true);
  Desk->Shelf();  // graded
  Desk->NextPuzzle();
  Finish();
  EXPECT_EQ(Records().MondaiName, QStringLiteral("VelutorimC")) << "past B, of another grade";
  Desk->NextPuzzle();
  Finish();
  EXPECT_EQ(Records().MondaiName, QStringLiteral("VelutorimA"));

  Desk->Start();
  Play(2, 2);
  Desk->Pause();
  ASSERT_TRUE(Modified());
  Dialogs.Picks = {TShelfChoice{TShelfChoice::New, 0, 3, 4, 0}};
  Dialogs.Answers = {false};
  Desk->Shelf();
  Finish();
  EXPECT_EQ(Records().MondaiName, QStringLiteral("VelutorimA")) << "キャンセル: nothing is made";
  EXPECT_FALSE(QFileInfo::exists(Path("Velutorim01.txt")));

  // A game left from a puzzle that is gone keeps its name from a new one.
  Write("Velutorim01_.txt", Small + "   1   1\r\n   1   1   0\r\n");
  Dialogs.Picks = {TShelfChoice{TShelfChoice::New, 0, 3, 4, 0}};
  Dialogs.Answers = {true};
  Desk->Shelf();
  Finish();
  ASSERT_TRUE(Dialogs.Errors.empty()) << Dialogs.Errors.front().toStdString();
  EXPECT_EQ(Records().MondaiName, QStringLiteral("Velutorim02"));
  EXPECT_TRUE(QDir().entryList({QStringLiteral(".velutorim-new-*")}, QDir::Files | QDir::Hidden)
                  .isEmpty())
      << "the puzzle written whole under another name first leaves nothing behind";
  const TPuzzle Made = ReadPuzzleFile(Path("Velutorim02.txt"), false);
  EXPECT_EQ(Made, Game().Puzzle(false)) << "saved as it stands on the board";
  EXPECT_EQ(Made.Rows, 3);
  EXPECT_EQ(Made.Cols, 4);
  EXPECT_FALSE(Modified());
  EXPECT_TRUE(Enabled(bnStart)) << "ready for 開始";
  EXPECT_TRUE(Desk->Title().contains(QStringLiteral("Velutorim02")));
}

// Another folder chosen in the list lists its puzzles with its own records;
// the one opened from it makes it the working folder.
TEST_F(Shelf, AnotherFolderListsItsOwnPuzzles) {
  QDir().mkpath(Path("other"));
  Write("VelutorimA.txt", Small);
  Write("other/VelutorimZ.txt", Small);
  Write("other/RecVelutorim.txt", "VelutorimZ                  42          2026/01/02\r\n");
  Menu(1);
  Dialogs.ShelfFolder = Path("other");
  Dialogs.Picks = {Dialogs.OpenAt(0)};
  Desk->Shelf();
  ASSERT_EQ(Dialogs.Shelves.back().size(), 1u);
  EXPECT_EQ(Dialogs.Shelves.back()[0].BestSec, 42);
  EXPECT_EQ(Records().MondaiName, QStringLiteral("VelutorimZ"));
  EXPECT_EQ(QDir::currentPath(), QDir(Path("other")).canonicalPath());
}

using ShelfWindow = FormTest;

// 問題一覧 stands under ヒント and answers to Ctrl+L while the play panel
// shows, enabled with the play panel's 開く.
TEST_F(ShelfWindow, TheListOpensFromItsButtonAndCtrlL) {
  ChooseMenu(1);
  EXPECT_EQ(Button("ButtonIchiran")->isEnabled(), Button("ButtonOpenAll")->isEnabled());
  EXPECT_GT(Button("ButtonIchiran")->y(), Button("ButtonHint")->y());
  ClickButton("ButtonIchiran");
  EXPECT_EQ(Dialogs.Shelves.size(), 1u);
  QTest::keyClick(Form.get(), Qt::Key_L, Qt::ControlModifier);
  // A shortcut shows the button pressed for a moment before it clicks.
  EXPECT_TRUE(QTest::qWaitFor([&] { return Dialogs.Shelves.size() == 2; }, 2000));
  ClickButton("ButtonStart");
  EXPECT_EQ(Button("ButtonIchiran")->isEnabled(), Button("ButtonOpenAll")->isEnabled());
}

// Ctrl+Shift+N opens the next puzzle where 問題一覧 could be clicked.
TEST_F(ShelfWindow, CtrlShiftNOpensTheNextPuzzle) {
  Write("VelutorimA.txt", Small);
  Write("VelutorimB.txt", Small);
  ChooseMenu(1);
  Dialogs.Files.push_back(Path("VelutorimA.txt"));
  ClickButton("ButtonOpenAll");
  ASSERT_EQ(Form->Desk().Files().Records().MondaiName, QStringLiteral("VelutorimA"));
  ClickButton("ButtonStart");
  QTest::keyClick(Form.get(), Qt::Key_N, Qt::ControlModifier | Qt::ShiftModifier);
  EXPECT_EQ(Form->Desk().Files().Records().MondaiName, QStringLiteral("VelutorimA"))
      << "not while the clock runs, as 開く";
  ClickButton("ButtonPause");
  Dialogs.Answers = {true};  // the game begun is left
  QTest::keyClick(Form.get(), Qt::Key_N, Qt::ControlModifier | Qt::ShiftModifier);
  Form->Desk().Solver().Finish();
  EXPECT_EQ(Form->Desk().Files().Records().MondaiName, QStringLiteral("VelutorimB"));
}

}  // namespace
}  // namespace velutorim::test
