// SPDX-License-Identifier: MIT
#include "plot/Canvas.h"

#include <QColor>
#include <QPainter>
#include <algorithm>
#include <cmath>
#include <future>
#include <mutex>
#include <tuple>
#ifdef __SSE2__
#include <emmintrin.h>
#endif
#ifdef __linux__
#include <sys/mman.h>
#endif

#include "plot/Checked32.h"

namespace velutorim {

TColor FromPixel(uint32_t Pixel) {
  return RGB(static_cast<int>(Pixel >> 16 & 0xFF), static_cast<int>(Pixel >> 8 & 0xFF),
             static_cast<int>(Pixel & 0xFF));
}

QColor ToQColor(TColor Color) {
  return QColor(static_cast<int>(Color & 0xFF), static_cast<int>(Color >> 8 & 0xFF),
                static_cast<int>(Color >> 16 & 0xFF));
}

namespace {

// Whether Count pixels from Line hold Key, four at a time where SSE2 is there.
bool Contains(const uint32_t* Line, int Count, uint32_t Key) {
  int x = 0;
#ifdef __SSE2__
  const __m128i K = _mm_set1_epi32(static_cast<int>(Key));
  for (; x + 4 <= Count; x += 4) {
    const __m128i P = _mm_loadu_si128(reinterpret_cast<const __m128i*>(Line + x));
    if (_mm_movemask_epi8(_mm_cmpeq_epi32(P, K)) != 0) return true;
  }
#endif
  for (; x < Count; ++x)
    if (Line[x] == Key) return true;
  return false;
}

int64_t Clamp64(int64_t V, int64_t Lo, int64_t Hi) {
  return std::min(std::max(V, Lo), Hi);
}

QRect Bounds(int64_t X1, int64_t Y1, int64_t X2, int64_t Y2, const QRect& Clip) {
  const int64_t L = Clamp64(std::min(X1, X2), Clip.left(), Clip.right() + 1);
  const int64_t R = Clamp64(std::max(X1, X2), Clip.left() - 1, Clip.right());
  const int64_t T = Clamp64(std::min(Y1, Y2), Clip.top(), Clip.bottom() + 1);
  const int64_t B = Clamp64(std::max(Y1, Y2), Clip.top() - 1, Clip.bottom());
  if (L > R || T > B) return {};
  return QRect(QPoint(static_cast<int>(L), static_cast<int>(T)),
               QPoint(static_cast<int>(R), static_cast<int>(B)));
}

// A bitmap of W x H pixels for the board. Its pixels start on a 2 MB
// boundary, and the whole 2 MB blocks among them are asked for as huge pages:
// the first fill of a window-sized bitmap otherwise takes a page fault for
// every 4 KB, which on a virtual machine costs more than the fill itself
// (15-20 ms for a 1600 x 1000 window at start-up, against under 1 ms). The
// part after the last whole block keeps small pages, so the bitmap holds no
// more memory than its pixels.
QImage NewBitmap(int W, int H) {
#ifdef __linux__
  constexpr size_t Huge = size_t{2} << 20;
  constexpr size_t Head = 4096;  // before the pixels: where the mapping starts and its length
  const size_t Bytes = static_cast<size_t>(W) * static_cast<size_t>(H) * 4;
  const size_t Length = Head + Huge + Bytes;
  void* Base = mmap(nullptr, Length, PROT_READ | PROT_WRITE, MAP_PRIVATE | MAP_ANONYMOUS, -1, 0);
  if (Base != MAP_FAILED) {
    const auto Start = reinterpret_cast<uintptr_t>(Base);
    const uintptr_t Pixels = (Start + Head + Huge - 1) & ~(Huge - 1);
    auto* Mapping = reinterpret_cast<size_t*>(Pixels - 2 * sizeof(size_t));
    Mapping[0] = Start;
    Mapping[1] = Length;
    if (const size_t Whole = Bytes / Huge * Huge; Whole > 0)
      madvise(reinterpret_cast<void*>(Pixels), Whole, MADV_HUGEPAGE);  // a hint: may be refused
    QImage Image(
        reinterpret_cast<uchar*>(Pixels), W, H, static_cast<qsizetype>(W) * 4, QImage::Format_RGB32,
        [](void* Info) {
          const auto* M = static_cast<const size_t*>(Info);
          munmap(reinterpret_cast<void*>(M[0]), M[1]);
        },
        Mapping);
    if (!Image.isNull()) return Image;
    munmap(Base, Length);
  }
#endif
  return QImage(W, H, QImage::Format_RGB32);
}

QImage WhiteBitmap(QSize Size) {
  QImage Image = NewBitmap(Size.width(), Size.height());
  Image.fill(Qt::white);
  return Image;
}

// The bitmap Prepare is making, and its size.
std::mutex PreparedMutex;
std::future<QImage> Prepared;
QSize PreparedSize;

// The prepared bitmap if there is one of this size, else a null image.
QImage TakePrepared(QSize Size) {
  std::unique_lock Lock(PreparedMutex);
  if (!Prepared.valid() || PreparedSize != Size) return QImage();
  std::future<QImage> Made = std::move(Prepared);
  Lock.unlock();
  return Made.get();  // waits for the other thread if it is not done yet
}

}  // namespace

void TCanvas::Prepare(QSize Size) {
  if (Size.isEmpty()) return;
  const std::lock_guard Lock(PreparedMutex);
  if (Prepared.valid()) return;
  PreparedSize = Size;
  Prepared = std::async(std::launch::async, [Size] { return WhiteBitmap(Size); });
}

void TCanvas::ForgetPrepared() {
  std::unique_lock Lock(PreparedMutex);
  std::future<QImage> Made = std::move(Prepared);
  Lock.unlock();
  if (Made.valid()) Made.wait();  // the bitmap goes with the future
}

TCanvas::TCanvas() : Bitmap_(1, 1, QImage::Format_RGB32) {
  Bitmap_.fill(Qt::white);
}

void TCanvas::Cover(QSize Size) {
  const int W = std::max(Bitmap_.width(), Size.width());
  const int H = std::max(Bitmap_.height(), Size.height());
  if (W == Bitmap_.width() && H == Bitmap_.height()) return;
  QImage Grown = TakePrepared(QSize(W, H));
  if (Grown.isNull()) Grown = WhiteBitmap(QSize(W, H));
  for (int y = 0; y < Bitmap_.height(); ++y)
    std::copy_n(reinterpret_cast<const uint32_t*>(Bitmap_.constScanLine(y)), Bitmap_.width(),
                reinterpret_cast<uint32_t*>(Grown.scanLine(y)));
  Bitmap_ = std::move(Grown);
  Bits_ = nullptr;
  // The flood fill's marks are made for the new size when a fill first
  // needs them: a window that never floods keeps no second bitmap's worth.
  std::vector<uint32_t>().swap(Visited_);
  Stamp_ = 0;
  FontChanged();
}

void TCanvas::FontChanged() {
  Metrics_.reset();
  Stamps_.clear();
  Extents_.clear();
}

void TCanvas::SetFontStyle(uint8_t Styles) {
  Font_.setBold(Styles & fsBold);
  Font_.setItalic(Styles & fsItalic);
  Font_.setUnderline(Styles & fsUnderline);
  Font_.setStrikeOut(Styles & fsStrikeOut);
  FontChanged();
}

void TCanvas::SetFontSize(int Points) {
  if (Font_.pointSize() == std::max(1, Points)) return;
  Font_.setPointSize(std::max(1, Points));
  FontChanged();
}

void TCanvas::SetFontFamily(const QString& Family) {
  Font_.setFamily(Family);
  FontChanged();
}

void TCanvas::SetFont(const QFont& Font) {
  if (Font_ == Font) return;
  Font_ = Font;
  FontChanged();
}

const QFontMetrics& TCanvas::Metrics() const {
  if (!Metrics_) Metrics_.emplace(Font_, &Bitmap_);
  return *Metrics_;
}

// Called once at the start of every operation that writes pixels: the bitmap
// may have been shared (a copy taken of it) since, and must be made our own
// before its pixels are written through a plain pointer.
void TCanvas::Prepare() {
  if (Bits_ && Bitmap_.isDetached()) return;
  Bits_ = reinterpret_cast<uint32_t*>(Bitmap_.bits());
  Stride_ = static_cast<size_t>(Bitmap_.bytesPerLine()) / 4;
  Width_ = Bitmap_.width();
  Height_ = Bitmap_.height();
}

void TCanvas::Plot(int X, int Y, uint32_t Pixel) {
  if (X < 0 || Y < 0 || X >= Width_ || Y >= Height_) return;
  Row(Y)[X] = Pixel;
}

QRect TCanvas::LineTo(int X, int Y) {
  Prepare();
  const QPoint From = PenPos;
  PenPos = QPoint(X, Y);
  const uint32_t Pixel = ToPixel(PenColor);
  const int Width = std::max(1, PenWidth);
  const int Lo = -(Width - 1) / 2;
  const int64_t X1 = From.x(), Y1 = From.y(), X2 = X, Y2 = Y;
  // A line along an axis is a box Width pixels across.
  if (Y1 == Y2)
    return FillBox(std::min(X1, X2), Y1 + Lo, std::max(X1, X2), Y1 + Lo + Width - 1, Pixel);
  if (X1 == X2)
    return FillBox(X1 + Lo, std::min(Y1, Y2), X1 + Lo + Width - 1, std::max(Y1, Y2), Pixel);

  const QRect Clip = ClipRect();
  const QRect Changed =
      Bounds(X1 + Lo, Y1 + Lo, X2 + Lo + Width - 1, Y2 + Lo + Width - 1, Clip)
          .united(Bounds(X2 + Lo, Y2 + Lo, X1 + Lo + Width - 1, Y1 + Lo + Width - 1, Clip));
  if (Changed.isEmpty()) return {};

  // A slanted line: clip it to the bitmap (one pixel of margin) in floating
  // point, then step along it pixel by pixel.
  double t0 = 0, t1 = 1;
  const double Dx = static_cast<double>(X2 - X1), Dy = static_cast<double>(Y2 - Y1);
  const double P[4] = {-Dx, Dx, -Dy, Dy};
  const double Q[4] = {static_cast<double>(X1) + 1, Clip.right() + 1.0 - static_cast<double>(X1),
                       static_cast<double>(Y1) + 1, Clip.bottom() + 1.0 - static_cast<double>(Y1)};
  for (int i = 0; i < 4; ++i) {
    if (P[i] == 0) {
      if (Q[i] < 0) return {};
      continue;
    }
    const double r = Q[i] / P[i];
    if (P[i] < 0)
      t0 = std::max(t0, r);
    else
      t1 = std::min(t1, r);
  }
  if (t0 > t1) return {};
  int x = static_cast<int>(std::lround(static_cast<double>(X1) + t0 * Dx));
  int y = static_cast<int>(std::lround(static_cast<double>(Y1) + t0 * Dy));
  const int xe = static_cast<int>(std::lround(static_cast<double>(X1) + t1 * Dx));
  const int ye = static_cast<int>(std::lround(static_cast<double>(Y1) + t1 * Dy));
  const int dx = std::abs(xe - x), sx = x < xe ? 1 : -1;
  const int dy = -std::abs(ye - y), sy = y < ye ? 1 : -1;
  int Err = dx + dy;
  for (;;) {
    for (int i = 0; i < Width; ++i)
      for (int j = 0; j < Width; ++j) Plot(x + Lo + i, y + Lo + j, Pixel);
    if (x == xe && y == ye) break;
    const int E2 = 2 * Err;
    if (E2 >= dy) {
      Err += dy;
      x += sx;
    }
    if (E2 <= dx) {
      Err += dx;
      y += sy;
    }
  }
  return Changed;
}

QRect TCanvas::FillRect(const QRect& Rect) {
  return FillRect(Rect, BrushColor);
}

QRect TCanvas::FillRect(const QRect& Rect, TColor Color) {
  Prepare();
  if (Rect.isEmpty()) return {};
  return FillBox(Rect.left(), Rect.top(), Rect.right(), Rect.bottom(), ToPixel(Color));
}

TCanvas::TPixels TCanvas::Pixels() {
  Prepare();
  return TPixels{Bits_, Stride_, Width_, Height_};
}

QRect TCanvas::FillBox(int64_t L, int64_t T, int64_t R, int64_t B, uint32_t Pixel) {
  L = std::max<int64_t>(L, 0);
  T = std::max<int64_t>(T, 0);
  R = std::min<int64_t>(R, Width_ - 1);
  B = std::min<int64_t>(B, Height_ - 1);
  if (L > R || T > B) return {};
  for (int64_t y = T; y <= B; ++y) std::fill_n(Row(static_cast<int>(y)) + L, R - L + 1, Pixel);
  return QRect(QPoint(static_cast<int>(L), static_cast<int>(T)),
               QPoint(static_cast<int>(R), static_cast<int>(B)));
}

QRect TCanvas::FloodFill(int X, int Y, TColor Color, TFillStyle Style) {
  if (!ClipRect().contains(X, Y)) return {};
  Seeds_.clear();
  Seeds_.emplace_back(X, Y);
  return Flood(Color, Style);
}

QRect TCanvas::Flood(TColor Color, TFillStyle Style) {
  const int W = Bitmap_.width();
  const int H = Bitmap_.height();
  const uint32_t Key = ToPixel(Color);
  const uint32_t Paint = ToPixel(BrushColor);
  Prepare();
  uint32_t* const Bits = Bits_;
  const size_t Stride = Stride_;
  if (Visited_.size() != static_cast<size_t>(W) * static_cast<size_t>(H)) {
    Visited_.assign(static_cast<size_t>(W) * static_cast<size_t>(H), 0);
    Stamp_ = 0;
  }
  if (++Stamp_ == 0) {  // the stamps wrapped around: start afresh
    std::fill(Visited_.begin(), Visited_.end(), 0);
    Stamp_ = 1;
  }
  const bool Border = Style == TFillStyle::fsBorder;
  auto Open = [&](int x, int y) {
    const size_t v = static_cast<size_t>(y) * static_cast<size_t>(W) + static_cast<size_t>(x);
    if (Visited_[v] == Stamp_) return false;
    const uint32_t P = Bits[static_cast<size_t>(y) * Stride + static_cast<size_t>(x)];
    return Border ? P != Key : P == Key;
  };

  int MinX = W, MaxX = -1, MinY = H, MaxY = -1;
  bool Any = false;
  while (!Seeds_.empty()) {
    const QPoint S = Seeds_.back();
    Seeds_.pop_back();
    const int y = S.y();
    if (!Open(S.x(), y)) continue;
    int L = S.x();
    int R = S.x();
    while (L > 0 && Open(L - 1, y)) --L;
    while (R < W - 1 && Open(R + 1, y)) ++R;
    uint32_t* const Row = Bits + static_cast<size_t>(y) * Stride;
    uint32_t* const Seen = Visited_.data() + static_cast<size_t>(y) * static_cast<size_t>(W);
    for (int x = L; x <= R; ++x) {
      Row[x] = Paint;
      Seen[x] = Stamp_;
    }
    Any = true;
    MinX = std::min(MinX, L);
    MaxX = std::max(MaxX, R);
    MinY = std::min(MinY, y);
    MaxY = std::max(MaxY, y);
    for (const int ny : {y - 1, y + 1}) {
      if (ny < 0 || ny >= H) continue;
      bool InRun = false;
      for (int x = L; x <= R; ++x) {
        const bool O = Open(x, ny);
        if (O && !InRun) Seeds_.emplace_back(x, ny);
        InRun = O;
      }
    }
  }
  if (!Any) return {};
  return QRect(QPoint(MinX, MinY), QPoint(MaxX, MaxY));
}

TColor TCanvas::Pixel(int X, int Y) const {
  if (X < 0 || Y < 0 || X >= Bitmap_.width() || Y >= Bitmap_.height()) return 0xFFFFFFFFu;
  return FromPixel(reinterpret_cast<const uint32_t*>(Bitmap_.constScanLine(Y))[X]);
}

std::optional<QRect> TCanvas::FillInside(QPoint A, QPoint B, int X, int Y, TColor Border) {
  // From the extremes of the corners: a rectangle given right to left or
  // bottom to top covers the same pixels.
  const QRect R(QPoint(std::min(A.x(), B.x()), std::min(A.y(), B.y())),
                QPoint(std::max(A.x(), B.x()), std::max(A.y(), B.y())));
  if (!(R.left() < X && X < R.right() && R.top() < Y && Y < R.bottom())) return std::nullopt;
  const QRect Inner = R.adjusted(1, 1, -1, -1);
  const QRect Visible = Inner.intersected(ClipRect());
  if (Visible.isEmpty()) return QRect();
  Prepare();
  const uint32_t Key = ToPixel(Border);
  bool Blocked = false;
  for (int y = Visible.top(); y <= Visible.bottom() && !Blocked; ++y)
    Blocked = Contains(Row(y) + Visible.left(), Visible.width(), Key);
  if (!Blocked) return FillRect(Visible);
  if (ClipRect().contains(Inner)) return std::nullopt;
  return FloodAcrossEdges(Inner, QPoint(X, Y), Border);
}

QRect TCanvas::FloodAcrossEdges(const QRect& Inner, QPoint Start, TColor Border) {
  // The parts of the inside beyond the bitmap's left, right, top and bottom
  // edges. They hold no Border, so each is open throughout; a side part and
  // a top or bottom part meet beyond a corner of the bitmap.
  const int W = Width_, H = Height_;
  const std::array<bool, 4> Beyond{Inner.left() < 0, Inner.right() >= W, Inner.top() < 0,
                                   Inner.bottom() >= H};
  const bool Cornered = (Beyond[0] || Beyond[1]) && (Beyond[2] || Beyond[3]);
  const QRect Visible = Inner.intersected(ClipRect());
  // The pixels of the bitmap's edge next to part i, as their first one and
  // the step to the next.
  auto Edge = [&](size_t i) {
    const bool Side = i < 2;
    const QPoint First = Side ? QPoint(i == 0 ? 0 : W - 1, Visible.top())
                              : QPoint(Visible.left(), i == 2 ? 0 : H - 1);
    return std::tuple(First, Side ? QPoint(0, 1) : QPoint(1, 0),
                      Side ? Visible.height() : Visible.width());
  };
  std::array<bool, 4> Reached{}, Seeded{};
  auto Reach = [&](size_t i) {
    for (size_t j = 0; j < 4; ++j) Reached[j] |= Beyond[j] && (j == i || Cornered);
  };
  Seeds_.clear();
  if (ClipRect().contains(Start))
    Seeds_.push_back(Start);
  else
    Reach(Start.x() < 0 ? 0 : Start.x() >= W ? 1 : Start.y() < 0 ? 2 : 3);
  // Flood from the parts reached so far until the fill comes out at the edge
  // next to no new part.
  QRect Touched;
  for (bool More = true; More;) {
    for (size_t i = 0; i < 4; ++i) {
      if (!Reached[i] || Seeded[i]) continue;
      Seeded[i] = true;
      const auto [First, Step, Count] = Edge(i);
      for (int k = 0; k < Count; ++k) Seeds_.push_back(First + k * Step);
    }
    Touched |= Flood(Border, TFillStyle::fsBorder);
    More = false;
    for (size_t i = 0; i < 4; ++i) {
      if (!Beyond[i] || Reached[i]) continue;
      const auto [First, Step, Count] = Edge(i);
      for (int k = 0; k < Count && !Reached[i]; ++k) {
        const QPoint P = First + k * Step;
        if (Visited_[static_cast<size_t>(P.y()) * static_cast<size_t>(W) +
                     static_cast<size_t>(P.x())] == Stamp_) {
          Reach(i);
          More = true;
        }
      }
    }
  }
  return Touched;
}

QRect TCanvas::PaintQuad(const std::array<QPoint, 4>& Corner, QPoint Centre, TColor Base) {
  const TColor Pen = PenColor;
  QRect Touched;
  auto Outline = [&] {
    MoveTo(Corner[0].x(), Corner[0].y());
    for (size_t i = 1; i <= 4; ++i) Touched |= LineTo(Corner[i % 4].x(), Corner[i % 4].y());
  };
  PenColor = Base ^ 3;
  Outline();
  // Inside an axis-parallel outline of width 1 the border fill is a
  // rectangle fill, unless something of the near colour lies inside.
  const bool Upright = Corner[0].x() == Corner[1].x() && Corner[0].y() == Corner[3].y() &&
                       Corner[1].y() == Corner[2].y() && Corner[2].x() == Corner[3].x();
  const std::optional<QRect> Filled =
      Upright && PenWidth == 1 ? FillInside(Corner[0], Corner[2], Centre.x(), Centre.y(), PenColor)
                               : std::nullopt;
  Touched |= Filled ? *Filled : FloodFill(Centre.x(), Centre.y(), PenColor, TFillStyle::fsBorder);
  PenColor = Base;
  Outline();
  PenColor = Pen;
  return Touched;
}

QSize TCanvas::TextExtent(const QString& Text) const {
  auto It = Extents_.constFind(Text);
  if (It != Extents_.constEnd()) return *It;
  const QFontMetrics& M = Metrics();
  const QSize Size(M.horizontalAdvance(Text), M.height());
  if (Extents_.size() > 1024) Extents_.clear();
  Extents_.insert(Text, Size);
  return Size;
}

const TCanvas::TStamp& TCanvas::Stamp(const QString& Text) {
  // The font's texts are dropped when it changes.
  const TStampKey Key{Text, FontColor, BrushColor};
  auto It = Stamps_.constFind(Key);
  if (It != Stamps_.constEnd()) return *It;

  const QFontMetrics& M = Metrics();
  TStamp S;
  S.Box = TextExtent(Text);
  // Ink may reach beyond the advance box; the image takes it in as well.
  const QRect Ink = M.boundingRect(Text).translated(0, M.ascent());
  const QRect Area = QRect(QPoint(0, 0), S.Box).united(Ink).adjusted(-1, -1, 1, 1);
  S.Offset = Area.topLeft();
  S.Image = QImage(Area.size(), QImage::Format_ARGB32_Premultiplied);
  S.Image.fill(Qt::transparent);
  QPainter Painter(&S.Image);
  Painter.fillRect(QRect(-Area.topLeft(), S.Box), ToQColor(BrushColor));
  Painter.setFont(Font_);
  Painter.setPen(ToQColor(FontColor));
  Painter.drawText(-Area.left(), M.ascent() - Area.top(), Text);
  Painter.end();
  for (int y = 0; y < S.Image.height(); ++y) {
    const auto* Line = reinterpret_cast<const uint32_t*>(S.Image.constScanLine(y));
    for (int x = 0; x < S.Image.width(); ++x)
      if (Line[x] >> 24 != 0) S.Area |= QRect(x, y, 1, 1);
  }
  S.Area.translate(S.Offset);
  if (Stamps_.size() > 512) Stamps_.clear();
  return *Stamps_.insert(Key, std::move(S));
}

QRect TCanvas::TextArea(int X, int Y, const QString& Text) {
  if (Text.isEmpty()) return {};
  return Stamp(Text).Area.translated(X, Y);
}

QPoint TCanvas::TextOrigin(int8_t H, int8_t V, int32_t X, int32_t Y, int64_t W, int64_t T) {
  const int64_t Left = H == 0 ? X - W / 2 : H > 0 ? int64_t{X} + H : X - W + H;
  const int64_t Top = V == 0 ? Y - T / 2 : V > 0 ? Y - T - V : int64_t{Y} - V;
  return QPoint(Checked32(Left), Checked32(Top));
}

QRect TCanvas::TextAt(int8_t H, int8_t V, int32_t X, int32_t Y, const QString& Text) {
  const QSize Extent = TextExtent(Text);
  const QPoint At = TextOrigin(H, V, X, Y, Extent.width(), Extent.height());
  return TextOut(At.x(), At.y(), Text);
}

QRect TCanvas::TextOut(int X, int Y, const QString& Text) {
  if (Text.isEmpty()) return {};
  if (BrushStyle != TBrushStyle::bsSolid) {
    // No box: draw straight onto the bitmap (the board never does this).
    const QFontMetrics& M = Metrics();
    QPainter Painter(&Bitmap_);
    Painter.setFont(Font_);
    Painter.setPen(ToQColor(FontColor));
    Painter.drawText(X, Y + M.ascent(), Text);
    return QRect(X, Y, M.horizontalAdvance(Text), M.height())
        .adjusted(-2, -2, 2, 2)
        .intersected(ClipRect());
  }
  const TStamp& S = Stamp(Text);
  Prepare();
  const QRect Target = QRect(QPoint(X, Y) + S.Offset, S.Image.size());
  const QRect Clipped = Target.intersected(ClipRect());
  if (Clipped.isEmpty()) return {};
  for (int y = Clipped.top(); y <= Clipped.bottom(); ++y) {
    const auto* Src = reinterpret_cast<const uint32_t*>(S.Image.constScanLine(y - Target.top())) +
                      (Clipped.left() - Target.left());
    auto* Dst = Row(y) + Clipped.left();
    for (int x = 0; x < Clipped.width(); ++x) {
      const uint32_t P = Src[x];
      const uint32_t A = P >> 24;
      if (A == 255) {
        Dst[x] = P;
      } else if (A != 0) {
        // Premultiplied "source over" for the ink that lies beyond the box.
        const uint32_t D = Dst[x];
        const uint32_t Inv = 255 - A;
        auto Channel = [&](int Shift) {
          const uint32_t Sum = (P >> Shift & 0xFF) + ((D >> Shift & 0xFF) * Inv + 127) / 255;
          return std::min<uint32_t>(Sum, 255) << Shift;
        };
        Dst[x] = 0xFF000000u | Channel(16) | Channel(8) | Channel(0);
      }
    }
  }
  return Clipped;
}

}  // namespace velutorim
