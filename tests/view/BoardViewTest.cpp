// The board picture, checked by sampling pixels of drawn boards.
#include "view/BoardView.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>

#include "tests/board/BoardFixture.h"
#include "tests/plot/ImageFixture.h"
#include "view/BoardColors.h"

namespace velutorim::test {
namespace {

// A board drawn at UnitLen 20 in a W x H view centred on the board, as the
// window sets the view up.
struct Drawn {
  Drawn(const std::vector<std::string>& Rows, int W = 400, int H = 400, int Unit = 20)
      : Host(W, H), Game(MakeGame(Rows)), View(*Game) {
    TMyImage& I = *Host.Image;
    I.SetUnit(Unit);
    I.ScaleAxes(1, -1);
    I.Canvas().SetFontFamily(QStringLiteral("IPAGothic"));
    I.SetFontStyle(fsBold);
    I.SetFontSize(Unit);
    View.SetImage(&I);
    Game->SetCellObserver(&View);
  }
  ~Drawn() { Game->SetCellObserver(nullptr); }

  // The pixel rectangle of cell (r, c), outline included.
  QRect CellRect(int r, int c) const {
    int32_t X1, Y1, X2, Y2;
    const double R = Game->Rows, C = Game->Cols;
    Host.Image->WorldToScreen(2 * c - 2 - C, 2 * r - 2 - R, X1, Y1);
    Host.Image->WorldToScreen(2 * c - C, 2 * r - R, X2, Y2);
    return QRect(QPoint(X1, Y1), QPoint(X2, Y2));
  }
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

TEST(BoardView, DrawingComputesOk) {
  Drawn D(Sample);
  for (int r = 1; r <= 5; ++r)
    for (int c = 1; c <= 5; ++c) D.Game->Board(r, c).Ok = 7;
  D.View.DrawBoard();
  const std::vector<std::string> Ok{"01111", "01010", "11111", "01011", "01011"};
  EXPECT_EQ(Map(*D.Game, [](const TCell& C) { return C.Ok; }), Ok);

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

// The same game drawn into a view of its own, W x H pixels, with the world
// origin at pixel Origin.
struct Picture {
  Picture(TGame& Game, int W, int H, int Unit, QPoint Origin) : Game(Game), Host(W, H), View(Game) {
    TMyImage& I = *Host.Image;
    I.SetOrigin(Origin.x(), Origin.y());
    I.SetUnit(Unit);
    I.ScaleAxes(1, -1);
    I.Canvas().SetFontFamily(QStringLiteral("IPAGothic"));
    I.SetFontStyle(fsBold);
    I.SetFontSize(Unit);
    View.SetImage(&I);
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

}  // namespace
}  // namespace velutorim::test
