// SPDX-License-Identifier: MIT
// Faults of the disk and of what files hold: every one gives a clear Japanese
// error, and no existing file loses its content.
#include <gtest/gtest.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>
#include <QFileInfo>

#include <algorithm>
#include <cctype>
#include <cerrno>
#include <csignal>
#include <functional>

#include "files/FileError.h"
#include "files/FileLock.h"
#include "files/Mondai.h"
#include "files/Records.h"
#include "files/Sample.h"
#include "files/TextLines.h"
#include "tests/board/BoardFixture.h"
#include "tests/files/TempDir.h"

namespace velutorim::test {
namespace {

// Runs Body in a child process and returns its exit code. With Nobody the
// child gives up root's power over permissions first, so that read-only
// files and folders are read-only to it as they are to a user.
int InChild(const std::function<int()>& Body, bool Nobody) {
  const pid_t Pid = fork();
  if (Pid == 0) {
    if (Nobody && geteuid() == 0 && (setgid(65534) != 0 || setuid(65534) != 0)) _exit(90);
    _exit(Body());
  }
  int Status = 0;
  waitpid(Pid, &Status, 0);
  return WIFEXITED(Status) ? WEXITSTATUS(Status) : 91;
}

// 0 when Call throws TFileError whose text holds every one of Words.
int ExpectFileError(const std::function<void()>& Call, const std::vector<std::string>& Words) {
  try {
    Call();
    return 1;
  } catch (const TFileError& E) {
    for (const std::string& W : Words)
      if (std::string(E.what()).find(W) == std::string::npos) return 2;
    return 0;
  } catch (...) {
    return 3;
  }
}

std::unique_ptr<TGame> Sample() {
  auto Game = std::make_unique<TGame>();
  Game->Load(SamplePuzzle());
  return Game;
}

class Faults : public InTempDir {
 protected:
  void SetUp() override {
    InTempDir::SetUp();
    // The unprivileged child must reach the folder to meet the file's own rights.
    QFile::setPermissions(".", QFileDevice::ReadOwner | QFileDevice::WriteOwner |
                                   QFileDevice::ExeOwner | QFileDevice::ReadOther |
                                   QFileDevice::ExeOther);
  }
};

TEST_F(Faults, SavingIntoAReadOnlyFolderFailsAndKeepsTheOldFile) {
  QDir().mkdir("ro");
  Write("ro/p.txt", "old\r\n");
  QFile::setPermissions("ro/p.txt", QFileDevice::ReadOwner | QFileDevice::ReadOther);
  QFile::setPermissions("ro", QFileDevice::ReadOwner | QFileDevice::ExeOwner |
                                  QFileDevice::ReadOther | QFileDevice::ExeOther);
  auto Game = Sample();
  EXPECT_EQ(InChild(
                [&] {
                  return ExpectFileError([&] { WritePuzzleFile(Game->Puzzle(false), "ro/p.txt"); },
                                         {"ro/p.txt", "保存できません"});
                },
                true),
            0);
  EXPECT_EQ(InChild(
                [&] {
                  return ExpectFileError([&] { WritePuzzleFile(Game->Puzzle(true), "ro/new.txt"); },
                                         {"保存できません"});
                },
                true),
            0);
  EXPECT_EQ(Read("ro/p.txt"), "old\r\n");
  EXPECT_EQ(QDir("ro").entryList(QDir::Files), QStringList{"p.txt"});
  QFile::setPermissions("ro",
                        QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
}

TEST_F(Faults, AWritableFileInAReadOnlyFolderIsWrittenInPlace) {
  QDir().mkdir("ro");
  Write("ro/RecVelutorim.txt", "old\r\n");
  const auto ReadWrite = QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ReadOther |
                         QFileDevice::WriteOther;
  QFile::setPermissions("ro/RecVelutorim.txt", ReadWrite);
  QFile::setPermissions("ro", QFileDevice::ReadOwner | QFileDevice::ExeOwner |
                                  QFileDevice::ReadOther | QFileDevice::ExeOther);
  const TTextLines Lines(std::vector<std::string>{"New                    3600000"});
  EXPECT_EQ(InChild(
                [&] {
                  try {
                    Lines.SaveToFile("ro/RecVelutorim.txt");
                    return 0;
                  } catch (...) {
                    return 1;
                  }
                },
                true),
            0);
  EXPECT_EQ(Read("ro/RecVelutorim.txt"), "New                    3600000\r\n");
  EXPECT_EQ(QDir("ro").entryList(QDir::Files), QStringList{"RecVelutorim.txt"})
      << "no temporary file is left";
  QFile::setPermissions("ro",
                        QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
}

// A read-only folder holding a writable records file: two programs recording
// at once lose no line (the lock is on the file itself, and the file is
// rewritten in place); the answer files, which need the folder, fail with a
// message while the times stand.
TEST_F(Faults, TwoProgramsRecordingInAReadOnlyFolderLoseNoLine) {
  QDir().mkdir("ro");
  Write("ro/RecVelutorim.txt", "");
  QFile::setPermissions("ro/RecVelutorim.txt", QFileDevice::ReadOwner | QFileDevice::WriteOwner |
                                                   QFileDevice::ReadOther |
                                                   QFileDevice::WriteOther);
  QFile::setPermissions("ro", QFileDevice::ReadOwner | QFileDevice::ExeOwner |
                                  QFileDevice::ReadOther | QFileDevice::ExeOther);
  constexpr int Solves = 40;
  std::vector<pid_t> Children;
  for (int Who = 0; Who < 2; ++Who) {
    const pid_t Pid = fork();
    if (Pid == 0) {
      if (geteuid() == 0 && (setgid(65534) != 0 || setuid(65534) != 0)) _exit(90);
      if (!QDir::setCurrent("ro")) _exit(91);
      try {
        TRecords R;
        R.LoadRecords();
        auto G = Sample();
        for (int i = 0; i < Solves; ++i) {
          R.SetMondaiName(QStringLiteral("P%1x%2").arg(Who).arg(i));
          G->ElapsedSec = 100 + i;
          const TRecords::TRecorded Done = R.RecordSolve(G->Puzzle(true), "d");
          if (!Done.NewBest || Done.Written ||
              Done.AnswerError.find("_Kotae.txt") == std::string::npos)
            _exit(92);
        }
      } catch (...) {
        _exit(93);
      }
      _exit(0);
    }
    Children.push_back(Pid);
  }
  for (const pid_t Pid : Children) {
    int Status = 0;
    waitpid(Pid, &Status, 0);
    EXPECT_TRUE(WIFEXITED(Status) && WEXITSTATUS(Status) == 0) << Status;
  }
  TTextLines Lines;
  Lines.LoadFromFile("ro/RecVelutorim.txt");
  EXPECT_EQ(Lines.Count(), 2 * Solves) << "every line kept";
  EXPECT_EQ(QDir("ro").entryList(QDir::Files), QStringList{"RecVelutorim.txt"});
  QFile::setPermissions("ro",
                        QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
}

// The records rewritten in place when the disk fills: the new size is
// reserved before anything is written, so the old contents stay whole, and
// the message says why in Japanese.
TEST_F(Faults, AFullDiskLeavesRecordsRewrittenInPlaceWhole) {
  QDir().mkdir("ro");
  std::string Old;
  for (int i = 0; i < 20; ++i)
    Old += "Puzzle" + std::to_string(10 + i) + std::string(14 - 2, ' ') + "        99\r\n";
  Write("ro/RecVelutorim.txt", Old);
  QFile::setPermissions("ro/RecVelutorim.txt", QFileDevice::ReadOwner | QFileDevice::WriteOwner |
                                                   QFileDevice::ReadOther |
                                                   QFileDevice::WriteOther);
  QFile::setPermissions("ro", QFileDevice::ReadOwner | QFileDevice::ExeOwner |
                                  QFileDevice::ReadOther | QFileDevice::ExeOther);
  auto Game = Sample();
  Game->ElapsedSec = 12;
  const int Result = InChild(
      [&] {
        if (!QDir::setCurrent("ro")) return 4;
        TRecords R;
        R.LoadRecords();
        R.SetMondaiName("Mine");
        // No room for one more line.
        signal(SIGXFSZ, SIG_IGN);
        const rlimit Limit{Old.size() + 8, Old.size() + 8};
        if (setrlimit(RLIMIT_FSIZE, &Limit) != 0) return 80;
        return ExpectFileError([&] { R.RecordSolve(Game->Puzzle(true), "d"); },
                               {"RecVelutorim.txt", "保存できません", "大きすぎます"});
      },
      true);
  EXPECT_EQ(Result, 0);
  EXPECT_EQ(Read("ro/RecVelutorim.txt"), Old);
  QFile::setPermissions("ro",
                        QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
}

// A records file shared by a group, another user's: a solve rewrites it in
// place under its lock, so it stays its owner's, with its group and rights,
// and every member can go on recording.
TEST_F(Faults, ASharedRecordsFileStaysItsOwners) {
  Write("RecVelutorim.txt", "");
  if (chown("RecVelutorim.txt", 65534, 65534) != 0) GTEST_SKIP() << "cannot give the file away";
  QFile::setPermissions("RecVelutorim.txt", QFileDevice::ReadOwner | QFileDevice::WriteOwner |
                                                QFileDevice::ReadGroup | QFileDevice::WriteGroup |
                                                QFileDevice::ReadOther | QFileDevice::WriteOther);
  TRecords R;
  R.LoadRecords();
  R.SetMondaiName("Mine");
  auto Game = Sample();
  Game->ElapsedSec = 12;
  TRecordsLock Lock(R.RecordFile);
  ASSERT_EQ(Lock.TryLock(), TRecordsLock::TState::tsLocked);
  EXPECT_TRUE(R.RecordSolve(Game->Puzzle(true), "d", true, &Lock).NewBest);
  struct stat S {};
  ASSERT_EQ(stat("RecVelutorim.txt", &S), 0);
  EXPECT_EQ(S.st_uid, 65534u);
  EXPECT_EQ(S.st_gid, 65534u);
  EXPECT_EQ(S.st_mode & 0777, 0666u);
  EXPECT_EQ(Read("RecVelutorim.txt").substr(0, 30), "Mine                        12");
}

// The system's reasons are said in Japanese, whatever the cause.
TEST(SystemReasons, AreJapanese) {
  for (const int Error : {ENOSPC, EDQUOT, EACCES, EPERM, ENOENT, EROFS, EISDIR, EFBIG, ENXIO,
                          ENODEV, ELOOP, ENAMETOOLONG, EIO, EBUSY, EINVAL, EMFILE}) {
    const std::string Text = SystemReason(Error);
    EXPECT_FALSE(Text.empty()) << Error;
    EXPECT_EQ(std::count_if(Text.begin(), Text.end(), [](char C) { return std::isalpha(C); }), 0)
        << Error << ": " << Text;
  }
}

TEST_F(Faults, AFullDiskFailsTheSaveAndKeepsTheOldFile) {
  Write("p.txt", "old\r\n");
  auto Game = Sample();
  // A file size limit makes every write past 64 bytes fail as a full disk does.
  const int Result = InChild(
      [&] {
        signal(SIGXFSZ, SIG_IGN);
        const rlimit Limit{64, 64};
        if (setrlimit(RLIMIT_FSIZE, &Limit) != 0) return 80;
        return ExpectFileError([&] { WritePuzzleFile(Game->Puzzle(false), "p.txt"); },
                               {"p.txt", "保存できません"});
      },
      false);
  EXPECT_EQ(Result, 0);
  EXPECT_EQ(Read("p.txt"), "old\r\n");
  EXPECT_EQ(QDir().entryList(QDir::Files), QStringList{"p.txt"}) << "no half-written file left";
}

TEST_F(Faults, UnreadableRecordsAreReportedAndKept) {
  Write("RecVelutorim.txt", "Mine                       42\r\n");
  QFile::setPermissions("RecVelutorim.txt", QFileDevice::WriteOwner);
  EXPECT_EQ(InChild(
                [&] {
                  TRecords R;
                  return ExpectFileError([&] { R.LoadRecords(); },
                                         {"RecVelutorim.txt", "読み込めません"});
                },
                true),
            0);
  QFile::setPermissions("RecVelutorim.txt", QFileDevice::ReadOwner | QFileDevice::WriteOwner);
  EXPECT_EQ(Read("RecVelutorim.txt"), "Mine                       42\r\n");
}

TEST_F(Faults, AHundredMegabyteFileIsRefusedWithoutReadingIt) {
  QFile Big("big.txt");
  ASSERT_TRUE(Big.open(QIODevice::WriteOnly));
  ASSERT_TRUE(Big.resize(100 * 1024 * 1024));  // sparse: no disk is spent
  Big.close();
  TTextLines Lines;
  EXPECT_EQ(ExpectFileError([&] { Lines.LoadFromFile("big.txt"); }, {"big.txt", "大きすぎます"}),
            0);
  TRecords R;
  QFile::rename("big.txt", "RecVelutorim.txt");
  EXPECT_EQ(ExpectFileError([&] { R.LoadRecords(); }, {"大きすぎます"}), 0);
  EXPECT_EQ(QFileInfo("RecVelutorim.txt").size(), 100 * 1024 * 1024) << "left as it was";
}

TEST(FaultyText, BinaryBytesAndEndlessLinesAreHandled) {
  std::string Binary;
  for (int i = 0; i < 4096; ++i) Binary += static_cast<char>((i * 131 + 7) % 256);
  TTextLines Text;
  Text.SetText(Binary);
  EXPECT_THROW(ReadPuzzle(Text, true), TFormatError);

  Text.SetText(std::string(1000000, '7') + "\r\n");
  EXPECT_THROW(ReadPuzzle(Text, true), TFormatError) << "a header of a million digits";

  Text.SetText("   1   5\r\n" + std::string(1000000, '.') + "\r\n");
  const TPuzzle M = ReadPuzzle(Text, true);
  EXPECT_EQ(M.Cols, 5) << "characters past the row are ignored";

  TRecords R;
  R.MemoRecord.SetText(std::string(1000000, 'A') + "\r\nB                           5\r\n");
  R.SetMondaiName("B");
  EXPECT_EQ(R.BestSec, 5);
  R.SetMondaiName("AAAA");
  EXPECT_EQ(R.MemoRecord.Line(R.RecordIndex), "AAAA                   3600000");
  EXPECT_EQ(R.MemoRecord.Line(R.RecordIndex + 1).size(), 1000000u) << "the long line is kept";
}

}  // namespace
}  // namespace velutorim::test
