// SPDX-License-Identifier: MIT
// The editor's history of changes to the puzzle, for undo and redo: each step
// is a set of cells changed together (a pillar with its symmetric partner) or
// a whole new puzzle (自動作成) with its name. It also knows whether the
// puzzle stands where it was last saved.
#pragma once

#include <QString>
#include <cstdint>
#include <optional>
#include <vector>

#include "board/Puzzle.h"

namespace velutorim {

// One cell's value before and after: 0..5 a pillar, TPuzzle::White a white cell.
struct TCellChange {
  int16_t Row, Col;
  uint8_t Before, After;
};

// A whole puzzle and the name it went by.
struct TNamedPuzzle {
  TPuzzle Puzzle;
  QString Name;
  bool Recorded = false;  // the name was looked up in the records
};

struct TEditStep {
  std::vector<TCellChange> Cells;
  std::optional<TNamedPuzzle> BoardBefore, BoardAfter;  // a whole new puzzle
};

class TEditHistory {
 public:
  // Steps kept; the oldest go first.
  static constexpr size_t MaxSteps = 1000;

  void Add(TEditStep Step);
  bool CanUndo() const { return At_ > 0; }
  bool CanRedo() const { return At_ < Steps_.size(); }
  // The step to take back (then stands before it), or to play again.
  const TEditStep& Undo();
  const TEditStep& Redo();

  // The puzzle as it stands was saved (or opened): no unsaved change.
  void MarkSaved() { Saved_ = static_cast<int64_t>(At_); }
  // The puzzle as it stands was never saved.
  void MarkUnsaved() { Saved_ = -1; }
  bool Unsaved() const { return Saved_ != static_cast<int64_t>(At_); }
  // A new board or an open: no history, nothing unsaved.
  void Clear();

 private:
  std::vector<TEditStep> Steps_;
  size_t At_ = 0;      // steps before the puzzle as it stands
  int64_t Saved_ = 0;  // At_ when last saved; -1 when no step reaches it
};

}  // namespace velutorim
