// SPDX-License-Identifier: MIT
// A small canvas over a bitmap: pen, brush and font state, lines, rectangle
// fills, flood fills, pixel reads and text. Lines and fills are written pixel
// by pixel so the picture is exact and the same on every system; only text
// goes through QPainter.
#pragma once

#include <QFont>
#include <QFontMetrics>
#include <QHash>
#include <QImage>
#include <QPainter>
#include <QPoint>
#include <QRect>
#include <QString>
#include <array>
#include <cstdint>
#include <optional>
#include <vector>

namespace velutorim {

// A 24-bit colour with red in the low byte, green in the middle, blue high.
using TColor = uint32_t;
constexpr TColor RGB(int R, int G, int B) {
  return static_cast<TColor>(R & 0xFF) | static_cast<TColor>(G & 0xFF) << 8 |
         static_cast<TColor>(B & 0xFF) << 16;
}

enum class TBrushStyle : uint8_t { bsSolid, bsClear };
enum class TFillStyle : uint8_t { fsSurface = 0, fsBorder = 1 };

// Font styles, combined as a set of bits.
enum TFontStyle : uint8_t { fsBold = 1, fsItalic = 2, fsUnderline = 4, fsStrikeOut = 8 };

class TCanvas {
 public:
  TCanvas();

  // Grows the bitmap to cover Size; what was drawn stays where it was. New
  // pixels are white.
  void Cover(QSize Size);
  // Starts making a white bitmap of Size on another thread, so that a window
  // about to show has its board's memory ready while it builds its controls
  // (making that memory resident is most of what a large bitmap costs). The
  // first canvas to grow to exactly that size takes it; ForgetPrepared lets
  // it go when none did.
  static void Prepare(QSize Size);
  static void ForgetPrepared();
  const QImage& Bitmap() const { return Bitmap_; }
  QRect ClipRect() const { return Bitmap_.rect(); }

  TColor PenColor = RGB(0, 0, 0);
  int PenWidth = 1;
  TColor BrushColor = RGB(255, 255, 255);
  TBrushStyle BrushStyle = TBrushStyle::bsSolid;
  TColor FontColor = RGB(0, 0, 0);
  QPoint PenPos;

  void SetFontStyle(uint8_t Styles);
  void SetFontSize(int Points);
  void SetFontFamily(const QString& Family);
  void SetFont(const QFont& Font);
  const QFont& Font() const { return Font_; }

  // Each drawing operation returns the rectangle of pixels it may have changed.
  void MoveTo(int X, int Y) { PenPos = QPoint(X, Y); }
  QRect LineTo(int X, int Y);
  QRect FillRect(const QRect& Rect);  // with the brush colour
  QRect FillRect(const QRect& Rect, TColor Color);
  // fsBorder: paints with the brush every pixel reachable from (X, Y) without
  // crossing one of colour Color. fsSurface: paints the connected area of
  // colour Color that holds (X, Y). A start outside the bitmap paints nothing.
  QRect FloodFill(int X, int Y, TColor Color, TFillStyle Style);
  // The border fill from (X, Y) inside the rectangle with opposite corners A
  // and B (in either order), whose edge pixels within the bitmap all have
  // colour Border. Gives the flood fill's result as if the bitmap held the
  // whole rectangle, the part beyond it free of Border: a start outside the
  // bitmap fills what can be reached from beyond the bitmap's edge. Done as a
  // rectangle fill when nothing of colour Border lies inside. Returns nothing
  // when (X, Y) is not strictly inside, or when the rectangle lies wholly in
  // the bitmap with Border inside (the caller then floods from (X, Y)).
  std::optional<QRect> FillInside(QPoint A, QPoint B, int X, int Y, TColor Border);
  // Outlines the polygon Corner[0..3] in Base ^ 3 (a near colour: the two low
  // bits of red inverted), border-fills it with the brush from Centre up to
  // that outline, then outlines it again in Base. Base-coloured pixels inside
  // (grid lines, old text) therefore do not stop the fill. The pen colour is
  // kept.
  QRect PaintQuad(const std::array<QPoint, 4>& Corner, QPoint Centre, TColor Base);
  TColor Pixel(int X, int Y) const;
  QSize TextExtent(const QString& Text) const;
  // The text with its top-left corner at (X, Y), on an opaque box of the brush
  // colour when the brush is solid.
  QRect TextOut(int X, int Y, const QString& Text);
  // The text placed relative to the pixel (X, Y) as TextOrigin places it.
  QRect TextAt(int8_t H, int8_t V, int32_t X, int32_t Y, const QString& Text);
  // H and V place the text relative to the pixel (X, Y): 0 centres, H > 0
  // starts it H right, H < 0 ends it -H left, V > 0 ends it V above, V < 0
  // starts it -V below. Returns the top-left corner of a text W x T pixels;
  // throws std::overflow_error when it leaves 32 bits.
  static QPoint TextOrigin(int8_t H, int8_t V, int32_t X, int32_t Y, int64_t W, int64_t T);
  // Every pixel TextOut(X, Y, Text) with a solid brush may change: the box
  // and the ink beyond it, not clipped to the bitmap.
  QRect TextArea(int X, int Y, const QString& Text);

