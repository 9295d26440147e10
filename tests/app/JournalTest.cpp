// SPDX-License-Identifier: MIT
// Nothing is lost when the program dies: a window killed in the middle of a
// game or an edit is brought back by the next start, as far as its journal
// goes. The desk offers and resumes the work; the window shows it as paused.
#include <QDateTime>

#include "files/Journal.h"
#include "tests/app/DeskFixture.h"
#include "tests/app/FormFixture.h"
#include "tests/app/KillChild.h"
#include "tests/board/BoardFixture.h"

namespace velutorim::test {
namespace {

QStringList JournalFiles(const QString& Folder) {
  return QDir(Folder).entryList({QStringLiteral("journal-*.txt")}, QDir::Files);
}

void SetFileTime(const QString& File, const QDateTime& Time) {
  QFile F(File);
  ASSERT_TRUE(F.open(QIODevice::ReadWrite)) << File.toStdString();
  ASSERT_TRUE(F.setFileTime(Time, QFileDevice::FileModificationTime)) << File.toStdString();
}

class Journals : public DeskTest {
 protected:
  void KillChildAfter(const char* Mode, int N) { test::KillChildAfter(Path("data"), Mode, N); }
  // The next run of the program, answering its offer with Answer.
  void Restart(bool Answer) {
    Dialogs.Answers = {Answer};
    Dialogs.Asked.clear();
    Dialogs.Messages.clear();
    DeskTest::Restart();
  }
  QString JournalFolder() const { return Path("data/journals"); }
  QStringList JournalFiles() const { return test::JournalFiles(JournalFolder()); }
  static QString NameOf(const QString& File) { return QFileInfo(File).fileName(); }
};

TEST_F(Journals, AGameKilledAfterSomeMovesIsResumedWithItsMovesAndTime) {
  KillChildAfter("play", 7);
  Restart(true);
  ASSERT_EQ(Dialogs.Asked, std::vector<QString>{QStringLiteral("前回のゲームを再開しますか ? ")});
  EXPECT_EQ(Dialogs.AskedYesDefault, std::vector<bool>{true}) << "Enter brings the work back";
  EXPECT_EQ(Game().NKifu, 7);
  EXPECT_EQ(Game().Board(1, 1).Mark, mkCross);
  EXPECT_EQ(Game().ElapsedSec, 21) << "seven moves of three seconds";
  EXPECT_EQ(Desk->Menu(), 1);
  EXPECT_FALSE(Desk->ClockRunning());
  EXPECT_EQ(Desk->Buttons(), bnOpen | bnNew | bnStart | bnContinue | bnSaveAll | bnOpenAll)
      << "paused, as after 中断";
  EXPECT_TRUE(Modified());
  ASSERT_FALSE(Desk->JournalFile().isEmpty());
  EXPECT_EQ(JournalFiles(), QStringList{NameOf(Desk->JournalFile())})
      << "the work goes on in this window's own journal, the old one gone";

  Desk->Continue();
  Tick(4);
  EXPECT_EQ(Game().ElapsedSec, 25) << "the clock goes on from the time spent";
}

TEST_F(Journals, AnEditKilledMidwayIsResumedInTheEditorUnsaved) {
  KillChildAfter("edit", 3);
  Restart(true);
  ASSERT_EQ(Dialogs.Asked, std::vector<QString>{QStringLiteral("前回の問題編集を再開しますか ? ")});
  EXPECT_EQ(Game().Board(1, 1).Kind, ckHasira);
  EXPECT_EQ(Game().Board(1, 1).Number, 2);
  EXPECT_EQ(Game().Board(1, 4).Number, 2);
  EXPECT_EQ(Desk->Menu(), 0);
  EXPECT_EQ(Desk->Mode(), mdEdit);
  EXPECT_EQ(Desk->Buttons(), bnOpen | bnNew | bnSave | bnKensho | bnJidoSakusei);
  EXPECT_TRUE(Modified()) << "its changes are still unsaved";
}

// キャンセル keeps the journal as a backup of its own, named by the date, and
// says where; it is not offered again.
TEST_F(Journals, CancelKeepsTheJournalAsABackupOfItsOwn) {
  KillChildAfter("play", 2);
  ASSERT_EQ(JournalFiles().size(), 1);
  const std::string Text = Read(JournalFolder() + QLatin1Char('/') + JournalFiles().front());
  Restart(false);
  EXPECT_EQ(Dialogs.Asked.size(), 1u);
  EXPECT_EQ(Game().NKifu, 0) << "the built-in puzzle, as at any start";
  EXPECT_TRUE(JournalFiles().empty());
  const QStringList Backups = QDir(BackupFolder(JournalFolder())).entryList(QDir::Files);
  ASSERT_EQ(Backups, QStringList{QStringLiteral("backup-2026-12-16-100000.txt")});
  const QString Backup = BackupFolder(JournalFolder()) + QLatin1Char('/') + Backups.front();
  EXPECT_EQ(Read(Backup), Text);
  ASSERT_EQ(Dialogs.Messages.size(), 1u);
  EXPECT_TRUE(Dialogs.Messages[0].contains(QDir::toNativeSeparators(Backup)))
      << "the message says where it is: " << Dialogs.Messages[0].toStdString();
  Restart(true);
  EXPECT_TRUE(Dialogs.Asked.empty()) << "nothing more to offer";
  EXPECT_TRUE(Dialogs.Messages.empty());
}

TEST_F(Journals, EachWindowKeepsItsOwnJournalAndNoneIsOfferedWhileItRuns) {
  Menu(1);
  Desk->Start();
  Cross(1, 1);
  ASSERT_EQ(JournalFiles().size(), 1);

  TFakeDialogs OtherDialogs;
  TDesk Other(TDesk::TSeams{Clock, OtherDialogs, nullptr, Path("data"), Path("settings.ini")});
  Other.StartUp();
  Other.OfferJournal();
  EXPECT_TRUE(OtherDialogs.Asked.empty()) << "the first window still runs";
  EXPECT_TRUE(OtherDialogs.Messages.empty());
  Other.ChooseMenu(1);
  Other.Start();
  Other.PlayCell({1, 4}, acCross);
  EXPECT_TRUE(OtherDialogs.Errors.empty());
  EXPECT_EQ(JournalFiles().size(), 2) << "one journal per window";
  EXPECT_NE(Other.JournalFile(), Desk->JournalFile());

  Desk->Pause();
  SaveAs("saved_a.txt", true);
  EXPECT_EQ(JournalFiles(), QStringList{NameOf(Other.JournalFile())})
      << "a clean save retires the journal";
}

// Several windows killed at once: the journal written last is offered,
// whatever the order they began in; the others stay as they are and are
// offered at later starts, one a start, newest first.
TEST_F(Journals, SeveralJournalsAreOfferedOneAStartNewestFirst) {
  Menu(1);
  Desk->Start();
  Cross(1, 1);
  const QString First = Desk->JournalFile();
  QString Second;
  {
    TFakeDialogs OtherDialogs;
    TDesk Other(TDesk::TSeams{Clock, OtherDialogs, nullptr, Path("data"), Path("settings.ini")});
    Other.StartUp();
    Other.ChooseMenu(1);
    Other.Start();
    Other.PlayCell({1, 4}, acCross);
    Second = Other.JournalFile();
  }  // gone without a word, as in a crash: the journal stays
  Desk.reset();
  ASSERT_EQ(JournalFiles().size(), 2);
  SetFileTime(First, QDateTime(QDate(2026, 12, 16), QTime(10, 0, 2)));
  SetFileTime(Second, QDateTime(QDate(2026, 12, 16), QTime(10, 0, 1)));
  const std::string SecondText = Read(Second);

  Restart(true);
  ASSERT_EQ(Dialogs.Asked.size(), 1u) << "one offer";
  EXPECT_EQ(Game().Board(1, 1).Mark, mkCross) << "the first desk's game";
  EXPECT_EQ(Game().Board(1, 4).Mark, mkNone);
  EXPECT_FALSE(QFileInfo::exists(First));
  EXPECT_EQ(Read(Second), SecondText) << "the other one untouched";
  EXPECT_TRUE(QDir(BackupFolder(JournalFolder())).entryList(QDir::Files).isEmpty());

  // The resumed game is let go; the next start offers the other one.
  Dialogs.Answers = {true};
  ASSERT_TRUE(Desk->Quit());
  Restart(true);
  ASSERT_EQ(Dialogs.Asked.size(), 1u);
  EXPECT_EQ(Game().Board(1, 4).Mark, mkCross) << "the second desk's game";
  EXPECT_EQ(JournalFiles(), QStringList{NameOf(Desk->JournalFile())});
}

// A journal damaged so that its puzzle cannot be read is set aside with a
// message, and the start goes on.
TEST_F(Journals, AJournalWhosePuzzleCannotBeReadIsSetAside) {
  QDir().mkpath(JournalFolder());
  Write(JournalFolder() + QStringLiteral("/journal-1-1.txt"), "VJ1 0 0 0 - - ~00000000\n");
  Restart(true);
  EXPECT_TRUE(Dialogs.Asked.empty());
  ASSERT_EQ(Dialogs.Messages.size(), 1u);
  EXPECT_TRUE(Dialogs.Messages[0].startsWith(QStringLiteral("前回の途中経過を読めなかった")));
  EXPECT_TRUE(JournalFiles().empty());
  const QStringList Backups = QDir(BackupFolder(JournalFolder())).entryList(QDir::Files);
  ASSERT_EQ(Backups.size(), 1);
  EXPECT_TRUE(Dialogs.Messages[0].contains(Backups.front())) << "it names the backup";
  EXPECT_EQ(Game().Rows, 17) << "the built-in puzzle";
}

using JournalWindow = FormTest;

// Once the window stands, it offers the game a crash left; the game comes
// back under the pause cover with its clock and counter, in the play panel.
TEST_F(JournalWindow, AResumedGameShowsPausedWithItsClockAndCounter) {
  KillChildAfter(Path("data"), "play", 7);
  Form.reset();
  Dialogs.Answers = {true};
  Open(1200, 800);
  ASSERT_TRUE(QTest::qWaitFor([&] { return !Dialogs.Asked.empty(); }, 5000))
      << "the offer comes once the window stands";
  EXPECT_EQ(Dialogs.Asked.front(), QStringLiteral("前回のゲームを再開しますか ? "));
  EXPECT_EQ(Label("PanelTime")->text(), QStringLiteral("   0分21秒"));
  EXPECT_EQ(Label("PanelNKifu")->text(), QStringLiteral("7手"));
  EXPECT_TRUE(Radio("RadioGroupMenu")->Item(1)->isChecked());
  EXPECT_TRUE(Find<QFrame>("PanelPuzzle")->isVisible());
  EXPECT_TRUE(Shown("LabelPause"));
  EXPECT_TRUE(Button("ButtonContinue")->isEnabled());
  EXPECT_FALSE(Find<QTimer>("Timer")->isActive());

  ClickButton("ButtonContinue");
  EXPECT_FALSE(Shown("LabelPause"));
  EXPECT_TRUE(Find<QTimer>("Timer")->isActive());
  Tick(4);
  EXPECT_EQ(Label("PanelTime")->text(), QStringLiteral("   0分25秒"));
}

}  // namespace
}  // namespace velutorim::test
