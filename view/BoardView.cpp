#include "view/BoardView.h"

#include <algorithm>
#include <stdexcept>

#include "view/BoardColors.h"
#include "view/CellLook.h"

namespace velutorim {

namespace {

template <typename T, size_t N>
const T& Lookup(const std::array<T, N>& Table, int Index) {
  if (Index < 0 || static_cast<size_t>(Index) >= N)
    throw std::out_of_range("表の番号 " + std::to_string(Index) + " が範囲外です");
  return Table[static_cast<size_t>(Index)];
}

// The look of a cell whose fields lie outside the tables: the same error a
// lookup of the offending field gives.
[[noreturn]] void NoLook(const TCell& Cell) {
  if (Cell.Kind == ckHasira) Lookup(RemainColors, Cell.Remain);
  Lookup(LightGlyphs, Cell.Light);
  throw std::out_of_range("表の番号が範囲外です");
}

uint32_t CellKey(int Row, int Col) {
  return static_cast<uint32_t>(static_cast<uint16_t>(Row)) << 16 | static_cast<uint16_t>(Col);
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
  if (Game_.Board(Row, Col).Kind == ckFrame) return;
  Game_.UpdateOk(Row, Col);
  DrawCellPicture(Row, Col);
  if (!Frames_[0].empty() || !Frames_[1].empty()) DrawFrames(Row, Col);
}

void TBoardView::DrawCellPicture(int16_t Row, int16_t Col) {
  const TCell& Cell = Game_.Board(Row, Col);
  const int Index = CellLookIndex(Cell);
  if (Index < 0) NoLook(Cell);
  const TCellLook& Look = CellLook(Index);
  const double R = Game_.Rows;
  const double C = Game_.Cols;
  Image_->SetBrushColor(Look.Fill);
  Image_->FillRect(2 * Col - 2 - C, 2 * Col - C, 2 * Row - 2 - R, 2 * Row - R);
  Image_->SetFontColor(Look.TextColor);
  Image_->TextAt(0, 0, 2 * Col - 1 - C, 2 * Row - 1 - R, Look.Text);
}

void TBoardView::DrawBoard() {
  DrawGrid();
  for (int r = 1; r <= Game_.Rows; ++r)
    for (int c = 1; c <= Game_.Cols; ++c) {
      const auto Row = static_cast<int16_t>(r);
      const auto Col = static_cast<int16_t>(c);
      if (!Image_) {
        Game_.UpdateOk(Row, Col);
        continue;
      }
      Image_->SetPenColor(clMaroon);
      if (Game_.Board(Row, Col).Kind == ckFrame) continue;
      Game_.UpdateOk(Row, Col);
      DrawCellPicture(Row, Col);
    }
  if (!Image_) return;
  std::vector<uint32_t> Cells;
  for (const auto& Index : FrameIndex_)
    for (const auto& [Key, Position] : Index) Cells.push_back(Key);
  std::sort(Cells.begin(), Cells.end());
  Cells.erase(std::unique(Cells.begin(), Cells.end()), Cells.end());
  for (const uint32_t Key : Cells)
    DrawFrames(static_cast<int16_t>(Key >> 16), static_cast<int16_t>(Key & 0xFFFF));
}

QRect TBoardView::CellPixels(int Row, int Col) const {
  const double R = Game_.Rows;
  const double C = Game_.Cols;
  int32_t X1, Y1, X2, Y2;
  Image_->WorldToScreen(2 * Col - 2 - C, 2 * Row - 2 - R, X1, Y1);
  Image_->WorldToScreen(2 * Col - C, 2 * Row - R, X2, Y2);
  return QRect(QPoint(std::min(X1, X2), std::min(Y1, Y2)),
               QPoint(std::max(X1, X2), std::max(Y1, Y2)));
}

void TBoardView::DrawFrames(int16_t Row, int16_t Col) {
  if (!OnBoard(Row, Col) || Game_.Board(Row, Col).Kind == ckFrame) return;
  // Wider at larger zooms, and never so wide that two frames reach the
  // cell's symbol while the cell is large enough to show it.
  const int Width = std::max(2, Image_->UnitLen / 8);
  TCanvas& Canvas = Image_->Canvas();
  QRect Outer = CellPixels(Row, Col).adjusted(1, 1, -1, -1);
  const uint32_t Key = CellKey(Row, Col);
  for (size_t Layer = 0; Layer < 2; ++Layer) {
    const auto& Index = FrameIndex_[Layer];
    auto It = std::lower_bound(Index.begin(), Index.end(), std::pair<uint32_t, uint32_t>(Key, 0));
    for (; It != Index.end() && It->first == Key; ++It) {
      if (Outer.isEmpty()) return;
      const TColor Color = Frames_[Layer][It->second].Color;
      const int W = std::min(Width, std::min(Outer.width(), Outer.height()));
      QRect Drawn;
      Drawn |= Canvas.FillRect(QRect(Outer.left(), Outer.top(), Outer.width(), W), Color);
      Drawn |=
          Canvas.FillRect(QRect(Outer.left(), Outer.bottom() - W + 1, Outer.width(), W), Color);
      Drawn |= Canvas.FillRect(QRect(Outer.left(), Outer.top(), W, Outer.height()), Color);
      Drawn |= Canvas.FillRect(QRect(Outer.right() - W + 1, Outer.top(), W, Outer.height()), Color);
      Image_->Changed(Drawn);
      Outer.adjust(Width, Width, -Width, -Width);
    }
  }
}

void TBoardView::SetFrames(TOverlay Layer, std::vector<TCellFrame> Frames) {
  const auto L = static_cast<size_t>(Layer);
  std::vector<TCellFrame> Old = std::exchange(Frames_[L], std::move(Frames));
  auto& Index = FrameIndex_[L];
  Index.clear();
  for (size_t i = 0; i < Frames_[L].size(); ++i)
    Index.emplace_back(CellKey(Frames_[L][i].Row, Frames_[L][i].Col), static_cast<uint32_t>(i));
  std::sort(Index.begin(), Index.end());
  if (!Image_) return;

  // Every cell whose frames change is drawn afresh, its frames included.
  std::vector<uint32_t> Cells;
  for (const auto* List : {&Old, &Frames_[L]})
    for (const TCellFrame& F : *List)
      if (OnBoard(F.Row, F.Col)) Cells.push_back(CellKey(F.Row, F.Col));
  std::sort(Cells.begin(), Cells.end());
  Cells.erase(std::unique(Cells.begin(), Cells.end()), Cells.end());
  for (const uint32_t Key : Cells) {
    const auto Row = static_cast<int16_t>(Key >> 16);
    const auto Col = static_cast<int16_t>(Key & 0xFFFF);
    const TCell& Cell = Game_.Board(Row, Col);
    if (Cell.Kind == ckFrame) continue;
    // The old frames go first, so that no colour of theirs can stop the fill.
    const int Look = CellLookIndex(Cell);
    if (Look >= 0)
      Image_->Canvas().FillRect(CellPixels(Row, Col).adjusted(1, 1, -1, -1), CellLook(Look).Fill);
    DrawCell(Row, Col);
  }
}

}  // namespace velutorim
