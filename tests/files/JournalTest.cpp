// SPDX-License-Identifier: MIT
// The journal of unsaved work: written as it happens, read back up to its last
// whole line, replayed onto a game, and found again when its window is gone.
#include "files/Journal.h"

#include <gtest/gtest.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>
#include <QCoreApplication>
#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QThread>
#include <csignal>

#include "files/FileError.h"
#include "tests/board/BoardFixture.h"
#include "tests/files/TempDir.h"

namespace velutorim::test {
namespace {

using E = TJournalEntry;

class Journal : public InTempDir {
 protected:
  QString Folder() const { return QDir::current().filePath(QStringLiteral("journals")); }

  // A 3 x 4 game with two moves played, 75 seconds in.
  static TJournalHead GameHead() {
    auto G = MakeGame({".1..", "....", "5..0"});
    G->PlayMove(2, 1, acLamp);
    G->PlayMove(3, 2, acCross);
    G->ElapsedSec = 75;
    TJournalHead H;
    H.Name = QStringLiteral("問題G05");
    H.Recorded = true;
    H.Folder = QStringLiteral("/tmp/ある フォルダ");
    H.Puzzle = G->Puzzle(true);
    return H;
  }
  static std::vector<TJournalEntry> Entries() {
    return {{E::jeMove, 1, 3, acLamp},  {E::jeTime, 80}, {E::jeUndo}, {E::jeRedo}, {E::jeHint},
            {E::jeMove, 2, 4, acCross}, {E::jeTime, 91}};
  }
  // Writes a journal and leaves it as a crash would; returns its file.
  QString Written(const TJournalHead& Head, const std::vector<TJournalEntry>& List) {
    TJournalWriter W(Folder(), Head);
    for (const TJournalEntry& Entry : List) W.Add(Entry);
    return W.File();
  }
};

TEST_F(Journal, WhatIsWrittenIsReadBackAndReplaysTheSameGame) {
  const TJournalHead Head = GameHead();
  const QString File = Written(Head, Entries());
  const TJournal J = ReadJournal(File);
  EXPECT_TRUE(J.Whole);
  EXPECT_EQ(J.Head.Name, Head.Name);
  EXPECT_EQ(J.Head.Folder, Head.Folder);
  EXPECT_TRUE(J.Head.Recorded);
  EXPECT_FALSE(J.Head.Editor);
  EXPECT_EQ(J.Head.Puzzle.Cells, Head.Puzzle.Cells);
  ASSERT_EQ(J.Entries.size(), 2 + Entries().size()) << "the log's moves, then the changes";
  EXPECT_EQ(J.Entries[0], (E{E::jeMove, 2, 1, acLamp}));

  // The same steps taken on a game by hand.
  auto Direct = MakeGame({".1..", "....", "5..0"});
  Direct->PlayMove(2, 1, acLamp);
  Direct->PlayMove(3, 2, acCross);
  Direct->PlayMove(1, 3, acLamp);
  Direct->UndoMove();
  Direct->RedoMove();
  Direct->PlayMove(2, 4, acCross);
  auto Replayed = std::make_unique<TGame>();
  TRecorder Rec(*Replayed);
  const TJournalEnd End = ReplayJournal(J, *Replayed);
  EXPECT_TRUE(SameCells(Snapshot(*Replayed), Snapshot(*Direct)));
  EXPECT_EQ(Replayed->NKifu, Direct->NKifu);
  EXPECT_EQ(End.Sec, 91);
  EXPECT_EQ(Replayed->ElapsedSec, 91);
  EXPECT_EQ(Replayed->BaseSec, 91);
  EXPECT_TRUE(End.HintUsed);
  EXPECT_TRUE(Rec.Drawn.empty()) << "the replay draws nothing";
}

TEST_F(Journal, AnEditReplaysItsPillars) {
  TJournalHead Head;
  Head.Editor = true;
  Head.Name = QStringLiteral("Velutorim*");
  Head.Puzzle = TPuzzle(2, 2, std::vector<uint8_t>(4, TPuzzle::White));
  const QString File =
      Written(Head, {{E::jeEdit, 1, 1, 2}, {E::jeEdit, 2, 2, 5}, {E::jeEdit, 1, 1, 6}});
  const TJournal J = ReadJournal(File);
  EXPECT_TRUE(J.Head.Editor);
  auto G = std::make_unique<TGame>();
  ReplayJournal(J, *G);
  EXPECT_EQ(G->Puzzle(false), TPuzzle(2, 2, {TPuzzle::White, TPuzzle::White, TPuzzle::White, 5}));
}

// A journal cut anywhere in its last entry, or damaged in one, gives back the
// entries before it; one cut in its head gives back nothing.
TEST_F(Journal, ACutOrDamagedJournalGivesBackItsWholeEntries) {
  const QString File = Written(GameHead(), Entries());
  const QByteArray Bytes = [&] {
    QFile F(File);
    F.open(QIODevice::ReadOnly);
    return F.readAll();
  }();
  const qsizetype LastStart = Bytes.lastIndexOf('\n', Bytes.size() - 2) + 1;
  const size_t All = 2 + Entries().size();
  for (qsizetype Cut = LastStart; Cut < Bytes.size(); ++Cut) {
    Write("cut.txt", Bytes.left(Cut).toStdString());
    const TJournal J = ReadJournal(QStringLiteral("cut.txt"));
    EXPECT_EQ(J.Entries.size(), All - 1) << Cut;
    EXPECT_EQ(J.Whole, Cut == LastStart) << Cut;
    auto G = std::make_unique<TGame>();
    EXPECT_EQ(ReplayJournal(J, *G).Sec, 80) << "the last time before the cut";
  }
  // A byte changed in the fourth entry: the three before it stand.
  QByteArray Damaged = Bytes;
  qsizetype Line = 0;
  for (int i = 0; i < 2 + 3; ++i) Line = Damaged.indexOf('\n', Line) + 1;
  Damaged[Line + 1] = 'x';
  Write("damaged.txt", Damaged.toStdString());
  const TJournal J = ReadJournal(QStringLiteral("damaged.txt"));
  EXPECT_EQ(J.Entries.size(), 3u);
  EXPECT_FALSE(J.Whole);
  // Cut inside the head: nothing to bring back.
  const qsizetype HeadEnd = Bytes.indexOf('\n', Bytes.indexOf('\n') + 1);
  for (const qsizetype Cut : {qsizetype{0}, qsizetype{5}, HeadEnd}) {
    Write("head.txt", Bytes.left(Cut).toStdString());
    EXPECT_THROW(ReadJournal(QStringLiteral("head.txt")), TFormatError) << Cut;
  }
}

// A journal whose window runs is nobody else's: the system holds its lock
// for the window's process. Once the window is gone it is an orphan, newest
// first, whatever a lock file or a process id beside it says.
TEST_F(Journal, OrphansAreTheJournalsOfWindowsThatAreGone) {
  auto Running = std::make_unique<TJournalWriter>(Folder(), GameHead());
  EXPECT_TRUE(OrphanJournals(Folder()).empty()) << "its window still runs";
  const QString Older = Written(GameHead(), {});
  const QString Newer = Written(GameHead(), {{E::jeHint}});
  EXPECT_NE(Older, Newer) << "each journal has a name of its own";
  const QDateTime Now = QDateTime::currentDateTime();
  for (const auto& [File, Time] : {std::pair{Newer, Now}, {Older, Now.addSecs(-60)}}) {
    QFile F(File);
    ASSERT_TRUE(F.open(QIODevice::ReadWrite));
    ASSERT_TRUE(F.setFileTime(Time, QFileDevice::FileModificationTime));
  }
  // What an earlier version left beside a journal: a lock file naming a
  // process that runs (this one: a process id the system handed out again),
  // and an empty one. Neither hides the journal.
  Write(Older + QStringLiteral(".lock"),
        std::to_string(QCoreApplication::applicationPid()) + "\nvelutorim\nhost\n");
  Write(Newer + QStringLiteral(".lock"), "");
  EXPECT_EQ(OrphanJournals(Folder()), (std::vector<QString>{Newer, Older}));
  EXPECT_EQ(OrphanJournals(Folder(), 1), std::vector<QString>{Newer}) << "the newest alone";

  Running->Retire();
  EXPECT_FALSE(QFileInfo::exists(Running->File())) << "a retired journal goes";
  EXPECT_EQ(OrphanJournals(Folder()).size(), 2u);
}

// A journal set aside becomes a backup of its own, named by the date, and no
// backup ever replaces another; backups go once they are a month old.
TEST_F(Journal, BackupsNeverReplaceEachOtherAndGoAfterAMonth) {
  const QDateTime Now(QDate(2026, 12, 17), QTime(10, 30, 0));
  const QString First = Written(GameHead(), {});
  const QString Second = Written(GameHead(), {{E::jeHint}});
  const QString A = SetJournalAside(First, Now);
  const QString B = SetJournalAside(Second, Now);  // the same second
  EXPECT_EQ(QFileInfo(A).fileName(), QStringLiteral("backup-2026-12-17-103000.txt"));
  EXPECT_EQ(QFileInfo(B).fileName(), QStringLiteral("backup-2026-12-17-103000-2.txt"));
  EXPECT_EQ(QFileInfo(A).absolutePath(), BackupFolder(Folder()));
  EXPECT_EQ(ReadJournal(A).Entries.size(), 2u) << "each keeps its own journal";
  EXPECT_EQ(ReadJournal(B).Entries.size(), 3u);
  EXPECT_FALSE(QFileInfo::exists(First));
  EXPECT_TRUE(OrphanJournals(Folder()).empty());

  PruneBackups(Folder(), Now.addDays(BackupDays - 1));
  EXPECT_TRUE(QFileInfo::exists(A)) << "not a month old yet";
  PruneBackups(Folder(), Now.addDays(BackupDays).addSecs(1));
  EXPECT_FALSE(QFileInfo::exists(A));
  EXPECT_FALSE(QFileInfo::exists(B));

  // One that cannot be moved stays where it was, and says why.
  const QString Third = Written(GameHead(), {});
  QDir().rmdir(BackupFolder(Folder()));
  Write(BackupFolder(Folder()), "a file where the folder should be");
  EXPECT_THROW(SetJournalAside(Third, Now), TFileError);
  EXPECT_TRUE(QFileInfo::exists(Third));
}

// A game's journal holds no edit and an edit's no move: an entry of the
// other kind (a damaged journal) ends the replay there, and the game holds
// together.
TEST_F(Journal, EntriesOfTheOtherKindEndTheReplay) {
  TJournal Game;
  Game.Head = GameHead();
  Game.Entries = {{E::jeMove, 1, 1, acLamp}, {E::jeEdit, 1, 1, 0}, {E::jeMove, 1, 3, acLamp}};
  auto G = std::make_unique<TGame>();
  EXPECT_EQ(ReplayJournal(Game, *G).Applied, 1);
  EXPECT_EQ(G->Board(1, 1).Kind, ckWhite) << "no pillar under the lamp";
  EXPECT_TRUE(PuzzleFault(G->Puzzle(true)).empty());
  // The time reached stands, however the replay ends.
  Game.Entries = {{E::jeTime, 80}, {E::jeMove, 9, 9, acLamp}, {E::jeTime, 99}};
  EXPECT_EQ(ReplayJournal(Game, *G).Applied, 1);
  EXPECT_EQ(G->ElapsedSec, 80);
  EXPECT_EQ(G->BaseSec, 80);

  TJournal Edit;
  Edit.Head = GameHead();
  Edit.Head.Editor = true;
  Edit.Head.Puzzle = G->Puzzle(false);
  Edit.Entries = {{E::jeEdit, 2, 2, 3}, {E::jeMove, 1, 1, acLamp}, {E::jeEdit, 3, 3, 1}};
  EXPECT_EQ(ReplayJournal(Edit, *G).Applied, 1);
  EXPECT_EQ(G->NKifu, 0);
  EXPECT_EQ(G->Board(3, 3).Kind, ckWhite);
}

// A journal that cannot be begun (its head does not fit on the disk) leaves
// nothing behind: no empty journal to be offered at the next start.
TEST_F(Journal, AJournalThatCannotBeBegunLeavesNothing) {
  QDir().mkpath(Folder());
  const pid_t Pid = fork();
  if (Pid == 0) {
    signal(SIGXFSZ, SIG_IGN);
    const rlimit Limit{16, 16};
    if (setrlimit(RLIMIT_FSIZE, &Limit) != 0) _exit(80);
    try {
      TJournalWriter W(Folder(), GameHead());
      _exit(1);
    } catch (const TFileError& E) {
      _exit(std::string(E.what()).find("大きすぎます") == std::string::npos ? 2 : 0);
    }
  }
  int Status = 0;
  waitpid(Pid, &Status, 0);
  ASSERT_TRUE(WIFEXITED(Status));
  EXPECT_EQ(WEXITSTATUS(Status), 0);
  EXPECT_EQ(QDir(Folder()).entryList(QDir::Files | QDir::Hidden), QStringList{})
      << "no journal and no half-made file";
}

// Two windows starting at the same moment never offer the same journal:
// the one claimed by the first is passed by.
TEST_F(Journal, AClaimedOrphanIsPassedBy) {
  const QString Older = Written(GameHead(), {});
  const QString Newer = Written(GameHead(), {{E::jeHint}});
  const QDateTime Now = QDateTime::currentDateTime();
  for (const auto& [File, Time] : {std::pair{Newer, Now}, {Older, Now.addSecs(-60)}}) {
    QFile F(File);
    ASSERT_TRUE(F.open(QIODevice::ReadWrite));
    ASSERT_TRUE(F.setFileTime(Time, QFileDevice::FileModificationTime));
  }
  TJournalClaim First = ClaimOrphan(Folder());
  ASSERT_TRUE(First);
  EXPECT_EQ(First.File(), Newer);
  TJournalClaim Second = ClaimOrphan(Folder());  // another window, this same moment
  ASSERT_TRUE(Second);
  EXPECT_EQ(Second.File(), Older);
  EXPECT_FALSE(ClaimOrphan(Folder())) << "none left";
  First = TJournalClaim();  // the first window is done with it
  EXPECT_EQ(ClaimOrphan(Folder()).File(), Newer);
  EXPECT_EQ(ClaimOrphan(Folder(), 1).File(), QString()) << "the second is still claimed";
}

}  // namespace
}  // namespace velutorim::test
