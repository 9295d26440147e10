// SPDX-License-Identifier: MIT
// The board picture, checked by sampling pixels of drawn boards.
#include "view/BoardView.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <optional>
#include <ostream>
#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

#include "tests/board/BoardFixture.h"
#include "tests/plot/ImageFixture.h"
#include "view/BoardColors.h"

namespace velutorim::test {
namespace {

// The board view's image as the window sets it up: zoom Unit, rows growing
// downward, the board font at Unit points.
void SetUpBoardImage(TMyImage& I, int Unit) {
  I.SetUnit(Unit);
  I.ScaleAxes(1, -1);
  I.Canvas().SetFontFamily(QStringLiteral("IPAGothic"));
  I.SetFontStyle(fsBold);
  I.SetFontSize(Unit);
}

// A board drawn at UnitLen 20 in a W x H view centred on the board, as the
// window sets the view up.
struct Drawn {
  Drawn(const std::vector<std::string>& Rows, int W = 400, int H = 400, int Unit = 20)
      : Host(W, H), Game(MakeGame(Rows)), View(*Game) {
    SetUpBoardImage(*Host.Image, Unit);
    View.SetImage(Host.Image);
    Game->SetCellObserver(&View);
  }
  ~Drawn() { Game->SetCellObserver(nullptr); }

  // The pixel rectangle of cell (r, c), outline included.
  QRect CellRect(int r, int c) const { return View.CellRect(r, c); }
  TColor Fill(int r, int c) const {
    const QRect Cell = CellRect(r, c);
    return Host.At(Cell.left() + 3, Cell.top() + 3);
  }
  // Bounding box of the pixels of exactly this colour inside the cell.
  QRect Ink(int r, int c, TColor Color) const {
    const QRect Cell = CellRect(r, c).adjusted(1, 1, -1, -1);
    QRect Box;
    for (int y = Cell.top(); y <= Cell.bottom(); ++y)
      for (int x = Cell.left(); x <= Cell.right(); ++x)
        if (Host.At(x, y) == Color) Box = Box.united(QRect(x, y, 1, 1));
    return Box;
  }

