// A player's shelf: the puzzles of a folder, each with its size, its best
// time, how far the player has got with it and when it was last played.
#pragma once

#include <QDateTime>
#include <QString>
#include <cstdint>
#include <optional>
#include <vector>

#include "files/HelpedGames.h"
#include "files/Records.h"

namespace velutorim {

enum class TShelfState : uint8_t {
  Untouched,  // neither a time kept nor a saved game
  Started,    // a saved game, and no time kept
  Solved,     // the folder's records hold a time for it
};

struct TShelfEntry {
  QString Name;  // the puzzle's name, as its records line is keyed
  QString File;  // the puzzle file
  int Rows = 0, Cols = 0;
  int32_t BestSec = TRecords::NoRecord;
  TShelfState State = TShelfState::Untouched;
  QString Game;          // its newest saved game, if any
  bool Helped = false;   // that game was saved after a hint
  QDateTime LastPlayed;  // invalid: never played
  QString Fault;         // why the file cannot be read; empty when it can
  // What opening it opens: the newest saved game, else the puzzle.
  const QString& ToOpen() const { return Game.isEmpty() ? File : Game; }
};

// The puzzle files of Folder (regular files named *.txt), in order of name:
// not the records file, nor answer files (<name>_Kotae.txt), nor saved
// games (<name>_<anything>.txt), which go with the puzzle of their name.
// Records: the folder's records, read. A game counts as helped when Helped
// holds it (no list: none is). A file that cannot be read is listed with
// its reason.
std::vector<TShelfEntry> ReadShelf(const QString& Folder, const TRecords& Records,
                                   const THelpedGames* Helped);

// 次の問題: the entry after the one named Current (from the first when it is
// not listed), going round, that is not solved and can be read; one of
// Rows x Cols where there is one. Nothing when every other one is solved.
std::optional<size_t> NextUnsolved(const std::vector<TShelfEntry>& Shelf, const QString& Current,
                                   int Rows, int Cols);

}  // namespace velutorim
