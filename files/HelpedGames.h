// SPDX-License-Identifier: MIT
// The games that were saved after a hint, kept by a hash of their text, so
// that such a game opens helped again and its solve keeps no best time. The
// game file itself stays as it is.
#pragma once

#include <QString>
#include <string>
#include <unordered_set>

#include "board/Puzzle.h"

namespace velutorim {

class THelpedGames {
 public:
  // The list lives in File (the program's data folder); the folder is made
  // when the first game is noted.
  explicit THelpedGames(QString File) : File_(std::move(File)) {}

  // The hash a game is known by: of its text as the writer writes it, so a
  // file's line ends or a reread do not change it.
  static std::string Key(const TPuzzle& Game);
  // Whether the game was saved after a hint. A list that cannot be read
  // counts as empty.
  bool Contains(const TPuzzle& Game) const;
  // Every key of the list, read once (none when it cannot be read), for
  // looking up many games.
  std::unordered_set<std::string> Keys() const;
  // Notes a game saved after a hint; the oldest entries go beyond MaxEntries.
  // Throws TFileError when the list cannot be written.
  void Add(const TPuzzle& Game);

  static constexpr int MaxEntries = 10000;

 private:
  QString File_;
};

}  // namespace velutorim
