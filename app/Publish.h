// SPDX-License-Identifier: MIT
// A puzzle, or its solution, drawn for paper: white cells, black pillars
// with white numbers, a thin grid, lamps of a solution as black discs, and
// none of the colours of play. Written as PNG, SVG or PDF, and printed
// several to a page.
#pragma once

#include <QImage>
#include <QPainter>
#include <QString>
#include <QStringList>
#include <optional>
#include <vector>

#include "app/PaperFormat.h"
#include "solve/Puzzle.h"

class QPagedPaintDevice;

namespace velutorim {

// The export dialog's filters, in the order of PaperFormats.
QStringList PaperFilters();

// The format a file name asks for by its extension, or nothing.
std::optional<TPaperFormat> PaperFormatOf(const QString& FileName);

// The grid line for a cell of this size, in the same unit; on a pixel
// device a whole number of pixels, so that lines fall on pixels.
double PaperLine(double Cell, bool Pixels);

// The space the drawing takes: the board and half a grid line around it.
QSizeF PaperSize(const TPuzzle& Puzzle, double Cell, double Line);

// Draws the puzzle with its top-left corner (outside the grid line) at
// Origin, in the painter's units. Solution: its lamps, or null.
void DrawPaper(QPainter& Painter, const TPuzzle& Puzzle, const TLamps* Solution, QPointF Origin,
               double Cell, double Line);

// The drawing as an image, CellPx pixels a cell: what a PNG holds.
QImage PaperImage(const TPuzzle& Puzzle, const TLamps* Solution, int CellPx);

// The sizes a user may pick: pixels a cell for PNG and SVG, millimetres for
// PDF and print.
inline constexpr int MinCellPx = 8, MaxCellPx = 200;
inline constexpr double MinCellMm = 2, MaxCellMm = 40;

// The file's bytes, made whole in memory before anything is written.
QByteArray PaperFile(TPaperFormat Format, const TPuzzle& Puzzle, const TLamps* Solution,
                     double Cell);

// Writes the file whole or not at all; throws TFileError (its text says
// which file and why) when it cannot be written.
void ExportPaper(const QString& FileName, TPaperFormat Format, const TPuzzle& Puzzle,
                 const TLamps* Solution, double Cell);

// A puzzle to print with the name printed above it.
struct TPrintItem {
  TPuzzle Puzzle;
  QString Name;
};

// Prints on a printer's pages (or any paged device), CellMm millimetres a
// cell: puzzles side by side and row under row while they fit on a page, a
// new page when they do not; a puzzle larger than a page is made smaller to
// fit it. The pages used; 0 when there was nothing to print.
int PrintPuzzles(QPagedPaintDevice& Printer, const std::vector<TPrintItem>& Items, double CellMm);

}  // namespace velutorim
