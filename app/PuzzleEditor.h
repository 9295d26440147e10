// SPDX-License-Identifier: MIT
// The editor's changes to the puzzle: the pillar chooser's choice on a cell
// and, with symmetry on, on its partner, as one step of the history; undo
// and redo of those steps. No widget: the window shows what it changes.
#pragma once

#include <optional>
#include <vector>

#include "app/EditHistory.h"
#include "board/Game.h"

namespace velutorim {

// How a pillar made by hand is mirrored: not at all, about the centre (180°),
// left and right, top and bottom.
enum class TSymmetry : uint8_t { syNone, syPoint, syLeftRight, syUpDown };

class TPuzzleEditor {
 public:
  TPuzzleEditor(TGame& Game, TEditHistory& History) : Game_(Game), History_(History) {}

  TSymmetry Symmetry = TSymmetry::syNone;

  // The cell that mirrors Cell, or nothing when it is Cell itself or there is
  // no symmetry.
  static std::optional<TCellRef> Partner(TCellRef Cell, int Rows, int Cols, TSymmetry Symmetry);

  // The chooser's choice for a cell (0..4 a numbered pillar, 5 a pillar
  // without a number, 6 white). With symmetry, a cell made a pillar makes a
  // white partner an unnumbered pillar (a partner pillar keeps its own), and a
  // cell made white makes its partner white. Applied to the game and added
  // to the history as one step; the cells that changed (none: no step).
  std::vector<TCellChange> Choose(TCellRef Cell, int Choice);

  // A whole new puzzle (自動作成) as a step, from the board as it stands.
  void NewBoard(TNamedPuzzle Before, TNamedPuzzle After);

  // The last step taken back, or the next played again; its cells are put on
  // the game here, a whole puzzle is for the caller to put on the board.
  // Nothing when there is no such step.
  std::optional<TEditStep> Undo();
  std::optional<TEditStep> Redo();

  // The chooser's choice that gives a cell value (0..5 itself, white 6).
  static int ChoiceOf(uint8_t Value) { return Value == TPuzzle::White ? 6 : Value; }

 private:
  uint8_t Value(TCellRef Cell) const;
  void Put(TCellRef Cell, uint8_t Value);

  TGame& Game_;
  TEditHistory& History_;
};

}  // namespace velutorim