  // The bitmap's pixels for callers that compose many at once. Valid until
  // the next Cover() or until a copy taken of Bitmap() shares the pixels.
  struct TPixels {
    uint32_t* Bits;
    size_t Stride;  // pixels from one row to the next
    int Width;
    int Height;
    uint32_t* Row(int Y) const { return Bits + static_cast<size_t>(Y) * Stride; }
  };
  TPixels Pixels();
  // Lets Draw paint on the bitmap with a QPainter (antialiased shapes the
  // operations above do not offer), then returns Area clipped to the
  // bitmap as the pixels that may have changed. Draw must keep within Area.
  template <typename F>
  QRect Paint(const QRect& Area, F&& Draw) {
    {
      QPainter Painter(&Bitmap_);
      Painter.setClipRect(Area);
      Draw(Painter);
    }
    Bits_ = nullptr;  // the painter may have detached the pixels
    return Area & Bitmap_.rect();
  }

 private:
  // A text drawn once, box and all, kept to be copied onto the bitmap again.
  struct TStamp {
    QImage Image;   // premultiplied ARGB: the opaque box and any ink beyond it
    QPoint Offset;  // of the image's top-left from the box's
    QSize Box;
    QRect Area;  // the pixels of the image that are not fully transparent, from the box's top-left
  };
  const TStamp& Stamp(const QString& Text);
  void FontChanged();
  void Prepare();
  uint32_t* Row(int Y) { return Bits_ + static_cast<size_t>(Y) * Stride_; }
  void Plot(int X, int Y, uint32_t Pixel);
  // Fills the pixel box L..R x T..B, clipped to the bitmap; returns what it filled.
  QRect FillBox(int64_t L, int64_t T, int64_t R, int64_t B, uint32_t Pixel);
  // The border or surface fill from every point of Seeds_ that is open.
  QRect Flood(TColor Color, TFillStyle Style);
  // The border fill of the rectangle Inner, free of Border beyond the
  // bitmap, from Start (in the bitmap or beyond it), carried on across the
  // bitmap's edges as far as the parts of Inner beyond them connect.
  QRect FloodAcrossEdges(const QRect& Inner, QPoint Start, TColor Border);
  const QFontMetrics& Metrics() const;

  QImage Bitmap_;
  uint32_t* Bits_ = nullptr;  // the bitmap's pixels as of the last Prepare()
  size_t Stride_ = 0;
  int Width_ = 0;
  int Height_ = 0;
  QFont Font_;
  mutable std::optional<QFontMetrics> Metrics_;
  // Rendered texts of the current font by text and colours, and text sizes;
  // both emptied when the font changes.
  struct TStampKey {
    QString Text;
    TColor Fg;
    TColor Bg;
    bool operator==(const TStampKey&) const = default;
    friend size_t qHash(const TStampKey& K, size_t Seed = 0) {
      return qHashMulti(Seed, K.Text, K.Fg, K.Bg);
    }
  };
  QHash<TStampKey, TStamp> Stamps_;
  mutable QHash<QString, QSize> Extents_;
  // Reused by every flood fill: a visit stamp per pixel and the seed stack.
  std::vector<uint32_t> Visited_;
  uint32_t Stamp_ = 0;
  std::vector<QPoint> Seeds_;
};

// Conversions between our colours and the bitmap's pixels and Qt's colours.
inline uint32_t ToPixel(TColor Color) {
  return 0xFF000000u | (Color & 0xFF) << 16 | (Color & 0xFF00) | (Color >> 16 & 0xFF);
}
TColor FromPixel(uint32_t Pixel);
QColor ToQColor(TColor Color);

}  // namespace velutorim
