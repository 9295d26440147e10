// SPDX-License-Identifier: MIT
// The file commands: new boards' names, opening and saving puzzles and games,
// the puzzle's name and its best time, and the recording of a solve. Files
// are read whole and checked before anything changes.
#pragma once

#include <QDate>
#include <QString>
#include <QStringList>
#include <optional>

#include "app/Seams.h"
#include "board/Game.h"
#include "files/Records.h"

namespace velutorim {

class TFileCommands {
 public:
  explicit TFileCommands(TDialogs& Dialogs);
  // The dialogs' titles and filters in the language the window speaks now.
  void Retranslate();

  const TRecords& Records() const { return Records_; }
  const TFileDialogState& OpenDialog() const { return OpenDialog_; }
  const TFileDialogState& SaveDialog() const { return SaveDialog_; }

  // The sizes 新規 offers, in the order of its chooser.
  struct TNewSize {
    int16_t Rows;
    int16_t Cols;
  };
  static int NewSizeCount();
  // Their items in the size chooser, in the same order.
  static QStringList NewSizeCaptions();
  // Rows and columns typed as two numbers (between them a blank, "x", "×" or
  // ","), each 1..MaxBoardSize; nothing for anything else.
  static std::optional<TNewSize> ParseSize(const QString& Text);
  static TNewSize NewSize(int Index);
  // The name a new board of this size takes until it is saved: a pattern,
  // which names no file and keys no record.
  static QString NewPuzzleName(int Rows, int Cols);
  // The name a generated puzzle takes at birth: its size's series and the
  // next number (two digits, more once 99 is taken) that no puzzle file, no
  // answer file, no saved game and no records line of the working folder
  // uses yet.
  QString GeneratedName(int Rows, int Cols) const;
  // The same in Folder, whose records are Records.
  static QString FreeName(const QString& Folder, const TRecords& Records, int Rows, int Cols);

  // Reads the records file of the working folder (a folder without one has
  // none); throws with the list unchanged when it cannot be read.
  void LoadRecords();
  // No records at all (a records file that could not be read): solves keep
  // no time until the next folder's records are read.
  void ForgetRecords();
  // The puzzle's name from a file name, and its record looked up.
  void SetMondaiName(const QString& FileName);
  // The built-in puzzle's name, its record looked up as any puzzle's is.
  void SetSampleName();
  // A name brought back from a journal: looked up in the records when it was
  // before, else kept without a record (a pattern, or a name that cannot key one).
  void RestoreName(const QString& Name, bool Recorded);
  // The window's title: the game's name, the puzzle's name and its best time.
  QString Title() const { return Records_.Title(); }

  struct TOpened {
    TPuzzle Puzzle;
    QString File;
  };
  // 開く: asks first when there are unsaved changes, lets the user pick a
  // file and reads it whole; then the working folder moves to the file's
  // and its records are loaded. Nothing when the user cancels; a file that
  // cannot be read, is no puzzle, or whose folder's records cannot be read
  // throws, and the records and the working folder stay as they were.
  std::optional<TOpened> Open(bool WithMoves, bool Modified);
  // The same for a file chosen elsewhere (問題一覧): the question, then the
  // file read and its folder's records, as Open does after its dialog.
  std::optional<TOpened> OpenFile(const QString& File, bool WithMoves, bool Modified);
  // 保存: proposes the puzzle's name (a game's followed by "_"), lets the
  // user pick a file and writes the puzzle, or the game with its moves and
  // time; the working folder follows. Saving a problem names the puzzle after
  // the file. The chosen file, or nothing when the user cancels.
  std::optional<QString> Save(const TGame& Game, bool WithMoves);

  // A solve was recorded on a copy of the records (After): the list as the
  // file now holds it is taken over when it is the same file, and the
  // puzzle's best time looked up in it again.
  void Recorded(const TRecords& After);

 private:
  TOpened ReadOpened(const QString& File, bool WithMoves);
  TDialogs& Dialogs_;
  TRecords Records_;
  TFileDialogState OpenDialog_;
  TFileDialogState SaveDialog_;
};

}  // namespace velutorim
