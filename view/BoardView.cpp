// SPDX-License-Identifier: MIT
#include "view/BoardView.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <stdexcept>

#include <QPainter>
#include <QRegion>

#include "view/BoardColors.h"
#include "view/CellLook.h"

namespace velutorim {

namespace {

// The error for a cell whose field lies outside the look tables: a pillar's
// Remain, a lit cell's Light.
[[noreturn]] void NoLook(const TCell& Cell) {
  const int Index = Cell.Kind == ckHasira ? Cell.Remain : Cell.Light;
  throw std::out_of_range("表の番号 " + std::to_string(Index) + " が範囲外です");
}

// Cells at small zooms are a few pixels wide: copied without a call.
inline void CopyPixels(const uint32_t* Src, int32_t Count, uint32_t* Dst) {
  if (Count > 16) {
    std::memcpy(Dst, Src, static_cast<size_t>(Count) * sizeof(uint32_t));
    return;
  }
  int32_t k = 0;
  for (; k + 2 <= Count; k += 2) {
    uint64_t Two;
    std::memcpy(&Two, Src + k, sizeof Two);
    std::memcpy(Dst + k, &Two, sizeof Two);
  }
  if (k < Count) Dst[k] = Src[k];
}

uint32_t CellKey(int Row, int Col) {
  return static_cast<uint32_t>(static_cast<uint16_t>(Row)) << 16 | static_cast<uint16_t>(Col);
}

// A band W pixels wide inside the rectangle, along its edges.
QRect FillBand(TCanvas& Canvas, const QRect& Outer, int W, TColor Color) {
  QRect Drawn;
  Drawn |= Canvas.FillRect(QRect(Outer.left(), Outer.top(), Outer.width(), W), Color);
  Drawn |= Canvas.FillRect(QRect(Outer.left(), Outer.bottom() - W + 1, Outer.width(), W), Color);
  Drawn |= Canvas.FillRect(QRect(Outer.left(), Outer.top(), W, Outer.height()), Color);
  Drawn |= Canvas.FillRect(QRect(Outer.right() - W + 1, Outer.top(), W, Outer.height()), Color);
  return Drawn;
}

// The band of FillBand drawn only in pieces along each edge: Piece(Length)
// calls Fill(Start, Size) for the pieces of an edge Length pixels long. The
// corners are the ends of two edges.
template <typename F>
QRect FillBandPieces(TCanvas& Canvas, const QRect& Outer, int W, TColor Color, F Piece) {
  QRect Drawn;
  const int Right = Outer.right() - W + 1;
  const int Bottom = Outer.bottom() - W + 1;
  Piece(Outer.width(), [&](int Start, int Size) {
    Drawn |= Canvas.FillRect(QRect(Outer.left() + Start, Outer.top(), Size, W), Color);
    Drawn |= Canvas.FillRect(QRect(Outer.left() + Start, Bottom, Size, W), Color);
  });
  Piece(Outer.height(), [&](int Start, int Size) {
    Drawn |= Canvas.FillRect(QRect(Outer.left(), Outer.top() + Start, W, Size), Color);
    Drawn |= Canvas.FillRect(QRect(Right, Outer.top() + Start, W, Size), Color);
  });
  return Drawn;
}

// The pixels a frame's band of Width pixels takes inward, by its cue: two
// lines need a gap between them.
int BandWidth(TFrameCue Cue, int Width) {
  return Cue == TFrameCue::fcDouble ? std::max(Width, 3) : Width;
}

// A frame's band of width W inside Outer, in its colour and drawn as its cue
// says. Patterns too fine for the cell's size give way to a solid band.
QRect FillFrame(TCanvas& Canvas, const QRect& Outer, int W, TColor Color, TFrameCue Cue) {
  // Dashes On pixels long about Off apart, the first and last at the ends.
  const auto Dashes = [](int On, int Off) {
    return [=](int Length, const auto& Fill) {
      const int N = (Length + Off) / (On + Off);
      if (N < 2) return Fill(0, Length);
      for (int i = 0; i < N; ++i) Fill((Length - On) * i / (N - 1), On);
    };
  };
  switch (Cue) {
    case TFrameCue::fcSolid:
      break;
    case TFrameCue::fcDashed:
      return FillBandPieces(Canvas, Outer, W, Color, Dashes(3 * W, 2 * W));
    case TFrameCue::fcDotted:
      return FillBandPieces(Canvas, Outer, W, Color, Dashes(W, W));
    case TFrameCue::fcCorners:
      return FillBandPieces(Canvas, Outer, W, Color, [W](int Length, const auto& Fill) {
        const int Arm = std::max(2 * W, Length / 4);
        if (2 * Arm >= Length) return Fill(0, Length);
        Fill(0, Arm);
        Fill(Length - Arm, Arm);
      });
    case TFrameCue::fcDouble: {
      if (W < 3) break;
      const int Line = std::max(1, (W + 1) / 3);
      const int In = W - Line;
      return FillBand(Canvas, Outer, Line, Color) |
             FillBand(Canvas, Outer.adjusted(In, In, -In, -In), Line, Color);
    }
    case TFrameCue::fcTicked: {
      QRect Drawn = FillBand(Canvas, Outer, W, Color);
      const QRect Inner = Outer.adjusted(W, W, -W, -W);
      const int Side = std::min(std::max(2 * W, std::min(Inner.width(), Inner.height()) / 4),
                                std::min(Inner.width(), Inner.height()));
      for (int y = 0; y < Side; ++y)
        Drawn |= Canvas.FillRect(QRect(Inner.left(), Inner.top() + y, Side - y, 1), Color);
      return Drawn;
    }
  }
  return FillBand(Canvas, Outer, W, Color);
}

}  // namespace

std::optional<TCellRef> TBoardView::CellAt(QPoint Pixel) const {
  if (!Image_) return std::nullopt;
  double x, y;
  Image_->ScreenToWorld(Pixel.x(), Pixel.y(), x, y);
  const double Row = NearestRow(y);
  const double Col = NearestCol(x);
  if (!(Row >= 1 && Row <= Game_.Rows && Col >= 1 && Col <= Game_.Cols)) return std::nullopt;
  return TCellRef{static_cast<int16_t>(Row), static_cast<int16_t>(Col)};
}

QRect TBoardView::CellRect(int Row, int Col) const {
  int32_t X1, Y1, X2, Y2;
  Image_->WorldToScreen(LineWorld(Col - 1, Game_.Cols), LineWorld(Row - 1, Game_.Rows), X1, Y1);
  Image_->WorldToScreen(LineWorld(Col, Game_.Cols), LineWorld(Row, Game_.Rows), X2, Y2);
  return QRect(QPoint(std::min(X1, X2), std::min(Y1, Y2)),
               QPoint(std::max(X1, X2), std::max(Y1, Y2)));
}

QPoint TBoardView::CellCentre(int Row, int Col) const {
  int32_t X, Y;
  Image_->WorldToScreen(CentreWorld(Col, Game_.Cols), CentreWorld(Row, Game_.Rows), X, Y);
  return QPoint(X, Y);
}

void TBoardView::DrawGrid() {
  if (!Image_) return;
  const int R = Game_.Rows;
  const int C = Game_.Cols;
  const TPalette& P = Palette();
  Image_->Clear(P.Background);
  Image_->SetPenWidth(1);
  Image_->SetPenColor(P.GridLine);
  Image_->SetBrushColor(P.LitCell);
  Image_->FillRect(LineWorld(0, C), LineWorld(C, C), LineWorld(0, R), LineWorld(R, R));
  for (int i = 1; i <= R - 1; ++i)
    Image_->Line(LineWorld(0, C), LineWorld(i, R), LineWorld(C, C), LineWorld(i, R));
  for (int j = 1; j <= C - 1; ++j)
    Image_->Line(LineWorld(j, C), LineWorld(0, R), LineWorld(j, C), LineWorld(R, R));
}

void TBoardView::DrawCell(int16_t Row, int16_t Col) {
  DrawCellPicture(Row, Col);
  if (Image_ && (!Frames_[0].empty() || !Frames_[1].empty())) DrawFrames(Row, Col);
  if (Image_ && !Ghosts_.empty())
    if (const TGhost* Ghost = GhostAt(Row, Col)) DrawGhost(*Ghost);
  // The cursor's frame reaches into the cells around its own.
  if (Cursor_ && std::abs(Cursor_->Row - Row) <= 1 && std::abs(Cursor_->Col - Col) <= 1)
    DrawCursor();
}

void TBoardView::DrawCellPicture(int16_t Row, int16_t Col) {
  if (!Image_) return;
  Image_->SetPenColor(Palette().Background);
  const TCell& Cell = Game_.Board(Row, Col);
  if (Cell.Kind == ckFrame) return;
  const int Index = CellLookIndex(Cell);
  if (Index < 0) NoLook(Cell);
  const TCellLook& Look = CellLook(Index);
  const int R = Game_.Rows;
  const int C = Game_.Cols;
  Image_->SetBrushColor(Look.Fill);
  Image_->FillRect(LineWorld(Col - 1, C), LineWorld(Col, C), LineWorld(Row - 1, R),
                   LineWorld(Row, R));
  Image_->SetFontColor(Look.TextColor);
  Image_->TextAt(0, 0, CentreWorld(Col, C), CentreWorld(Row, R), Look.Text);
}

void TBoardView::DrawBoard() {
  ++FullRedraws_;
  Composed_ = false;
  if (!Image_) return;
  Composed_ = ComposeBoard();
  if (!Composed_) {
    DrawGrid();
    for (int r = 1; r <= Game_.Rows; ++r)
      for (int c = 1; c <= Game_.Cols; ++c)
        DrawCellPicture(static_cast<int16_t>(r), static_cast<int16_t>(c));
  }
  DrawAllFrames();
  for (const TGhost& Ghost : Ghosts_) DrawGhost(Ghost);
  DrawCursor();
}

void TBoardView::DrawAllFrames() {
  std::vector<uint32_t> Cells;
  for (const auto& Index : FrameIndex_)
    for (const auto& [Key, Position] : Index) Cells.push_back(Key);
  std::sort(Cells.begin(), Cells.end());
  Cells.erase(std::unique(Cells.begin(), Cells.end()), Cells.end());
  for (const uint32_t Key : Cells)
    DrawFrames(static_cast<int16_t>(Key >> 16), static_cast<int16_t>(Key & 0xFFFF));
}

int32_t TBoardView::AxisPixel(bool Vertical, double World) const {
  int32_t X, Y;
  if (Vertical)
    Image_->WorldToScreen(0, World, X, Y);
  else
    Image_->WorldToScreen(World, 0, X, Y);
  return Vertical ? Y : X;
}

namespace {

// The smallest i in Lo..Hi for which Pred holds, Pred being false and then
// true along Lo..Hi; Hi + 1 when it never holds.
template <typename F>
int FirstTrue(int Lo, int Hi, F Pred) {
  while (Lo <= Hi) {
    const int Mid = Lo + (Hi - Lo) / 2;
    if (Pred(Mid))
      Hi = Mid - 1;
    else
      Lo = Mid + 1;
  }
  return Lo;
}

}  // namespace

// The columns (rows) of cells along one axis whose pixels lie in the bitmap.
// Each column is drawn after the one before it and so covers the line they
// share: a column keeps its own pixels from its first line up to, not
// including, the next; the last column keeps both its lines.
bool TBoardView::Spans(bool Vertical, int N, int Limit, TAxis& Axis) {
  Axis.Shapes.clear();
  Axis.Spans.clear();
  auto Edge = [&](int j) { return AxisPixel(Vertical, LineWorld(j, N)); };
  Axis.First = Edge(0);
  Axis.Last = Edge(N);
  Axis.BeforeLast = Edge(N - 1);
  const bool Up = Axis.Last > Axis.First;
  if (Axis.Last == Axis.First) return false;
  // The edges run one way, so the columns in view are a range of them.
  auto Low = [&](int c) { return Up ? Edge(c - 1) : Edge(c); };
  auto High = [&](int c) { return Up ? Edge(c) : Edge(c - 1); };
  const int From = Up ? FirstTrue(1, N, [&](int c) { return High(c) >= 0; })
                      : FirstTrue(1, N, [&](int c) { return Low(c) <= Limit - 1; });
  const int To = Up ? FirstTrue(1, N, [&](int c) { return Low(c) > Limit - 1; }) - 1
                    : FirstTrue(1, N, [&](int c) { return High(c) < 0; }) - 1;
  int64_t A = From <= To ? Edge(From - 1) : 0;
  for (int c = From; c <= To; ++c) {
    const int64_t B = Edge(c);
    const int64_t Start = std::min(A, B);
    const int64_t Size = std::max(A, B) - Start;
    const int64_t Centre = AxisPixel(Vertical, CentreWorld(c, N)) - Start;
    // The fill from the centre must find the inside, as the rectangle fill
    // of the cell-by-cell drawing does.
    if (Size < 2 || Centre <= 0 || Centre >= Size || (B > A) != Up) return false;
    const std::pair<int, int> Shape(static_cast<int>(Size), static_cast<int>(Centre));
    auto It = std::find(Axis.Shapes.begin(), Axis.Shapes.end(), Shape);
    if (It == Axis.Shapes.end()) {
      // The view's own mapping gives one shape, or two or three when its
      // scale is not whole; pictures are kept per pair of shapes.
      if (Axis.Shapes.size() >= 4) return false;
      It = Axis.Shapes.insert(Axis.Shapes.end(), Shape);
    }
    const bool Last = c == N;
    const int64_t Lo = std::max<int64_t>(Up ? A : (Last ? B : B + 1), 0);
    const int64_t Hi = std::min<int64_t>(Up ? (Last ? B : B - 1) : A, Limit - 1);
    if (Lo <= Hi)
      Axis.Spans.push_back(TSpan{static_cast<int32_t>(Lo), static_cast<int32_t>(Hi),
                                 static_cast<int32_t>(Lo - Start),
                                 static_cast<int>(It - Axis.Shapes.begin()), c});
    A = B;
  }
  return true;
}

bool TBoardView::ComposeBoard() {
  TMyImage& I = *Image_;
  TCanvas& Canvas = I.Canvas();
  const int R = Game_.Rows;
  const int C = Game_.Cols;
  if (R < 1 || C < 1 || I.Axes[0][1] != 0 || I.Axes[1][0] != 0 ||
      Canvas.BrushStyle != TBrushStyle::bsSolid)
    return false;

  // The look of every cell, seen or not, since one outside the tables is
  // drawn (and refused) cell by cell wherever it lies.
  Looks_.resize(static_cast<size_t>(R) * static_cast<size_t>(C));
  bool Usual = true;
  for (int r = 1; r <= R; ++r) {
    const TCell* Row = &Game_.Board(r, 1);  // a row's cells lie side by side
    int8_t* Look = Looks_.data() + static_cast<size_t>(r - 1) * static_cast<size_t>(C);
    for (int c = 0; c < C; ++c) {
      const TCell& Cell = Row[c];
      if (Cell.Kind == ckFrame) {
        Usual = false;
        continue;
      }
      const int L = CellLookIndex(Cell);
      Usual &= L >= 0;
      Look[c] = static_cast<int8_t>(L);
    }
  }
  if (!Usual) return false;

  // Where the cells in view lie, in pixels.
  const TCanvas::TPixels Px = Canvas.Pixels();
  if (!Spans(false, C, Px.Width, Cols_) || !Spans(true, R, Px.Height, Rows_)) return false;

  // Around the board: the background, as the grid leaves it. Inside it
  // every pixel comes from exactly one cell's picture.
  const auto [XLo, XHi] = std::minmax(Cols_.First, Cols_.Last);
  const auto [YLo, YHi] = std::minmax(Rows_.First, Rows_.Last);
  auto Clip = [](int64_t V, int Size) {
    return static_cast<int>(std::clamp<int64_t>(V, -1, Size));
  };
  const int L = Clip(XLo, Px.Width), Rt = Clip(XHi, Px.Width);
  const int T = Clip(YLo, Px.Height), B = Clip(YHi, Px.Height);
  const TColor Background = Palette().Background;
  Canvas.FillRect(QRect(QPoint(0, 0), QPoint(Px.Width - 1, T - 1)), Background);
  Canvas.FillRect(QRect(QPoint(0, B + 1), QPoint(Px.Width - 1, Px.Height - 1)), Background);
  Canvas.FillRect(QRect(QPoint(0, T), QPoint(L - 1, B)), Background);
  Canvas.FillRect(QRect(QPoint(Rt + 1, T), QPoint(Px.Width - 1, B)), Background);

  // The pictures of the cells in view, each drawn once per shape and look,
  // copied a row of cells at a time, scan line by scan line.
  Pictures_.Use(Canvas.Font());
  const size_t NCol = Cols_.Shapes.size();
  ShapePictures_.assign(Rows_.Shapes.size() * NCol * NCellLooks, nullptr);
  ShapeKnown_.assign(ShapePictures_.size(), 0);
  Line_.resize(Cols_.Spans.size());
  for (const TSpan& Rs : Rows_.Spans) {
    const auto [H, CY] = Rows_.Shapes[static_cast<size_t>(Rs.Shape)];
    const int8_t* Look = Looks_.data() + static_cast<size_t>(Rs.Index - 1) * static_cast<size_t>(C);
    for (size_t j = 0; j < Cols_.Spans.size(); ++j) {
      const TSpan& Cs = Cols_.Spans[j];
      const auto [W, CX] = Cols_.Shapes[static_cast<size_t>(Cs.Shape)];
      const int L = Look[Cs.Index - 1];
      const size_t K =
          (static_cast<size_t>(Rs.Shape) * NCol + static_cast<size_t>(Cs.Shape)) * NCellLooks +
          static_cast<size_t>(L);
      if (!ShapeKnown_[K]) {
        ShapePictures_[K] = Pictures_.Picture({W, H, CX, CY}, L);
        ShapeKnown_[K] = 1;
      }
      // A picture that reaches into its neighbours: drawn cell by cell.
      if (!ShapePictures_[K]) return false;
      const size_t Stride = static_cast<size_t>(W) + 1;
      Line_[j] = {ShapePictures_[K] + static_cast<size_t>(Rs.Start) * Stride +
                      static_cast<size_t>(Cs.Start),
                  Stride, Cs.From, Cs.To - Cs.From + 1};
    }
    for (int y = Rs.From; y <= Rs.To; ++y) {
      uint32_t* Dst = Px.Row(y);
      const size_t Down = static_cast<size_t>(y - Rs.From);
      for (const TLine& Ln : Line_) CopyPixels(Ln.Src + Down * Ln.Stride, Ln.Count, Dst + Ln.X);
    }
  }
  I.Changed(Canvas.ClipRect());

  // The canvas as drawing cell by cell leaves it: the last cell drawn is the
  // last of the board.
  const TCellLook& Last = CellLook(Looks_.back());
  Canvas.PenWidth = 1;
  Canvas.PenColor = Background;
  Canvas.BrushColor = Last.Fill;
  Canvas.FontColor = Last.TextColor;
  Canvas.MoveTo(Cols_.BeforeLast, Rows_.BeforeLast);
  return true;
}

void TBoardView::DrawFrames(int16_t Row, int16_t Col) {
  if (!OnBoard(Row, Col) || Game_.Board(Row, Col).Kind == ckFrame) return;
  // Wider at larger zooms, and never so wide that two frames reach the
  // cell's symbol while the cell is large enough to show it.
  const int Width = std::max(2, Image_->UnitLen / 8);
  TCanvas& Canvas = Image_->Canvas();
  const TPalette& P = Palette();
  QRect Outer = CellRect(Row, Col).adjusted(1, 1, -1, -1);
  const uint32_t Key = CellKey(Row, Col);
  for (size_t Layer = 0; Layer < 2; ++Layer) {
    const auto& Index = FrameIndex_[Layer];
    auto It = std::lower_bound(Index.begin(), Index.end(), std::pair<uint32_t, uint32_t>(Key, 0));
    for (; It != Index.end() && It->first == Key; ++It) {
      if (Outer.isEmpty()) return;
      const TColor Color = Frames_[Layer][It->second].Color;
      const TFrameCue Cue = P.CueOf(Color);
      const int Band = BandWidth(Cue, Width);
      const int W = std::min(Band, std::min(Outer.width(), Outer.height()));
      Image_->Changed(FillFrame(Canvas, Outer, W, Color, Cue));
      Outer.adjust(Band, Band, -Band, -Band);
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
  for (const uint32_t Key : Cells)
    Redraw(static_cast<int16_t>(Key >> 16), static_cast<int16_t>(Key & 0xFFFF));
}

void TBoardView::Redraw(int16_t Row, int16_t Col) {
  const TCell& Cell = Game_.Board(Row, Col);
  if (Cell.Kind == ckFrame) return;
  // The old frames and marks go first, so that no colour of theirs can stop
  // the fill.
  const int Look = CellLookIndex(Cell);
  if (Look >= 0)
    Image_->Changed(
        Image_->Canvas().FillRect(CellRect(Row, Col).adjusted(1, 1, -1, -1), CellLook(Look).Fill));
  DrawCell(Row, Col);
}

const TGhost* TBoardView::GhostAt(int16_t Row, int16_t Col) const {
  auto It =
      std::lower_bound(Ghosts_.begin(), Ghosts_.end(), CellKey(Row, Col),
                       [](const TGhost& G, uint32_t Key) { return CellKey(G.Row, G.Col) < Key; });
  return It != Ghosts_.end() && It->Row == Row && It->Col == Col ? &*It : nullptr;
}

void TBoardView::SetGhosts(std::vector<TGhost> Ghosts) {
  // Sorted by cell, the last of a cell's marks kept.
  std::stable_sort(Ghosts.begin(), Ghosts.end(), [](const TGhost& A, const TGhost& B) {
    return CellKey(A.Row, A.Col) < CellKey(B.Row, B.Col);
  });
  std::vector<TGhost> Unique;
  for (const TGhost& G : Ghosts) {
    if (!Unique.empty() && Unique.back().Row == G.Row && Unique.back().Col == G.Col)
      Unique.back() = G;
    else
      Unique.push_back(G);
  }
  std::vector<TGhost> Old = std::exchange(Ghosts_, std::move(Unique));
  if (!Image_) return;
  for (const TGhost& G : Old)
    if (OnBoard(G.Row, G.Col) && !GhostAt(G.Row, G.Col)) Redraw(G.Row, G.Col);
  for (const TGhost& G : Ghosts_)
    if (OnBoard(G.Row, G.Col)) Redraw(G.Row, G.Col);
}

void TBoardView::PaletteChanged() {
  const TPalette& Old = *Palette_;
  const TPalette& New = Palette();
  Palette_ = &New;
  if (&Old != &New) {
    for (auto& Layer : Frames_)
      for (TCellFrame& F : Layer)
        for (const auto Kind : FrameKinds)
          if (F.Color == (Old.*Kind).Color) {
            F.Color = (New.*Kind).Color;
            break;
          }
    for (TGhost& G : Ghosts_) {
      if (G.Color == Old.GhostChain)
        G.Color = New.GhostChain;
      else if (G.Color == Old.GhostSolution)
        G.Color = New.GhostSolution;
    }
  }
  if (Image_) DrawBoard();
}

void TBoardView::DrawGhost(const TGhost& Ghost) {
  if (!OnBoard(Ghost.Row, Ghost.Col) || Game_.Board(Ghost.Row, Ghost.Col).Kind == ckFrame) return;
  const QRect Cell = CellRect(Ghost.Row, Ghost.Col).normalized().adjusted(1, 1, -1, -1);
  if (Cell.width() < 4 || Cell.height() < 4) return;
  const int Side = std::min(Cell.width(), Cell.height());
  const double Pen = std::max(1.5, Side / 12.0);
  const QColor Color(static_cast<int>(Ghost.Color & 0xFF),
                     static_cast<int>(Ghost.Color >> 8 & 0xFF),
                     static_cast<int>(Ghost.Color >> 16 & 0xFF));
  const QRectF Ring = QRectF(Cell).adjusted(Side * 0.14, Side * 0.14, -Side * 0.14, -Side * 0.14);
  const QRect Drawn = Image_->Canvas().Paint(Cell, [&](QPainter& P) {
    P.setRenderHint(QPainter::Antialiasing);
    QPen Line(Color, Pen);
    Line.setStyle(Ghost.Kind == TGhost::TKind::Lamp ? Qt::SolidLine : Qt::DashLine);
    P.setPen(Line);
    P.setBrush(Qt::NoBrush);
    if (Ghost.Kind == TGhost::TKind::Number) {
      // A dashed square on a white label: a number that is not there yet,
      // seen on a black pillar as well as on a white cell.
      P.fillRect(Ring, Qt::white);
      P.drawRect(Ring);
    } else {
      P.drawEllipse(Ring);
      if (Ghost.Kind == TGhost::TKind::Empty) {
        Line.setStyle(Qt::SolidLine);
        P.setPen(Line);
        P.drawLine(Ring.topRight(), Ring.bottomLeft());
      }
    }
    // The step's number (or the pillar's) inside, once the cell can hold it.
    const bool Number = Ghost.Kind == TGhost::TKind::Number;
    if ((Ghost.Label > 0 || Number) && Side >= 14) {
      QFont Font = Image_->Canvas().Font();
      Font.setPixelSize(std::max(8, static_cast<int>(Side * (Ghost.Label >= 10 ? 0.36 : 0.46))));
      Font.setBold(true);
      P.setFont(Font);
      P.setPen(Color);
      P.drawText(Ring, Qt::AlignCenter, QString::number(Ghost.Label));
    }
  });
  Image_->Changed(Drawn);
}

namespace {

// The cursor's frame: from the cell's outline Reach pixels outwards, so the
// cell's own picture, its frames and marks stay in sight.
QRect CursorOuter(const QRect& Cell, int UnitLen) {
  const int Reach = std::max(1, UnitLen / 6);
  return Cell.adjusted(-Reach, -Reach, Reach, Reach);
}

}  // namespace

void TBoardView::SetCursor(std::optional<TCellRef> Cell) {
  const std::optional<TCellRef> Old = std::exchange(Cursor_, Cell);
  if (!Image_) return;
  if (Old && Old != Cell) EraseCursor(*Old);
  DrawCursor();
}

void TBoardView::DrawCursor() {
  if (!Image_ || !Cursor_ || !OnBoard(Cursor_->Row, Cursor_->Col)) return;
  const QRect Cell = CellRect(Cursor_->Row, Cursor_->Col);
  const QRect Outer = CursorOuter(Cell, Image_->UnitLen);
  const int W = Cell.left() - Outer.left() + 1;  // up to the outline, inclusive
  Image_->Changed(FillBand(Image_->Canvas(), Outer, W, Palette().Cursor));
}

void TBoardView::EraseCursor(TCellRef Cell) {
  if (!OnBoard(Cell.Row, Cell.Col)) return;
  const QRect Outer = CursorOuter(CellRect(Cell.Row, Cell.Col), Image_->UnitLen);
  const QRect Board = CellRect(1, 1).united(CellRect(Game_.Rows, Game_.Cols));
  for (const QRect& Beside : QRegion(Outer).subtracted(QRegion(Board)))
    Image_->Changed(Image_->Canvas().FillRect(Beside, Palette().Background));
  for (int r = Cell.Row - 1; r <= Cell.Row + 1; ++r)
    for (int c = Cell.Col - 1; c <= Cell.Col + 1; ++c)
      if (OnBoard(r, c)) Redraw(static_cast<int16_t>(r), static_cast<int16_t>(c));
}

}  // namespace velutorim
