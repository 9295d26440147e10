// SPDX-License-Identifier: MIT
// The journal of a running window: what is needed to bring back a game or an
// edit that was not saved when the program died. It lives in the program's
// data folder, one file per window, and holds a head (the kind of work, the
// puzzle's name and working folder, the puzzle and its game as they stood
// when the journal began) followed by one entry per change, each appended and
// flushed as it happens. Every line carries a checksum, so a journal cut off
// or damaged anywhere gives back what it holds up to its last whole line.
#pragma once

#include <QDateTime>
#include <QString>
#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "board/Game.h"
#include "board/Puzzle.h"

namespace velutorim {

// What the journal began with.
struct TJournalHead {
  bool Editor = false;    // an edit of the puzzle, else a game
  QString Name;           // the puzzle's name
  bool Recorded = false;  // whether the name was looked up in the records
  QString Folder;         // the working folder
  TPuzzle Puzzle;         // the puzzle, with the game's moves and time
  bool HintUsed = false;
};

// One change after the head.
struct TJournalEntry {
  enum TKind : char {
    jeMove = 'M',   // A row, B column, C action: a logged move
    jeUndo = 'U',   // the last move taken back
    jeRedo = 'R',   // a move taken back played again
    jeStart = 'S',  // 開始: the board cleared for a new attempt
    jeTime = 'T',   // A: the elapsed seconds
    jeHint = 'H',   // a hint was shown
    jeEdit = 'E',   // A row, B column, C the pillar chooser's choice
  };
  TKind Kind;
  int32_t A = 0, B = 0, C = 0;
  bool operator==(const TJournalEntry&) const = default;
};

struct TJournal {
  TJournalHead Head;
  std::vector<TJournalEntry> Entries;
  bool Whole = true;  // false: a damaged or cut-off tail was left out
};

// Reads a journal: its head and every whole entry up to the first line that
// is cut off or damaged. Throws TFormatError when the head cannot be read
// (then nothing can be brought back), TFileError when the file cannot be read.
TJournal ReadJournal(const QString& File);
// The same for a journal's bytes already read (File names it in errors).
TJournal ReadJournalText(std::string_view Bytes, const QString& File);

// Puts a journal's game or puzzle on the game, without drawing: the head's
// puzzle and moves, then each entry in turn. Entries that do not fit the game
// end the replay there. Returns the seconds and the hint state they end with.
struct TJournalEnd {
  int32_t Sec = 0;
  bool HintUsed = false;
  int Applied = 0;  // entries applied
};
TJournalEnd ReplayJournal(const TJournal& Journal, TGame& Game);

// The journal a window writes while it has unsaved work.
class TJournalWriter {
 public:
  // Begins a new journal in Folder (made if needed), under a name of its
  // own, locked for as long as this writer lives (the system drops the lock
  // when the process dies), with the head written. Throws TFileError.
  TJournalWriter(const QString& Folder, const TJournalHead& Head);
  // Closes the journal and keeps it, as a crash would.
  ~TJournalWriter();
  TJournalWriter(const TJournalWriter&) = delete;
  TJournalWriter& operator=(const TJournalWriter&) = delete;

  // Appends an entry; it reaches the system at once. Throws TFileError.
  void Add(const TJournalEntry& Entry);
  // How large it has grown: a window begins a fresh journal, with the whole
  // work in its head, once it passes a few megabytes (a clock running for
  // days writes a line a second).
  int64_t Bytes() const;
  // Asks the system to put what was written on the disk (done once a second,
  // not for every entry: a power cut loses at most the last second).
  void Sync();
  // The work was saved, finished or left: the journal goes.
  void Retire();
  const QString& File() const { return File_; }

 private:
  void Write(const std::string& Line);

  QString File_;
  int Fd_ = -1;
};

// Journals in Folder whose window no longer runs (no one holds their lock),
// newest first, at most Max of them: the newest are looked at first, and
// the others are not touched.
std::vector<QString> OrphanJournals(const QString& Folder, size_t Max = SIZE_MAX);
// A journal whose window is gone, claimed by this window while it offers it
// back: the claim is a lock on the file, so that another window starting at
// the same moment passes it by. It goes with the claim.
class TJournalClaim {
 public:
  TJournalClaim() = default;
  TJournalClaim(QString File, int Fd) : File_(std::move(File)), Fd_(Fd) {}
  ~TJournalClaim();
  TJournalClaim(TJournalClaim&& Other) noexcept;
  TJournalClaim& operator=(TJournalClaim&& Other) noexcept;
  explicit operator bool() const { return Fd_ >= 0; }
  const QString& File() const { return File_; }

 private:
  QString File_;
  int Fd_ = -1;
};
// The newest journal of Folder whose window is gone and that no other window
// is offering, claimed; after Skip such journals (those this start has
// already passed by). None when there is none.
TJournalClaim ClaimOrphan(const QString& Folder, int Skip = 0);

// A journal no longer needed goes (with what earlier versions kept beside it).
void RemoveJournal(const QString& File);
// Sets a journal aside as a backup of its own in the backups folder beside
// it, named by the date and time (a number added rather than replacing
// another backup); the backup's path. Throws TFileError when it cannot be
// moved: then it stays where it was.
QString SetJournalAside(const QString& File, const QDateTime& Now);
// The folder of the backups of a journal folder, and how long they are kept:
// a backup older than that goes at the next start.
QString BackupFolder(const QString& JournalFolder);
inline constexpr int BackupDays = 30;
void PruneBackups(const QString& JournalFolder, const QDateTime& Now);

}  // namespace velutorim
