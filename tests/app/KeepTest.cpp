// SPDX-License-Identifier: MIT
// What must be kept survives: leaving the work on purpose leaves no journal,
// a solve is on the disk before it is congratulated, another window holding
// the records is waited for (or the solve kept until it can be written), a
// journal that failed still goes with a clean save, a folder starts with its
// own records only, and nothing that is not a file is opened.
#include <sys/resource.h>
#include <sys/stat.h>

#include <csignal>

#include "app/Texts.h"
#include "files/Journal.h"
#include "files/Records.h"
#include "tests/app/DeskFixture.h"
#include "tests/app/FormFixture.h"
#include "tests/app/KillChild.h"

namespace velutorim::test {
namespace {

QStringList JournalsIn(const QString& Folder) {
  return QDir(Folder).entryList({QStringLiteral("journal-*.txt")}, QDir::Files);
}

class Keeping : public DeskTest {
 protected:
  QStringList Journals() const { return JournalsIn(Path("data/journals")); }
  // The small puzzle opened in play and started.
  void StartSmall(const QString& File = QStringLiteral("VelutorimT1.txt")) {
    Write(File, Small);
    Menu(1);
    OpenFile(File, true);
    Desk->Start();
  }
  // The small puzzle, from folder b, solved in 50 s: a new best there, its
  // answer written there, and the first folder's records untouched.
  void SolveIntoB() {
    Play(1, 1);
    Play(2, 3);
    ASSERT_EQ(Dialogs.Messages.size(), 1u);
    EXPECT_TRUE(Dialogs.Messages[0].contains(QStringLiteral("新記録")));
    EXPECT_EQ(Read(Path("b/RecVelutorim.txt")).substr(0, 30), "VelutorimT1                 50");
    EXPECT_TRUE(QFileInfo::exists(Path("b/VelutorimT1_Kotae.txt")));
    EXPECT_EQ(Read(Path("RecVelutorim.txt")),
              "VelutorimT1                 30          2026/01/01\r\n");
  }
  // Another window holding the records file's lock.
  std::unique_ptr<TRecordsLock> OtherWindowHoldsTheRecords() {
    auto Lock = std::make_unique<TRecordsLock>(Path("RecVelutorim.txt"));
    EXPECT_EQ(Lock->TryLock(), TRecordsLock::TState::tsLocked);
    return Lock;
  }
};

TEST_F(Keeping, QuittingWithYesLeavesNoJournalWhateverHappensAfter) {
  Menu(1);
  Desk->Start();
  Cross(1, 1);
  ASSERT_EQ(Journals().size(), 1);
  Dialogs.Answers = {false};
  EXPECT_FALSE(Desk->Quit()) << "Cancel keeps the work";
  EXPECT_EQ(Journals().size(), 1);
  Dialogs.Answers = {true};
  ASSERT_TRUE(Desk->Quit());
  EXPECT_TRUE(Journals().empty()) << "gone at once, before the program ends";
  // What may still reach the desk while the window closes begins none.
  Tick(1);
  Cross(1, 4);
  EXPECT_TRUE(Journals().empty());
  Dialogs.Asked.clear();
  Restart();
  EXPECT_TRUE(Dialogs.Asked.empty()) << "the next start offers nothing";
}

// A kill while the congratulation is open loses nothing it announces: the
// time and the answer file are written, and the finished game's journal
// gone, before the box shows.
TEST_F(Keeping, TheSolveIsOnTheDiskBeforeTheCongratulationShows) {
  StartSmall();
  Tick(42);
  Play(1, 1);
  ASSERT_EQ(Journals().size(), 1);
  bool Shown = false;
  Dialogs.OnMessage = [&](const QString& Text) {
    Shown = true;
    EXPECT_TRUE(Text.contains(QStringLiteral("新記録")));
    EXPECT_EQ(Read("RecVelutorim.txt").substr(0, 30), "VelutorimT1                 42");
    EXPECT_TRUE(QFileInfo::exists("VelutorimT1_Kotae.txt"));
    EXPECT_TRUE(Journals().empty()) << "a finished game is never offered back";
  };
  Play(2, 3);
  EXPECT_TRUE(Shown);
}

TEST_F(Keeping, ASolveWaitsForAnotherWindowHoldingTheRecords) {
  StartSmall();
  auto Other = OtherWindowHoldsTheRecords();
  Tick(30);
  Play(1, 1);
  Play(2, 3);
  EXPECT_TRUE(Desk->Busy()) << "waiting for the other window";
  EXPECT_TRUE(Dialogs.Messages.empty()) << "nothing announced before it is written";
  Desk->Start();
  EXPECT_TRUE(Dialogs.Asked.empty()) << "no command runs meanwhile";
  ASSERT_TRUE(QTest::qWaitFor([&] { return Progress.Open; }, 5000)) << "the wait shows";
  EXPECT_EQ(Progress.Label, texts::WaitingForRecords());
  Other.reset();  // the other window is done
  ASSERT_TRUE(QTest::qWaitFor([&] { return !Desk->Busy(); }, 5000));
  EXPECT_FALSE(Progress.Open);
  ASSERT_EQ(Dialogs.Messages.size(), 1u);
  EXPECT_TRUE(Dialogs.Messages[0].contains(QStringLiteral("新記録")));
  EXPECT_EQ(Read("RecVelutorim.txt").substr(0, 30), "VelutorimT1                 30");
  EXPECT_FALSE(Desk->SolvePending());
}

// 中止 on the wait keeps the solve to be written at the next chance; the
// window asks before it closes while it still cannot be.
TEST_F(Keeping, ASolveNotWrittenYetIsWrittenAtTheNextChanceOrAskedAboutAtTheClose) {
  StartSmall();
  auto Other = OtherWindowHoldsTheRecords();
  Tick(30);
  Play(1, 1);
  Play(2, 3);
  ASSERT_TRUE(QTest::qWaitFor([&] { return Progress.Open; }, 5000));
  Progress.Cancel();
  ASSERT_TRUE(QTest::qWaitFor([&] { return !Desk->Busy(); }, 5000));
  EXPECT_TRUE(Desk->SolvePending());
  ASSERT_EQ(Dialogs.Errors.size(), 1u);
  EXPECT_TRUE(Dialogs.Errors[0].startsWith(texts::SolveNotWritten({}).trimmed()));
  ASSERT_EQ(Dialogs.Messages.size(), 1u);
  EXPECT_FALSE(Dialogs.Messages[0].contains(QStringLiteral("新記録"))) << "nothing was written";
  EXPECT_TRUE(Dialogs.Messages[0].contains(QStringLiteral("まだ保存できていません")));

  Dialogs.Answers = {false};
  EXPECT_FALSE(Desk->Quit());
  ASSERT_EQ(Dialogs.Asked.size(), 1u);
  EXPECT_EQ(Dialogs.Asked[0], texts::AskQuitUnrecorded());
  EXPECT_TRUE(Desk->SolvePending());
  Tick(1);  // a use case while it still cannot be written: no word
  EXPECT_TRUE(Desk->SolvePending());
  EXPECT_EQ(Dialogs.Errors.size(), 1u);

  Other.reset();
  Tick(1);  // the next chance
  EXPECT_FALSE(Desk->SolvePending());
  EXPECT_EQ(Read("RecVelutorim.txt").substr(0, 30), "VelutorimT1                 30");
  EXPECT_TRUE(QFileInfo::exists("VelutorimT1_Kotae.txt"));
  EXPECT_TRUE(Desk->Title().endsWith(QStringLiteral("0分30秒")));
}

// A journal that a full data folder stopped is written to no more, but a
// clean save still retires it: the next start offers nothing older than the
// state saved.
TEST_F(Keeping, AJournalThatFailedStillGoesWithACleanSave) {
  Menu(1);
  Desk->Start();
  Cross(1, 1);
  ASSERT_EQ(Journals().size(), 1);
  const QString Journal = Path("data/journals/") + Journals().front();
  // A file size limit makes the journal's next line fail as a full disk would.
  signal(SIGXFSZ, SIG_IGN);
  rlimit Was{};
  ASSERT_EQ(getrlimit(RLIMIT_FSIZE, &Was), 0);
  const rlimit Full{static_cast<rlim_t>(QFileInfo(Journal).size()), Was.rlim_max};
  ASSERT_EQ(setrlimit(RLIMIT_FSIZE, &Full), 0);
  Cross(1, 4);
  ASSERT_EQ(setrlimit(RLIMIT_FSIZE, &Was), 0);
  ASSERT_EQ(Dialogs.Errors.size(), 1u);
  EXPECT_TRUE(Dialogs.Errors[0].contains(QStringLiteral("大きすぎます")))
      << "the cause in Japanese: " << Dialogs.Errors[0].toStdString();
  EXPECT_FALSE(Dialogs.Errors[0].contains(QStringLiteral("別のウィンドウ")));
  Cross(1, 5);
  EXPECT_EQ(Dialogs.Errors.size(), 1u) << "said once";
  Desk->Pause();
  SaveAs("saved_a.txt", true);
  EXPECT_TRUE(Journals().empty()) << "the stale journal went with the save";
  Restart();
  EXPECT_TRUE(Dialogs.Asked.empty());
}

// A journal that cannot be begun says why, not that another window has it.
TEST_F(Keeping, AJournalThatCannotBeBegunSaysWhy) {
  QDir().mkpath(Path("data"));
  Write(Path("data/journals"), "a file where the folder goes");
  Menu(1);
  Desk->Start();
  Cross(1, 1);
  ASSERT_EQ(Dialogs.Errors.size(), 1u);
  EXPECT_TRUE(Dialogs.Errors[0].contains(QStringLiteral("フォルダを作れません")))
      << Dialogs.Errors[0].toStdString();
  EXPECT_FALSE(Dialogs.Errors[0].contains(QStringLiteral("別のウィンドウ")));
}

// A folder without a records file starts with none: the best time of a
// puzzle of the same name elsewhere is not shown, and the first solve here
// is recorded here, however slow.
// Closing while the solve waits for another window's records: the wait
// ends, the solve is kept, and the close asks about it.
TEST_F(Keeping, ClosingDuringTheWaitKeepsTheSolveAndAsks) {
  StartSmall();
  auto Other = OtherWindowHoldsTheRecords();
  Tick(30);
  Play(1, 1);
  Play(2, 3);
  ASSERT_TRUE(Desk->Busy());
  Dialogs.Answers = {false};
  EXPECT_FALSE(Desk->Quit());
  EXPECT_FALSE(Desk->Busy());
  EXPECT_TRUE(Desk->SolvePending());
  ASSERT_FALSE(Dialogs.Asked.empty());
  EXPECT_EQ(Dialogs.Asked.back(), texts::AskQuitUnrecorded());
  Other.reset();
  Tick(1);
  EXPECT_FALSE(Desk->SolvePending()) << "written at the next chance";
}

TEST_F(Keeping, AFolderWithoutRecordsStartsWithNone) {
  Write("RecVelutorim.txt", "VelutorimT1                 30          2026/01/01\r\n");
  Write("VelutorimT1.txt", Small);
  QDir().mkdir("b");
  Write("b/VelutorimT1.txt", Small);
  Menu(1);
  OpenFile("VelutorimT1.txt", true);
  EXPECT_TRUE(Desk->Title().endsWith(QStringLiteral("0分30秒")));
  OpenFile("b/VelutorimT1.txt", true);
  EXPECT_TRUE(Desk->Title().endsWith(QStringLiteral("記録なし"))) << Desk->Title().toStdString();
  EXPECT_FALSE(QFileInfo::exists(Path("b/RecVelutorim.txt"))) << "opening writes nothing";
  Desk->Start();
  Tick(50);
  SolveIntoB();
}

// The records follow a save into another folder: that folder's own, or none.
TEST_F(Keeping, ASaveIntoAnotherFolderTakesThatFoldersRecords) {
  Write("RecVelutorim.txt", "VelutorimT1                 30          2026/01/01\r\n");
  QDir().mkdir("b");
  StartSmall();
  EXPECT_TRUE(Desk->Title().endsWith(QStringLiteral("0分30秒")));
  Desk->Pause();
  SaveAs("b/VelutorimT1_a.txt", true);
  EXPECT_TRUE(Desk->Title().endsWith(QStringLiteral("記録なし"))) << Desk->Title().toStdString();
  Desk->Continue();
  Tick(50);
  SolveIntoB();
}

// Two solves that could not be written are both kept, and both written.
TEST_F(Keeping, EverySolveNotWrittenYetIsKept) {
  Write("VelutorimT2.txt", Small);
  auto Other = OtherWindowHoldsTheRecords();
  for (const char* Name : {"VelutorimT1.txt", "VelutorimT2.txt"}) {
    Dialogs.Answers = {true};
    StartSmall(QString::fromLatin1(Name));
    Tick(30);
    Play(1, 1);
    Play(2, 3);
    ASSERT_TRUE(QTest::qWaitFor([&] { return Progress.Open; }, 5000));
    Progress.Cancel();
    ASSERT_TRUE(QTest::qWaitFor([&] { return !Desk->Busy(); }, 5000));
    Progress.Open = false;
  }
  EXPECT_TRUE(Desk->SolvePending());
  Other.reset();
  Tick(1);
  EXPECT_FALSE(Desk->SolvePending());
  const std::string Records = Read("RecVelutorim.txt");
  EXPECT_NE(Records.find("VelutorimT1                 30"), std::string::npos) << Records;
  EXPECT_NE(Records.find("VelutorimT2                 30"), std::string::npos) << Records;
  EXPECT_TRUE(QFileInfo::exists("VelutorimT1_Kotae.txt"));
  EXPECT_TRUE(QFileInfo::exists("VelutorimT2_Kotae.txt"));
}

// A game brought back after a crash, of a puzzle edited and not saved: the
// editor keeps the edit as unsaved work.
TEST_F(Keeping, AResumedGameKeepsItsPuzzlesUnsavedEdit) {
  Menu(0);
  Edit(2, 2, 3);
  Menu(1);
  Desk->Start();
  Cross(1, 1);
  Desk.reset();  // a crash
  Dialogs.Answers = {true};
  Make();
  ASSERT_EQ(Game().Board(2, 2).Number, 3);
  Dialogs.Answers = {true};  // the game is dropped for the editor
  Menu(0);
  EXPECT_TRUE(Modified()) << "the edit is still unsaved";
  EXPECT_EQ(Journals().size(), 1) << "and journaled";
}

// A journal brought back while this window can begin none of its own (a
// full data folder) stays until the work is saved, and goes then.
TEST_F(Keeping, AResumedJournalStaysUntilTheWorkIsSavedWhenNoOtherCanBeBegun) {
  Menu(1);
  Desk->Start();
  Cross(1, 1);
  const QString Old = Path("data/journals/") + Journals().front();
  Desk.reset();  // a crash
  signal(SIGXFSZ, SIG_IGN);
  rlimit Was{};
  ASSERT_EQ(getrlimit(RLIMIT_FSIZE, &Was), 0);
  const rlimit Full{16, Was.rlim_max};
  ASSERT_EQ(setrlimit(RLIMIT_FSIZE, &Full), 0);
  Dialogs.Answers = {true};
  Make();
  ASSERT_EQ(setrlimit(RLIMIT_FSIZE, &Was), 0);
  EXPECT_EQ(Game().Board(1, 1).Mark, mkCross) << "the work is back";
  EXPECT_EQ(Journals(), QStringList{QFileInfo(Old).fileName()}) << "its journal stays";
  Desk->Continue();
  Desk->Pause();
  SaveAs("saved_a.txt", true);
  EXPECT_TRUE(Journals().empty()) << "and goes with the save";
}

// A FIFO (or a device) chosen to open is refused at once, never waited on.
TEST_F(Keeping, AFifoIsRefusedWithoutWaiting) {
  ASSERT_EQ(mkfifo("pipe.txt", 0600), 0);
  Menu(0);
  OpenFile("pipe.txt");
  ASSERT_EQ(Dialogs.Errors.size(), 1u);
  EXPECT_TRUE(Dialogs.Errors[0].contains(QStringLiteral("ふつうのファイルではありません")));
  EXPECT_EQ(Game().Rows, 17) << "the board as it was";
}

// Settings far larger than the game's are not read at start-up (they would
// cost seconds and hundreds of megabytes): they are set aside unread.
TEST_F(Keeping, ASettingsFileFarTooLargeIsSetAsideUnread) {
  Desk->SetSymmetry(2);
  Desk.reset();
  Write("settings.ini", std::string(2 * 1024 * 1024, '#'));
  Make();
  EXPECT_TRUE(QFileInfo::exists("settings.ini.too-large"));
  EXPECT_EQ(Desk->Symmetry(), TSymmetry::syNone);
  Desk->SetSymmetry(3);
  Restart();
  EXPECT_EQ(Desk->Symmetry(), TSymmetry::syUpDown) << "the settings work on";
}

using KeepingWindow = FormTest;

// The close box, 終了 and Alt+X, each answered はい: no journal is left
// behind, and the next start offers nothing.
TEST_F(KeepingWindow, EveryWayOfClosingWithYesLeavesNoJournal) {
  const std::pair<const char*, std::function<void()>> Ways[] = {
      {"close box", [&] { Form->close(); }},
      {"終了", [&] { ClickButton("ButtonClose"); }},
      {"Alt+X", [&] { QTest::keyClick(Form.get(), Qt::Key_X, Qt::AltModifier); }},
  };
  for (const auto& [Way, Close] : Ways) {
    ChooseMenu(1);
    ClickButton("ButtonStart");
    ClickCell(1, 1, Qt::RightButton);
    ASSERT_EQ(JournalsIn(Path("data/journals")).size(), 1) << Way;
    Dialogs.Answers = {true};
    Close();
    ASSERT_TRUE(QTest::qWaitFor([&] { return !Form->isVisible(); }, 2000)) << Way;
    QTest::qWait(50);  // what the event loop still delivers
    EXPECT_TRUE(JournalsIn(Path("data/journals")).empty()) << Way;
    Form.reset();
    Dialogs.Asked.clear();
    Open(1200, 800);
    QTest::qWait(20);
    EXPECT_TRUE(Dialogs.Asked.empty()) << Way << ": nothing offered";
  }
}

// A window killed while its congratulation is open: the time and the answer
// are on the disk, and the next start offers no finished game.
TEST_F(Keeping, AKillAtTheCongratulationLosesNothing) {
  Write("VelutorimT1.txt", Small);
  KillChildAfter(Path("data"), "solve", 0);
  EXPECT_EQ(Read("RecVelutorim.txt").substr(0, 30), "VelutorimT1                 12");
  EXPECT_TRUE(QFileInfo::exists("VelutorimT1_Kotae.txt"));
  EXPECT_TRUE(Journals().empty());
  Restart();
  EXPECT_TRUE(Dialogs.Asked.empty()) << "no finished game offered back";
}

}  // namespace
}  // namespace velutorim::test
