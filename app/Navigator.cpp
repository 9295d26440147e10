// SPDX-License-Identifier: MIT
#include "app/Navigator.h"

#include <QSignalBlocker>
#include <algorithm>
#include <cmath>

#include "plot/Checked32.h"

namespace velutorim {

int TNavigator::Width() const {
  return Image() ? Image()->width() : 0;
}
int TNavigator::Height() const {
  return Image() ? Image()->height() : 0;
}

// Puts the world point (CenterX, CenterY) on the centre pixel of the view.
void TNavigator::Recentre() {
  int32_t X, Y;
  Image()->WorldToScreen(CenterX_, CenterY_, X, Y);
  Image()->ShiftOrigin(Checked32(int64_t{Width() / 2} - X), Checked32(int64_t{Height() / 2} - Y));
}

void TNavigator::UpdateCenter() {
  double x0, y0, x1, y1;
  Image()->ScreenToWorld(0, 0, x0, y0);
  Image()->ScreenToWorld(Width(), Height(), x1, y1);
  CenterX_ = (x0 + x1) / 2;
  CenterY_ = (y0 + y1) / 2;
  // Set from the program: the scroll handler does not run.
  Tate_->setValue(Round32(CenterY_));
  Yoko_->setValue(Round32(CenterX_));
}

void TNavigator::Resized() {
  if (!Image()) return;
  Recentre();
  UpdateCenter();
  View_.DrawBoard();
}

void TNavigator::Reframed() {
  if (!Image()) return;
  UpdateCenter();
  View_.DrawBoard();
}

void TNavigator::MoveCenter(double X, double Y) {
  if (!Image()) return;
  X = std::clamp(X, -static_cast<double>(Game_.Cols), static_cast<double>(Game_.Cols));
  Y = std::clamp(Y, -static_cast<double>(Game_.Rows), static_cast<double>(Game_.Rows));
  Image()->SetOrigin(Round32(Width() / 2 - Image()->UnitLen * X),
                     Round32(Height() / 2 - Image()->UnitLen * Y));
  UpdateCenter();
  // The whole board, not the grid alone: a full redraw is cheap enough for
  // every step of a drag, and the player sees where the view is going.
  View_.DrawBoard();
}

void TNavigator::ShowCell(TCellRef Cell) {
  if (!Image()) return;
  const QPoint Centre = View_.CellCentre(Cell.Row, Cell.Col);
  const int Half = Image()->UnitLen;
  if (Image()->rect().adjusted(Half, Half, -Half, -Half).contains(Centre)) return;
  MoveCenter(View_.ColWorld(Cell.Col), View_.RowWorld(Cell.Row));
}

void TNavigator::BringIntoView(const std::vector<TCellRef>& Cells) {
  if (!Image() || Cells.empty()) return;
  const QRect View = Image()->rect();
  QRect All;
  for (const TCellRef& C : Cells) All |= View_.CellRect(C.Row, C.Col);
  const QRect Want = All.width() <= View.width() && All.height() <= View.height()
                         ? All
                         : View_.CellRect(Cells.front().Row, Cells.front().Col);
  if (View.contains(Want)) return;
  // The least shift along an axis; for what is larger than the view, its
  // start at the view's start.
  const auto Shift = [](int Lo, int Hi, int ViewLo, int ViewHi) {
    if (Hi - Lo > ViewHi - ViewLo || Lo < ViewLo) return Lo - ViewLo;
    return Hi > ViewHi ? Hi - ViewHi : 0;
  };
  // By whole pixels, so that what is brought in lies exactly inside.
  Image()->ShiftOrigin(-Shift(Want.left(), Want.right(), View.left(), View.right()),
                       -Shift(Want.top(), Want.bottom(), View.top(), View.bottom()));
  UpdateCenter();
  View_.DrawBoard();
}

void TNavigator::FitBoard() {
  if (!Image()) return;
  // Full integers: a tiny board in a large view gives quotients far above the
  // zoom range, which the track bar then limits.
  const int64_t Zr = Height() / (2 * int64_t{Game_.Rows} + 2);
  const int64_t Zc = Width() / (2 * int64_t{Game_.Cols} + 2);
  CenterX_ = 0;
  CenterY_ = 0;
  Tate_->setMaximum(Game_.Rows);
  Tate_->setMinimum(-Game_.Rows);
  Tate_->setValue(0);
  Yoko_->setMaximum(Game_.Cols);
  Yoko_->setMinimum(-Game_.Cols);
  Yoko_->setValue(0);
  {
    // The zoom steps run exactly once below, whether or not the position changes.
    const QSignalBlocker Block(Zoom_);
    Zoom_->setValue(static_cast<int>(
        std::clamp<int64_t>(std::min(Zr, Zc), Zoom_->minimum(), Zoom_->maximum())));
  }
  ZoomChanged();
  if (const std::optional<TCellRef> C = Cursor()) View_.SetCursor(OnBoard(C->Row, C->Col));
}

void TNavigator::ZoomChanged() {
  if (!Image()) return;
  Image()->SetUnit(Zoom_->value());
  Image()->SetFontSize(Image()->UnitLen);  // the font follows the zoom
  Recentre();
  UpdateCenter();
  View_.DrawBoard();
}

void TNavigator::Scrolled() {
  if (!Image()) return;
  // During a user action the bar's new position is in sliderPosition(), its
  // value still the old one; the other bar's two agree.
  Image()->SetOrigin(Checked32(Width() / 2 - int64_t{Image()->UnitLen} * Yoko_->sliderPosition()),
                     Checked32(Height() / 2 - int64_t{Image()->UnitLen} * Tate_->sliderPosition()));
  UpdateCenter();
  View_.DrawBoard();
}

void TNavigator::MouseDown(Qt::KeyboardModifiers Shift, int X, int Y) {
  if (!(Shift & Qt::ControlModifier)) return;
  Dragging_ = true;
  DragX_ = X;
  DragY_ = Y;
}

void TNavigator::MouseMove(int X, int Y) {
  if (!Dragging_) return;
  MoveCenter(CenterX_ - static_cast<double>(X - DragX_) / Image()->UnitLen,
             CenterY_ - static_cast<double>(Y - DragY_) / Image()->UnitLen);
  DragX_ = X;
  DragY_ = Y;
}

bool TNavigator::MouseUp() {
  if (!Dragging_) return false;
  Dragging_ = false;
  View_.DrawBoard();
  return true;
}

// One notch is one small step of a scroll bar, taken as the bar itself takes
// it, or one step of the zoom slider (up zooms in).
void TNavigator::Wheel(const QWheelEvent& Event) {
  const QPoint Angle = Event.angleDelta();
  WheelRest_ += Angle.y() != 0 ? Angle.y() : Angle.x();
  const int Notches = WheelRest_ / QWheelEvent::DefaultDeltasPerStep;
  WheelRest_ %= QWheelEvent::DefaultDeltasPerStep;
  if (Notches == 0) return;
  if (Event.modifiers() & Qt::ControlModifier) {
    ZoomAbout(Zoom_->value() + Notches, Event.position().toPoint());
    return;
  }
  QScrollBar* Bar = (Event.modifiers() & Qt::ShiftModifier) ? Yoko_ : Tate_;
  const auto Action =
      Notches > 0 ? QAbstractSlider::SliderSingleStepSub : QAbstractSlider::SliderSingleStepAdd;
  for (int i = 0; i < std::abs(Notches); ++i) Bar->triggerAction(Action);
}

bool TNavigator::KeyDown(int Key, Qt::KeyboardModifiers Shift) {
  double dx = 0;
  double dy = 0;
  switch (Key) {
    case Qt::Key_Left:
      dx = 2;
      break;
    case Qt::Key_Right:
      dx = -2;
      break;
    case Qt::Key_Up:
      dy = 2;
      break;
    case Qt::Key_Down:
      dy = -2;
      break;
    default:
      return false;
  }
  if (Shift & Qt::ShiftModifier) {
    dx *= 10;
    dy *= 10;
  }
  if (!Image()) return false;
  MoveCenter(CenterX_ - dx, CenterY_ - dy);
  KeyMoved_ = true;
  return true;
}

void TNavigator::KeyUp() {
  if (KeyMoved_) View_.DrawBoard();
  KeyMoved_ = false;
}

void TNavigator::ZoomAbout(int Zoom, QPoint Pixel) {
  if (!Image()) return;
  Zoom = std::clamp(Zoom, Zoom_->minimum(), Zoom_->maximum());
  if (Zoom == Image()->UnitLen) return;
  double x, y;
  Image()->ScreenToWorld(Pixel.x(), Pixel.y(), x, y);
  {
    // The slider shows the new zoom; its own zoom steps would keep the centre.
    const QSignalBlocker Block(Zoom_);
    Zoom_->setValue(Zoom);
  }
  Image()->SetUnit(Zoom);
  Image()->SetFontSize(Image()->UnitLen);
  // The centre that puts world (x, y) on the pixel again at the new zoom.
  MoveCenter(x + static_cast<double>(Width() / 2 - Pixel.x()) / Zoom,
             y + static_cast<double>(Height() / 2 - Pixel.y()) / Zoom);
}

void TNavigator::ZoomStep(int Steps) {
  Zoom_->setValue(Zoom_->value() + Steps);
}

void TNavigator::FollowCell(TCellRef Cell) {
  if (!Image()) return;
  const double U = Image()->UnitLen;
  // Along one axis: the centre moves until the cell's centre lies no more
  // than Room world units from it, which leaves the cell and one more cell
  // (three units) inside the view.
  auto Follow = [](double Centre, double At, double Half) {
    const double Room = Half - 3;
    return Room <= 0 ? At : std::clamp(Centre, At - Room, At + Room);
  };
  const double X = Follow(CenterX_, View_.ColWorld(Cell.Col), Width() / 2 / U);
  const double Y = Follow(CenterY_, View_.RowWorld(Cell.Row), Height() / 2 / U);
  if (X != CenterX_ || Y != CenterY_) MoveCenter(X, Y);
}

TCellRef TNavigator::OnBoard(int Row, int Col) const {
  return {static_cast<int16_t>(std::clamp(Row, 1, std::max<int>(1, Game_.Rows))),
          static_cast<int16_t>(std::clamp(Col, 1, std::max<int>(1, Game_.Cols)))};
}

void TNavigator::ShowCursor() {
  PutCursor(OnBoard(static_cast<int>(View_.NearestRow(CenterY_)),
                    static_cast<int>(View_.NearestCol(CenterX_))));
}

void TNavigator::MoveCursor(int DRows, int DCols) {
  const std::optional<TCellRef> From = Cursor();
  if (!From) return;
  const TCellRef To = OnBoard(From->Row + DRows, From->Col + DCols);
  FollowCell(To);
  View_.SetCursor(To);
}

void TNavigator::PutCursor(TCellRef Cell) {
  FollowCell(Cell);
  View_.SetCursor(Cell);
}

}  // namespace velutorim
