// SPDX-License-Identifier: MIT
// Draws the board onto the board view in world coordinates: cell (r, c) of an
// R x C board covers x from 2c-2-C to 2c-C and y from 2r-2-R to 2r-R, so the
// board is centred on the world origin with every cell 2 x 2 units. The view
// is the one place that maps cells to pixels and back; the window asks it.
#pragma once

#include <QPoint>
#include <QRect>
#include <array>
#include <cmath>
#include <cstdint>
#include <optional>
#include <utility>
#include <vector>

#include "board/Game.h"
#include "plot/MyImageU.h"
#include "view/BoardColors.h"
#include "view/CellPictures.h"

namespace velutorim {

// A frame drawn inside a cell's outline, over the cell's picture.
struct TCellFrame {
  int16_t Row;
  int16_t Col;
  TColor Color;
};

// A light mark over a cell, for what is shown without being played: a lamp
// a "what if" assumes or a solution holds (a ring), a cell it leaves empty (a
// struck-through ring), or a number a pillar would carry. Label: a step's
// number shown in the mark (0: none).
struct TGhost {
  enum class TKind : uint8_t { Lamp, Empty, Number };
  int16_t Row;
  int16_t Col;
  TKind Kind;
  uint16_t Label;
  TColor Color;
};

// Independent layers of frames: marks (hints, check results) and a short flash.
enum class TOverlay : uint8_t { olMarks, olFlash };

// Only draws: the cells, Ok included, are the rules' to keep.
class TBoardView : public TCellObserver {
 public:
  explicit TBoardView(const TGame& Game) : Game_(Game) {}

  // The board view exists only once the window has its first size.
  void SetImage(TMyImage* Image) { Image_ = Image; }
  TMyImage* Image() const { return Image_; }

  // The interior cell under a pixel of the board view: the nearest cell
  // centre, rounded ties to even, so a pixel on the line between two cells
  // goes to the even-numbered one. Nothing outside the board or before the
  // image is set. Throws std::overflow_error as ScreenToWorld does.
  std::optional<TCellRef> CellAt(QPoint Pixel) const;
  // The pixels of a cell from its top-left corner to its bottom-right one,
  // outline included, as WorldToScreen maps the corners (whichever way the
  // axes run). Any row and column, the frame ring and beyond included. Needs
  // the image; throws std::range_error as WorldToScreen does.
  QRect CellRect(int Row, int Col) const;
  // The pixel of a cell's centre, for any row and column. Needs the image.
  QPoint CellCentre(int Row, int Col) const;
  // The world point of a cell's centre, for any row and column; and the row
  // and column whose centre lies nearest a world point, rounded ties to even
  // as clicks are, not limited to the board.
  double ColWorld(int Col) const { return CentreWorld(Col, Game_.Cols); }
  double RowWorld(int Row) const { return CentreWorld(Row, Game_.Rows); }
  double NearestCol(double X) const { return std::nearbyint((Game_.Cols + X + 1) / 2); }
  double NearestRow(double Y) const { return std::nearbyint((Game_.Rows + Y + 1) / 2); }

  // Background, board rectangle and grid lines, no cell content, no frames.
  void DrawGrid();
  // Draws the cell's fill, outline and symbol, then its frames. Frame cells
  // are not drawn.
  void DrawCell(int16_t Row, int16_t Col) override;
  // The grid, then every interior cell, then every frame. Cells wholly
  // outside the view are not drawn; the picture is the same as drawing the
  // grid and then each cell in turn.
  void DrawBoard();
  // Whether the last DrawBoard copied pictures of cells (otherwise it drew
  // cell by cell: a rotated view, a cell state outside the look tables, a
  // text too large for its cell).
  bool Composed() const { return Composed_; }
  // How many full redraws the view has made: loading a game is to cost one.
  uint64_t FullRedraws() const { return FullRedraws_; }

  // Replaces the frames of a layer. Cells that lose frames get their picture
  // back exactly; new frames are drawn. Frames of cells outside the board are
  // kept but not drawn. On one cell the frames lie one inside the other: the
  // marks in their order, then the flash.
  void SetFrames(TOverlay Layer, std::vector<TCellFrame> Frames);
  void ClearFrames(TOverlay Layer) { SetFrames(Layer, {}); }
  const std::vector<TCellFrame>& Frames(TOverlay Layer) const {
    return Frames_[static_cast<size_t>(Layer)];
  }

