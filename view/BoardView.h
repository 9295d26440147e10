// Draws the board onto the board view in world coordinates: cell (r, c) of an
// R x C board covers x from 2c-2-C to 2c-C and y from 2r-2-R to 2r-R, so the
// board is centred on the world origin with every cell 2 x 2 units.
#pragma once

#include "board/Game.h"
#include "plot/MyImageU.h"

namespace velutorim {

class TBoardView : public TCellObserver {
 public:
  explicit TBoardView(TGame& Game) : Game_(Game) {}

  // The board view exists only once the window has its first size.
  void SetImage(TMyImage* Image) { Image_ = Image; }
  TMyImage* Image() const { return Image_; }

  // Background, board rectangle and grid lines, no cell content.
  void DrawGrid();
  // Recomputes the cell's Ok, then draws its fill, outline and symbol.
  // Frame cells are neither drawn nor changed.
  void DrawCell(int16_t Row, int16_t Col) override;
  // The grid, then every interior cell.
  void DrawBoard();

 private:
  TGame& Game_;
  TMyImage* Image_ = nullptr;
};

}  // namespace velutorim
