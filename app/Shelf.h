// SPDX-License-Identifier: MIT
// A player's shelf: the puzzles of a folder, each with its size, how hard it
// is, its best time, how far the player has got with it and when it was last
// played.
#pragma once

#include <QByteArray>
#include <QDateTime>
#include <QHash>
#include <QString>
#include <atomic>
#include <cstdint>
#include <functional>
#include <memory>
#include <mutex>
#include <optional>
#include <thread>
#include <unordered_set>
#include <vector>

#include "files/HelpedGames.h"
#include "files/Records.h"

namespace velutorim {

enum class TShelfState : uint8_t {
  Untouched,  // neither a time kept nor a saved game
  Started,    // a saved game, and no time kept
  Solved,     // the folder's records hold a time for it
};

// How hard a puzzle is, as 検証 grades it.
enum class TShelfGrade : uint8_t {
  Pending,     // not graded yet
  Easy,        // かんたん
  Normal,      // ふつう
  Hard,        // むずかしい
  Guess,       // 推測が必要です
  Multiple,    // more than one solution
  None,        // no solution
  OutOfTime,   // the budget ran out first
};
// The four grades a puzzle with one solution has, in order.
inline constexpr TShelfGrade ShelfLevels[] = {TShelfGrade::Easy, TShelfGrade::Normal,
                                              TShelfGrade::Hard, TShelfGrade::Guess};

struct TShelfEntry {
  QString Name;   // the puzzle's name, as its records line is keyed
  QString Shown;  // its file's name without ".txt", as the list shows it
  QString File;   // the puzzle file
  bool Read = false;  // its file was read: size, hash, fault and Helped are known
  int Rows = 0, Cols = 0;
  QByteArray Hash;  // of the puzzle's text, which its grade is kept by
  TShelfGrade Grade = TShelfGrade::Pending;
  int32_t BestSec = TRecords::NoRecord;
  TShelfState State = TShelfState::Untouched;
  QString Game;          // its newest saved game, if any
  bool Helped = false;   // that game was saved after a hint
  QDateTime LastPlayed;  // invalid: never played
  QString Fault;         // why the file cannot be read; empty when it can
  // What opening it opens: the newest saved game, else the puzzle.
  const QString& ToOpen() const { return Game.isEmpty() ? File : Game; }
  bool Openable() const { return Read && Fault.isEmpty(); }
};

// The puzzle files of Folder (files named *.txt), in order of the names
// shown, as far as the folder's listing tells without reading them: not the
// records file, nor answer files (<name>_Kotae.txt), nor saved games
// (<name>_<anything>.txt), which go with the puzzle of their name. Anything
// else named *.txt but a folder is listed, to be read (or refused, with
// its reason). Records: the folder's records, read.
std::vector<TShelfEntry> ListShelf(const QString& Folder, const TRecords& Records);

// The hash a puzzle's grade is kept by: of its text as the writer writes it,
// without moves, so that line ends or a reread do not change it.
QByteArray GradeKey(const TPuzzle& Puzzle);

// Reads an entry's puzzle file (a regular file only) and its newest saved
// game: its size, hash and whether that game was helped (a game whose key
// is in Helped); a file that cannot be read gets its reason.
void ReadEntry(TShelfEntry& Entry, const std::unordered_set<std::string>& Helped);

// The grades already given, kept in a file of the data folder by the text's
// hash and the grader's version (a stronger grader grades again). Safe to use
// from several threads.
class TGradeCache {
 public:
  explicit TGradeCache(QString File) : File_(std::move(File)) {}
  std::optional<TShelfGrade> Find(const QByteArray& Hash);
  // Keeps a grade, in memory and at the end of the file; a file that cannot
  // be written keeps it for this run only.
  void Add(const QByteArray& Hash, TShelfGrade Grade);
  const QString& File() const { return File_; }

 private:
  void Load();
  std::mutex Mutex_;
  QString File_;
  bool Loaded_ = false;
  QHash<QByteArray, TShelfGrade> Grades_;
};

// The grade of a puzzle, as 検証 finds it within Seconds (the command-line
// checker's budget); OutOfTime when cancelled or out of budget.
TShelfGrade GradeShelfPuzzle(const TPuzzle& Puzzle, double Seconds,
                             const std::atomic<bool>* Cancel);

// Reads every entry's file, then grades those the cache does not know, on a
// thread of its own; the interface takes what was found as it comes in.
// Destroying it cancels the work and waits for the thread.
class TShelfScan {
 public:
  TShelfScan(std::vector<TShelfEntry> Entries, TGradeCache& Cache,
             std::unordered_set<std::string> Helped, double Seconds);
  ~TShelfScan();
  TShelfScan(const TShelfScan&) = delete;
  TShelfScan& operator=(const TShelfScan&) = delete;

