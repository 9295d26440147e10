// SPDX-License-Identifier: MIT
#include "plot/MyImage2.h"

#include <QMouseEvent>
#include <QPaintEvent>
#include <QPainter>
#include <algorithm>
#include <array>

#include "plot/Checked32.h"

namespace velutorim {

// Draws a picture given in world coordinates into a bitmap and keeps the widget's display in step
// with it. Drawing calls map their points with WorldToScreen, paint on the canvas at once and pass
// the touched rectangle to Changed. That gathers rectangles and queues one FlushChanges, which
// asks Qt for a repaint, and paintEvent copies the bitmap out. Origin, unit and axes are read at
// each call, so changing them leaves existing pixels alone.
TMyImage2::TMyImage2(QWidget* Owner) : QWidget(Owner) {
  setAttribute(Qt::WA_OpaquePaintEvent);
  setMouseTracking(true);
  if (Owner) {
    setGeometry(Owner->contentsRect());
    Owner->installEventFilter(this);
  }
  // Qt holds back the resize event of a widget not yet shown, so the bitmap is sized here.
  Canvas_.Cover(size());
  SetOrigin(width() / 2, height() / 2);
  SetUnit(60);
  SetFontSize(12);
  ResetAxes();
}

bool TMyImage2::eventFilter(QObject* Watched, QEvent* Event) {
  if (Watched == parentWidget() && Event->type() == QEvent::Resize)
    setGeometry(parentWidget()->contentsRect());
  return QWidget::eventFilter(Watched, Event);
}

void TMyImage2::resizeEvent(QResizeEvent* Event) {
  Canvas_.Cover(size());
  QWidget::resizeEvent(Event);
}

void TMyImage2::paintEvent(QPaintEvent* Event) {
  QPainter Painter(this);
  Painter.drawImage(Event->rect(), Canvas_.Bitmap(), Event->rect());
  // Changes waiting for the queued flush that this paint has shown need no
  // second paint (the first paint of the window shows the whole board).
  const QRegion& Shown = Event->region();
  std::erase_if(Pending_, [&](const QRect& R) { return QRegion(R).subtracted(Shown).isEmpty(); });
}

void TMyImage2::mousePressEvent(QMouseEvent* Event) {
  if (OnMouseDown) {
    const QPoint P = Event->position().toPoint();
    OnMouseDown(Event->button(), Event->modifiers(), P.x(), P.y());
  }
}

void TMyImage2::mouseMoveEvent(QMouseEvent* Event) {
  if (OnMouseMove) {
    const QPoint P = Event->position().toPoint();
    OnMouseMove(Event->modifiers(), P.x(), P.y());
  }
}

void TMyImage2::mouseReleaseEvent(QMouseEvent* Event) {
  if (OnMouseUp) {
    const QPoint P = Event->position().toPoint();
    OnMouseUp(Event->button(), Event->modifiers(), P.x(), P.y());
  }
}

// Merges Rect into the first pending rectangle it overlaps or touches: in the same rows, one
// spanning x 0 to 9 takes in a neighbour starting at 10, whose grown copy starts at 9. Once eight
// are pending, the last absorbs whatever meets none of them.
void TMyImage2::Changed(const QRect& Rect) {
  if (Rect.isEmpty()) return;
  const QRect Grown = Rect.adjusted(-1, -1, 1, 1);  // touching counts as overlapping
  auto It = std::find_if(Pending_.begin(), Pending_.end(),
                         [&](const QRect& P) { return P.intersects(Grown); });
  if (It != Pending_.end())
    *It |= Rect;
  else if (Pending_.size() < 8)
    Pending_.push_back(Rect);
  else
    Pending_.back() |= Rect;
  if (!FlushQueued_) {
    FlushQueued_ = true;
    QMetaObject::invokeMethod(this, &TMyImage2::FlushChanges, Qt::QueuedConnection);
  }
}

void TMyImage2::FlushChanges() {
  // With the flag down, the next Changed queues a new flush.
  FlushQueued_ = false;
  for (const QRect& R : Pending_) update(R);
  Pending_.clear();
}

void TMyImage2::Clear(TColor Color) {
  const TColor Brush = Canvas_.BrushColor;
  const TBrushStyle Style = Canvas_.BrushStyle;
  Canvas_.BrushColor = Color;
  Canvas_.BrushStyle = TBrushStyle::bsSolid;
  Changed(Canvas_.FillRect(Canvas_.ClipRect()));
  Canvas_.BrushColor = Brush;
  Canvas_.BrushStyle = Style;
}

void TMyImage2::ShiftOrigin(int32_t DX, int32_t DY) {
  const int32_t X = Checked32(int64_t{Origin.x()} + DX);
  const int32_t Y = Checked32(int64_t{Origin.y()} + DY);
  Origin = QPoint(X, Y);
}

void TMyImage2::ResetAxes() {
  Axes = {{{1, 0, 0}, {0, 1, 0}}};
}

// The translation column is scaled too, so later drawing grows about the origin pixel: a row (1,
// 0, 3) with factor 2 becomes (2, 0, 6).
void TMyImage2::ScaleAxes(double SX, double SY) {
  for (double& A : Axes[0]) A *= SX;
  for (double& A : Axes[1]) A *= SY;
}

void TMyImage2::WorldToScreen(double x, double y, int32_t& X, int32_t& Y) const {
  const double tx = Axes[0][0] * x + Axes[0][1] * y + Axes[0][2];
  const double ty = Axes[1][0] * x + Axes[1][1] * y + Axes[1][2];
  const long double U = UnitLen;
  // Screen y grows downwards, hence the subtraction below. With unit 60, origin (400, 300) and
  // identity axes, (1, 0.5) gives pixel (460, 270). X and Y are written only after both roundings
  // succeed.
  const int32_t SX = RoundToPixel(U * tx + static_cast<long double>(Origin.x()));
  const int32_t SY = RoundToPixel(static_cast<long double>(Origin.y()) - U * ty);
  X = SX;
  Y = SY;
}

// Undoes WorldToScreen: takes off origin, unit and translation, then solves the 2 x 2 system by
// its determinant. UnitLen and the determinant must not be zero. An offset from the origin beyond
// 32 bits throws.
void TMyImage2::ScreenToWorld(int32_t X, int32_t Y, double& x, double& y) const {
  const double Det = Axes[0][0] * Axes[1][1] - Axes[0][1] * Axes[1][0];
  const double u = Checked32(int64_t{X} - Origin.x()) / static_cast<double>(UnitLen) - Axes[0][2];
  const double v = Checked32(int64_t{Origin.y()} - Y) / static_cast<double>(UnitLen) - Axes[1][2];
  x = (Axes[1][1] * u - Axes[0][1] * v) / Det;
  y = (Axes[0][0] * v - Axes[1][0] * u) / Det;
}

void TMyImage2::MoveTo(double x, double y) {
  int32_t X, Y;
  WorldToScreen(x, y, X, Y);
  Canvas_.MoveTo(X, Y);
}

void TMyImage2::LineTo(double x, double y) {
  int32_t X, Y;
  WorldToScreen(x, y, X, Y);
  Changed(Canvas_.LineTo(X, Y));
}

void TMyImage2::Line(double x1, double y1, double x2, double y2) {
  MoveTo(x1, y1);
  LineTo(x2, y2);
}

void TMyImage2::Rect(double x1, double x2, double y1, double y2) {
  MoveTo(x1, y1);
  LineTo(x1, y2);
  LineTo(x2, y2);
  LineTo(x2, y1);
  LineTo(x1, y1);
}

void TMyImage2::FloodAt(uint8_t S, double x, double y) {
  int32_t X, Y;
  WorldToScreen(x, y, X, Y);
  if (S == 1) {
    Changed(Canvas_.FloodFill(X, Y, Canvas_.PenColor, TFillStyle::fsBorder));
  } else {
    // The surface fill needs the colour it replaces, so the start pixel is read first. Any S other
    // than 1 comes here.
    const TColor Surface = Canvas_.Pixel(X, Y);
    Changed(Canvas_.FloodFill(X, Y, Surface, TFillStyle::fsSurface));
  }
}

void TMyImage2::TextAt(int8_t H, int8_t V, double x, double y, const QString& Text) {
  int32_t X, Y;
  WorldToScreen(x, y, X, Y);
  Changed(Canvas_.TextAt(H, V, X, Y, Text));
}

// The outline in the near colour, the fill from the centre and the outline
// in the base colour: see TCanvas::PaintQuad.
void TMyImage2::PaintRect(bool UseBrush, double x1, double x2, double y1, double y2) {
  const TColor Base = UseBrush ? Canvas_.BrushColor : Canvas_.PenColor;
  // The corners in Rect's order.
  std::array<QPoint, 4> Corner;
  // The corners run round the outline, each mapped by itself because the axes may shear the
  // rectangle. Painting waits until the centre is mapped too, so a coordinate out of range leaves
  // the bitmap untouched.
  const std::array<std::pair<double, double>, 4> World{{{x1, y1}, {x1, y2}, {x2, y2}, {x2, y1}}};
  for (size_t i = 0; i < 4; ++i) {
    int32_t X, Y;
    WorldToScreen(World[i].first, World[i].second, X, Y);
    Corner[i] = QPoint(X, Y);
  }
  int32_t CX, CY;
  WorldToScreen((x1 + x2) / 2, (y1 + y2) / 2, CX, CY);
  Changed(Canvas_.PaintQuad(Corner, QPoint(CX, CY), Base));
}

}  // namespace velutorim
