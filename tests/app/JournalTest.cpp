// Nothing is lost when the program dies: a window killed in the middle of a
// game or an edit is brought back by the next start, as far as its journal goes.
#include <QProcess>

#include "files/Journal.h"
#include "tests/app/FormFixture.h"
#include "tests/board/BoardFixture.h"

namespace velutorim::test {
namespace {

class Journals : public FormTest {
 protected:
  // Runs the child window until it has done N things, then kills it.
  void KillChildAfter(const char* Mode, int N) {
    QProcess Child;
    Child.start(QStringLiteral(JOURNAL_CHILD),
                {Path("data"), QDir::currentPath(), QString::fromLatin1(Mode), QString::number(N)});
    ASSERT_TRUE(Child.waitForStarted(10000));
    ASSERT_TRUE(QTest::qWaitFor(
        [&] {
          Child.waitForReadyRead(100);
          return Child.peek(100).contains("ready");
        },
        60000))
        << Child.readAllStandardError().toStdString();
    Child.kill();  // SIGKILL: nothing of the program's own runs any more
    Child.waitForFinished(10000);
    ASSERT_EQ(Child.exitStatus(), QProcess::CrashExit);
  }
  // The next start of the program, answering the offer with Answer.
  void Restart(bool Answer) {
    Form.reset();
    Dialogs.Answers = {Answer};
    Dialogs.Asked.clear();
    Open(1200, 800);
    QTest::qWait(20);  // the offer comes once the window stands
  }
  QStringList JournalFiles() const {
    return QDir(Path("data/journals")).entryList({QStringLiteral("journal-*.txt")}, QDir::Files);
  }
};

TEST_F(Journals, AGameKilledAfterSomeMovesIsResumedWithItsMovesAndTime) {
  KillChildAfter("play", 7);
  Restart(true);
  ASSERT_EQ(Dialogs.Asked, std::vector<QString>{QStringLiteral("前回のゲームを再開しますか ? ")});
  EXPECT_EQ(Game().NKifu, 7);
  EXPECT_EQ(Game().Board(1, 1).Mark, mkCross);
  EXPECT_EQ(Game().ElapsedSec, 21) << "seven moves of three seconds";
  EXPECT_EQ(Label("PanelTime")->text(), QStringLiteral("   0分21秒"));
  EXPECT_EQ(Label("PanelNKifu")->text(), QStringLiteral("7手"));
  EXPECT_EQ(Mask(), MaskPaused) << "paused, as after 中断";
  EXPECT_TRUE(Shown("LabelPause"));
  EXPECT_TRUE(Modified());
  EXPECT_TRUE(Radio("RadioGroupMenu")->Item(1)->isChecked());
  EXPECT_EQ(JournalFiles().size(), 1) << "the work goes on in this window's own journal";

  ClickButton("ButtonContinue");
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
  EXPECT_EQ(Session().Mode(), mdEdit);
  EXPECT_EQ(Mask(), MaskEdit);
  EXPECT_TRUE(Modified()) << "its changes are still unsaved";
}

TEST_F(Journals, CancelSetsTheJournalAsideAsTheOneBackup) {
  KillChildAfter("play", 2);
  const QString Journal = Path("data/journals/") + JournalFiles().front();
  const std::string Text = Read(Journal);
  Restart(false);
  EXPECT_EQ(Dialogs.Asked.size(), 1u);
  EXPECT_EQ(Game().NKifu, 0) << "the built-in puzzle, as at any start";
  EXPECT_TRUE(JournalFiles().empty());
  EXPECT_EQ(Read(JournalBackup(Path("data/journals"))), Text);
  Restart(true);
  EXPECT_TRUE(Dialogs.Asked.empty()) << "nothing more to offer";
}

TEST_F(Journals, EachWindowKeepsItsOwnJournalAndNoneIsOfferedWhileItRuns) {
  ChooseMenu(1);
  ClickButton("ButtonStart");
  ClickCell(1, 1, Qt::RightButton);
  TFakeDialogs OtherDialogs;
  TFormMain Other(TSeams{&Clock, &OtherDialogs, &Pointer, Path("data"), Path("settings.ini")});
  Other.setWindowState(Qt::WindowNoState);
  Other.resize(1200, 800);
  Other.show();
  ASSERT_TRUE(QTest::qWaitForWindowExposed(&Other));
  QTest::qWait(20);
  EXPECT_TRUE(OtherDialogs.Asked.empty()) << "the first window still runs";
  QTest::mouseClick(Other.findChild<TRadioGroup*>(QStringLiteral("RadioGroupMenu"))->Item(1),
                    Qt::LeftButton);
  QTest::mouseClick(Other.findChild<QPushButton*>(QStringLiteral("ButtonStart")), Qt::LeftButton);
  QTest::mouseClick(Other.Image(), Qt::RightButton, {}, Other.View().CellCentre(1, 4));
  EXPECT_EQ(JournalFiles().size(), 2) << "one journal per window";

  ClickButton("ButtonPause");
  Dialogs.Files = {Path("saved_a.txt")};
  ClickButton("ButtonSaveAll");
  EXPECT_EQ(JournalFiles().size(), 1) << "a clean save retires the journal";
}

// A journal damaged so that its puzzle cannot be read is set aside with a
// message, and the start goes on.
TEST_F(Journals, AJournalWhosePuzzleCannotBeReadIsSetAside) {
  QDir().mkpath(Path("data/journals"));
  Write("data/journals/journal-1-1.txt", "VJ1 0 0 0 - - ~00000000\n");
  Restart(true);
  EXPECT_TRUE(Dialogs.Asked.empty());
  ASSERT_EQ(Dialogs.Messages.size(), 1u);
  EXPECT_TRUE(Dialogs.Messages[0].startsWith(QStringLiteral("前回の途中経過を読めなかった")));
  EXPECT_TRUE(JournalFiles().empty());
  EXPECT_TRUE(QFileInfo::exists(JournalBackup(Path("data/journals"))));
}

}  // namespace
}  // namespace velutorim::test