  struct TFound {
    size_t Index;
    TShelfEntry Entry;
  };
  // The entries read or graded since the last call.
  std::vector<TFound> Take();
  struct TCount {
    size_t Read = 0, Total = 0;      // files read of all
    size_t Graded = 0, ToGrade = 0;  // grades found of those the cache lacked
    bool Done = false;
  };
  TCount Count() const;
  // Stops and waits for the thread (within about 10 ms of a grading).
  void Stop();

 private:
  void Work();
  void Found(size_t Index, const TShelfEntry& Entry);

  std::vector<TShelfEntry> Entries_;  // the thread's own copy
  TGradeCache& Cache_;
  std::unordered_set<std::string> Helped_;
  double Seconds_;
  std::atomic<bool> Stop_{false};
  mutable std::mutex Mutex_;
  std::vector<TFound> Found_;
  TCount Count_;
  std::thread Thread_;
};

// 次の問題: the entry after the one named Current (from the first when it is
// not listed), in the order given, going round, that is not
// solved and can be opened; one of Rows x Cols and Grade where there is one,
// else one of Rows x Cols, else any. Nothing when every other one is solved.
// Complete (optional) is called with an entry's place in Order before its
// size, grade or fault is looked at, for entries not read yet; when it
// answers false the search ends with nothing. Without it, entries not read
// yet count only as "any".
std::optional<size_t> NextUnsolved(const std::vector<const TShelfEntry*>& Order,
                                   const QString& Current, int Rows, int Cols, TShelfGrade Grade,
                                   const std::function<bool(size_t)>& Complete = {});
// The same in the shelf's own order, each file read when it is looked at
// (and its grade taken from Cache), until Stop is set.
std::optional<size_t> NextUnsolved(std::vector<TShelfEntry>& Shelf, const QString& Current,
                                   int Rows, int Cols, TShelfGrade Grade,
                                   const std::unordered_set<std::string>& Helped,
                                   TGradeCache& Cache, const std::atomic<bool>& Stop);

// The list 問題一覧 shows: a folder's shelf, filled in by a scan as it comes.
class TShelfList {
 public:
  TShelfList(TGradeCache& Cache, const THelpedGames* Helped, double Seconds)
      : Cache_(Cache), Helped_(Helped), Seconds_(Seconds) {}
  // Lists Folder at once (its records read from it: none when they cannot
  // be) and starts reading and grading its files.
  void SetFolder(const QString& Folder);
  const QString& Folder() const { return Folder_; }
  // Whether the folder could be listed (it exists and may be read).
  bool Readable() const { return Readable_; }
  // The name of the puzzle on the board, which 次の問題 goes on from.
  QString Current;
  const std::vector<TShelfEntry>& Entries() const { return Entries_; }
  // Takes in what the scan found since the last call: the entries changed.
  std::vector<size_t> Update();
  TShelfScan::TCount Count() const { return Scan_ ? Scan_->Count() : TShelfScan::TCount{}; }
  // Cancels the scan and waits for it; what it found is kept.
  void Stop() {
    if (Scan_) Scan_->Stop();
  }

 private:
  TGradeCache& Cache_;
  const THelpedGames* Helped_;
  double Seconds_;
  QString Folder_;
  bool Readable_ = true;
  std::vector<TShelfEntry> Entries_;
  std::unique_ptr<TShelfScan> Scan_;
};

// What 問題一覧 was closed with: an entry of its list to open, or a new
// puzzle to make in its folder.
struct TShelfChoice {
  enum TKind : uint8_t { Open, New } Kind = Open;
  size_t Index = 0;        // Open: the entry
  int Rows = 10, Cols = 10;  // New: the size
  int Level = 1;             // New: 0 かんたん, 1 ふつう, 2 むずかしい
};

// Progress at a glance: puzzles solved of those listed, in all and per grade
// of a puzzle with one solution; and the best times per size and grade.
struct TShelfSummary {
  int Solved = 0, Total = 0;
  int SolvedOf[4] = {}, TotalOf[4] = {};  // by ShelfLevels
  struct TGroup {
    int Rows, Cols;
    TShelfGrade Grade;
    std::vector<int32_t> Best;  // the best times, fastest first
  };
  std::vector<TGroup> Groups;  // by cells, then rows, then grade
};
TShelfSummary SummarizeShelf(const std::vector<TShelfEntry>& Shelf);

}  // namespace velutorim