  // The cell cursor of the keyboard: a frame of its own around the cell,
  // over its outline and reaching into its neighbours, drawn over everything
  // else. Moving it gives the cells it leaves their picture back exactly.
  void SetCursor(std::optional<TCellRef> Cell);
  const std::optional<TCellRef>& Cursor() const { return Cursor_; }

  // Replaces the light marks, drawn over the frames; cells that lose theirs
  // get their picture (and frames) back exactly. One mark per cell: a later
  // one for the same cell wins.
  void SetGhosts(std::vector<TGhost> Ghosts);
  void ClearGhosts() { SetGhosts({}); }
  const std::vector<TGhost>& Ghosts() const { return Ghosts_; }

  // To be called once SetPalette has changed the palette: the board is drawn
  // afresh in the new one, its cells' pictures made again. Frames and light
  // marks in a colour of the palette they were drawn in take the new
  // palette's colour of the same kind.
  void PaletteChanged();

 private:
  void DrawCursor();
  // The cells under the cursor's frame at Cell drawn again, and the
  // background beside the board.
  void EraseCursor(TCellRef Cell);
  // DrawCell without the frames, which a full redraw draws after all cells.
  void DrawCellPicture(int16_t Row, int16_t Col);
  void DrawFrames(int16_t Row, int16_t Col);
  void DrawAllFrames();
  void DrawGhost(const TGhost& Ghost);
  const TGhost* GhostAt(int16_t Row, int16_t Col) const;
  // Redraws a cell from scratch: fill, picture, frames, light mark.
  void Redraw(int16_t Row, int16_t Col);
  // DrawBoard by copying scan lines of cell pictures into the bitmap; false
  // when that cannot give the picture drawing cell by cell gives.
  bool ComposeBoard();
  bool OnBoard(int Row, int Col) const {
    return Row >= 1 && Row <= Game_.Rows && Col >= 1 && Col <= Game_.Cols;
  }
  // Along an axis of N cells, in world units: grid line Index (0..N), and
  // the centre of cell Index (1..N).
  static double LineWorld(int Index, int N) { return 2.0 * Index - N; }
  static double CentreWorld(int Index, int N) { return 2.0 * Index - 1 - N; }

  const TGame& Game_;
  TMyImage* Image_ = nullptr;
  std::array<std::vector<TCellFrame>, 2> Frames_;
  // Per layer: (cell key, position in Frames_) sorted by key, so a cell's
  // frames are found without a scan of the layer.
  std::array<std::vector<std::pair<uint32_t, uint32_t>>, 2> FrameIndex_;
  std::vector<TGhost> Ghosts_;  // sorted by cell, one per cell
  std::optional<TCellRef> Cursor_;
  const TPalette* Palette_ = &Palette();  // the frames' and marks' colours are of this one

  // Kept from one full redraw to the next.
  TCellPictures Pictures_;
  bool Composed_ = false;
  uint64_t FullRedraws_ = 0;
  // The pixels of a column of cells (or a row) that no later cell overlaps,
  // clipped to the bitmap: From..To, and where From lies in the picture.
  struct TSpan {
    int32_t From, To, Start;
    int Shape;  // into TAxis::Shapes
    int Index;  // the column (row), 1-based
  };
  struct TAxis {
    std::vector<TSpan> Spans;                 // of the columns in view, in drawing order
    std::vector<std::pair<int, int>> Shapes;  // size and centre
    int32_t First, Last, BeforeLast;          // pixels of lines 0, N and N - 1
  };
  // The pixel of a world coordinate along the horizontal (vertical) axis.
  int32_t AxisPixel(bool Vertical, double World) const;
  bool Spans(bool Vertical, int N, int Limit, TAxis& Axis);
  TAxis Cols_, Rows_;
  std::vector<int8_t> Looks_;                   // of every cell, row by row
  std::vector<const uint32_t*> ShapePictures_;  // by row shape, column shape, look
  std::vector<uint8_t> ShapeKnown_;
  // The row of cells being copied: each cell's pixels for its first scan
  // line, the step to the next one, and where they go.
  struct TLine {
    const uint32_t* Src;
    size_t Stride;
    int32_t X, Count;
  };
  std::vector<TLine> Line_;
};

}  // namespace velutorim
