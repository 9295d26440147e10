// SPDX-License-Identifier: MIT
#include "app/Publish.h"

#include <QBuffer>
#include <QFileInfo>
#include <QPageLayout>
#include <QPageSize>
#include <QPagedPaintDevice>
#include <QPdfWriter>
#include <QSvgGenerator>
#include <algorithm>
#include <cmath>

#include "app/Texts.h"
#include "files/FileError.h"
#include "files/TextLines.h"

namespace velutorim {

namespace {

// The font of the numbers and of the names above printed puzzles.
QFont PaperFont(double PixelSize, bool Bold) {
  QFont Font(QStringLiteral("IPAGothic"));
  Font.setStyleHint(QFont::SansSerif);
  // Never below one pixel, since a font needs a positive pixel size; a cell of 32 asks for 32 *
  // 0.62 = 19.84 and gets 20.
  Font.setPixelSize(std::max(1, static_cast<int>(std::lround(PixelSize))));
  Font.setBold(Bold);
  return Font;
}

// Millimetres of the grid line for a cell in millimetres, thin but visible.
double LineMm(double CellMm) {
  // The floor takes over below cells of 2.5 mm: 8 mm gives 0.32, while 2 mm would give 0.08 and
  // gets 0.1.
  return std::max(0.1, CellMm / 25);
}

}  // namespace

// Follows the order of PaperFormats, so a filter's index in the list is also its format's index in
// the table.
QStringList PaperFilters() {
  QStringList Filters;
  for (const TPaperFormatInfo& F : PaperFormats) Filters << texts::PaperFilter(F.Format);
  return Filters;
}

// Goes by what follows the last dot, in any case: "board.PNG" is pfPng. A name without an
// extension, or with one not in the table, gives nullopt.
std::optional<TPaperFormat> PaperFormatOf(const QString& FileName) {
  const QString Suffix = QFileInfo(FileName).suffix().toLower();
  for (const TPaperFormatInfo& F : PaperFormats)
    if (Suffix == QLatin1String(F.Suffix)) return F.Format;
  return std::nullopt;
}

// With Pixels the line is a whole number of pixels and at least one, which keeps it sharp: a cell
// of 32 gives 1.28, so 1, and a cell of 40 gives 1.6, so 2.
double PaperLine(double Cell, bool Pixels) {
  return Pixels ? std::max(1.0, std::round(Cell / 25)) : Cell / 25;
}

// Grid lines are centred on the cell edges, so half a line sticks out on each side, one whole Line
// per axis. Ten columns of 32 with a line of 1 are 321 wide.
QSizeF PaperSize(const TPuzzle& Puzzle, double Cell, double Line) {
  return {Puzzle.Cols * Cell + Line, Puzzle.Rows * Cell + Line};
}

// Cell, Line and Origin share the painter's unit, whatever it is. Solution may be null, which
// leaves the white cells empty; otherwise it is read with the puzzle's column count and so must
// belong to a board of that width.
void DrawPaper(QPainter& Painter, const TPuzzle& Puzzle, const TLamps* Solution, QPointF Origin,
               double Cell, double Line) {
  // Pairs with the restore at the end: PrintPuzzles goes on using the same painter after each
  // board.
  Painter.save();
  Painter.setRenderHint(QPainter::Antialiasing, true);
  Painter.setRenderHint(QPainter::TextAntialiasing, true);
  Painter.fillRect(QRectF(Origin, PaperSize(Puzzle, Cell, Line)), Qt::white);
  // The board's corner inside the half line around it.
  const QPointF O = Origin + QPointF(Line / 2, Line / 2);
  const auto CellRect = [&](int r, int c) {
    return QRectF(O.x() + (c - 1) * Cell, O.y() + (r - 1) * Cell, Cell, Cell);
  };
  Painter.setFont(PaperFont(Cell * 0.62, true));
  for (int r = 1; r <= Puzzle.Rows; ++r)
    for (int c = 1; c <= Puzzle.Cols; ++c) {
      const uint8_t V = Puzzle.At(r, c);
      if (V == TPuzzle::White) {
        if (Solution && Solution->At(r, c, Puzzle.Cols)) {
          Painter.setPen(Qt::NoPen);
          Painter.setBrush(Qt::black);
          Painter.drawEllipse(CellRect(r, c).center(), Cell * 0.3, Cell * 0.3);
        }
        continue;
      }
      Painter.fillRect(CellRect(r, c), Qt::black);
      // White was dealt with above, so this is a black cell: 0 to 4 is written on it, and a larger
      // value stays plain black.
      if (V <= 4) {
        Painter.setPen(Qt::white);
        Painter.drawText(CellRect(r, c), Qt::AlignCenter, QString::number(V));
      }
    }
  // The grid over the cells, each line from edge to edge of the drawing.
  QPen Pen(Qt::black, Line);
  // The default square cap would carry each line half its width past the drawing's edge.
  Pen.setCapStyle(Qt::FlatCap);
  Painter.setPen(Pen);
  const double W = Puzzle.Cols * Cell, H = Puzzle.Rows * Cell;
  for (int c = 0; c <= Puzzle.Cols; ++c)
    Painter.drawLine(QPointF(O.x() + c * Cell, Origin.y()),
                     QPointF(O.x() + c * Cell, O.y() + H + Line / 2));
  for (int r = 0; r <= Puzzle.Rows; ++r)
    Painter.drawLine(QPointF(Origin.x(), O.y() + r * Cell),
                     QPointF(O.x() + W + Line / 2, O.y() + r * Cell));
  Painter.restore();
}

QImage PaperImage(const TPuzzle& Puzzle, const TLamps* Solution, int CellPx) {
  const double Line = PaperLine(CellPx, true);
  const QSize Size = PaperSize(Puzzle, CellPx, Line).toSize();
  QImage Image(Size, QImage::Format_RGB32);
  Image.fill(Qt::white);
  QPainter Painter(&Image);
  DrawPaper(Painter, Puzzle, Solution, QPointF(0, 0), CellPx, Line);
  Painter.end();
  return Image;
}

// Cell is in pixels for PNG and SVG but in millimetres for PDF. ExportPaper takes an empty result
// as failure.
QByteArray PaperFile(TPaperFormat Format, const TPuzzle& Puzzle, const TLamps* Solution,
                     double Cell) {
  QByteArray Bytes;
  QBuffer Buffer(&Bytes);
  Buffer.open(QIODevice::WriteOnly);
  switch (Format) {
    case TPaperFormat::pfPng:
      // PNG rounds the cell to whole pixels; SVG below keeps the fraction.
      PaperImage(Puzzle, Solution, static_cast<int>(std::lround(Cell))).save(&Buffer, "PNG");
      break;
    case TPaperFormat::pfSvg: {
      const double Line = PaperLine(Cell, true);
      const QSizeF Size = PaperSize(Puzzle, Cell, Line);
      QSvgGenerator Svg;
      Svg.setOutputDevice(&Buffer);
      Svg.setSize(Size.toSize());
      // The size above is rounded to whole units, while the view box keeps the exact extent, so
      // the outer lines stay inside it.
      Svg.setViewBox(QRectF(QPointF(0, 0), Size));
      Svg.setTitle(texts::AppTitle());
      Svg.setResolution(96);  // a CSS pixel is a pixel of the PNG
      QPainter Painter(&Svg);
      DrawPaper(Painter, Puzzle, Solution, QPointF(0, 0), Cell, Line);
      // The generator writes the document to the buffer when painting ends.
      Painter.end();
      break;
    }
    case TPaperFormat::pfPdf: {
      // The page is the drawing, in millimetres, drawn in the writer's dots.
      const double Line = LineMm(Cell);
      const QSizeF Mm = PaperSize(Puzzle, Cell, Line);
      QPdfWriter Pdf(&Buffer);
      Pdf.setResolution(600);
      Pdf.setCreator(texts::AppTitle());
      // The page in whole points, as PDF keeps it, never smaller than the drawing.
      const QSize Points(static_cast<int>(std::ceil(Mm.width() * 72 / 25.4)),
                         static_cast<int>(std::ceil(Mm.height() * 72 / 25.4)));
      // Set before the painter begins, so that it holds for the first page. Ten 8 mm cells with
      // their line are 80.32 mm, or 227.7 points, so the page gets 228. ExactMatch keeps the size
      // from snapping to a standard one, and Portrait leaves the sides unswapped even for a wide
      // board.
      Pdf.setPageLayout(QPageLayout(QPageSize(Points, QString(), QPageSize::ExactMatch),
                                    QPageLayout::Portrait, QMarginsF(0, 0, 0, 0)));
      const double Dots = Pdf.resolution() / 25.4;
      QPainter Painter(&Pdf);
      DrawPaper(Painter, Puzzle, Solution, QPointF(0, 0), Cell * Dots, Line * Dots);
      Painter.end();
      break;
    }
  }
  return Bytes;
}

void ExportPaper(const QString& FileName, TPaperFormat Format, const TPuzzle& Puzzle,
                 const TLamps* Solution, double Cell) {
  // The whole file is made in memory first, so a failed drawing throws before the target is
  // touched.
  const QByteArray Bytes = PaperFile(Format, Puzzle, Solution, Cell);
  if (Bytes.isEmpty()) throw TFileError(texts::ExportFailed(FileName).toStdString());
  WriteWholeFile(FileName, std::string_view(Bytes.constData(), static_cast<size_t>(Bytes.size())));
}

// Fills rows from left to right and pages from top to bottom in the order of Items, and returns
// the page count. No items means 0 and an untouched printer.
int PrintPuzzles(QPagedPaintDevice& Printer, const std::vector<TPrintItem>& Items, double CellMm) {
  if (Items.empty()) return 0;
  QPainter Painter;
  if (!Painter.begin(&Printer)) throw std::runtime_error(texts::PrintFailed().toStdString());
  // A printer's and a PDF writer's logical resolution is the one they print at.
  const int Resolution = Printer.logicalDpiX();
  const double Dots = Resolution / 25.4;
  const QRectF Page(QPointF(0, 0), Printer.pageLayout().paintRectPixels(Resolution).size());
  const double Gap = 8 * Dots;
  const double Caption = 6 * Dots;  // the name's line above each puzzle
  double X = 0, Y = 0, RowHeight = 0;
  int Pages = 1;
  for (const TPrintItem& Item : Items) {
    double Cell = CellMm * Dots;
    double Line = LineMm(CellMm) * Dots;
    QSizeF Block = PaperSize(Item.Puzzle, Cell, Line) + QSizeF(0, Caption);
    // Too large for a page at this size: as large as a page allows.
    const double Shrink = std::min({1.0, Page.width() / Block.width(),
                                    (Page.height() - Caption) / (Block.height() - Caption)});
    if (Shrink < 1) {
      Cell *= Shrink;
      Line *= Shrink;
      Block = PaperSize(Item.Puzzle, Cell, Line) + QSizeF(0, Caption);
    }
    // This comes before the page check because it moves Y. X > 0 keeps a block that starts a row
    // from wrapping again and leaving an empty row.
    if (X > 0 && X + Block.width() > Page.width()) {
      X = 0;
      Y += RowHeight + Gap;
      RowHeight = 0;
    }
    // A block taller than its neighbours can also overflow in mid-row; it then starts the new page
    // at the left. Y > 0 prevents a blank page, as the shrinking already fits a block to a page of
    // its own.
    if (Y > 0 && Y + Block.height() > Page.height()) {
      if (!Printer.newPage()) throw std::runtime_error(texts::PrintFailed().toStdString());
      ++Pages;
      X = Y = RowHeight = 0;
    }
    Painter.setPen(Qt::black);
    Painter.setFont(PaperFont(Caption * 0.6, false));
    Painter.drawText(QRectF(X, Y, Block.width(), Caption), Qt::AlignLeft | Qt::AlignVCenter,
                     Item.Name);
    DrawPaper(Painter, Item.Puzzle, nullptr, QPointF(X, Y + Caption), Cell, Line);
    X += Block.width() + Gap;
    // The tallest block so far sets where the next row starts.
    RowHeight = std::max(RowHeight, Block.height());
  }
  Painter.end();
  return Pages;
}

}  // namespace velutorim
