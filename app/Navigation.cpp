// Fitting, zooming and panning the board view: the track bar, the scroll
// bars, ctrl-drag and the arrow keys.
#include <QSignalBlocker>
#include <algorithm>
#include <cmath>
#include <limits>
#include <stdexcept>

#include "app/VelutorimU.h"

namespace velutorim {

namespace {

int32_t Round32(double Value) {
  const double R = std::nearbyint(Value);  // ties to even
  if (!(R >= std::numeric_limits<int32_t>::min() && R <= std::numeric_limits<int32_t>::max()))
    throw std::range_error("座標が範囲を超えました");
  return static_cast<int32_t>(R);
}

int32_t Checked32(int64_t Value) {
  if (Value < std::numeric_limits<int32_t>::min() || Value > std::numeric_limits<int32_t>::max())
    throw std::overflow_error("整数の演算があふれました");
  return static_cast<int32_t>(Value);
}

}  // namespace

int TFormMain::ImageWidth() const {
  return Image ? Image->width() : 0;
}
int TFormMain::ImageHeight() const {
  return Image ? Image->height() : 0;
}

void TFormMain::DrawBoard() {
  View.DrawBoard();
  PlaceHintBox();  // the hint's box follows its cells when the view moves
}

// Puts the world point (CenterX, CenterY) on the centre pixel of the view.
void TFormMain::Recentre() {
  int32_t X, Y;
  Image->WorldToScreen(CenterX, CenterY, X, Y);
  Image->ShiftOrigin(Checked32(int64_t{ImageWidth() / 2} - X),
                     Checked32(int64_t{ImageHeight() / 2} - Y));
}

void TFormMain::UpdateCenter() {
  double x0, y0, x1, y1;
  Image->ScreenToWorld(0, 0, x0, y0);
  Image->ScreenToWorld(ImageWidth(), ImageHeight(), x1, y1);
  CenterX = (x0 + x1) / 2;
  CenterY = (y0 + y1) / 2;
  // Set from the program: the scroll handler does not run.
  ScrollBarTate->setValue(Round32(CenterY));
  ScrollBarYoko->setValue(Round32(CenterX));
}

void TFormMain::MoveCenter(double X, double Y) {
  X = std::clamp(X, -static_cast<double>(Game->Cols), static_cast<double>(Game->Cols));
  Y = std::clamp(Y, -static_cast<double>(Game->Rows), static_cast<double>(Game->Rows));
  Image->SetOrigin(Round32(ImageWidth() / 2 - Image->UnitLen * X),
                   Round32(ImageHeight() / 2 - Image->UnitLen * Y));
  UpdateCenter();
  DrawGrid();  // the cells come back when the movement ends
}

void TFormMain::FitBoard() {
  if (!Image) return;
  // Full integers: a tiny board in a large view gives quotients far above the
  // zoom range, which the track bar then limits.
  const int64_t Zr = ImageHeight() / (2 * int64_t{Game->Rows} + 2);
  const int64_t Zc = ImageWidth() / (2 * int64_t{Game->Cols} + 2);
  CenterX = 0;
  CenterY = 0;
  ScrollBarTate->setMaximum(Game->Rows);
  ScrollBarTate->setMinimum(-Game->Rows);
  ScrollBarTate->setValue(0);
  ScrollBarYoko->setMaximum(Game->Cols);
  ScrollBarYoko->setMinimum(-Game->Cols);
  ScrollBarYoko->setValue(0);
  {
    // The zoom steps run exactly once below, whether or not the position changes.
    const QSignalBlocker Block(TrackBarUnit);
    TrackBarUnit->setValue(static_cast<int>(
        std::clamp<int64_t>(std::min(Zr, Zc), TrackBarUnit->minimum(), TrackBarUnit->maximum())));
  }
  TrackBarUnitChange();
}

void TFormMain::TrackBarUnitChange() {
  if (!Image) return;
  Image->SetUnit(TrackBarUnit->value());
  Image->SetFontSize(Image->UnitLen);  // the font follows the zoom
  Recentre();
  UpdateCenter();
  DrawBoard();
}

void TFormMain::ScrollBarTateScroll() {
  if (!Image) return;
  // During a user action the bar's new position is in sliderPosition(), its
  // value still the old one; the other bar's two agree.
  Image->SetOrigin(
      Checked32(ImageWidth() / 2 - int64_t{Image->UnitLen} * ScrollBarYoko->sliderPosition()),
      Checked32(ImageHeight() / 2 - int64_t{Image->UnitLen} * ScrollBarTate->sliderPosition()));
  UpdateCenter();
  DrawBoard();
}

void TFormMain::ImageMouseDown(Qt::MouseButton, Qt::KeyboardModifiers Shift, int X, int Y) {
  if (!(Shift & Qt::ControlModifier)) return;
  Dragging = true;
  DragX = X;
  DragY = Y;
}

void TFormMain::ImageMouseMove(Qt::KeyboardModifiers, int X, int Y) {
  if (!Dragging) return;
  MoveCenter(CenterX - static_cast<double>(X - DragX) / Image->UnitLen,
             CenterY - static_cast<double>(Y - DragY) / Image->UnitLen);
  DragX = X;
  DragY = Y;
}

// One notch is one small step of a scroll bar, taken as the bar itself takes
// it, or one step of the zoom slider (up zooms in).
void TFormMain::ImageMouseWheel(const QWheelEvent& Event) {
  const QPoint Angle = Event.angleDelta();
  WheelRest_ += Angle.y() != 0 ? Angle.y() : Angle.x();
  const int Notches = WheelRest_ / QWheelEvent::DefaultDeltasPerStep;
  WheelRest_ %= QWheelEvent::DefaultDeltasPerStep;
  if (Notches == 0) return;
  if (Event.modifiers() & Qt::ControlModifier) {
    TrackBarUnit->setValue(TrackBarUnit->value() + Notches);
    return;
  }
  QScrollBar* Bar = (Event.modifiers() & Qt::ShiftModifier) ? ScrollBarYoko : ScrollBarTate;
  const auto Action =
      Notches > 0 ? QAbstractSlider::SliderSingleStepSub : QAbstractSlider::SliderSingleStepAdd;
  for (int i = 0; i < std::abs(Notches); ++i) Bar->triggerAction(Action);
}

void TFormMain::FormKeyDown(int Key, Qt::KeyboardModifiers Shift) {
  if (Key == Qt::Key_Escape) {  // closes a chooser without a choice
    HideChoosers();
    return;
  }
  if (Shift & Qt::ControlModifier) {
    if (Worker.Busy()) return;
    if (Key == Qt::Key_Y || (Key == Qt::Key_Z && (Shift & Qt::ShiftModifier))) {
      RedoClick();
      return;
    }
    if (Key == Qt::Key_Z) {  // what 一手戻る does, where it can be clicked
      if (ButtonUndo->isEnabled()) ButtonUndoClick();
      return;
    }
  }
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
      break;
  }
  if (Shift & Qt::ShiftModifier) {
    dx *= 10;
    dy *= 10;
  }
  if ((dx != 0 || dy != 0) && Image) {
    MoveCenter(CenterX - dx, CenterY - dy);
    KeyMoved = true;
  }
}

void TFormMain::FormKeyUp(int, Qt::KeyboardModifiers) {
  if (KeyMoved) DrawBoard();
  KeyMoved = false;
}

}  // namespace velutorim
