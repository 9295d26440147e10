// SPDX-License-Identifier: MIT
// Puzzles drawn for paper and written as PNG, SVG and PDF, read back and
// compared with the drawing; printing through a printer that writes PDF.
#include <gtest/gtest.h>

#include <QDir>
#include <QPrinter>
#include <QProcess>
#include <QSvgRenderer>
#include <cstdlib>

#include "app/Publish.h"
#include "files/FileError.h"
#include "tests/files/TempDir.h"

namespace velutorim::test {
namespace {

// 4 x 5: a 2, a 0, an unnumbered pillar, a 4 in the open, and white cells.
TPuzzle Sample() {
  const uint8_t W = TPuzzle::White;
  return TPuzzle(4, 5, {W, 2, W, W, 5,  //
                        W, W, W, 0, W,  //
                        5, W, W, W, W,  //
                        W, W, W, W, W});
}

QRgb At(const QImage& Image, double X, double Y) {
  return Image.pixel(static_cast<int>(X), static_cast<int>(Y));
}

// The share of pixels of the common area whose colour differs by more than
// Tolerance in some channel.
double Differing(const QImage& A, const QImage& B, int Tolerance) {
  const int W = std::min(A.width(), B.width()), H = std::min(A.height(), B.height());
  int64_t Count = 0;
  for (int y = 0; y < H; ++y)
    for (int x = 0; x < W; ++x) {
      const QRgb P = A.pixel(x, y), Q = B.pixel(x, y);
      if (std::abs(qRed(P) - qRed(Q)) > Tolerance || std::abs(qGreen(P) - qGreen(Q)) > Tolerance ||
          std::abs(qBlue(P) - qBlue(Q)) > Tolerance)
        ++Count;
    }
  return static_cast<double>(Count) / (static_cast<double>(W) * H);
}

// Pages of a PDF file rendered at Dpi through poppler's pdftoppm.
std::vector<QImage> RenderPdf(const QString& File, int Dpi) {
  const QString Prefix = File + QStringLiteral("-page");
  QProcess P;
  P.start(QStringLiteral("pdftoppm"),
          {QStringLiteral("-r"), QString::number(Dpi), QStringLiteral("-png"), File, Prefix});
  EXPECT_TRUE(P.waitForFinished(30000));
  EXPECT_EQ(P.exitCode(), 0) << P.readAllStandardError().toStdString();
  std::vector<QImage> Pages;
  QDir Dir = QFileInfo(File).dir();
  QStringList Names = Dir.entryList({QFileInfo(Prefix).fileName() + QStringLiteral("*.png")},
                                    QDir::Files, QDir::Name);
  for (const QString& Name : Names) Pages.push_back(QImage(Dir.filePath(Name)));
  return Pages;
}

class Publish : public InTempDir {};

TEST_F(Publish, ThePaperDrawingHasNoColoursOfPlay) {
  const TPuzzle P = Sample();
  const TLamps Solution = {1, 0, 0, 1, 0, 0, 0, 0, 0, 0, 0, 1, 0, 0, 0, 0, 0, 0, 0, 1};
  const int Cell = 30;
  const QImage Image = PaperImage(P, &Solution, Cell);
  ASSERT_EQ(Image.size(), QSize(5 * Cell + 1, 4 * Cell + 1));
  const auto Centre = [&](int r, int c) {
    return QPointF((c - 1) * Cell + 0.5 + Cell / 2.0, (r - 1) * Cell + 0.5 + Cell / 2.0);
  };
  for (int y = 0; y < Image.height(); ++y)
    for (int x = 0; x < Image.width(); ++x) {
      const QRgb Px = Image.pixel(x, y);
      ASSERT_TRUE(qRed(Px) == qGreen(Px) && qGreen(Px) == qBlue(Px)) << x << "," << y;
    }
  EXPECT_EQ(At(Image, Centre(2, 2).x(), Centre(2, 2).y()), qRgb(255, 255, 255)) << "white cell";
  EXPECT_EQ(At(Image, Centre(1, 5).x(), Centre(1, 5).y()), qRgb(0, 0, 0)) << "unnumbered pillar";
  EXPECT_EQ(At(Image, Centre(1, 1).x(), Centre(1, 1).y()), qRgb(0, 0, 0)) << "a solution's lamp";
  EXPECT_EQ(At(Image, Centre(3, 2).x() + Cell * 0.4, Centre(3, 2).y()), qRgb(255, 255, 255))
      << "a lamp is a disc inside its cell";
  // A numbered pillar: black around a white number.
  int White = 0;
  for (int dy = -Cell / 3; dy <= Cell / 3; ++dy)
    for (int dx = -Cell / 3; dx <= Cell / 3; ++dx)
      White += qRed(At(Image, Centre(1, 2).x() + dx, Centre(1, 2).y() + dy)) > 200;
  EXPECT_GT(White, 10) << "the number is white";
  EXPECT_EQ(At(Image, Centre(1, 2).x() - Cell * 0.45, Centre(1, 2).y() - Cell * 0.45),
            qRgb(0, 0, 0));
  // The thin grid: a line of one pixel between two white cells.
  EXPECT_EQ(At(Image, Cell, Centre(4, 1).y()), qRgb(0, 0, 0));
  EXPECT_EQ(At(Image, Cell - 1, Centre(4, 1).y()), qRgb(255, 255, 255));
  EXPECT_EQ(At(Image, Cell + 1, Centre(4, 1).y()), qRgb(255, 255, 255));
}

TEST_F(Publish, APngHoldsThePaperDrawingPixelForPixel) {
  const TPuzzle P = Sample();
  for (const int Cell : {8, 24, 57}) {
    const QString File = Path(QStringLiteral("puzzle%1.png").arg(Cell));
    ExportPaper(File, TPaperFormat::pfPng, P, nullptr, Cell);
    const QImage Read = QImage(File).convertToFormat(QImage::Format_RGB32);
    const QImage Drawn = PaperImage(P, nullptr, Cell);
    EXPECT_EQ(Read, Drawn) << Cell;
  }
}

TEST_F(Publish, SvgAndPdfReadBackAsTheDrawing) {
  const TPuzzle P = Sample();
  const TLamps Solution = {1, 0, 0, 1, 0, 0, 0, 0, 0, 0, 0, 1, 0, 0, 0, 0, 0, 0, 0, 1};
  for (const TLamps* Lamps : {static_cast<const TLamps*>(nullptr), &Solution}) {
    SCOPED_TRACE(Lamps ? "solution" : "puzzle");
    const QImage Drawn = PaperImage(P, Lamps, 40);

    ExportPaper(Path(QStringLiteral("p.svg")), TPaperFormat::pfSvg, P, Lamps, 40);
    QSvgRenderer Svg(Path(QStringLiteral("p.svg")));
    ASSERT_TRUE(Svg.isValid());
    EXPECT_EQ(Svg.viewBoxF().size(), QSizeF(Drawn.size()));
    QImage FromSvg(Drawn.size(), QImage::Format_RGB32);
    FromSvg.fill(Qt::white);
    QPainter Painter(&FromSvg);
    Svg.render(&Painter);
    Painter.end();
    EXPECT_LT(Differing(FromSvg, Drawn, 96), 0.01);

    // 40 px a cell at 254 dots an inch is 4 mm.
    ExportPaper(Path(QStringLiteral("p.pdf")), TPaperFormat::pfPdf, P, Lamps, 4);
    const std::vector<QImage> Pages = RenderPdf(Path(QStringLiteral("p.pdf")), 254);
    ASSERT_EQ(Pages.size(), 1u);
    EXPECT_LE(std::abs(Pages[0].width() - Drawn.width()), 3);
    EXPECT_LE(std::abs(Pages[0].height() - Drawn.height()), 3);
    EXPECT_LT(Differing(Pages[0].convertToFormat(QImage::Format_RGB32), Drawn, 96), 0.02);
  }
}

TEST_F(Publish, AFileThatCannotBeWrittenIsReportedAndNothingIsLeft) {
  Write(QStringLiteral("plain.txt"), "not a folder");
  for (const TPaperFormat Format :
       {TPaperFormat::pfPng, TPaperFormat::pfSvg, TPaperFormat::pfPdf}) {
    const QString File = Path(QStringLiteral("plain.txt/out.png"));
    try {
      ExportPaper(File, Format, Sample(), nullptr, 20);
      ADD_FAILURE() << "written";
    } catch (const TFileError& E) {
      EXPECT_TRUE(QString::fromUtf8(E.what()).contains(QStringLiteral("out.png"))) << E.what();
    }
  }
  EXPECT_EQ(QDir(Path(QString())).entryList(QDir::Files), QStringList{QStringLiteral("plain.txt")});
  EXPECT_EQ(Read(QStringLiteral("plain.txt")), "not a folder");
}

// Small puzzles share a page; one larger than a page gets a page of its own,
// made smaller to fit.
TEST_F(Publish, PrintingPutsSeveralPuzzlesOnAPageWhenTheyFit) {
  struct TCase {
    std::vector<std::pair<int, int>> Boards;  // rows, columns
    double CellMm;
    int Pages;
  };
  const TCase Cases[] = {
      {{{5, 5}}, 7, 1},
      {{{5, 5}, {6, 6}, {5, 5}, {7, 7}}, 7, 1},
      // 280 mm: larger than A4, so made as large as a page and no longer
      // fits under the first; the last fits under it.
      {{{20, 20}, {40, 40}, {5, 5}}, 7, 2},
      {{{5, 5}, {40, 10}, {5, 5}}, 7, 1},  // made as tall as a page, beside the first
      // Two to a row, three rows to a page.
      {{{10, 10}, {10, 10}, {10, 10}, {10, 10}, {10, 10}, {10, 10}, {10, 10}}, 7, 2},
      {{{10, 10}, {10, 10}, {10, 10}}, 3, 1},
  };
  int n = 0;
  for (const TCase& C : Cases) {
    SCOPED_TRACE(n);
    std::vector<TPrintItem> Items;
    for (const auto& [Rows, Cols] : C.Boards)
      Items.push_back({TPuzzle(static_cast<int16_t>(Rows), static_cast<int16_t>(Cols),
                               std::vector<uint8_t>(static_cast<size_t>(Rows * Cols), 5)),
                       QStringLiteral("Velutorim%1").arg(Rows)});
    QPrinter Printer(QPrinter::HighResolution);
    Printer.setOutputFormat(QPrinter::PdfFormat);
    Printer.setPageSize(QPageSize(QPageSize::A4));
    const QString File = Path(QStringLiteral("print%1.pdf").arg(n++));
    Printer.setOutputFileName(File);
    EXPECT_EQ(PrintPuzzles(Printer, Items, C.CellMm), C.Pages);
    const std::vector<QImage> Pages = RenderPdf(File, 20);
    EXPECT_EQ(static_cast<int>(Pages.size()), C.Pages);
  }
}

}  // namespace
}  // namespace velutorim::test
