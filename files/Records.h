// SPDX-License-Identifier: MIT
// Puzzle names and the best-time records: the name taken from a file name, the
// sorted records list with one fixed-column line per name, the records file in
// the working directory, and the recording of a solve with its answer file.
#pragma once

#include <QDate>
#include <QFileInfo>
#include <QString>
#include <atomic>
#include <cstdint>
#include <string>

#include "board/Puzzle.h"
#include "files/TextLines.h"

namespace velutorim {

// The records file opened and locked for a solve. The lock is the system's,
// on the records file itself (see FileLock.h): it needs no other file and no
// write access to the folder, and it goes with the process. The file is made
// when the folder has none. A save renames a new file over the old one, so a
// lock granted on a file that no longer stands at the name is taken again on
// the one that does.
class TRecordsLock {
 public:
  enum class TState { tsLocked, tsBusy, tsFailed };
  explicit TRecordsLock(QString File) : File_(std::move(File)) {}
  ~TRecordsLock();
  TRecordsLock(const TRecordsLock&) = delete;
  TRecordsLock& operator=(const TRecordsLock&) = delete;

  // One try, without waiting: locked, held by another window, or failed
  // (the file cannot be opened or made: Error says why).
  TState TryLock();
  // Tries again every few milliseconds until the lock is granted or fails,
  // Stop is set, or TimeoutMs have passed (then tsBusy).
  TState Wait(const std::atomic<bool>* Stop, int TimeoutMs);
  bool Locked() const { return Locked_; }
  int Fd() const { return Fd_; }
  int Error() const { return Error_; }
  const QString& File() const { return File_; }

 private:
  void Close();

  QString File_;
  int Fd_ = -1;
  int Error_ = 0;
  bool Locked_ = false;
};

class TRecords {
 public:
  static constexpr int32_t NoRecord = 3600000;  // 1000 hours: never solved
  static constexpr int NoIndex = -1;            // the puzzle has no line in the list
  // Record line fields, in display columns of a fixed-pitch font.
  static constexpr int NameWidth = 20;
  static constexpr int TimeWidth = 10;
  static constexpr int DateWidth = 20;
  // How long RecordSolve without a lock of its caller's waits for another
  // window's before it gives up (and writes nothing).
  static constexpr int LockWaitMs = 10000;

  // The puzzle name of a file name: the folder cut off (at "/" and "\"), then
  // everything from the first "_", then from the first ".".
  static QString NameFromFile(const QString& FileName);
  // Display columns of a text in a fixed-pitch font: two for a wide
  // (full-width) character, none for a combining mark, one for any other.
  static int Columns(const QString& Text);
  // Whether a name can key a record line: at most 20 columns, no control
  // character, and no pattern.
  static bool Recordable(const QString& Name);
  // Whether a name is still a file-name pattern ("*" or "?", as a new board
  // is named until it is saved): it names no file and keys no record.
  static bool IsPattern(const QString& Name);
  // Whether the list has a line of Name.
  bool HasLine(const QString& Name) const;
  // The best time of Name (NoRecord when it has none) and the day it was
  // kept, read in the user's short format or as yyyy/MM/dd (invalid when
  // it reads as neither).
  struct TBest {
    int32_t Sec = NoRecord;
    QDate Date;
  };
  TBest BestOf(const QString& Name) const;
  // The same for many names: the list is read once, and each name is then
  // found by a binary search, as FindRecord finds it.
  class TBestIndex {
   public:
    explicit TBestIndex(const TRecords& Records);
    TBest Of(const QString& Name) const;

   private:
    const TRecords& Records_;
    std::vector<std::string> Fields_;  // each line's name field, as bytes
    // The line whose field is the greatest of the lines up to each one:
    // FindRecord stops at the first line whose field is not below the name,
    // which is the first line where this greatest field is not below it.
    std::vector<int> Greatest_;
  };
  // Whether a line of the records list is the record line of Name: its first
  // 20 columns are the name padded with blanks, and column 21 is a blank or
  // the end of the line (a longer name would go on there).
  static bool IsLineOf(const std::string& Line, const QString& Name);
  // Today's date in the user's short format, as record line text of at most 20 columns.
  static std::string ShortDate(const QDate& Date);

  // Sets MondaiName from a file name and looks its record up.
  void SetMondaiName(const QString& FileName);
  // Finds the line of MondaiName, or inserts a placeholder where it belongs;
  // sets RecordIndex, and BestSec when the line holds a time.
  void FindRecord();
  // Reads "RecVelutorim.txt" of the working directory into the list, and
  // remembers that file as RecordFile. A folder without one has no records:
  // the list is empty, and nothing is written (the file is made by the first
  // solve that keeps a time). Throws TFileError; the list and RecordFile are
  // then unchanged.
  // Folder: another folder's records instead of the working directory's.
  void LoadRecords(const QString& Folder = QString());
  // What a solve left behind: the answer file written (a solve not slower
  // than the best), and its time kept as the new best.
  struct TRecorded {
    bool Written = false;  // the answer file, and the time when kept
    bool NewBest = false;  // the time kept as the new best
    // The answer file could not be written (the time, if kept, stands):
    // why, and the system's errno.
    std::string AnswerError;
    int AnswerErrno = 0;
  };
  // Keeps the answer's time (its Sec) as the new best time when it is not
  // slower, rewrites the records file and writes the answer file beside it.
  // A slower time changes nothing. Other windows may have recorded
  // meanwhile: with the records file locked, it is read again and only this
  // puzzle's line is replaced, keeping the lower time; nothing is written
  // unlocked. Lock: the caller's lock on RecordFile, granted (see
  // NeedsLock); without one, a lock is taken here, waiting at most
  // LockWaitMs. Without KeepTime (a solve that was helped) the answer file
  // is written all the same, but no time is kept. A puzzle whose name is
  // still a pattern keeps nothing and writes nothing. Throws TFileError
  // (with the system's errno) when the records cannot be written, before the
  // answer file; an answer file that cannot be written is reported in the
  // result, the time it goes with kept.
  // AnswerFile: where the answer goes; empty: AnswerFileName().
  TRecorded RecordSolve(const TPuzzle& Answer, const std::string& Date, bool KeepTime = true,
                        TRecordsLock* Lock = nullptr, const QString& AnswerFile = {});
  // Whether such a solve writes the records file, and so needs its lock.
  bool NeedsLock(bool KeepTime) const {
    return KeepTime && RecordIndex != NoIndex && !IsPattern(MondaiName);
  }

  // Whether a solve in Sec seconds is kept as the new best time of a record line.
  bool KeepsTime(int32_t Sec) const { return RecordIndex != NoIndex && Sec <= BestSec; }
  // "ヌアラパズル　ベルトリム　　　" + name + best time.
  QString Title() const;
  // The answer file, in the working directory.
  QString AnswerFileName() const { return QFileInfo(AnswerFileOf(MondaiName)).absoluteFilePath(); }
  // What follows a puzzle's name in the names of its answer: "_Kotae", and
  // the answer file "<name>_Kotae.txt".
  static QString AnswerSuffix() { return QStringLiteral("_Kotae"); }
  static QString AnswerFileOf(const QString& Name) {
    return Name + AnswerSuffix() + QStringLiteral(".txt");
  }
  std::string Key() const { return MondaiName.toLocal8Bit().toStdString(); }

  TTextLines MemoRecord;  // the records list, sorted by its first 20 bytes
  QString RecordFile;     // absolute path of the records file the list belongs to
  QString MondaiName;
  int32_t BestSec = 0;
  int RecordIndex = NoIndex;
};

}  // namespace velutorim
