// SPDX-License-Identifier: MIT
#include "app/PuzzleEditor.h"

namespace velutorim {

// Turns a choice for one cell into edits of the game plus one history step holding old and new
// values. Choose writes the cell, then its mirror cell, if any, so a single undo reverts both.
// Undo and Redo replay the recorded values without looking at Symmetry, which may have changed
// since.
std::optional<TCellRef> TPuzzleEditor::Partner(TCellRef Cell, int Rows, int Cols,
                                               TSymmetry Symmetry) {
  TCellRef P = Cell;
  switch (Symmetry) {
    case TSymmetry::syNone:
      return std::nullopt;
    case TSymmetry::syPoint:
      // Rows and columns count from 1: on a 7 by 7 board (2, 3) pairs with (6, 5).
      P = {static_cast<int16_t>(Rows + 1 - Cell.Row), static_cast<int16_t>(Cols + 1 - Cell.Col)};
      break;
    case TSymmetry::syLeftRight:
      P.Col = static_cast<int16_t>(Cols + 1 - Cell.Col);
      break;
    case TSymmetry::syUpDown:
      P.Row = static_cast<int16_t>(Rows + 1 - Cell.Row);
      break;
  }
  // A cell on the axis or at the centre mirrors to itself, as row 4 of 7 does: 8 - 4 = 4.
  if (P == Cell) return std::nullopt;
  return P;
}

uint8_t TPuzzleEditor::Value(TCellRef Cell) const {
  const TCell& C = Game_.Board(Cell.Row, Cell.Col);
  return C.Kind == ckHasira ? C.Number : TPuzzle::White;
}

void TPuzzleEditor::Put(TCellRef Cell, uint8_t Value) {
  Game_.SetHasira(Cell.Row, Cell.Col, static_cast<uint8_t>(ChoiceOf(Value)));
}

std::vector<TCellChange> TPuzzleEditor::Choose(TCellRef Cell, int Choice) {
  const uint8_t Wanted = Choice >= 0 && Choice <= 5 ? static_cast<uint8_t>(Choice) : TPuzzle::White;
  std::vector<TCellChange> Changes;
  const auto Change = [&](TCellRef C, uint8_t To) {
    const uint8_t From = Value(C);
    // An unchanged cell is left out, so repeating a choice adds no empty step.
    if (From == To) return;
    Put(C, To);
    Changes.push_back({C.Row, C.Col, From, To});
  };
  Change(Cell, Wanted);
  if (const std::optional<TCellRef> P = Partner(Cell, Game_.Rows, Game_.Cols, Symmetry)) {
    if (Wanted == TPuzzle::White)
      Change(*P, TPuzzle::White);
    else if (Value(*P) == TPuzzle::White)
      Change(*P, 5);  // a pillar, its number left to the author
  }
  if (!Changes.empty()) History_.Add(TEditStep{Changes, std::nullopt, std::nullopt});
  return Changes;
}

void TPuzzleEditor::NewBoard(TNamedPuzzle Before, TNamedPuzzle After) {
  // Only records the step; the game is not touched here.
  History_.Add(TEditStep{{}, std::move(Before), std::move(After)});
}

std::optional<TEditStep> TPuzzleEditor::Undo() {
  if (!History_.CanUndo()) return std::nullopt;
  const TEditStep& Step = History_.Undo();
  // Backwards, so that a cell listed twice would end at its oldest value.
  for (auto It = Step.Cells.rbegin(); It != Step.Cells.rend(); ++It)
    Put({It->Row, It->Col}, It->Before);
  return Step;
}

std::optional<TEditStep> TPuzzleEditor::Redo() {
  if (!History_.CanRedo()) return std::nullopt;
  const TEditStep& Step = History_.Redo();
  for (const TCellChange& C : Step.Cells) Put({C.Row, C.Col}, C.After);
  return Step;
}

}  // namespace velutorim
