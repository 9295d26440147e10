// SPDX-License-Identifier: MIT
// TMyImage2: a widget that fills its parent and shows a bitmap, with a 2-D
// world coordinate system mapped onto the bitmap's pixels by an origin, a
// scale and a 2 x 3 axis matrix. Everything is drawn in world coordinates.
#pragma once

#include <QRegion>
#include <QWidget>
#include <array>
#include <cstdint>
#include <functional>
#include <vector>

#include "plot/Canvas.h"

namespace velutorim {

class TMyImage2 : public QWidget {
 public:
  // Makes Owner its parent and fills Owner's client area; the origin is put at
  // the centre, the unit to 60 pixels, the font size to 12, the axes to identity.
  explicit TMyImage2(QWidget* Owner);

  QPoint Origin;        // pixel of the world point (0, 0)
  int32_t UnitLen = 0;  // pixels per world unit
  // Row 0 yields the horizontal screen component, row 1 the vertical one;
  // columns 0 and 1 multiply world x and y, column 2 is a translation.
  std::array<std::array<double, 3>, 2> Axes{};

  TCanvas& Canvas() { return Canvas_; }
  const TCanvas& Canvas() const { return Canvas_; }

  void SetPenColor(TColor Color) { Canvas_.PenColor = Color; }
  void SetPenWidth(int Width) { Canvas_.PenWidth = Width; }
  void SetBrushColor(TColor Color) { Canvas_.BrushColor = Color; }
  void SetFontStyle(uint8_t Styles) { Canvas_.SetFontStyle(Styles); }
  void SetFontSize(int Points) { Canvas_.SetFontSize(Points); }
  void SetFontColor(TColor Color) { Canvas_.FontColor = Color; }
  // Fills the whole bitmap with Color, keeping the brush as it was.
  void Clear(TColor Color);

  void SetOrigin(int32_t X, int32_t Y) { Origin = QPoint(X, Y); }
  // Throws std::overflow_error, leaving Origin as it was, when a sum leaves 32 bits.
  void ShiftOrigin(int32_t DX, int32_t DY);
  void SetUnit(int32_t Pixels) { UnitLen = Pixels; }
  void ResetAxes();
  void ScaleAxes(double SX, double SY);

  // Rounds to the nearest pixel, ties to even; throws std::range_error when a
  // coordinate leaves 32 bits.
  void WorldToScreen(double x, double y, int32_t& X, int32_t& Y) const;
  void ScreenToWorld(int32_t X, int32_t Y, double& x, double& y) const;

  void MoveTo(double x, double y);
  void LineTo(double x, double y);
  void Line(double x1, double y1, double x2, double y2);
  // Outline through (x1,y1), (x1,y2), (x2,y2), (x2,y1) and back; both x first.
  void Rect(double x1, double x2, double y1, double y2);
  // S = 1: border fill up to the pen colour; S = 0: surface fill of the colour found.
  void FloodAt(uint8_t S, double x, double y);
  // H and V place the text relative to the mapped point in pixels: 0 centres,
  // H > 0 starts it H right, H < 0 ends it -H left, V > 0 ends it V above,
  // V < 0 starts it -V below (see TCanvas::TextOrigin).
  void TextAt(int8_t H, int8_t V, double x, double y, const QString& Text);
  // Outlines the rectangle and fills it from its centre with the brush; the
  // outline takes the brush colour when UseBrush, else the pen colour. The
  // part of the rectangle inside the bitmap is painted as a bitmap large
  // enough for all of it would show it.
  void PaintRect(bool UseBrush, double x1, double x2, double y1, double y2);
  void FillRect(double x1, double x2, double y1, double y2) { PaintRect(false, x1, x2, y1, y2); }

  // Pixels changed by drawing done straight on the canvas: repainted when
  // the current event is over.
  void Changed(const QRect& Rect);

  // The mouse over the image, in its own pixels.
  std::function<void(Qt::MouseButton, Qt::KeyboardModifiers, int, int)> OnMouseDown;
  std::function<void(Qt::KeyboardModifiers, int, int)> OnMouseMove;
  std::function<void(Qt::MouseButton, Qt::KeyboardModifiers, int, int)> OnMouseUp;

 protected:
  void paintEvent(QPaintEvent* Event) override;
  void resizeEvent(QResizeEvent* Event) override;
  void mousePressEvent(QMouseEvent* Event) override;
  void mouseMoveEvent(QMouseEvent* Event) override;
  void mouseReleaseEvent(QMouseEvent* Event) override;
  bool eventFilter(QObject* Watched, QEvent* Event) override;

 private:
  void FlushChanges();

  TCanvas Canvas_;
  // Pixels changed since the last repaint request, gathered over the
  // operations of one event and handed to update() once when it is over: a
  // few rectangles, each grown to take in what touches or overlaps it (a
  // lamp's row and column become two bands).
  std::vector<QRect> Pending_;
  bool FlushQueued_ = false;
};

}  // namespace velutorim
