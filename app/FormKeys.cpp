// SPDX-License-Identifier: MIT
// The window's key table: the window sees every key first and hands it on in
// one order of precedence.
#include <QKeyEvent>
#include <algorithm>
#include <optional>
#include <utility>

#include "app/FormMain.h"

namespace velutorim {

namespace {

// The step of an arrow key in rows and columns, or nothing for other keys.
std::optional<std::pair<int, int>> ArrowStep(int Key) {
  switch (Key) {
    case Qt::Key_Left:
      return std::pair{0, -1};
    case Qt::Key_Right:
      return std::pair{0, 1};
    case Qt::Key_Up:
      return std::pair{-1, 0};
    case Qt::Key_Down:
      return std::pair{1, 0};
    default:
      return std::nullopt;
  }
}

}  // namespace

// An open chooser takes its keys; then, while the cell cursor shows, the
// cursor's keys; then the window's own: the zoom keys, Ctrl+Z and Ctrl+Y (in
// the editor for the puzzle, in play for the moves), the modes, the help,
// Enter for the cursor, and the arrows move the view. The command buttons'
// shortcuts (Ctrl or a function key) reach their buttons before any of this.
void TFormMain::FormKeyDown(int Key, Qt::KeyboardModifiers Shift) {
  if (RadioGroupHasira && RadioGroupHasira->isVisible() && ChooserKey(Key, Shift)) return;
  if (ListChooserKey(Key, Shift)) return;
  if (Navigator_.Cursor() && CursorKey(Key, Shift)) return;
  if (Key == Qt::Key_Escape) {  // closes a chooser without a choice
    HideChoosers();
    return;
  }
  if ((Shift & Qt::ControlModifier) && ZoomKey(Key)) return;
  if (Shift & Qt::ControlModifier) {
    if (Desk_.Busy()) return;
    const bool Redo = Key == Qt::Key_Y || (Key == Qt::Key_Z && (Shift & Qt::ShiftModifier));
    if (Desk_.Mode() == mdEdit) {
      if (Redo) EditRedoClick();
      if (Key == Qt::Key_Z && !Redo) EditUndoClick();
      return;
    }
    if (Redo) {
      RedoClick();
      return;
    }
    if (Key == Qt::Key_Z) {  // what 一手戻る does, where it can be clicked
      ButtonUndoClick();
      return;
    }
    // 次の問題, where 問題一覧 can be clicked.
    if (Key == Qt::Key_N && (Shift & Qt::ShiftModifier)) {
      if (!PanelPuzzle->isHidden() && ButtonIchiran->isEnabled()) Desk_.NextPuzzle();
      return;
    }
  }
  if (!(Shift & (Qt::ControlModifier | Qt::AltModifier)) && WindowKey(Key)) return;
  Navigator_.KeyDown(Key, Shift);
}

// 0-4 a numbered pillar, N or Space one without a number, Delete or Backspace
// a white cell, Escape no change; an arrow moves the chooser to the
// neighbouring cell, bringing it into view.
bool TFormMain::ChooserKey(int Key, Qt::KeyboardModifiers Shift) {
  if (Shift & (Qt::ControlModifier | Qt::AltModifier)) return false;
  int Choice = -1;
  if (Key >= Qt::Key_0 && Key <= Qt::Key_4) Choice = Key - Qt::Key_0;
  if (Key == Qt::Key_N || Key == Qt::Key_Space) Choice = 5;
  if (Key == Qt::Key_Delete || Key == Qt::Key_Backspace) Choice = 6;
  if (Choice >= 0) {
    RadioGroupHasira->SetItemIndex(Choice);
    RadioGroupHasiraClick(Choice);
    // The cursor moves on to the right as the mouse pointer does.
    if (Navigator_.Cursor()) Navigator_.MoveCursor(0, 1);
    return true;
  }
  if (Key == Qt::Key_Escape) {
    RadioGroupHasira->hide();
    return true;
  }
  const auto Step = ArrowStep(Key);
  if (!Step) return false;
  const int r = std::clamp(HasiraRow + Step->first, 1, static_cast<int>(Game().Rows));
  const int c = std::clamp(HasiraCol + Step->second, 1, static_cast<int>(Game().Cols));
  const TCellRef To{static_cast<int16_t>(r), static_cast<int16_t>(c)};
  if (Navigator_.Cursor())
    Navigator_.PutCursor(To);  // the cursor goes along, and the view follows it
  else
    Navigator_.ShowCell(To);
  ShowPillarChooser(To.Row, To.Col);
  return true;
}

void TFormMain::FormKeyUp(int Key, Qt::KeyboardModifiers) {
  if (Key == Qt::Key_F1) ButtonSetsumeiMouseUp();  // the help shows while F1 is held
  Navigator_.KeyUp();
}

// The cell cursor's keys: the arrows move it (Shift: ten cells); in play
// Space is a left click on its cell (a lamp) and X or Delete a right click
// (a cross); in the editor Enter opens the pillar chooser there; Escape
// hides it. Keys with Ctrl or Alt are not the cursor's.
bool TFormMain::CursorKey(int Key, Qt::KeyboardModifiers Shift) {
  if (Shift & (Qt::ControlModifier | Qt::AltModifier)) return false;
  if (const auto Step = ArrowStep(Key)) {
    const int Times = (Shift & Qt::ShiftModifier) ? 10 : 1;
    Navigator_.MoveCursor(Step->first * Times, Step->second * Times);
    return true;
  }
  const TCellRef At = *Navigator_.Cursor();
  switch (Key) {
    case Qt::Key_Escape:
      Navigator_.HideCursor();
      return true;
    case Qt::Key_Space:
      if (Desk_.Mode() != mdEdit) CellClick(At.Row, At.Col, Qt::LeftButton);
      return true;
    case Qt::Key_X:
    case Qt::Key_Delete:
      if (Desk_.Mode() != mdEdit) CellClick(At.Row, At.Col, Qt::RightButton);
      return true;
    case Qt::Key_Return:
    case Qt::Key_Enter:
      if (Desk_.Mode() == mdEdit) {
        Navigator_.FollowCell(At);
        CellClick(At.Row, At.Col, Qt::LeftButton);
      }
      return true;
    default:
      return false;
  }
}

// The size and difficulty choosers: 1 up to the number of items picks one,
// Escape closes it.
bool TFormMain::ListChooserKey(int Key, Qt::KeyboardModifiers Shift) {
  for (TRadioGroup* Chooser : {RadioGroupSize, RadioGroupNanido}) {
    if (!Chooser || !Chooser->isVisible()) continue;
    if (Key == Qt::Key_Escape) {
      Chooser->hide();
      return true;
    }
    if ((Shift & (Qt::ControlModifier | Qt::AltModifier)) || Key < Qt::Key_1 || Key > Qt::Key_9)
      return false;
    const int Index = Key - Qt::Key_1;
    if (!Chooser->Item(Index)) return false;
    if (Desk_.Busy()) return true;
    Chooser->SetItemIndex(Index);
    if (Chooser == RadioGroupSize)
      RadioGroupSizeClick(Index);
    else
      RadioGroupNanidoClick(Index);
    return true;
  }
  return false;
}

// Ctrl+plus (or Ctrl+=) and Ctrl+minus: one step of the zoom about the view's
// centre; Ctrl+0: the whole board fitted.
bool TFormMain::ZoomKey(int Key) {
  switch (Key) {
    case Qt::Key_Plus:
    case Qt::Key_Equal:
      Navigator_.ZoomStep(1);
      return true;
    case Qt::Key_Minus:
      Navigator_.ZoomStep(-1);
      return true;
    case Qt::Key_0:
      Navigator_.FitBoard();
      return true;
    default:
      return false;
  }
}

// Keys of the window without Ctrl or Alt: Enter shows the cell cursor, F2
// and F3 choose 問題編集 and パズル実行, F1 shows the help while held.
bool TFormMain::WindowKey(int Key) {
  switch (Key) {
    case Qt::Key_Return:
    case Qt::Key_Enter:
      Navigator_.ShowCursor();
      return true;
    case Qt::Key_F2:
    case Qt::Key_F3:
      SelectMenu(Key == Qt::Key_F2 ? 0 : 1);
      return true;
    case Qt::Key_F1:
      ButtonSetsumeiMouseDown();
      return true;
    default:
      return false;
  }
}

}  // namespace velutorim
