#include "view/BoardView.h"

#include <stdexcept>

#include "view/BoardColors.h"

namespace velutorim {

namespace {

template <typename T, size_t N>
const T& Lookup(const std::array<T, N>& Table, int Index) {
  if (Index < 0 || static_cast<size_t>(Index) >= N)
    throw std::out_of_range("表の番号 " + std::to_string(Index) + " が範囲外です");
  return Table[static_cast<size_t>(Index)];
}

}  // namespace

void TBoardView::DrawGrid() {
  if (!Image_) return;
  const double R = Game_.Rows;
  const double C = Game_.Cols;
  Image_->Clear(clMaroon);
  Image_->SetPenWidth(1);
  Image_->SetPenColor(clBlack);
  Image_->SetBrushColor(clWhite);
  Image_->FillRect(-C, C, -R, R);
  for (int i = 1; i <= Game_.Rows - 1; ++i) Image_->Line(-C, 2 * i - R, C, 2 * i - R);
  for (int j = 1; j <= Game_.Cols - 1; ++j) Image_->Line(2 * j - C, -R, 2 * j - C, R);
}

void TBoardView::DrawCell(int16_t Row, int16_t Col) {
  if (!Image_) {
    Game_.UpdateOk(Row, Col);
    return;
  }
  Image_->SetPenColor(clMaroon);
  const TCell& Cell = Game_.Board(Row, Col);
  if (Cell.Kind == ckFrame) return;
  Game_.UpdateOk(Row, Col);

  TColor Fill;
  TColor TextColor;
  QString Text;
  if (Cell.Kind == ckHasira) {
    Fill = clBlack;
    TextColor = Lookup(RemainColors, Cell.Remain);
    static const std::array<QString, 5> Digits{QStringLiteral("0"), QStringLiteral("1"),
                                               QStringLiteral("2"), QStringLiteral("3"),
                                               QStringLiteral("4")};
    if (Cell.Number <= 4) Text = Digits[Cell.Number];
  } else if (Cell.Light != 0) {
    Fill = clWhite;
    TextColor = clRed;
    Text = Cell.Mark == mkLamp ? LampGlyph : Lookup(LightGlyphs, Cell.Light);
  } else {
    Fill = clPaleCyan;
    TextColor = clBlue;
    if (Cell.Mark == mkCross) Text = CrossGlyph;
  }

  const double R = Game_.Rows;
  const double C = Game_.Cols;
  Image_->SetBrushColor(Fill);
  Image_->FillRect(2 * Col - 2 - C, 2 * Col - C, 2 * Row - 2 - R, 2 * Row - R);
  Image_->SetFontColor(TextColor);
  Image_->TextAt(0, 0, 2 * Col - 1 - C, 2 * Row - 1 - R, Text);
}

void TBoardView::DrawBoard() {
  DrawGrid();
  for (int r = 1; r <= Game_.Rows; ++r)
    for (int c = 1; c <= Game_.Cols; ++c)
      DrawCell(static_cast<int16_t>(r), static_cast<int16_t>(c));
}

}  // namespace velutorim
