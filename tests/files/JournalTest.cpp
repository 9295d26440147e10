// The journal of unsaved work: written as it happens, read back up to its last
// whole line, replayed onto a game, and found again when its window is gone.
#include "files/Journal.h"

#include <gtest/gtest.h>
#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QThread>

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

// A journal whose window runs is nobody else's; once its window is gone it is
// an orphan, newest first; one set aside becomes the folder's one backup.
TEST_F(Journal, OrphansAreTheJournalsOfWindowsThatAreGone) {
  auto Running = std::make_unique<TJournalWriter>(Folder(), GameHead());
  EXPECT_TRUE(OrphanJournals(Folder()).empty()) << "its window still runs";
  const QString Older = Written(GameHead(), {});
  // A journal's name holds the millisecond it began in; the order is the
  // files' times, set here a minute apart.
  const qint64 Began = QDateTime::currentMSecsSinceEpoch();
  while (QDateTime::currentMSecsSinceEpoch() == Began) QThread::yieldCurrentThread();
  const QString Newer = Written(GameHead(), {{E::jeHint}});
  const QDateTime Now = QDateTime::currentDateTime();
  for (const auto& [File, Time] : {std::pair{Newer, Now.addSecs(-60)}, {Older, Now}}) {
    QFile F(File);
    ASSERT_TRUE(F.open(QIODevice::ReadWrite));
    ASSERT_TRUE(F.setFileTime(Time, QFileDevice::FileModificationTime));
  }
  EXPECT_EQ(OrphanJournals(Folder()), (std::vector<QString>{Older, Newer}))
      << "the journal written last comes first";

  SetJournalAside(Newer);
  SetJournalAside(Older);
  EXPECT_EQ(OrphanJournals(Folder()), std::vector<QString>{});
  EXPECT_EQ(ReadJournal(JournalBackup(Folder())).Entries.size(), 2u)
      << "the backup is the last one set aside";

  Running->Retire();
  EXPECT_FALSE(QFileInfo::exists(Running->File())) << "a retired journal goes";
  EXPECT_EQ(QDir(Folder()).entryList(QDir::Files), QStringList{QStringLiteral("backup.txt")});
}

}  // namespace
}  // namespace velutorim::test
