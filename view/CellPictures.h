// SPDX-License-Identifier: MIT
// Pictures of single board cells, each drawn once by the canvas operations a
// cell's own redraw uses, on a small canvas of its own, and kept to be copied:
// a full redraw copies scan lines of them instead of outlining, filling and
// lettering every cell.
#pragma once

#include <QFont>
#include <compare>
#include <cstdint>
#include <map>
#include <vector>

#include "plot/Canvas.h"
#include "view/BoardColors.h"
#include "view/CellLook.h"

namespace velutorim {

class TCellPictures {
 public:
  // A cell's size and centre in pixels: its outline runs along columns 0 and
  // W and rows 0 and H, its centre is the pixel (CX, CY).
  struct TShape {
    int W, H, CX, CY;
    auto operator<=>(const TShape&) const = default;
  };

  // Pictures follow: drawn in this font and the current palette. Drops the
  // pictures of another font or palette, and all of them when they have
  // piled up.
  void Use(const QFont& Font);
  // The (W + 1) x (H + 1) pixels, row by row, that drawing a cell of this
  // shape and look leaves inside its outline and on it, whatever was there
  // before; nullptr when its text reaches beyond the outline, so that the
  // picture would also depend on its neighbours. Valid until the next Use().
  const uint32_t* Picture(const TShape& Shape, int Look);

 private:
  struct TPicture {
    std::vector<uint32_t> Pixels;
    bool Confined = false;
  };
  TCanvas Scratch_;
  QFont Font_;
  bool HaveFont_ = false;
  const TPalette* Palette_ = nullptr;
  std::map<std::pair<TShape, int>, TPicture> Pictures_;
};

}  // namespace velutorim
