// SPDX-License-Identifier: MIT
// Moving the view over the board: fitting it, the zoom slider, the scroll
// bars, dragging with Ctrl held, the wheel and the arrow keys; and the cell
// cursor of the keyboard, which the view follows. The view is centred on the
// world point (CenterX, CenterY). Every move of the view draws the whole board;
// where a cell lies in the world the view says.
#pragma once

#include <QScrollBar>
#include <QSlider>
#include <QWheelEvent>

#include <vector>

#include "board/Game.h"
#include "view/BoardView.h"

namespace velutorim {

class TNavigator {
 public:
  TNavigator(const TGame& Game, TBoardView& View) : Game_(Game), View_(View) {}
  // The zoom slider and the scroll bars it moves, once the window made them.
  void Attach(QSlider* Zoom, QScrollBar* Yoko, QScrollBar* Tate) {
    Zoom_ = Zoom;
    Yoko_ = Yoko;
    Tate_ = Tate;
  }

  double CenterX() const { return CenterX_; }
  double CenterY() const { return CenterY_; }
  bool Dragging() const { return Dragging_; }

  // The zoom that shows the whole board, centred, and a full redraw.
  void FitBoard();
  // The zoom slider moved: the centre stays where it is.
  void ZoomChanged();
  // Zooms to a value of the slider (limited to its range) about a pixel of
  // the view: the world point under that pixel stays under it, as far as
  // the board's limits on the centre allow. The slider follows.
  void ZoomAbout(int Zoom, QPoint Pixel);
  // Steps of the slider about the view's centre (Ctrl+plus, Ctrl+minus).
  void ZoomStep(int Steps);
  // A scroll bar moved by the user.
  void Scrolled();
  // The view was resized: the same centre on its new middle pixel.
  void Resized();
  // The view's bottom was moved (the hint's strip came or went): the zoom
  // and the top-left cell stay where they are.
  void Reframed();
  // Centres the view on a world point, clamped to the board, and draws the
  // whole board.
  void MoveCenter(double X, double Y);
  // Brings a cell into view, centred, when it is not well inside it.
  void ShowCell(TCellRef Cell);
  // Moves the view as little as needs be for the cell and one cell around
  // it to be in view (centred when the view is smaller than that).
  void FollowCell(TCellRef Cell);
  // Moves the view, at its zoom, as little as needs be for every cell given
  // to be wholly in view (or, when they do not fit, the first); not at all
  // when they are in view already.
  void BringIntoView(const std::vector<TCellRef>& Cells);

  // The cell cursor: shown at the board cell nearest the view's centre,
  // moved by cells (limited to the board) with the view following, put on a
  // cell, hidden. A new board keeps it on the board.
  std::optional<TCellRef> Cursor() const { return View_.Cursor(); }
  void ShowCursor();
  void MoveCursor(int DRows, int DCols);
  void PutCursor(TCellRef Cell);
  void HideCursor() { View_.SetCursor(std::nullopt); }

  // Ctrl with a button pressed starts a drag, which each move follows.
  void MouseDown(Qt::KeyboardModifiers Shift, int X, int Y);
  void MouseMove(int X, int Y);
  // The end of a drag: true when the release ended one (and the board was drawn).
  bool MouseUp();
  // The wheel scrolls, with Shift sideways; with Ctrl it zooms about the pointer.
  void Wheel(const QWheelEvent& Event);
  // An arrow key (Shift: ten cells) moves the view; true when it did.
  bool KeyDown(int Key, Qt::KeyboardModifiers Shift);
  // The release of a key that moved the view draws the board again, as the
  // end of every movement does.
  void KeyUp();

 private:
  TMyImage* Image() const { return View_.Image(); }
  int Width() const;
  int Height() const;
  void Recentre();
  void UpdateCenter();
  TCellRef OnBoard(int Row, int Col) const;

  const TGame& Game_;
  TBoardView& View_;
  QSlider* Zoom_ = nullptr;
  QScrollBar* Yoko_ = nullptr;
  QScrollBar* Tate_ = nullptr;
  double CenterX_ = 0;
  double CenterY_ = 0;
  bool Dragging_ = false;
  int32_t DragX_ = 0;
  int32_t DragY_ = 0;
  bool KeyMoved_ = false;
  int WheelRest_ = 0;  // wheel movement short of a whole notch
};

}  // namespace velutorim