  ImageHost Host;
  std::unique_ptr<TGame> Game;
  TBoardView View;
};

const std::vector<std::string> Sample{"2L...", "...x.", "...L.", "....#", "x...0"};

TEST(BoardView, FillsOutlinesAndSymbols) {
  Drawn D(Sample);
  D.View.DrawBoard();

  EXPECT_EQ(D.Fill(1, 1), clBlack) << "pillar";
  EXPECT_EQ(D.Fill(1, 2), clWhite) << "lamp";
  EXPECT_EQ(D.Fill(2, 2), clWhite) << "lit";
  EXPECT_EQ(D.Fill(2, 1), clPaleCyan) << "unlit";
  EXPECT_EQ(D.Fill(5, 1), clPaleCyan) << "unlit with a cross";
  for (auto [r, c] : {std::pair{1, 1}, {3, 3}, {5, 5}}) {
    const QRect Cell = D.CellRect(r, c);
    EXPECT_EQ(D.Host.At(Cell.left(), Cell.center().y()), clMaroon) << r << "," << c;
    EXPECT_EQ(D.Host.At(Cell.center().x(), Cell.bottom()), clMaroon) << r << "," << c;
  }
  EXPECT_EQ(D.Host.At(5, 5), clMaroon) << "background";

  // Numbers in the colour of the lamps they still lack.
  EXPECT_FALSE(D.Ink(1, 1, clLime).isEmpty()) << "pillar 2 with one lamp: Remain 1";
  EXPECT_FALSE(D.Ink(5, 5, clWhite).isEmpty()) << "pillar 0: count met";
  EXPECT_TRUE(D.Ink(4, 5, clBlack).contains(D.CellRect(4, 5).center())) << "no number, no text";
  for (TColor C : RemainColors)
    if (C != clBlack) {
      EXPECT_TRUE(D.Ink(4, 5, C).isEmpty());
    }

  // Light glyphs: along the column, along the row, both; the lamp.
  const QRect Column = D.Ink(2, 2, clRed);
  const QRect Row = D.Ink(1, 3, clRed);
  const QRect Both = D.Ink(1, 4, clRed);
  const QRect Lamp = D.Ink(1, 2, clRed);
  ASSERT_FALSE(Column.isEmpty());
  ASSERT_FALSE(Row.isEmpty());
  EXPECT_GT(Column.height(), 3 * Column.width()) << "│";
  EXPECT_GT(Row.width(), 3 * Row.height()) << "─";
  EXPECT_GT(Both.width(), 3 * Column.width()) << "┼";
  EXPECT_GT(Both.height(), 3 * Row.height()) << "┼";
  EXPECT_GT(Lamp.width(), 8) << "●";
  EXPECT_GT(Lamp.height(), 8) << "●";

  EXPECT_FALSE(D.Ink(5, 1, clBlue).isEmpty()) << "× on an unlit cell";
  EXPECT_TRUE(D.Ink(2, 1, clBlue).isEmpty()) << "unlit without a mark";
  EXPECT_TRUE(D.Ink(2, 4, clBlue).isEmpty()) << "a lit cell hides its cross";
  EXPECT_FALSE(D.Ink(2, 4, clRed).isEmpty());
}

TEST(BoardView, PillarNumbersInTheColourOfTheLampsTheyLack) {
  struct Case {
    std::vector<std::string> Rows;
    TColor Colour;
    uint8_t Ok;
  };
  const Case Cases[] = {
      {{".2.", "..."}, clFuchsia, 0},  // 2 lacking
      {{"L2L", "..."}, clWhite, 1},    // count met
      {{".3.", "..."}, clAqua, 0},    {{".4.", "..."}, clYellow, 0},
      {{"L4.", "..."}, clAqua, 0},  // one of four
      {{".1.", "..."}, clLime, 0},
  };
  for (const Case& C : Cases) {
    Drawn D(C.Rows);
    D.View.DrawBoard();
    EXPECT_FALSE(D.Ink(1, 2, C.Colour).isEmpty()) << C.Rows[0];
    EXPECT_EQ(D.Game->Board(1, 2).Ok, C.Ok) << C.Rows[0];
  }
}

TEST(BoardView, DrawingLeavesTheCellsAsTheRulesLeftThem) {
  Drawn D(Sample);
  const auto Played = Snapshot(*D.Game);
  D.View.DrawBoard();
  const std::vector<std::string> Ok{"01111", "01010", "11111", "01011", "01011"};
  EXPECT_EQ(Map(*D.Game, [](const TCell& C) { return C.Ok; }), Ok);
  EXPECT_TRUE(SameCells(Snapshot(*D.Game), Played));

  const QImage Before = D.Host.Image->Canvas().Bitmap();
  D.Game->Board(0, 3).Ok = 9;
  D.View.DrawCell(0, 3);
  EXPECT_EQ(D.Game->Board(0, 3).Ok, 9) << "frame cells keep Ok";
  EXPECT_EQ(D.Host.Image->Canvas().Bitmap(), Before) << "and are not drawn";

  D.View.DrawBoard();
  EXPECT_EQ(D.Host.Image->Canvas().Bitmap(), Before) << "a second full draw changes nothing";
}

TEST(BoardView, MovesRedrawTheCellsTheyChange) {
  Drawn D(Sample);
  D.View.DrawBoard();
  ASSERT_EQ(D.Fill(2, 1), clPaleCyan);
  D.Game->PlayMove(2, 3, acLamp);  // lights row 2 and column 3
  EXPECT_EQ(D.Fill(2, 1), clWhite);
  EXPECT_EQ(D.Fill(4, 3), clWhite);
  EXPECT_FALSE(D.Ink(2, 3, clRed).isEmpty());
  D.Game->UndoMove();
  EXPECT_EQ(D.Fill(2, 1), clPaleCyan);
  EXPECT_TRUE(D.Ink(2, 3, clRed).isEmpty());
}

TEST(BoardView, GridLinesOfAFreshBoard) {
  Drawn D(std::vector<std::string>(10, std::string(10, '.')), 500, 500);
  D.View.DrawGrid();
  for (int i = -8; i <= 8; i += 2) {
    int32_t X, Y;
    D.Host.Image->WorldToScreen(i, 0.5, X, Y);
    EXPECT_EQ(D.Host.At(X, Y), clBlack) << "vertical line at x " << i;
    D.Host.Image->WorldToScreen(0.5, i, X, Y);
    EXPECT_EQ(D.Host.At(X, Y), clBlack) << "horizontal line at y " << i;
  }
  EXPECT_EQ(D.Fill(1, 1), clWhite);
  const QRect Board = D.CellRect(1, 1).united(D.CellRect(10, 10));
  EXPECT_EQ(D.Host.At(Board.left(), Board.top() + 5), clBlack) << "board outline";
  EXPECT_EQ(D.Host.At(Board.left() - 1, Board.top() + 5), clMaroon);
}

// The rectangle whose opposite corners are the pixels A and B.
QRect Spanned(QPoint A, QPoint B) {
  return QRect(QPoint(std::min(A.x(), B.x()), std::min(A.y(), B.y())),
               QPoint(std::max(A.x(), B.x()), std::max(A.y(), B.y())));
}

// The view's cells and pixels against the image's own mapping, over board
// sizes, zooms and scroll positions: a cell's rectangle and centre are where
// WorldToScreen puts its corners and centre, on the board, on its frame ring
// and beyond; every pixel inside a cell's outline is that cell; a pixel on
// the line two cells share goes to the even-numbered one; nothing outside
// the board is a cell.
TEST(BoardViewMapping, CellsAndPixelsAgreeWithTheImage) {
  struct Case {
    int Rows, Cols, Unit;
    QPoint Origin;  // the world origin's pixel: the scroll position
    double SX, SY;  // the axes
  };
  const Case Cases[] = {
      {5, 5, 20, {200, 150}, 1, -1},  // the window's view of a fitted board
      {1, 1, 3, {7, 5}, 1, -1},          {2, 3, 40, {-30, 41}, 1, -1},
      {8, 13, 7, {390, 290}, 1, -1},     {252, 252, 3, {200, 150}, 1, -1},
      {250, 9, 11, {-500, 3000}, 1, -1}, {6, 4, 13, {201, 151}, -1, 1},
  };
  for (const Case& K : Cases) {
    const std::string What = std::to_string(K.Rows) + "x" + std::to_string(K.Cols) + " zoom " +
                             std::to_string(K.Unit) + " origin " + std::to_string(K.Origin.x()) +
                             "," + std::to_string(K.Origin.y());
    auto Game = MakeGame(std::vector<std::string>(static_cast<size_t>(K.Rows),
                                                  std::string(static_cast<size_t>(K.Cols), '.')));
    ImageHost Host(400, 300);
    TMyImage& I = *Host.Image;
    I.SetUnit(K.Unit);
    I.ScaleAxes(K.SX, K.SY);
    I.SetOrigin(K.Origin.x(), K.Origin.y());
    TBoardView View(*Game);
    EXPECT_FALSE(View.CellAt(K.Origin)) << "no image yet, " << What;
    View.SetImage(&I);
    const double R = K.Rows, C = K.Cols;
    auto Pixel = [&](double x, double y) {
      int32_t X, Y;
      I.WorldToScreen(x, y, X, Y);
      return QPoint(X, Y);
    };

    // The first and last rows and columns, one in the middle, the frame ring
    // and the cells beyond it.
    const std::vector<int> Rows{-1, 0, 1, 2, (K.Rows + 1) / 2, K.Rows, K.Rows + 1, K.Rows + 2};
    const std::vector<int> Cols{-1, 0, 1, 2, (K.Cols + 1) / 2, K.Cols, K.Cols + 1, K.Cols + 2};
    for (const int r : Rows)
      for (const int c : Cols) {
        const std::string Cell = What + " cell " + std::to_string(r) + "," + std::to_string(c);
        const QRect Rect = View.CellRect(r, c);
        ASSERT_EQ(Rect, Spanned(Pixel(2 * c - 2 - C, 2 * r - 2 - R), Pixel(2 * c - C, 2 * r - R)))
            << Cell;
        ASSERT_EQ(View.CellCentre(r, c), Pixel(2 * c - 1 - C, 2 * r - 1 - R)) << Cell;
        const bool Interior = r >= 1 && r <= K.Rows && c >= 1 && c <= K.Cols;
        if (!Interior) {
          EXPECT_FALSE(View.CellAt(View.CellCentre(r, c))) << Cell;
          continue;
        }
        const TCellRef Ref{static_cast<int16_t>(r), static_cast<int16_t>(c)};
        for (int y = Rect.top() + 1; y < Rect.bottom(); ++y)
          for (int x = Rect.left() + 1; x < Rect.right(); ++x)
            ASSERT_EQ(View.CellAt(QPoint(x, y)), Ref) << Cell << " pixel " << x << "," << y;
        // The line shared with the next column (row), where the scale puts it
        // exactly: the even one of the two columns (rows) wins; past the
        // board's last, only an even last one is a cell.
        const QPoint Right(Pixel(2 * c - C, 2 * r - 1 - R));
        const int EvenCol = c % 2 == 0 ? c : c + 1;
        const auto AtRight = View.CellAt(Right);
        if (EvenCol <= K.Cols) {
          EXPECT_EQ(AtRight, (TCellRef{Ref.Row, static_cast<int16_t>(EvenCol)})) << Cell;
        } else {
          EXPECT_FALSE(AtRight) << Cell;
        }
        const QPoint Below(Pixel(2 * c - 1 - C, 2 * r - R));
        const int EvenRow = r % 2 == 0 ? r : r + 1;
        const auto AtBelow = View.CellAt(Below);
        if (EvenRow <= K.Rows) {
          EXPECT_EQ(AtBelow, (TCellRef{static_cast<int16_t>(EvenRow), Ref.Col})) << Cell;
        } else {
          EXPECT_FALSE(AtBelow) << Cell;
        }
      }
    EXPECT_FALSE(View.CellAt(QPoint(-1000000, 7))) << What;
    EXPECT_FALSE(View.CellAt(QPoint(7, 1000000))) << What;
  }
}

// The same game drawn into a view of its own, W x H pixels, with the world
// origin at pixel Origin.
struct Picture {
  Picture(TGame& Game, int W, int H, int Unit, QPoint Origin) : Game(Game), Host(W, H), View(Game) {
    Host.Image->SetOrigin(Origin.x(), Origin.y());
    SetUpBoardImage(*Host.Image, Unit);
    View.SetImage(Host.Image);
  }
  void DrawCellByCell() {
    View.DrawGrid();
    for (int r = 1; r <= Game.Rows; ++r)
      for (int c = 1; c <= Game.Cols; ++c)
        View.DrawCell(static_cast<int16_t>(r), static_cast<int16_t>(c));
  }
  const QImage& Bitmap() const { return Host.Image->Canvas().Bitmap(); }

