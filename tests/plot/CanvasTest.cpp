// SPDX-License-Identifier: MIT
// Drawing operations on small bitmaps, checked pixel by pixel.
#include <gtest/gtest.h>

#include <string>
#include <tuple>
#include <vector>

#include "tests/plot/ImageFixture.h"

namespace velutorim::test {
namespace {

// Draws on small images through TMyImage and reads single pixels back through ImageHost, comparing
// them with these flat colours. PixelHost makes world units equal pixels, so coordinates in a test
// can be read as pixel positions. The rectangle fills are also compared as whole images, either
// with FloodedRect's step-by-step drawing or with the same drawing on a larger bitmap. Other tests
// cover flood fills, bitmap growth in TCanvas and the placing of text. Pen and brush are state of
// the canvas, so the order of the Set calls and the drawing calls matters throughout.
constexpr TColor Maroon = RGB(128, 0, 0);
// Differs from Maroon by 128 xor 3 = 131 in red. It is the border colour a fill uses when the pen
// is Maroon, the same value FloodedRect forms with Pen ^ 3.
constexpr TColor NearMaroon = RGB(131, 0, 0);
constexpr TColor White = RGB(255, 255, 255);
constexpr TColor Green = RGB(0, 200, 0);
constexpr TColor Gray = RGB(90, 90, 90);

// A 40 x 30 image whose world units are pixels, origin at the top-left,
// y downwards, cleared to gray.
struct PixelHost : ImageHost {
  PixelHost() : ImageHost(40, 30) {
    Image->SetOrigin(0, 0);
    Image->SetUnit(1);
    // The default axes have y upwards; the factor -1 turns it down, so world (x, y) is pixel (x,
    // y).
    Image->ScaleAxes(1, -1);
    Image->Clear(Gray);
  }
};

TEST(Canvas, RectOutlinesAndEndsAtItsFirstPoint) {
  PixelHost H;
  H.Image->SetPenColor(Maroon);
  // The arguments are x1, x2, y1, y2, not two corner points: the sides lie at x = 3 and 10 and at
  // y = 2 and 8.
  H.Image->Rect(3, 10, 2, 8);
  for (int x = 3; x <= 10; ++x) {
    EXPECT_EQ(H.At(x, 2), Maroon) << x;
    EXPECT_EQ(H.At(x, 8), Maroon) << x;
  }
  for (int y = 2; y <= 8; ++y) {
    EXPECT_EQ(H.At(3, y), Maroon) << y;
    EXPECT_EQ(H.At(10, y), Maroon) << y;
  }
  EXPECT_EQ(H.At(5, 5), Gray);
  EXPECT_EQ(H.Image->Canvas().PenPos, QPoint(3, 2));
}

TEST(Canvas, WidePensDrawAxisLinesAsBandsAcrossThePoint) {
  PixelHost H;
  H.Image->SetPenColor(Maroon);
  H.Image->SetPenWidth(3);
  H.Image->Line(5, 10, 15, 10);
  H.Image->Line(30, 2, 30, 8);
  // A band three pixels wide is centred on the line, so y = 10 covers rows 9 to 11 and leaves 8
  // and 12 alone.
  for (int y : {9, 10, 11}) EXPECT_EQ(H.At(10, y), Maroon) << y;
  EXPECT_EQ(H.At(10, 8), Gray);
  EXPECT_EQ(H.At(10, 12), Gray);
  for (int x : {29, 30, 31}) EXPECT_EQ(H.At(x, 5), Maroon) << x;
  EXPECT_EQ(H.At(28, 5), Gray);
  EXPECT_EQ(H.At(32, 5), Gray);
}

TEST(Canvas, FillRectFillsOverPenColouredPixelsAndStopsAtTheNearColour) {
  PixelHost H;
  H.Image->SetPenColor(Maroon);
  H.Image->Line(2, 5, 30, 5);  // pen-coloured: does not stop the fill
  H.Image->SetPenColor(NearMaroon);
  H.Image->Line(20, 0, 20, 29);  // near colour: stops it
  H.Image->SetPenColor(Maroon);
  H.Image->SetBrushColor(White);
  // The fill starts from the centre, (16, 7), left of the wall at x = 20. It therefore whitens
  // that side and leaves (25, 10) gray, although that point is inside the rectangle.
  H.Image->FillRect(2, 30, 2, 12);

  EXPECT_EQ(H.Image->Canvas().PenColor, Maroon) << "the pen is kept";
  EXPECT_EQ(H.At(5, 5), White) << "maroon line inside painted over";
  EXPECT_EQ(H.At(10, 10), White);
  EXPECT_EQ(H.At(25, 10), Gray) << "beyond the near-colour line";
  EXPECT_EQ(H.At(20, 10), NearMaroon);
  EXPECT_EQ(H.At(2, 7), Maroon) << "outline redrawn in the pen colour";
  EXPECT_EQ(H.At(30, 7), Maroon);
  EXPECT_EQ(H.At(1, 7), Gray) << "outside untouched";
}

TEST(Canvas, PaintRectWithTheBrushOutlinesInTheBrushColour) {
  PixelHost H;
  H.Image->SetPenColor(Maroon);
  H.Image->SetBrushColor(White);
  // The pen is Maroon, yet the corner comes out white: with true the outline takes the brush
  // colour, and the pen colour must be restored afterwards.
  H.Image->PaintRect(true, 2, 9, 2, 9);
  EXPECT_EQ(H.At(2, 2), White);
  EXPECT_EQ(H.At(5, 5), White);
  EXPECT_EQ(H.Image->Canvas().PenColor, Maroon);
}

// FillRect done the long way: the outline in the near colour, the border
// flood fill from the centre, the outline in the pen colour.
void FloodedRect(TMyImage& I, double x1, double x2, double y1, double y2) {
  const TColor Pen = I.Canvas().PenColor;
  // The temporary outline needs a colour of its own. With the pen colour as border, pen-coloured
  // pixels already inside the rectangle would stop the fill.
  I.SetPenColor(Pen ^ 3);
  I.Rect(x1, x2, y1, y2);
  int32_t X, Y;
  // The centre goes through the mapping like any other point, so a middle between two pixels is
  // rounded by the same rule: rows 3 to 10 give 6.5, which becomes 6.
  I.WorldToScreen((x1 + x2) / 2, (y1 + y2) / 2, X, Y);
  I.Canvas().FloodFill(X, Y, Pen ^ 3, TFillStyle::fsBorder);
  I.SetPenColor(Pen);
  I.Rect(x1, x2, y1, y2);
}

// Shift is where A's top-left pixel lies in B. The loop runs over A's bitmap, so B must be large
// enough to contain it at that offset. The ASSERT leaves this function at the first difference,
// which gives one message per comparison instead of one per pixel.
void ExpectSamePixels(const ImageHost& A, const ImageHost& B, QPoint Shift, const char* What) {
  const QImage& Bitmap = A.Image->Canvas().Bitmap();
  for (int y = 0; y < Bitmap.height(); ++y)
    for (int x = 0; x < Bitmap.width(); ++x)
      ASSERT_EQ(A.At(x, y), B.At(x + Shift.x(), y + Shift.y())) << What << " at " << x << "," << y;
}

TEST(Canvas, FillRectWithCornersInAnyOrderEqualsTheFloodFill) {
  struct Size {
    int W, H;
  };
  // These are distances between the sides, not pixel counts: a width of 3 runs from x = 5 to 8,
  // four pixels with the outline. Odd and even distances both occur, so the centre falls on a
  // pixel in some cases and between two in others.
  const Size Sizes[] = {{3, 3}, {4, 7}, {10, 6}, {25, 18}};
  struct Order {
    bool FlipX, FlipY, YUp;
    const char* Name;
  };
  const Order Orders[] = {
      {false, false, false, "as given"},          {true, false, false, "x reversed"},
      {false, true, false, "y reversed"},         {true, true, false, "both reversed"},
      {false, false, true, "default axes, y up"}, {true, false, true, "default axes, x reversed"}};
  for (const Size& S : Sizes)
    for (const Order& O : Orders) {
      PixelHost Fast, Flood;
      for (PixelHost* H : {&Fast, &Flood}) {
        if (O.YUp) {
          H->Image->ResetAxes();
          // With y upwards the origin moves to the bottom row, 29, so that the rectangle stays
          // inside the image: world y = 3 is row 26, and y = 21, the tallest case, is row 8.
          H->Image->SetOrigin(0, 29);
        }
        H->Image->SetPenColor(Maroon);
        H->Image->SetBrushColor(White);
      }
      const double x1 = 5, x2 = 5 + S.W, y1 = 3, y2 = 3 + S.H;
      // Only the order of the arguments changes here; the rectangle covered is the same, so the
      // result must be too.
      const double a = O.FlipX ? x2 : x1, b = O.FlipX ? x1 : x2;
      const double c = O.FlipY ? y2 : y1, d = O.FlipY ? y1 : y2;
      Fast.Image->FillRect(a, b, c, d);
      FloodedRect(*Flood.Image, a, b, c, d);
      const std::string What =
          std::string(O.Name) + " " + std::to_string(S.W) + "x" + std::to_string(S.H);
      ExpectSamePixels(Fast, Flood, QPoint(0, 0), What.c_str());
      EXPECT_EQ(Fast.Image->Canvas().PenColor, Maroon);
    }
}

// A rectangle cut by the bitmap's edge is painted, inside the bitmap, as a
// bitmap large enough for all of it shows it; near-colour walls inside still
// stop the fill.
TEST(Canvas, RectangleCutByTheEdgeIsPaintedAsInALargerBitmap) {
  struct Wall {
    // Walls are given as two points, while the rectangles in Case are given as x1, x2, y1, y2.
    double x1, y1, x2, y2;
  };
  struct Case {
    double x1, x2, y1, y2;
    std::vector<Wall> Walls;
    const char* Name;
  };
  const Case Cases[] = {
      {-30, 10, 5, 20, {}, "cut on the left, centre outside"},
      {30, 70, 4, 25, {}, "cut on the right, centre outside"},
      {6, 20, -40, 8, {}, "cut at the top, centre outside"},
      {2, 37, 20, 61, {}, "cut at the bottom, centre outside"},
      {-25, 12, -31, 9, {}, "cut at a corner, centre outside"},
      {-100, 140, -100, 130, {}, "larger than the bitmap, centre inside"},
      {-50, -10, 5, 20, {}, "wholly outside"},
      {-30, 10, 5, 20, {{4, 0, 4, 29}}, "a wall across the visible part"},
      {-30, 10, 5, 20, {{0, 12, 6, 12}}, "a wall the fill goes round"},
      {-30,
       10,
       5,
       20,
       {{3, 8, 7, 8}, {3, 8, 3, 15}, {3, 15, 7, 15}, {7, 8, 7, 15}},
       "a closed box of the near colour"},
      {-4, 16, 5, 20, {{8, 0, 8, 29}}, "a wall, centre inside"},
      {4, 36, -20, 20, {{12, 0, 12, 25}}, "centre inside, a wall it goes round beyond the edge"},
      {4, 36, -20, 100, {{0, 10, 39, 10}}, "a wall cutting off the part beyond the far edge"},
      {-20, 36, -20, 100, {{0, 10, 39, 10}}, "a wall the fill goes round beyond two edges"},
      {-100, 60, 5, 20, {{30, 0, 30, 12}, {30, 12, 39, 12}}, "a pocket open beyond the far edge"},
  };
  for (const Case& C : Cases) {
    PixelHost Cut;
    ImageHost Whole(300, 300);
    // World (0, 0) lies at pixel (100, 100), so coordinates from -100 to 199 fit. The widest case,
    // -100 to 140, becomes pixels 0 to 240.
    Whole.Image->SetOrigin(100, 100);
    Whole.Image->SetUnit(1);
    Whole.Image->ScaleAxes(1, -1);
    Whole.Image->Clear(Gray);
    for (TMyImage* I : {Cut.Image, Whole.Image}) {
      // Walls are drawn before the pen becomes Maroon, because they must have the near colour that
      // FillRect derives from that pen.
      I->SetPenColor(NearMaroon);
      for (const Wall& W : C.Walls) I->Line(W.x1, W.y1, W.x2, W.y2);
      I->SetPenColor(Maroon);
      I->SetBrushColor(White);
      I->FillRect(C.x1, C.x2, C.y1, C.y2);
    }
    ExpectSamePixels(Cut, Whole, QPoint(100, 100), C.Name);
  }
}

TEST(Canvas, FloodAtSurfaceAndBorder) {
  PixelHost H;
  H.Image->SetPenColor(Maroon);
  H.Image->Line(10, 0, 10, 29);
  H.Image->SetBrushColor(Green);
  // Mode 0 is a surface fill: it spreads over pixels of the colour found at the start, so it
  // reaches (0, 29) and (9, 0) but not past the line at x = 10.
  H.Image->FloodAt(0, 3, 3);  // the gray area left of the line
  EXPECT_EQ(H.At(0, 29), Green);
  EXPECT_EQ(H.At(9, 0), Green);
  EXPECT_EQ(H.At(11, 0), Gray);

  H.Image->SetBrushColor(White);
  H.Image->FloodAt(1, 20, 20);  // border fill: up to the maroon pen colour
  EXPECT_EQ(H.At(39, 0), White);
  EXPECT_EQ(H.At(10, 5), Maroon);
  EXPECT_EQ(H.At(5, 5), Green);

  H.Image->FloodAt(1, 10, 3);  // starts on the border colour: nothing
  EXPECT_EQ(H.At(10, 3), Maroon);
  H.Image->FloodAt(1, 100, 3);  // outside the bitmap: nothing
}

TEST(Canvas, ClearKeepsTheBrush) {
  PixelHost H;
  TCanvas& C = H.Image->Canvas();
  // Clear has to paint the whole bitmap even when the brush is set to draw nothing, and must then
  // put both brush settings back.
  C.BrushColor = Green;
  C.BrushStyle = TBrushStyle::bsClear;
  H.Image->Clear(Maroon);
  EXPECT_EQ(H.At(0, 0), Maroon);
  EXPECT_EQ(H.At(39, 29), Maroon);
  EXPECT_EQ(C.BrushColor, Green);
  EXPECT_EQ(C.BrushStyle, TBrushStyle::bsClear);
}

// A bitmap made ahead on another thread is taken by the canvas that grows to
// exactly its size, and then is as a grown bitmap is: white where nothing was
// drawn, what was drawn kept. A canvas of another size makes its own.
TEST(Canvas, APreparedBitmapIsTakenOnlyAtItsSizeAndIsAsAGrownOne) {
  TCanvas C;
  C.Cover(QSize(30, 20));
  C.FillRect(QRect(0, 0, 10, 10), Maroon);
  TCanvas::Prepare(QSize(300, 200));
  // Growing to another size must neither take the prepared bitmap nor use it up, since the next
  // Cover still asks for 300 x 200. The maroon square has to survive both steps.
  C.Cover(QSize(100, 100));
  ASSERT_EQ(C.Bitmap().size(), QSize(100, 100));
  C.Cover(QSize(300, 200));
  ASSERT_EQ(C.Bitmap().size(), QSize(300, 200));
  // The square covers 0 to 9, so (9, 9) is its last pixel and (10, 10) the first white one.
  for (const auto& [X, Y, Colour] : std::vector<std::tuple<int, int, TColor>>{
           {0, 0, Maroon}, {9, 9, Maroon}, {10, 10, White}, {99, 99, White}, {299, 199, White}})
    EXPECT_EQ(C.Pixel(X, Y), Colour) << X << "," << Y;
  // One never taken is let go; the next canvas makes its own.
  TCanvas::Prepare(QSize(64, 64));
  TCanvas::ForgetPrepared();
  TCanvas D;
  D.Cover(QSize(64, 64));
  EXPECT_EQ(D.Pixel(63, 63), White);
  TCanvas::ForgetPrepared();  // nothing to let go
}

TEST(Canvas, WholeScreenFillNeedsNoRecursion) {
  ImageHost Host(1600, 1000);
  TMyImage& I = *Host.Image;
  I.Clear(Gray);
  I.SetPenColor(Maroon);
  I.SetBrushColor(Green);
  // A comb of lines makes the fill wind through the whole bitmap.
  I.SetOrigin(0, 0);
  I.SetUnit(1);
  I.ScaleAxes(1, -1);
  // Lines at x = 4, 12, 20 and so on leave a gap at the bottom, those at x = 8, 16, 24 and so on
  // one at the top. The fill has to go down one corridor and up the next, past 399 lines, before
  // it reaches the right edge.
  for (int x = 4; x < 1600; x += 4) I.Line(x, x % 8 ? 0 : 2, x, x % 8 ? 997 : 999);
  I.FloodAt(1, 1, 1);
  EXPECT_EQ(Host.At(1599, 999), Green);
  EXPECT_EQ(Host.At(6, 500), Green);
}

TEST(TextAt, AlignmentArithmetic) {
  struct Case {
    int8_t H, V;
    int W;
    QPoint TopLeft;
  };
  // With H = 0 the text is centred: 100 - 30 / 2 = 85, and a width of 31 also gives 85 because the
  // half is cut to 15. A positive H starts the text that far to the right, 104; a negative one
  // ends it that far to the left, 100 - 4 - 30 = 66. V = 3 puts the text above the point, 100 - 3
  // - 16 = 81, and V = -3 below it, 103.
  const Case Cases[] = {
      {0, 0, 30, {85, 92}}, {4, 3, 30, {104, 81}}, {-4, -3, 30, {66, 103}},
      {0, 0, 31, {85, 92}}, {-4, 3, 31, {65, 81}}, {4, -3, 31, {104, 103}},
  };
  for (const Case& C : Cases)
    EXPECT_EQ(TCanvas::TextOrigin(C.H, C.V, 100, 100, C.W, 16), C.TopLeft)
        << int(C.H) << "," << int(C.V) << " w" << C.W;
}

TEST(TextAt, DrawsAtTheAlignedCornerOnABoxOfTheBrushColour) {
  for (const auto& [H, V] : {std::pair<int8_t, int8_t>{0, 0}, {5, 7}, {-5, -7}}) {
    ImageHost Host(200, 120);
    TMyImage& I = *Host.Image;
    I.Clear(Gray);
    I.SetOrigin(0, 0);
    I.SetUnit(1);
    I.ScaleAxes(1, -1);
    I.SetFontSize(14);
    I.SetBrushColor(Green);
    const QString Blank = QStringLiteral("　　");  // no ink: only the box shows
    const QSize Extent = I.Canvas().TextExtent(Blank);
    ASSERT_GT(Extent.width(), 10);
    I.TextAt(H, V, 100, 60, Blank);
    // The box must match the measured extent exactly: its first and last pixels are green, and the
    // neighbours just outside two opposite corners are still gray.
    const QPoint At = TCanvas::TextOrigin(H, V, 100, 60, Extent.width(), Extent.height());
    EXPECT_EQ(Host.At(At.x(), At.y()), Green);
    EXPECT_EQ(Host.At(At.x() + Extent.width() - 1, At.y() + Extent.height() - 1), Green);
    EXPECT_EQ(Host.At(At.x() - 1, At.y()), Gray);
    EXPECT_EQ(Host.At(At.x(), At.y() - 1), Gray);
    EXPECT_EQ(Host.At(At.x() + Extent.width(), At.y() + Extent.height() - 1), Gray);
    EXPECT_EQ(Host.At(At.x(), At.y() + Extent.height()), Gray);
  }
}

TEST(TextAt, ClearBrushDrawsNoBoxAndEmptyTextNothing) {
  PixelHost H;
  H.Image->SetFontSize(10);
  H.Image->SetBrushColor(Green);
  // The brush still paints here, so an empty string has to be what prevents a box; the second call
  // has text but a clear brush.
  H.Image->TextAt(0, 0, 20, 15, QString());
  H.Image->Canvas().BrushStyle = TBrushStyle::bsClear;
  H.Image->TextAt(0, 0, 20, 15, QStringLiteral("　"));
  for (int y = 0; y < 30; ++y)
    for (int x = 0; x < 40; ++x) ASSERT_EQ(H.At(x, y), Gray) << x << "," << y;
}

}  // namespace
}  // namespace velutorim::test
