// SPDX-License-Identifier: MIT
// Puzzle names, record lookup, the records file and recording a solve.
#include "files/Records.h"

#include <gtest/gtest.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>
#include <QElapsedTimer>
#include <QFileInfo>
#include <QSysInfo>

#include <csignal>
#include <cstdio>

#include "files/FileError.h"
#include "files/Mondai.h"
#include "files/TextLines.h"
#include "tests/board/BoardFixture.h"
#include "tests/files/TempDir.h"

namespace velutorim::test {
namespace {

using Lines = std::vector<std::string>;

TEST(Records, NameFromFileCutsFolderThenUnderscoreThenDot) {
  const std::pair<const char*, const char*> Cases[] = {
      {"/home/u/puzzles/VelutorimG05.txt", "VelutorimG05"},
      {"C:\\puz\\VelutorimG05.txt", "VelutorimG05"},
      {"VelutorimG05_a.txt", "VelutorimG05"},
      {"Velutorim000_Kotae.txt", "Velutorim000"},
      {"Velutorim.old_b.txt", "Velutorim"},
      {"a.b.c.txt", "a"},
      {"VelutorimG*", "VelutorimG*"},
      {"/home/my_dir.v2/Velutorim1.txt", "Velutorim1"},
  };
  for (const auto& [File, Name] : Cases)
    EXPECT_EQ(TRecords::NameFromFile(QString::fromUtf8(File)), QString::fromUtf8(Name)) << File;
}

const Lines Sorted{
    "Velutorim*             3600000",
    "Velutorim000               315          2004/05/01",
    "Velutorim10                 99",
    "VelutorimG05              1234          2004/05/02",
};

TEST(Records, LookupFindsTheLineOrInsertsAPlaceholderInOrder) {
  TRecords R;
  R.MemoRecord = TTextLines(Sorted);

  R.SetMondaiName("/x/Velutorim000.txt");
  EXPECT_EQ(R.RecordIndex, 1);
  EXPECT_EQ(R.BestSec, 315);
  EXPECT_EQ(R.MemoRecord.Count(), 4);

  R.SetMondaiName("Velutorim1.txt");  // a prefix of Velutorim10 goes before it
  EXPECT_EQ(R.RecordIndex, 2);
  EXPECT_EQ(R.BestSec, TRecords::NoRecord);
  EXPECT_EQ(R.MemoRecord.Line(2), "Velutorim1             3600000");
  EXPECT_EQ(R.MemoRecord.Line(3), Sorted[2]);

  R.SetMondaiName("Velutorim10_x.txt");
  EXPECT_EQ(R.RecordIndex, 3);
  EXPECT_EQ(R.BestSec, 99);

  R.SetMondaiName("Zeta.txt");  // sorts after every line
  EXPECT_EQ(R.RecordIndex, 5);
  EXPECT_EQ(R.MemoRecord.Count(), 6);
  R.SetMondaiName("Zeta.txt");
  EXPECT_EQ(R.MemoRecord.Count(), 6) << "the placeholder is found again";
}

// The list's best times for many names at once find what a lookup of each
// name alone finds, in a list kept in order and in one edited out of order
// (where a lookup stops at the first line that does not sort before it).
TEST(Records, BestTimesOfManyNamesAreThoseOfEachLookup) {
  const Lines Unsorted{
      "VelutorimG05              1234          2004/05/02",
      "Velutorim000               315          2004/05/01",
      "Zeta                        12",
      "Velutorim10                 99",
      "Alpha                       abc",
  };
  const QStringList Names{"Velutorim*",  "Velutorim000", "Velutorim1", "Velutorim10", "VelutorimG05",
                          "Zeta",        "Alpha",        "Omega",      "",            "A"};
  for (const Lines& List : {Sorted, Unsorted}) {
    TRecords R;
    R.MemoRecord = TTextLines(List);
    const TRecords::TBestIndex Index(R);
    for (const QString& Name : Names) {
      TRecords One;
      One.MemoRecord = TTextLines(List);
      One.MondaiName = Name;
      One.BestSec = TRecords::NoRecord;
      One.FindRecord();
      const bool Recorded = One.RecordIndex != TRecords::NoIndex;
      EXPECT_EQ(Index.Of(Name).Sec, Recorded ? One.BestSec : TRecords::NoRecord) << Name.toStdString();
    }
  }
  TRecords R;
  R.MemoRecord = TTextLines(Sorted);
  EXPECT_EQ(TRecords::TBestIndex(R).Of("Velutorim000").Date, QDate(2004, 5, 1));
  EXPECT_EQ(TRecords::TBestIndex(R).Of("Velutorim10").Sec, 99);
  EXPECT_FALSE(TRecords::TBestIndex(R).Of("Velutorim10").Date.isValid());
}

TEST(Records, TitleShowsTheBestTimeOrThatThereIsNone) {
  TRecords R;
  R.MemoRecord = TTextLines(Sorted);
  R.SetMondaiName("Velutorim1");
  EXPECT_EQ(R.Title(), QStringLiteral("ヌアラパズル　ベルトリム　　　Velutorim1　記録なし"));
  R.SetMondaiName("Velutorim000");
  EXPECT_EQ(R.Title(),
            QStringLiteral("ヌアラパズル　ベルトリム　　　Velutorim000         5分15秒"));
  EXPECT_EQ(R.MemoRecord.Line(0), "Velutorim*             3600000") << "the file keeps its value";
}

TEST(Records, NamesAreMeasuredInDisplayColumns) {
  const std::pair<const char*, int> Widths[] = {
      {"", 0}, {"Velutorim", 9}, {"問題", 4}, {"ﾊﾟｽﾞﾙ", 5}, {"ＡＢ1", 5}, {"e\u0301", 1},
  };
  for (const auto& [Text, Width] : Widths)
    EXPECT_EQ(TRecords::Columns(QString::fromUtf8(Text)), Width) << Text;

  TRecords R;
  R.MemoRecord = TTextLines(Sorted);
  for (const char* Name : {"ABCDEFGHIJKLMNOPQRSTU", "two\nlines", "tab\there",
                           "問題問題問題問題問題A",  // 21 columns
                           "問題問題問題問題問題問"}) {
    R.SetMondaiName(QString::fromUtf8(Name));
    EXPECT_EQ(R.RecordIndex, TRecords::NoIndex) << Name;
    EXPECT_EQ(R.BestSec, TRecords::NoRecord) << Name;
  }
  EXPECT_EQ(R.MemoRecord.Lines(), Sorted);

  // Ten full-width characters fill the 20 columns; fewer are padded to them,
  // so the time stands in columns 21 to 30 in a fixed-pitch editor.
  const std::pair<const char*, const char*> Fits[] = {
      {"問題問題問題問題問題", ""},
      {"問題問題問題", "        "},
      {"ABCDEFGHIJKLMNOPQRST", ""},
  };
  for (const auto& [Name, Pad] : Fits) {
    R.SetMondaiName(QString::fromUtf8(Name));
    ASSERT_NE(R.RecordIndex, TRecords::NoIndex) << Name;
    EXPECT_EQ(R.MemoRecord.Line(R.RecordIndex), std::string(Name) + Pad + "   3600000");
  }
}

TEST(Records, BlanksAroundTheTimeAreAllowed) {
  TRecords R;
  R.MemoRecord = TTextLines(Lines{"Edited                 315     "});
  R.SetMondaiName("Edited");
  EXPECT_EQ(R.BestSec, 315);
  EXPECT_EQ(R.MemoRecord.Count(), 1);
}

TEST(Records, ATimeThatIsNoNumberCountsAsNoRecordOfItsOwnLine) {
  TRecords R;
  R.MemoRecord =
      TTextLines(Lines{"Broken                  12ab", "Velutorim000               315"});
  R.SetMondaiName("Broken");
  EXPECT_EQ(R.RecordIndex, 0);
  EXPECT_EQ(R.BestSec, TRecords::NoRecord);
  EXPECT_EQ(R.MemoRecord.Count(), 2);
}

class RecordsFile : public InTempDir {
 protected:
  // A record line as the file holds it: the name in 20 columns, the time
  // right-aligned in 10, the date in 20.
  static std::string Line(const std::string& Name, int Sec, const std::string& Date) {
    char Buf[128];
    std::snprintf(Buf, sizeof Buf, "%-20s%10d%20s\r\n", Name.c_str(), Sec, Date.c_str());
    return Buf;
  }
  // A finished game whose answer file the solve writes.
  static std::unique_ptr<TGame> Solved() { return MakeGame({"L1", "..", ".L"}); }
};

// A line whose 21st column is not a blank belongs to a longer name, written
// by a program that keeps longer names on wider lines.
TEST_F(RecordsFile, ALongerNameIsNeverTakenForItsFirstTwentyColumns) {
  const Lines Longer{
      "ABCDEFGHIJKLMNOPQRSTUV        42          2004/05/01",
      "問題問題問題問題問題問        43          2004/05/01",
  };
  Write("RecVelutorim.txt", Longer[0] + "\r\n" + Longer[1] + "\r\n");
  TRecords R;
  R.LoadRecords();
  for (const char* Name : {"ABCDEFGHIJKLMNOPQRST", "問題問題問題問題問題"}) {
    R.SetMondaiName(QString::fromUtf8(Name));
    ASSERT_NE(R.RecordIndex, TRecords::NoIndex) << Name;
    EXPECT_EQ(R.BestSec, TRecords::NoRecord) << Name;
    EXPECT_EQ(R.MemoRecord.Line(R.RecordIndex), std::string(Name) + "   3600000") << Name;
    auto G = Solved();
    G->ElapsedSec = 7;
    ASSERT_TRUE(R.RecordSolve(G->Puzzle(true), "2026/12/16").Written) << Name;
  }
  const std::string File = Read("RecVelutorim.txt");
  for (const std::string& L : Longer)
    EXPECT_NE(File.find(L + "\r\n"), std::string::npos) << "kept: " << L;
  EXPECT_NE(File.find("ABCDEFGHIJKLMNOPQRST         7          2026/12/16\r\n"), std::string::npos)
      << File;
}

// A folder without a records file has no records: never another folder's,
// and nothing is written there until a solve keeps a time.
TEST_F(RecordsFile, LoadReadsTheFileAndAFolderWithoutOneHasNone) {
  TRecords R;
  R.LoadRecords();
  EXPECT_EQ(R.RecordFile, QDir::current().absoluteFilePath("RecVelutorim.txt"));
  EXPECT_EQ(R.MemoRecord.Count(), 0);
  EXPECT_FALSE(QFileInfo::exists("RecVelutorim.txt")) << "loading writes nothing";

  Write("RecVelutorim.txt", "A                          7\nB                          8");
  R.LoadRecords();
  EXPECT_EQ(R.MemoRecord.Lines(),
            (Lines{"A                          7", "B                          8"}));
  R.SetMondaiName("A");
  EXPECT_EQ(R.BestSec, 7);

  QDir().mkdir("other");
  QDir::setCurrent("other");
  R.LoadRecords();
  EXPECT_EQ(R.MemoRecord.Count(), 0) << "not the other folder's records";
  R.SetMondaiName("A");
  EXPECT_EQ(R.BestSec, TRecords::NoRecord) << "A of this folder has no time yet";
  EXPECT_FALSE(QFileInfo::exists("RecVelutorim.txt"));
  auto G = Solved();
  G->ElapsedSec = 9;
  EXPECT_TRUE(R.RecordSolve(G->Puzzle(true), "d").NewBest) << "a slower first solve is kept here";
  EXPECT_EQ(Read("RecVelutorim.txt"), Line("A", 9, "d"));
  EXPECT_EQ(Read("../RecVelutorim.txt"),
            "A                          7\nB                          8");
}

TEST_F(RecordsFile, UnreadableRecordsAreReportedAndTheListKept) {
  QDir().mkdir("RecVelutorim.txt");
  TRecords R;
  R.MemoRecord = TTextLines(Sorted);
  EXPECT_THROW(R.LoadRecords(), TFileError);
  EXPECT_EQ(R.MemoRecord.Lines(), Sorted);
}

TEST_F(RecordsFile, TieIsRecordedSlowerIsNot) {
  Write("RecVelutorim.txt", Sorted[0] + "\r\n" + Sorted[1] + "\r\n" + Sorted[3] + "\r\n");
  TRecords R;
  R.LoadRecords();
  R.SetMondaiName("Velutorim000.txt");
  auto G = Solved();
  G->ElapsedSec = 316;
  EXPECT_FALSE(R.RecordSolve(G->Puzzle(true), "2026/12/16").Written);
  EXPECT_EQ(R.BestSec, 315);
  EXPECT_FALSE(QFileInfo::exists("Velutorim000_Kotae.txt"));
  EXPECT_EQ(R.MemoRecord.Line(1), Sorted[1]);

  G->ElapsedSec = 315;
  EXPECT_TRUE(R.RecordSolve(G->Puzzle(true), "2026/12/16").Written);
  EXPECT_EQ(Read("RecVelutorim.txt"), Sorted[0] + "\r\n" +
                                          "Velutorim000               315          2026/12/16\r\n" +
                                          Sorted[3] + "\r\n");
  EXPECT_EQ(Read("Velutorim000_Kotae.txt"), PuzzleText(G->Puzzle(true)).Text());
}

TEST_F(RecordsFile, FirstSolveReplacesThePlaceholderAndWritesOnlyItsOwnLine) {
  TRecords R;
  R.LoadRecords();
  R.SetMondaiName("Other");
  R.SetMondaiName("Mine");
  auto G = Solved();
  G->ElapsedSec = 3599999;
  EXPECT_TRUE(R.RecordSolve(G->Puzzle(true), "12/16/26").NewBest);
  EXPECT_EQ(Read("RecVelutorim.txt"), "Mine                   3599999            12/16/26\r\n")
      << "the file as it stands gets this puzzle's line; other placeholders stay in memory";
  EXPECT_TRUE(QFileInfo::exists("Mine_Kotae.txt"));
}

// Two windows keep their own lists; each solve reads the file again and
// replaces only its puzzle's line, keeping the lower time.
TEST_F(RecordsFile, ASolveKeepsWhatAnotherWindowRecordedMeanwhile) {
  Write("RecVelutorim.txt", "");
  TRecords One, Two;
  One.LoadRecords();
  Two.LoadRecords();
  One.SetMondaiName("A");
  Two.SetMondaiName("A");
  auto G = Solved();
  G->ElapsedSec = 50;
  EXPECT_TRUE(One.RecordSolve(G->Puzzle(true), "d1").NewBest);
  EXPECT_EQ(Two.BestSec, TRecords::NoRecord) << "its list is older than the file";
  G->ElapsedSec = 70;
  const TRecords::TRecorded Slower = Two.RecordSolve(G->Puzzle(true), "d2");
  EXPECT_FALSE(Slower.Written || Slower.NewBest) << "the file's 50 is better";
  EXPECT_EQ(Two.BestSec, 50);

  Two.SetMondaiName("B");
  G->ElapsedSec = 60;
  EXPECT_TRUE(Two.RecordSolve(G->Puzzle(true), "d3").NewBest);
  EXPECT_EQ(Read("RecVelutorim.txt"), Line("A", 50, "d1") + Line("B", 60, "d3"));
}

// A new board is named with a pattern until it is saved: such a name keys no
// record and names no file; lines that already hold a pattern stay.
TEST_F(RecordsFile, APatternNameKeepsNothingAndWritesNothing) {
  const std::string Old = Line("Velutorim*", 24, "2026/01/01");
  Write("RecVelutorim.txt", Old);
  TRecords R;
  R.LoadRecords();
  for (const char* Name : {"Velutorim*", "VelutorimG*", "Velu?"}) {
    R.SetMondaiName(QString::fromLatin1(Name));
    EXPECT_EQ(R.RecordIndex, TRecords::NoIndex) << Name;
    EXPECT_EQ(R.BestSec, TRecords::NoRecord) << Name << ": not the old pattern line's time";
    auto G = Solved();
    G->ElapsedSec = 3;
    const TRecords::TRecorded Done = R.RecordSolve(G->Puzzle(true), "2026/12/16");
    EXPECT_FALSE(Done.Written || Done.NewBest) << Name;
  }
  EXPECT_EQ(Read("RecVelutorim.txt"), Old);
  EXPECT_EQ(QDir().entryList(QDir::Files), QStringList{"RecVelutorim.txt"}) << "no answer file";
  EXPECT_TRUE(R.HasLine("Velutorim*")) << "the old line is still read";
}

// The records lock is the system's, on the file itself: another process
// holding it keeps a solve out for as long as it lives, and its death
// releases it; a lock file an earlier version left beside the records is
// nothing.
TEST_F(RecordsFile, TheLockGoesWithTheProcessThatHoldsIt) {
  Write("RecVelutorim.txt", "");
  Write("RecVelutorim.txt.lock", "1\nvelutorim\n" + QSysInfo::machineHostName().toStdString());
  int Ready[2];
  ASSERT_EQ(pipe(Ready), 0);
  const pid_t Holder = fork();
  if (Holder == 0) {
    TRecordsLock Lock(QStringLiteral("RecVelutorim.txt"));
    const char Said = Lock.TryLock() == TRecordsLock::TState::tsLocked ? 'y' : 'n';
    if (write(Ready[1], &Said, 1) != 1) _exit(1);
    for (;;) pause();  // until killed
  }
  char Said = 0;
  ASSERT_EQ(read(Ready[0], &Said, 1), 1);
  ASSERT_EQ(Said, 'y');
  TRecordsLock Mine(QStringLiteral("RecVelutorim.txt"));
  EXPECT_EQ(Mine.TryLock(), TRecordsLock::TState::tsBusy);
  EXPECT_EQ(Mine.Wait(nullptr, 50), TRecordsLock::TState::tsBusy) << "it waits, never writes";
  kill(Holder, SIGKILL);
  waitpid(Holder, nullptr, 0);
  EXPECT_EQ(Mine.Wait(nullptr, 5000), TRecordsLock::TState::tsLocked) << "released by its death";
  close(Ready[0]);
  close(Ready[1]);

  TRecords R;
  R.LoadRecords();
  R.SetMondaiName("A");
  auto G = Solved();
  G->ElapsedSec = 9;
  EXPECT_TRUE(R.RecordSolve(G->Puzzle(true), "d", true, &Mine).NewBest);
  EXPECT_EQ(Read("RecVelutorim.txt"), Line("A", 9, "d"));
  EXPECT_TRUE(QFileInfo::exists("RecVelutorim.txt.lock")) << "another version's file, untouched";
}

// Two windows of one process are kept apart as two processes are; a lock
// granted on a file that a save has since replaced is taken again on the
// file that stands at the name.
TEST_F(RecordsFile, TheLockKeepsOutASecondWindowAndFollowsAReplacedFile) {
  Write("RecVelutorim.txt", "old\r\n");
  auto First = std::make_unique<TRecordsLock>(QStringLiteral("RecVelutorim.txt"));
  ASSERT_EQ(First->TryLock(), TRecordsLock::TState::tsLocked);
  TRecordsLock Second(QStringLiteral("RecVelutorim.txt"));
  EXPECT_EQ(Second.TryLock(), TRecordsLock::TState::tsBusy) << "its descriptor is opened";
  // The first window saves: a new file renamed over the old one.
  WriteWholeFile(QStringLiteral("RecVelutorim.txt"), "new\r\n", First->Fd());
  First.reset();
  ASSERT_EQ(Second.TryLock(), TRecordsLock::TState::tsLocked);
  struct stat Held {
  }, Named{};
  ASSERT_EQ(fstat(Second.Fd(), &Held), 0);
  ASSERT_EQ(stat("RecVelutorim.txt", &Named), 0);
  EXPECT_EQ(Held.st_ino, Named.st_ino) << "locked on the file that stands at the name";
  EXPECT_EQ(Read("RecVelutorim.txt"), "new\r\n");
}

// Two programs recording many solves at once into one records file lose no
// best time: each name ends with the lowest time any of them recorded.
TEST_F(RecordsFile, TwoProgramsRecordingAtOnceLoseNoBestTime) {
  Write("RecVelutorim.txt", "");
  constexpr int Solves = 60;
  std::vector<pid_t> Children;
  for (int Who = 0; Who < 2; ++Who) {
    const pid_t Pid = fork();
    if (Pid == 0) {
      TRecords R;
      try {
        R.LoadRecords();
        auto G = Solved();
        for (int i = 0; i < Solves; ++i) {
          // Names of its own, and one name both record with different times.
          R.SetMondaiName(QStringLiteral("P%1x%2").arg(Who).arg(i));
          G->ElapsedSec = 1000 + i;
          R.RecordSolve(G->Puzzle(true), "d");
          R.SetMondaiName(QStringLiteral("Both"));
          G->ElapsedSec = 500 - i - Who * Solves;
          R.RecordSolve(G->Puzzle(true), "d");
        }
      } catch (...) {
        _exit(1);
      }
      _exit(0);
    }
    Children.push_back(Pid);
  }
  for (const pid_t Pid : Children) {
    int Status = 0;
    waitpid(Pid, &Status, 0);
    EXPECT_TRUE(WIFEXITED(Status) && WEXITSTATUS(Status) == 0);
  }
  TRecords R;
  R.LoadRecords();
  EXPECT_EQ(R.MemoRecord.Count(), 2 * Solves + 1);
  for (int Who = 0; Who < 2; ++Who)
    for (int i = 0; i < Solves; ++i) {
      R.SetMondaiName(QStringLiteral("P%1x%2").arg(Who).arg(i));
      EXPECT_EQ(R.BestSec, 1000 + i) << Who << " " << i;
    }
  R.SetMondaiName(QStringLiteral("Both"));
  EXPECT_EQ(R.BestSec, 500 - (Solves - 1) - Solves);
}

TEST_F(RecordsFile, APuzzleWithoutALineReplacesNoLine) {
  Write("RecVelutorim.txt", Sorted[1] + "\r\n");
  TRecords R;
  R.LoadRecords();
  R.MondaiName = "Velutorim000";  // the built-in puzzle: no lookup was made
  R.RecordIndex = TRecords::NoIndex;
  R.BestSec = 0;
  auto G = Solved();
  G->ElapsedSec = 0;
  EXPECT_TRUE(R.RecordSolve(G->Puzzle(true), "2026/12/16").Written);
  EXPECT_EQ(Read("RecVelutorim.txt"), Sorted[1] + "\r\n");
  EXPECT_EQ(R.MemoRecord.Lines(), Lines{Sorted[1]});
  EXPECT_TRUE(QFileInfo::exists("Velutorim000_Kotae.txt"));
}

TEST_F(RecordsFile, ASolveWritesTheRecordsItWasLoadedFrom) {
  Write("RecVelutorim.txt", Sorted[1] + "\r\n");
  QDir().mkdir("b");
  Write("b/RecVelutorim.txt", "B's own                 42\r\n");
  TRecords R;
  R.LoadRecords();
  R.SetMondaiName("Velutorim000.txt");
  QDir::setCurrent("b");  // a save in another folder moves the working directory
  auto G = Solved();
  G->ElapsedSec = 10;
  EXPECT_TRUE(R.RecordSolve(G->Puzzle(true), "2026/12/16").Written);
  EXPECT_EQ(Read("RecVelutorim.txt"), "B's own                 42\r\n");
  EXPECT_EQ(Read("../RecVelutorim.txt"), "Velutorim000                10          2026/12/16\r\n");
  EXPECT_TRUE(QFileInfo::exists("Velutorim000_Kotae.txt")) << "answer files follow the folder";
}

TEST_F(RecordsFile, WithoutARecordsFileReadNothingIsWrittenOverIt) {
  TRecords R;
  R.MemoRecord = TTextLines(Sorted);
  R.SetMondaiName("Velutorim1");  // a placeholder, but no records file was read
  auto G = Solved();
  G->ElapsedSec = 5;
  EXPECT_THROW(R.RecordSolve(G->Puzzle(true), "2026/12/16"), TFileError);
  EXPECT_FALSE(QFileInfo::exists("RecVelutorim.txt"));
  EXPECT_FALSE(QFileInfo::exists("Velutorim1_Kotae.txt"));
}

TEST_F(RecordsFile, UnwritableRecordsStopBeforeTheAnswerFile) {
  TRecords R;
  R.LoadRecords();
  R.SetMondaiName("Mine");
  QFile::remove("RecVelutorim.txt");
  QDir().mkdir("RecVelutorim.txt");
  auto G = Solved();
  G->ElapsedSec = 5;
  EXPECT_THROW(R.RecordSolve(G->Puzzle(true), "2026/12/16"), TFileError);
  EXPECT_EQ(R.BestSec, TRecords::NoRecord) << "nothing was recorded";
  EXPECT_FALSE(QFileInfo::exists("Mine_Kotae.txt"));
}

TEST(Records, ShortDateFitsItsColumns) {
  const std::string Date = TRecords::ShortDate(QDate(2026, 12, 16));
  EXPECT_FALSE(Date.empty());
  EXPECT_LE(TRecords::Columns(QString::fromLocal8Bit(Date)), TRecords::DateWidth);
  EXPECT_NE(Date.find("16"), std::string::npos) << Date;
}

}  // namespace
}  // namespace velutorim::test