  TGame& Game;
  ImageHost Host;
  TBoardView View;
};

// The first pixel where A differs from B shifted by Shift, or nothing.
std::optional<QPoint> FirstDifference(const QImage& A, const QImage& B, QPoint Shift = {}) {
  for (int y = 0; y < A.height(); ++y) {
    const auto* LA = reinterpret_cast<const uint32_t*>(A.constScanLine(y));
    const auto* LB = reinterpret_cast<const uint32_t*>(B.constScanLine(y + Shift.y())) + Shift.x();
    for (int x = 0; x < A.width(); ++x)
      if (LA[x] != LB[x]) return QPoint(x, y);
  }
  return std::nullopt;
}

std::string Where(const std::optional<QPoint>& P) {
  return P ? std::to_string(P->x()) + "," + std::to_string(P->y()) : "nowhere";
}

// Every kind of cell: pillars with each number and without, lamps, lit cells
// along a column, a row and both, unlit cells with and without a cross.
const std::vector<std::string> Mixed{
    "1L.x.#..2", "..3.L..x.", "#x..0...L", "L..4..x..",
    ".2..L..1.", "x..#...L.", "..L..0x..", ".x...L..#",
};

TEST(BoardView, CellsCutByTheViewsEdgeShowWhatALargerViewShows) {
  auto Game = MakeGame(Mixed);
  struct Case {
    int W, H, Unit;
    QPoint Shift;  // of the world origin from the view's centre
  };
  const Case Cases[] = {
      {170, 150, 20, {13, 7}}, {171, 149, 20, {-20, -20}}, {97, 83, 40, {31, -17}},
      {98, 84, 40, {-40, 40}}, {15, 13, 3, {1, 2}},        {121, 121, 7, {-3, 5}},
      {40, 300, 11, {-60, 9}},
  };
  constexpr int Margin = 800;
  for (const Case& C : Cases) {
    const QPoint Origin = QPoint(C.W / 2, C.H / 2) + C.Shift;
    Picture Cut(*Game, C.W, C.H, C.Unit, Origin);
    Picture Whole(*Game, C.W + 2 * Margin, C.H + 2 * Margin, C.Unit,
                  Origin + QPoint(Margin, Margin));
    Cut.DrawCellByCell();
    Whole.DrawCellByCell();
    const auto Diff = FirstDifference(Cut.Bitmap(), Whole.Bitmap(), QPoint(Margin, Margin));
    EXPECT_FALSE(Diff) << "cell by cell, " << C.W << "x" << C.H << " zoom " << C.Unit << ": "
                       << Where(Diff);
    Cut.View.DrawBoard();
    Whole.View.DrawBoard();
    const auto BoardDiff = FirstDifference(Cut.Bitmap(), Whole.Bitmap(), QPoint(Margin, Margin));
    EXPECT_FALSE(BoardDiff) << "whole board, " << C.W << "x" << C.H << " zoom " << C.Unit << ": "
                            << Where(BoardDiff);
  }
}

TEST(BoardView, SmallestAndLargestBoards) {
  Drawn One({"."});
  One.View.DrawBoard();
  EXPECT_EQ(One.CellRect(1, 1), QRect(QPoint(180, 180), QPoint(220, 220)));
  EXPECT_EQ(One.Fill(1, 1), clPaleCyan);

  Drawn Big(std::vector<std::string>(252, std::string(252, '.')), 1600, 1000, 3);
  EXPECT_NO_THROW(Big.View.DrawBoard());
  EXPECT_EQ(Big.Host.At(802, 497), clPaleCyan);
  EXPECT_TRUE(Big.Game->Board(252, 252).Ok == 0);
}

// Every state a cell's picture shows, written straight into the cells'
// fields: pillars with each number (and none) in each colour of lamps still
// lacking, lamps, the three light glyphs, a cross under light, unlit cells
// with and without a cross. Spread over the board so that each state has
// different neighbours.
std::unique_ptr<TGame> EveryLook(int Rows, int Cols) {
  std::vector<TCell> States;
  for (uint8_t Number = 0; Number <= 5; ++Number)
    for (uint8_t Remain = 0; Remain <= 5; ++Remain)
      States.push_back({ckHasira, mkNone, 0, Number, Remain, 0});
  States.push_back({ckWhite, mkLamp, 1, 0, 0, 0});
  States.push_back({ckWhite, mkLamp, 3, 0, 0, 0});
  for (uint8_t Light = 1; Light <= 3; ++Light) States.push_back({ckWhite, mkNone, Light, 0, 0, 0});
  States.push_back({ckWhite, mkCross, 2, 0, 0, 0});
  States.push_back({ckWhite, mkNone, 0, 0, 0, 0});
  States.push_back({ckWhite, mkCross, 0, 0, 0, 0});
  auto Game = MakeGame(std::vector<std::string>(static_cast<size_t>(Rows),
                                                std::string(static_cast<size_t>(Cols), '.')));
  size_t k = 0;
  for (int r = 1; r <= Rows; ++r)
    for (int c = 1; c <= Cols; ++c, k += 7) Game->Board(r, c) = States[k % States.size()];
  return Game;
}

// A full redraw gives, pixel for pixel, what drawing the grid and then each
// cell in turn gives: over boards with every cell state, every zoom of the
// track bar, views of odd and even sizes, boards wholly in view and views
// whose edges cut through cells, and axes in both directions and of scales
// that are not whole (where the view may also draw cell by cell). The two views
// are kept from zoom to zoom, as the window keeps its view.
TEST(BoardView, FullRedrawEqualsDrawingCellByCell) {
  struct Board {
    std::unique_ptr<TGame> Game;
    const char* Name;
  };
  Board Boards[] = {{EveryLook(7, 9), "every look"}, {MakeGame(Mixed), "played"}};
  struct View {
    int W, H;
    QPoint Cells, Pixels;  // the world origin's shift from the centre: in zooms, and in pixels
    double SX, SY;         // the axes' directions
  };
  const View Views[] = {
      {400, 300, {0, 0}, {0, 0}, 1, -1},
      {401, 333, {1, 0}, {0, 1}, 1, -1},
      {200, 151, {3, -4}, {1, -3}, 1, -1},
      {97, 120, {-5, 2}, {-1, 0}, 1, -1},
      {64, 65, {7, 6}, {3, 3}, 1, -1},
      {300, 301, {2, -1}, {0, 0}, -1, 1},
      {151, 150, {-3, 3}, {2, -1}, -1, -1},
      // Scales that are not whole: cells differ by a pixel in size and in
      // where their centre lies.
      {350, 250, {1, 1}, {0, 0}, 0.75, -1.25},
      {251, 199, {-2, 1}, {1, 0}, -1.3, 0.9},
  };
  int ComposedUneven = 0;
  for (Board& B : Boards)
    for (const View& V : Views) {
      Picture Fast(*B.Game, V.W, V.H, 3, {});
      Picture Slow(*B.Game, V.W, V.H, 3, {});
      for (Picture* P : {&Fast, &Slow}) {
        P->Host.Image->ResetAxes();
        P->Host.Image->ScaleAxes(V.SX, V.SY);
      }
      for (int U = 3; U <= 40; ++U) {
        const QPoint Origin = QPoint(V.W / 2, V.H / 2) + V.Cells * U + V.Pixels;
        for (Picture* P : {&Fast, &Slow}) {
          P->Host.Image->SetUnit(U);
          P->Host.Image->SetFontSize(U);
          P->Host.Image->SetOrigin(Origin.x(), Origin.y());
        }
        Fast.View.DrawBoard();
        Slow.DrawCellByCell();
        const std::string What = std::string(B.Name) + ", " + std::to_string(V.W) + "x" +
                                 std::to_string(V.H) + " axes " + std::to_string(V.SX) + "," +
                                 std::to_string(V.SY) + " zoom " + std::to_string(U);
        if (V.SX == std::trunc(V.SX) && V.SY == std::trunc(V.SY)) {
          ASSERT_TRUE(Fast.View.Composed()) << What;
        }
        ComposedUneven += Fast.View.Composed() && V.SX != std::trunc(V.SX);
        const auto Diff = FirstDifference(Fast.Bitmap(), Slow.Bitmap());
        ASSERT_FALSE(Diff) << What << ": " << Where(Diff);
        EXPECT_EQ(Fast.Host.Image->Canvas().PenColor, Slow.Host.Image->Canvas().PenColor);
        EXPECT_EQ(Fast.Host.Image->Canvas().BrushColor, Slow.Host.Image->Canvas().BrushColor);
        EXPECT_EQ(Fast.Host.Image->Canvas().PenPos, Slow.Host.Image->Canvas().PenPos);
      }
    }
  EXPECT_GT(ComposedUneven, 0) << "cells of different shapes are copied too";
}

// The pictures of cells follow the font, not only the zoom; fonts a little
// large for their cells put ink on the outlines the cells share, where the
// cell drawn later must win; fonts too large for them reach into the
// neighbours and are drawn cell by cell.
TEST(BoardView, FullRedrawFollowsTheFont) {
  auto Game = EveryLook(7, 9);
  struct Case {
    int Zoom, Points;
    uint8_t Style;
  };
  const Case Cases[] = {{14, 14, 0},    {14, 14, fsItalic}, {14, 14, fsBold}, {3, 4, fsBold},
                        {4, 5, fsBold}, {5, 6, fsBold},     {10, 13, fsBold}, {8, 16, fsBold}};
  Picture Fast(*Game, 300, 300, 14, {150, 150});
  Picture Slow(*Game, 300, 300, 14, {150, 150});
  Fast.View.DrawBoard();
  for (const Case& C : Cases) {
    for (Picture* P : {&Fast, &Slow}) {
      P->Host.Image->SetUnit(C.Zoom);
      P->Host.Image->SetFontStyle(C.Style);
      P->Host.Image->SetFontSize(C.Points);
    }
    Fast.View.DrawBoard();
    Slow.DrawCellByCell();
    const auto Diff = FirstDifference(Fast.Bitmap(), Slow.Bitmap());
    EXPECT_FALSE(Diff) << "zoom " << C.Zoom << ", " << C.Points << " points, style " << int(C.Style)
                       << ": " << Where(Diff);
  }
}

// Cells out of sight are not drawn, and their Ok stays as the rules left it;
// a cell whose state no picture has is refused wherever it lies, as drawing
// it alone refuses it.
TEST(BoardView, FullRedrawReachesCellsOutOfSight) {
  auto Game = MakeGame(std::vector<std::string>(60, std::string(70, '.')));
  Game->SetHasira(55, 66, 5);  // a pillar without a number is always satisfied
  const auto Edited = Snapshot(*Game);
  Picture P(*Game, 200, 100, 40, {100, 50});
  P.View.DrawBoard();
  EXPECT_TRUE(P.View.Composed());
  EXPECT_TRUE(SameCells(Snapshot(*Game), Edited));
  for (int r = 1; r <= 60; ++r)
    for (int c = 1; c <= 70; ++c)
      ASSERT_EQ(Game->Board(r, c).Ok, r == 55 && c == 66 ? 1 : 0) << r << "," << c;

  Game->Board(55, 66).Remain = 9;
  EXPECT_THROW(P.View.DrawBoard(), std::out_of_range);
  EXPECT_THROW(P.DrawCellByCell(), std::out_of_range);
  Game->Board(55, 66).Remain = 5;
  Game->Board(3, 3).Light = 4;
  EXPECT_THROW(P.View.DrawBoard(), std::out_of_range);
}

constexpr TColor Green = RGB(0, 200, 0);
constexpr TColor Orange = RGB(255, 128, 0);

// Pixels of exactly this colour inside the rectangle.
int Count(const ImageHost& H, const QRect& Area, TColor Color) {
  int N = 0;
  for (int y = Area.top(); y <= Area.bottom(); ++y)
    for (int x = Area.left(); x <= Area.right(); ++x) N += H.At(x, y) == Color;
  return N;
}

// How far the colour runs from the outline inward on each side of the cell,
// along the middle of that side: left, right, top, bottom.
std::array<int, 4> Bands(const Drawn& D, int r, int c, TColor Color) {
  const QRect Cell = D.CellRect(r, c);
  const QPoint M = Cell.center();
  std::array<int, 4> B{};
  while (D.Host.At(Cell.left() + 1 + B[0], M.y()) == Color) ++B[0];
  while (D.Host.At(Cell.right() - 1 - B[1], M.y()) == Color) ++B[1];
  while (D.Host.At(M.x(), Cell.top() + 1 + B[2]) == Color) ++B[2];
  while (D.Host.At(M.x(), Cell.bottom() - 1 - B[3]) == Color) ++B[3];
  return B;
}

TEST(BoardViewFrames, LieInsideTheOutlineAndWidenWithTheZoom) {
  std::array<int, 3> Width{};
  const std::array<int, 3> Zooms{3, 20, 40};
  for (size_t i = 0; i < Zooms.size(); ++i) {
    const int U = Zooms[i];
    Drawn D(Sample, 440, 440, U);
    D.View.DrawBoard();
    D.View.SetFrames(TOverlay::olMarks, {{2, 1, Green}});
    const QRect Cell = D.CellRect(2, 1);
    const auto B = Bands(D, 2, 1, Green);
    Width[i] = B[0];
    EXPECT_EQ(B, (std::array<int, 4>{B[0], B[0], B[0], B[0]}))
        << "the same on every side, zoom " << U;
    EXPECT_GE(B[0], 2) << "zoom " << U;
    EXPECT_LE(B[0], std::max(2, U / 4)) << "zoom " << U;
    EXPECT_EQ(D.Host.At(Cell.left(), Cell.center().y()), clMaroon) << "outline kept, zoom " << U;
    EXPECT_EQ(D.Host.At(Cell.center().x(), Cell.bottom()), clMaroon) << "outline kept, zoom " << U;
    EXPECT_EQ(D.Host.At(Cell.left() + 1 + B[0], Cell.center().y()), clPaleCyan)
        << "the fill inside the frame, zoom " << U;
    EXPECT_EQ(Count(D.Host, Cell.adjusted(-3, -3, 3, 3), Green),
              Count(D.Host, Cell.adjusted(1, 1, -1, -1), Green))
        << "nothing beyond the outline, zoom " << U;
    const QRect Next = D.CellRect(2, 2);
    EXPECT_EQ(D.Host.At(Next.left() + 1, Next.top() + 1), clWhite)
        << "the neighbour untouched, zoom " << U;
  }
  EXPECT_GT(Width[2], Width[0]) << "wider at large zooms";
}

TEST(BoardViewFrames, TheCellsSymbolStaysVisible) {
  struct Case {
    int Row, Col;
    TColor Ink;
    const char* Name;
  };
  const Case Cases[] = {{1, 2, clRed, "lamp"},
                        {2, 2, clRed, "lit along the column"},
                        {1, 3, clRed, "lit along the row"},
                        {1, 4, clRed, "lit both ways"},
                        {5, 1, clBlue, "cross"},
                        {1, 1, clLime, "pillar 2 lacking one"},
                        {5, 5, clWhite, "pillar 0"}};
  for (const int U : {20, 40})
    for (const Case& C : Cases) {
      Drawn D(Sample, 440, 440, U);
      D.View.DrawBoard();
      const QRect Inside = D.CellRect(C.Row, C.Col).adjusted(1, 1, -1, -1);
      const int Plain = Count(D.Host, Inside, C.Ink);
      ASSERT_GT(Plain, 5) << C.Name << " zoom " << U;
      D.View.SetFrames(TOverlay::olMarks, {{int16_t(C.Row), int16_t(C.Col), Green}});
      EXPECT_EQ(Count(D.Host, Inside, C.Ink), Plain) << "one frame, " << C.Name << " zoom " << U;
      D.View.SetFrames(TOverlay::olFlash, {{int16_t(C.Row), int16_t(C.Col), Orange}});
      EXPECT_GE(Count(D.Host, Inside, C.Ink), Plain * 9 / 10)
          << "two frames, " << C.Name << " zoom " << U;
    }
}

TEST(BoardViewFrames, FramesOnOneCellAreAllVisible) {
  struct Case {
    int Zoom;
    std::vector<TCellFrame> Marks, Flash;
  };
  const Case Cases[] = {
      {3, {{3, 3, Green}}, {{3, 3, Orange}}},
      {20, {{3, 3, Green}}, {{3, 3, Orange}}},
      {20, {{3, 3, Green}, {3, 3, Orange}}, {}},
      {40, {{3, 3, Green}, {3, 3, Orange}}, {{3, 3, clBlue}}},
  };
  for (const Case& C : Cases) {
    Drawn D(Sample, 440, 440, C.Zoom);
    D.View.SetFrames(TOverlay::olMarks, C.Marks);
    D.View.SetFrames(TOverlay::olFlash, C.Flash);
    D.View.DrawBoard();
    const QRect Inside = D.CellRect(3, 3).adjusted(1, 1, -1, -1);
    for (const auto* List : {&C.Marks, &C.Flash})
      for (const TCellFrame& F : *List)
        EXPECT_GT(Count(D.Host, Inside, F.Color), 0) << "zoom " << C.Zoom << " colour " << F.Color;
    // The first frame lies along the outline, the later ones inside it.
    EXPECT_EQ(D.Host.At(Inside.left(), Inside.center().y()), C.Marks[0].Color) << C.Zoom;
  }
}

// Frame colours that a careless redraw would leave behind: the near colour
// of the outline stops a border fill; the cell's own fill and outline colours
// hide where the frame was.
TEST(BoardViewFrames, ChangingOrRemovingFramesRestoresThePictureExactly) {
  const TColor Colours[] = {Green, RGB(131, 0, 0), clMaroon, clPaleCyan, clBlack, clRed};
  for (const int U : {3, 20, 40})
    for (const TColor Colour : Colours) {
      Drawn D(Sample, 440, 440, U);
      D.View.DrawBoard();
      const QImage Plain = D.Host.Image->Canvas().Bitmap().copy();
      const std::vector<TCellFrame> First{{1, 1, Colour},    {2, 1, Colour},    {3, 3, Orange},
                                          {5, 5, Colour},    {0, 0, Colour},    {9, 2, Colour},
                                          {-300, 7, Colour}, {300, 300, Colour}};
      const std::vector<TCellFrame> Second{{3, 3, Colour}, {4, 5, Colour}, {12, 1, Colour}};
      const std::vector<TCellFrame> Flash{{2, 1, Green}, {4, 4, Colour}};
      D.View.SetFrames(TOverlay::olMarks, First);
      D.View.SetFrames(TOverlay::olFlash, Flash);
      D.View.SetFrames(TOverlay::olMarks, Second);

      // The same frames set before a full draw.
      Drawn Fresh(Sample, 440, 440, U);
      Fresh.View.SetFrames(TOverlay::olMarks, Second);
      Fresh.View.SetFrames(TOverlay::olFlash, Flash);
      Fresh.View.DrawBoard();
      const auto Diff =
          FirstDifference(D.Host.Image->Canvas().Bitmap(), Fresh.Host.Image->Canvas().Bitmap());
      EXPECT_FALSE(Diff) << "replaced, zoom " << U << " colour " << Colour << ": " << Where(Diff);

      D.View.ClearFrames(TOverlay::olMarks);
      D.View.ClearFrames(TOverlay::olFlash);
      const auto Back = FirstDifference(D.Host.Image->Canvas().Bitmap(), Plain);
      EXPECT_FALSE(Back) << "cleared, zoom " << U << " colour " << Colour << ": " << Where(Back);
      EXPECT_TRUE(D.View.Frames(TOverlay::olMarks).empty());
    }
}

// Light marks lie over frames; replacing or clearing them gives back exactly
// the picture a full draw gives, and every kind shows at every zoom.
TEST(BoardViewGhosts, DrawnOverFramesAndClearedExactly) {
  using K = TGhost::TKind;
  for (const int U : {3, 20, 40}) {
    Drawn D(Sample, 440, 440, U);
    D.View.DrawBoard();
    const QImage Plain = D.Host.Image->Canvas().Bitmap().copy();
    D.View.SetFrames(TOverlay::olMarks, {{3, 3, Orange}});
    D.View.SetGhosts({{3, 3, K::Lamp, 1, clGhostChain},
                      {2, 1, K::Empty, 2, clGhostChain},
                      {1, 1, K::Number, 3, clGhostSolution},
                      {-5, 400, K::Lamp, 4, clGhostChain}});
    const std::vector<TGhost> Second{{2, 1, K::Lamp, 0, clGhostSolution},
                                     {5, 5, K::Empty, 0, clGhostChain},
                                     {5, 5, K::Lamp, 12, clGhostChain}};  // the later one wins
    D.View.SetGhosts(Second);
    EXPECT_EQ(D.View.Ghosts().size(), 2u);

    Drawn Fresh(Sample, 440, 440, U);
    Fresh.View.SetFrames(TOverlay::olMarks, {{3, 3, Orange}});
    Fresh.View.SetGhosts(Second);
    Fresh.View.DrawBoard();
    const auto Diff =
        FirstDifference(D.Host.Image->Canvas().Bitmap(), Fresh.Host.Image->Canvas().Bitmap());
    EXPECT_FALSE(Diff) << "replaced, zoom " << U << ": " << Where(Diff);
    if (U >= 20) {
      EXPECT_GT(Count(D.Host, D.CellRect(2, 1), clGhostSolution), 0) << U;
      EXPECT_GT(Count(D.Host, D.CellRect(5, 5), clGhostChain), 0) << U;
      EXPECT_EQ(Count(D.Host, D.CellRect(3, 3), clGhostChain), 0) << "gone, zoom " << U;
      EXPECT_GT(Count(D.Host, D.CellRect(3, 3), Orange), 0) << "the frame stays, zoom " << U;
    }

    D.View.ClearFrames(TOverlay::olMarks);
    D.View.ClearGhosts();
    const auto Back = FirstDifference(D.Host.Image->Canvas().Bitmap(), Plain);
    EXPECT_FALSE(Back) << "cleared, zoom " << U << ": " << Where(Back);
  }
}

TEST(BoardViewFrames, AMoveRedrawingTheCellKeepsItsFrame) {
  Drawn D(Sample);
  D.View.DrawBoard();
  D.View.SetFrames(TOverlay::olFlash, {{2, 1, Green}});
  D.Game->PlayMove(2, 3, acLamp);  // lights row 2, redrawing cell (2, 1)
  EXPECT_EQ(D.Fill(2, 1), clWhite);
  EXPECT_EQ(Bands(D, 2, 1, Green)[0], 2);

  Drawn Fresh(Sample);
  Fresh.Game->PlayMove(2, 3, acLamp);
  Fresh.View.SetFrames(TOverlay::olFlash, {{2, 1, Green}});
  Fresh.View.DrawBoard();
  const auto Diff =
      FirstDifference(D.Host.Image->Canvas().Bitmap(), Fresh.Host.Image->Canvas().Bitmap());
  EXPECT_FALSE(Diff) << Where(Diff);
}

TEST(BoardViewFrames, KeptWithoutAnImageAndLeftOutOfTheGrid) {
  auto Game = MakeGame(Sample);
  TBoardView View(*Game);
  const std::vector<TCellFrame> Marks{{1, 1, Green}, {40, 40, Orange}};
  View.SetFrames(TOverlay::olMarks, Marks);
  ASSERT_EQ(View.Frames(TOverlay::olMarks).size(), 2u);
  EXPECT_EQ(View.Frames(TOverlay::olMarks)[1].Color, Orange);
  EXPECT_TRUE(View.Frames(TOverlay::olFlash).empty());

  Drawn D(Sample);
  D.View.SetFrames(TOverlay::olMarks, Marks);
  D.View.DrawBoard();
  EXPECT_EQ(Bands(D, 1, 1, Green)[2], 2) << "drawn with the board";
  D.View.DrawGrid();
  EXPECT_EQ(Count(D.Host, QRect(0, 0, 400, 400), Green), 0) << "the grid alone has no frames";
}

// The palette chosen for the length of a test, the default one back after it.
struct UsePalette {
  explicit UsePalette(TPaletteKind Kind) { SetPalette(Kind); }
  ~UsePalette() { SetPalette(pkDefault); }
  UsePalette(const UsePalette&) = delete;
  UsePalette& operator=(const UsePalette&) = delete;
};

// A view told of a new palette draws what a view drawn in it from the start
// draws: numbers, frames, rings and cursor in its colours, no picture of a
// cell kept from the old one. Told of the default palette again it draws,
// pixel for pixel, what it drew before.
TEST(BoardViewPalette, SwitchingDrawsTheNewColoursAndSwitchingBackTheOldExactly) {
  using K = TGhost::TKind;
  const auto Mark = [](const TPalette& P) {
    return std::make_pair(
        std::vector<TCellFrame>{
            {3, 3, P.MarkReason.Color}, {3, 3, P.MarkCheck.Color}, {2, 1, Green}},
        std::vector<TGhost>{{2, 4, K::Lamp, 1, P.GhostChain},
                            {4, 4, K::Number, 2, P.GhostSolution}});
  };
  const auto SetUp = [](Drawn& D, const std::pair<std::vector<TCellFrame>, std::vector<TGhost>>& M,
                        const TPalette& P) {
    D.View.SetFrames(TOverlay::olMarks, M.first);
    D.View.SetFrames(TOverlay::olFlash, {{5, 5, P.MarkRefused.Color}});
    D.View.SetGhosts(M.second);
    D.View.SetCursor(TCellRef{4, 2});
    D.View.DrawBoard();
  };
  const TPalette& CB = ColourBlindPalette;
  for (const int U : {20, 40}) {
    Drawn D(Sample, 440, 440, U);
    SetUp(D, Mark(DefaultPalette), DefaultPalette);
    const QImage Plain = D.Host.Image->Canvas().Bitmap().copy();
    ASSERT_FALSE(D.Ink(1, 1, clLime).isEmpty()) << "pillar 2 lacking one, zoom " << U;

    UsePalette ColourBlind(pkColourBlind);
    D.View.PaletteChanged();
    EXPECT_TRUE(D.Ink(1, 1, clLime).isEmpty()) << "zoom " << U;
    EXPECT_FALSE(D.Ink(1, 1, CB.Remain[1]).isEmpty()) << "zoom " << U;
    EXPECT_EQ(D.View.Frames(TOverlay::olMarks)[1].Color, CB.MarkCheck.Color);
    EXPECT_EQ(D.View.Frames(TOverlay::olMarks)[2].Color, Green) << "a colour of no frame kind";
    Drawn Fresh(Sample, 440, 440, U);
    SetUp(Fresh, Mark(CB), CB);
    const auto Diff =
        FirstDifference(D.Host.Image->Canvas().Bitmap(), Fresh.Host.Image->Canvas().Bitmap());
    EXPECT_FALSE(Diff) << "colour-blind, zoom " << U << ": " << Where(Diff);

    SetPalette(pkDefault);
    D.View.PaletteChanged();
    const auto Back = FirstDifference(D.Host.Image->Canvas().Bitmap(), Plain);
    EXPECT_FALSE(Back) << "back to the default, zoom " << U << ": " << Where(Back);
  }
}

// Where pixels of one colour lie along a row: stretches of them, from X0 on.
struct Stretch {
  int Start, Size;
  bool operator==(const Stretch&) const = default;
};
std::ostream& operator<<(std::ostream& Out, const Stretch& R) {
  return Out << "[" << R.Start << "+" << R.Size << "]";
}
std::vector<Stretch> Runs(const ImageHost& H, int Y, int X0, int X1, TColor Color) {
  std::vector<Stretch> Found;
  for (int x = X0; x <= X1; ++x)
    if (H.At(x, Y) == Color) {
      if (Found.empty() || Found.back().Start + Found.back().Size != x - X0)
        Found.push_back({x - X0, 0});
      ++Found.back().Size;
    }
  return Found;
}

// In the colour-blind palette each frame kind has its pattern: along the
// frame's top edge, and across its left side from the outline inward. The
// same frames in the default palette are solid bands.
TEST(BoardViewFrames, ColourBlindFramesShowTheirPattern) {
  struct Seen {
    std::vector<Stretch> Along, Across;
    int Length, W;        // of the top edge; the default band's width
    bool InnerCorner[2];  // the pixel inside the band's top-left, bottom-left corner
  };
  struct Case {
    TFrameLook TPalette::*Kind;
    const char* Name;
    void (*Check)(const Seen&);
  };
  const Case Cases[] = {
      {&TPalette::MarkLamp, "solid",
       [](const Seen& S) {
         EXPECT_EQ(S.Along, (std::vector<Stretch>{{0, S.Length}}));
         ASSERT_FALSE(S.Across.empty());
         EXPECT_EQ(S.Across.front(), (Stretch{0, S.W}));
       }},
      {&TPalette::MarkNoLamp, "dashed",
       [](const Seen& S) {
         ASSERT_GE(S.Along.size(), 3u);
         for (const Stretch& R : S.Along) EXPECT_EQ(R.Size, S.Along[0].Size);
         EXPECT_GE(S.Along[0].Size, 2 * S.W) << "longer than the band is wide";
         EXPECT_EQ(S.Along.front().Start, 0);
         EXPECT_EQ(S.Along.back().Start + S.Along.back().Size, S.Length);
       }},
      {&TPalette::MarkReason, "dotted",
       [](const Seen& S) {
         ASSERT_GE(S.Along.size(), 4u);
         for (const Stretch& R : S.Along) EXPECT_EQ(R.Size, S.W) << "as long as the band is wide";
         EXPECT_EQ(S.Along.back().Start + S.Along.back().Size, S.Length);
       }},
      {&TPalette::MarkWrong, "double",
       [](const Seen& S) {
         EXPECT_EQ(S.Along, (std::vector<Stretch>{{0, S.Length}}));
         ASSERT_GE(S.Across.size(), 2u);
         EXPECT_EQ(S.Across[0].Start, 0);
         EXPECT_GT(S.Across[1].Start, S.Across[0].Size) << "a gap between the lines";
       }},
      {&TPalette::MarkCheck, "corners",
       [](const Seen& S) {
         ASSERT_EQ(S.Along.size(), 2u);
         EXPECT_EQ(S.Along[0].Start, 0);
         EXPECT_EQ(S.Along[1].Start + S.Along[1].Size, S.Length);
         EXPECT_LT(S.Along[0].Size, S.Length / 3);
       }},
      {&TPalette::MarkRefused, "ticked",
       [](const Seen& S) {
         EXPECT_EQ(S.Along, (std::vector<Stretch>{{0, S.Length}}));
         EXPECT_TRUE(S.InnerCorner[0]);
         EXPECT_FALSE(S.InnerCorner[1]);
       }},
  };
  for (const int U : {20, 40})
    for (const Case& C : Cases) {
      Drawn D(Sample, 440, 440, U);
      D.View.DrawBoard();
      D.View.SetFrames(TOverlay::olMarks, {{2, 1, (DefaultPalette.*C.Kind).Color}});
      const QRect Inside = D.CellRect(2, 1).adjusted(1, 1, -1, -1);
      const auto Look = [&](TColor Color, int W) {
        Seen S{Runs(D.Host, Inside.top(), Inside.left(), Inside.right(), Color),
               Runs(D.Host, Inside.center().y(), Inside.left(), Inside.center().x(), Color),
               Inside.width(),
               W,
               {D.Host.At(Inside.left() + W, Inside.top() + W) == Color,
                D.Host.At(Inside.left() + W, Inside.bottom() - W) == Color}};
        return S;
      };
      const Seen Default = Look((DefaultPalette.*C.Kind).Color, 0);
      ASSERT_EQ(Default.Along, (std::vector<Stretch>{{0, Inside.width()}})) << C.Name << " " << U;
      ASSERT_FALSE(Default.Across.empty());
      const int W = Default.Across.front().Size;
      EXPECT_EQ(Runs(D.Host, Inside.center().y(), Inside.left() + W, Inside.center().x(),
                     (DefaultPalette.*C.Kind).Color),
                std::vector<Stretch>{})
          << "a solid band in the default palette, " << C.Name << " zoom " << U;

      UsePalette ColourBlind(pkColourBlind);
      D.View.PaletteChanged();
      SCOPED_TRACE(std::string(C.Name) + " zoom " + std::to_string(U));
      C.Check(Look((ColourBlindPalette.*C.Kind).Color, W));
    }
}

}  // namespace
}  // namespace velutorim::test
