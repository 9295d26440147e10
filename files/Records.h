// Puzzle names and the best-time records: the name taken from a file name, the
// sorted records list with one fixed-column line per name, the records file in
// the working directory, and the recording of a solve with its answer file.
#pragma once

#include <QDate>
#include <QString>
#include <cstdint>
#include <string>

#include "board/Puzzle.h"
#include "files/TextLines.h"

namespace velutorim {

class TRecords {
 public:
  static constexpr int32_t NoRecord = 3600000;  // 1000 hours: never solved
  static constexpr int NoIndex = -1;            // the puzzle has no line in the list
  // Record line fields, in display columns of a fixed-pitch font.
  static constexpr int NameWidth = 20;
  static constexpr int TimeWidth = 10;
  static constexpr int DateWidth = 20;
  // The lock of the records file: how long a solve waits for another
  // window's, and after how long a lock left by a crashed program is taken over.
  static constexpr int LockWaitMs = 5000;
  static constexpr int StaleLockMs = 30000;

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
  // Reads "RecVelutorim.txt" of the working directory into the list, or writes
  // the list there when there is none, and remembers that file as RecordFile.
  // Throws TFileError; the list and RecordFile are then unchanged.
  void LoadRecords();
  // What a solve left behind: the answer file written (a solve not slower
  // than the best), and its time kept as the new best.
  struct TRecorded {
    bool Written = false;
    bool NewBest = false;
  };
  // Keeps the answer's time (its Sec) as the new best time when it is not
  // slower, rewrites the records file and writes the answer file. A slower
  // time changes nothing. Other windows may have recorded meanwhile: under a
  // lock beside the records file, the file is read again and only this
  // puzzle's line is replaced, keeping the lower time; where no lock can be
  // made (a folder the user may not write) the file is written all the same.
  // Without KeepTime (a solve that was helped) the answer file is written
  // all the same, but no time is kept. A puzzle whose name is still a
  // pattern keeps nothing and writes nothing. Throws TFileError; what was
  // done before stays done.
  TRecorded RecordSolve(const TPuzzle& Answer, const std::string& Date, bool KeepTime = true);

  // Whether a solve in Sec seconds is kept as the new best time of a record line.
  bool KeepsTime(int32_t Sec) const { return RecordIndex != NoIndex && Sec <= BestSec; }
  // The same against the records file as it stands now, which another window
  // may have changed since it was read (a file that cannot be read counts as
  // the list held here).
  bool KeepsTimeNow(int32_t Sec) const;
  // "ヌアラパズル　ベルトリム　　　" + name + best time.
  QString Title() const;
  QString AnswerFileName() const { return AnswerFileOf(MondaiName); }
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
