// SPDX-License-Identifier: MIT
// The world-to-screen mapping and its inverse.
#include <gtest/gtest.h>

#include <limits>
#include <stdexcept>

#include "tests/plot/ImageFixture.h"

namespace velutorim::test {
namespace {

// Checks how TMyImage turns world coordinates into pixels and back, starting from the state a new
// image has. A world point goes through Axes, is scaled by UnitLen and is placed relative to
// Origin, with y subtracted because screen rows grow downwards. ScreenToWorld undoes these steps.
// The tests set origin, unit and axes first, since both directions read them, and end with results
// that do not fit 32 bits.
TEST(Construction, OriginAtCentreUnit60IdentityAxesFillingTheParent) {
  ImageHost Host(801, 600);
  const TMyImage& I = *Host.Image;
  // The centre uses whole pixels: 801 / 2 gives 400.
  EXPECT_EQ(I.Origin, QPoint(400, 300));
  EXPECT_EQ(I.UnitLen, 60);
  EXPECT_EQ(I.Canvas().Font().pointSize(), 12);
  EXPECT_EQ(I.Axes[0], (std::array<double, 3>{1, 0, 0}));
  EXPECT_EQ(I.Axes[1], (std::array<double, 3>{0, 1, 0}));
  EXPECT_EQ(I.size(), QSize(801, 600));

  Host.Parent->resize(1000, 700);
  EXPECT_EQ(I.size(), QSize(1000, 700)) << "fills its parent after a resize";
  EXPECT_GE(I.Canvas().Bitmap().width(), 1000) << "the bitmap covers the widget";
  EXPECT_GE(I.Canvas().Bitmap().height(), 700);
}

TEST(Mapping, WorldToScreenAndBack) {
  ImageHost Host(800, 600);
  TMyImage& I = *Host.Image;
  I.SetOrigin(400, 300);
  I.SetUnit(20);
  I.ScaleAxes(1, -1);
  int32_t X, Y;
  I.WorldToScreen(1, 2, X, Y);
  // The axes turn y = 2 into -2, so the row is 300 + 2 * 20 = 340, and the column is 400 + 20 =
  // 420.
  EXPECT_EQ(QPoint(X, Y), QPoint(420, 340));
  double x, y;
  I.ScreenToWorld(430, 290, x, y);
  EXPECT_DOUBLE_EQ(x, 1.5);
  EXPECT_DOUBLE_EQ(y, -0.5);
  for (const QPoint P : {QPoint(0, 0), QPoint(799, 599), QPoint(-37, 1234), QPoint(401, 299)}) {
    I.ScreenToWorld(P.x(), P.y(), x, y);
    I.WorldToScreen(x, y, X, Y);
    EXPECT_EQ(QPoint(X, Y), P) << "round trip";
  }
}

TEST(Mapping, TiesRoundToEven) {
  ImageHost Host(100, 100);
  TMyImage& I = *Host.Image;
  I.SetOrigin(0, 0);
  I.SetUnit(5);
  // With unit 5, 0.5 is 2.5 pixels and goes to 2, while 1.5 is 7.5 and goes to 8.
  const std::pair<double, int> Cases[] = {{0.5, 2}, {1.5, 8}, {-0.5, -2}, {-1.5, -8}, {2.5, 12}};
  for (const auto& [World, Pixel] : Cases) {
    int32_t X, Y;
    I.WorldToScreen(World, 0, X, Y);
    EXPECT_EQ(X, Pixel) << World;
  }
  int32_t X, Y;
  I.WorldToScreen(0, 0.5, X, Y);
  EXPECT_EQ(Y, -2) << "y is subtracted: -2.5 goes to -2";
}

TEST(Mapping, AxesScaleTranslateAndReset) {
  ImageHost Host(100, 100);
  TMyImage& I = *Host.Image;
  I.ScaleAxes(1, -1);
  EXPECT_EQ(I.Axes[1], (std::array<double, 3>{0, -1, 0}));
  // Scaling multiplies the current axes, so a second -1 cancels the first.
  I.ScaleAxes(1, -1);
  EXPECT_EQ(I.Axes[1], (std::array<double, 3>{0, 1, 0}));
  I.Axes[0][2] = 1;  // a translation of one unit to the right
  I.SetOrigin(0, 0);
  I.SetUnit(10);
  int32_t X, Y;
  I.WorldToScreen(2, 0, X, Y);
  // The translation is added before the unit is applied: (2 + 1) * 10.
  EXPECT_EQ(X, 30);
  double x, y;
  I.ScreenToWorld(30, 0, x, y);
  EXPECT_DOUBLE_EQ(x, 2);
  I.ResetAxes();
  EXPECT_EQ(I.Axes[0], (std::array<double, 3>{1, 0, 0}));
}

TEST(Mapping, ResultsOutside32BitsAreErrors) {
  ImageHost Host(100, 100);
  TMyImage& I = *Host.Image;
  int32_t X = 7, Y = 7;
  EXPECT_THROW(I.WorldToScreen(1e9, 0, X, Y), std::range_error);
  EXPECT_THROW(I.WorldToScreen(0, -1e9, X, Y), std::range_error);
  EXPECT_EQ(X, 7) << "nothing is written on failure";

  I.SetOrigin(std::numeric_limits<int32_t>::max() - 1, 5);
  // One past the largest value; the origin must stay as it was, and a shift by 1 still fits.
  EXPECT_THROW(I.ShiftOrigin(2, 0), std::overflow_error);
  EXPECT_EQ(I.Origin, QPoint(std::numeric_limits<int32_t>::max() - 1, 5));
  I.ShiftOrigin(1, -10);
  EXPECT_EQ(I.Origin, QPoint(std::numeric_limits<int32_t>::max(), -5));
  double x, y;
  // -10 minus the largest value is below the 32-bit range.
  EXPECT_THROW(I.ScreenToWorld(-10, 0, x, y), std::overflow_error);
}

}  // namespace
}  // namespace velutorim::test
