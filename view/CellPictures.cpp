// SPDX-License-Identifier: MIT
#include "view/CellPictures.h"

#include <algorithm>

#include "view/BoardColors.h"

namespace velutorim {

void TCellPictures::Use(const QFont& Font) {
  // Palettes are told apart by address. The size limit is checked only here, not in Picture, so
  // pointers already handed out survive while further pictures are added.
  if (!HaveFont_ || !(Font == Font_) || Palette_ != &Palette() || Pictures_.size() > 1024) {
    Pictures_.clear();
    Palette_ = &Palette();
    Font_ = Font;
    HaveFont_ = true;
    Scratch_.SetFont(Font);
  }
}

// Needs an earlier Use, as Palette_ is null until then. The map's nodes do not move on insertion,
// which keeps earlier results valid.
const uint32_t* TCellPictures::Picture(const TShape& Shape, int Look) {
  const auto Key = std::make_pair(Shape, Look);
  auto It = Pictures_.find(Key);
  if (It == Pictures_.end()) {
    TPicture P;
    const TCellLook& L = CellLook(Look);
    const TColor Outline = Palette_->Background;
    // The outline takes both column 0 and column W, so W = 20 gives 21 pixels across.
    const QRect Cell(0, 0, Shape.W + 1, Shape.H + 1);
    Scratch_.Cover(Cell.size());
    // As on the board after its grid: nothing of the near colour inside.
    Scratch_.FillRect(Cell, Palette_->LitCell);
    Scratch_.PenWidth = 1;
    Scratch_.PenColor = Outline;
    Scratch_.BrushColor = L.Fill;
    Scratch_.BrushStyle = TBrushStyle::bsSolid;
    Scratch_.FontColor = L.TextColor;
    // The corners in the order the board's rectangle fill gives them.
    const std::array<QPoint, 4> Corner{QPoint(0, 0), QPoint(0, Shape.H), QPoint(Shape.W, Shape.H),
                                       QPoint(Shape.W, 0)};
    Scratch_.PaintQuad(Corner, QPoint(Shape.CX, Shape.CY), Outline);
    const QSize Extent = Scratch_.TextExtent(L.Text);
    const QPoint At =
        TCanvas::TextOrigin(0, 0, Shape.CX, Shape.CY, Extent.width(), Extent.height());
    // An empty text counts as confined whatever area is reported for it.
    P.Confined = Cell.contains(Scratch_.TextArea(At.x(), At.y(), L.Text)) || L.Text.isEmpty();
    Scratch_.TextOut(At.x(), At.y(), L.Text);
    const QImage& Bitmap = Scratch_.Bitmap();
    P.Pixels.resize(static_cast<size_t>(Cell.width()) * static_cast<size_t>(Cell.height()));
    // Copied line by line into rows packed W + 1 pixels apart, since the bitmap's own lines may be
    // longer.
    for (int y = 0; y < Cell.height(); ++y)
      std::copy_n(reinterpret_cast<const uint32_t*>(Bitmap.constScanLine(y)), Cell.width(),
                  P.Pixels.data() + static_cast<size_t>(y) * static_cast<size_t>(Cell.width()));
    It = Pictures_.emplace(Key, std::move(P)).first;
  }
  // Unconfined pictures are kept too, so asking again gives nullptr without drawing anew.
  return It->second.Confined ? It->second.Pixels.data() : nullptr;
}

}  // namespace velutorim
