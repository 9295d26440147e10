// SPDX-License-Identifier: MIT
// Drawing: a full redraw, a click that plays a lamp and redraws its cells,
// and one step of a view drag (the whole board drawn, within a 60 Hz frame);
// each against one fill of the same bitmap.
#include <benchmark/benchmark.h>
#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QImage>
#include <QMouseEvent>
#include <QTemporaryDir>

#include <memory>

#include "app/FormMain.h"
#include "files/Mondai.h"
#include "view/BoardView.h"

namespace velutorim {
namespace {

constexpr int ViewW = 1600;
constexpr int ViewH = 1000;

// The window's seams with nothing behind them: no dialog may open here.
class TQuietClock : public TClock {
 public:
  QDateTime Now() override { return QDateTime(QDate(2026, 1, 1), QTime(0, 0)); }
};
class TQuietDialogs : public TDialogs {
 public:
  bool AskYesCancel(const QString&, bool) override { return true; }
  void ShowMessage(const QString&) override {}
  void ShowError(const QString& Text) override { qFatal("%s", qPrintable(Text)); }
  std::optional<QString> PickFile(TFileDialogState&) override {
    if (File.isEmpty()) return std::nullopt;
    return File;
  }
  QString File;  // what the open dialog picks
};
class TQuietPointer : public TPointer {
 public:
  bool MoveTo(QPoint) override { return true; }
};

// The window with a 1600 x 1000 board view.
struct TWindow {
  TQuietClock Clock;
  TQuietDialogs Dialogs;
  TQuietPointer Pointer;
  QTemporaryDir Data;  // the window's journal and settings, fresh for every run
  TFormMain Form{TSeams{&Clock, &Dialogs, &Pointer, Data.path(),
                        Data.filePath(QStringLiteral("settings.ini"))}};

  TWindow() {
    Form.setWindowState(Qt::WindowNoState);
    Form.resize(ViewW + 186, ViewH + 19);
    Form.show();
    QCoreApplication::processEvents();
  }
  // A board of pillars with numbers, lamps and crosses, fitted to the view,
  // with the clock running.
  void Board(int Rows, int Cols) {
    TPuzzle P(static_cast<int16_t>(Rows), static_cast<int16_t>(Cols),
              std::vector<uint8_t>(static_cast<size_t>(Rows * Cols), TPuzzle::White));
    for (int r = 1; r <= Rows; ++r)
      for (int c = 1; c <= Cols; ++c)
        if ((r * 7 + c * 3) % 11 == 0)
          P.Cells[static_cast<size_t>((r - 1) * Cols + c - 1)] = static_cast<uint8_t>((r + c) % 6);
    // The moves are played on a game of its own, saved with the puzzle and
    // opened as the player opens a game; 続行 starts the clock.
    const auto G = std::make_unique<TGame>();
    G->Load(P);
    for (int r = 1; r <= Rows; r += 3)
      for (int c = 1; c <= Cols; c += 2)
        if (G->Board(r, c).Kind == ckWhite)
          G->PlayMove(static_cast<int16_t>(r), static_cast<int16_t>(c),
                      (r + c) % 4 ? acLamp : acCross);
    Dialogs.File = Data.filePath(QStringLiteral("board.txt"));
    WritePuzzleFile(G->Puzzle(true), Dialogs.File);
    Form.Desk().Open(true);
    Dialogs.File.clear();
    Form.Desk().Continue();
  }
  QSlider* Zoom() { return Form.findChild<QSlider*>(QStringLiteral("TrackBarUnit")); }
};

TWindow& Window() {
  static TWindow* W = new TWindow();  // lives for the whole run
  return *W;
}

void Redraw_BaselineFill(benchmark::State& State) {
  QImage Bitmap(ViewW, ViewH, QImage::Format_RGB32);
  for (auto _ : State) {
    Bitmap.fill(Qt::darkRed);
    benchmark::DoNotOptimize(Bitmap.constBits());
  }
}
BENCHMARK(Redraw_BaselineFill)->Unit(benchmark::kMicrosecond);

// A full redraw of a Rows x Cols board at the fitted zoom, or at Zoom when given.
void Redraw(benchmark::State& State, int Rows, int Cols, int Zoom) {
  TWindow& W = Window();
  W.Board(Rows, Cols);
  if (Zoom) W.Zoom()->setValue(Zoom);
  for (auto _ : State) W.Form.View().DrawBoard();
  State.counters["zoom"] = W.Form.Image()->UnitLen;
}
BENCHMARK_CAPTURE(Redraw, DrawBoard50x64, 50, 64, 0)
    ->Name("Redraw_DrawBoard50x64")
    ->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(Redraw, DrawBoard252Zoom3, 252, 252, 3)
    ->Name("Redraw_DrawBoard252Zoom3")
    ->Unit(benchmark::kMicrosecond);
// At the largest zoom most cells of the board lie outside the view.
BENCHMARK_CAPTURE(Redraw, DrawBoard252Zoom40, 252, 252, 40)
    ->Name("Redraw_DrawBoard252Zoom40")
    ->Unit(benchmark::kMicrosecond);

// A long run fills the move log: 開始 empties it again, off the clock.
void EmptyLog(benchmark::State& State, TWindow& W) {
  State.PauseTiming();
  W.Form.Desk().Start();
  State.ResumeTiming();
}

// A lamp click on a 50 x 64 board at zoom 40, redraw of the touched cells included.
void Click_ImageMouseUp(benchmark::State& State) {
  TWindow& W = Window();
  W.Board(50, 64);
  W.Zoom()->setValue(40);
  // The nearest cell to the centre where a lamp may go.
  const TGame& G = W.Form.Game();
  auto Free = [&](int r, int c) {
    return G.Board(r, c).Kind == ckWhite && G.Board(r, c).Light == 0 &&
           G.Board(r, c).Mark == mkNone && G.Board(r - 1, c).Remain && G.Board(r + 1, c).Remain &&
           G.Board(r, c - 1).Remain && G.Board(r, c + 1).Remain;
  };
  int16_t Row = 26, Col = 33;
  while (!Free(Row, Col)) {
    if (++Col > 45) {
      Col = 20;
      ++Row;
    }
  }
  const QPoint Centre = W.Form.View().CellCentre(Row, Col);
  for (auto _ : State) {
    W.Form.ImageMouseUp(Qt::LeftButton, Qt::NoModifier, Centre.x(), Centre.y());
    if (G.NKifu > 60000) EmptyLog(State, W);
  }
  State.counters["lamp"] = G.Board(Row, Col).Mark == mkLamp;
}
BENCHMARK(Click_ImageMouseUp)->Unit(benchmark::kMicrosecond);

// The same click as the user makes it, from the mouse event through the
// window's guard to the picture, with the journal written for each move.
void Click_EventJournaled(benchmark::State& State) {
  TWindow& W = Window();
  W.Board(50, 64);
  W.Zoom()->setValue(40);
  const TGame& G = W.Form.Game();
  int16_t Row = 26, Col = 33;
  while (G.Board(Row, Col).Kind != ckWhite) ++Col;
  const QPointF At = W.Form.View().CellCentre(Row, Col);
  TMyImage* Image = W.Form.Image();
  const auto Send = [&](QEvent::Type Type, Qt::MouseButtons Buttons) {
    QMouseEvent Event(Type, At, Image->mapToGlobal(At), Qt::RightButton, Buttons, Qt::NoModifier);
    QCoreApplication::sendEvent(Image, &Event);
  };
  for (auto _ : State) {
    Send(QEvent::MouseButtonPress, Qt::RightButton);
    Send(QEvent::MouseButtonRelease, Qt::NoButton);  // a cross, set or taken off
    if (G.NKifu > 60000) EmptyLog(State, W);
  }
  State.counters["journaled"] = !W.Form.Desk().JournalFile().isEmpty();
}
BENCHMARK(Click_EventJournaled)->Unit(benchmark::kMicrosecond);

// One step of a view drag on the largest board, the whole board drawn.
void Drag_MoveCenter(benchmark::State& State) {
  TWindow& W = Window();
  W.Board(252, 252);
  W.Zoom()->setValue(3);
  double X = 0;
  for (auto _ : State) {
    X = X > 100 ? -100 : X + 1;
    W.Form.Navigator().MoveCenter(X, 0);
  }
  State.counters["composed"] = W.Form.View().Composed();
}
BENCHMARK(Drag_MoveCenter)->Unit(benchmark::kMicrosecond);

// A Ctrl+drag step as the user makes it: a mouse move event on the board
// view through the window's guard to the picture, on 252 x 252 at zoom 3 and
// at zoom 20, and the screen repaint of the view that follows.
void Drag_MouseMove(benchmark::State& State, int Zoom) {
  TWindow& W = Window();
  W.Board(252, 252);
  W.Zoom()->setValue(Zoom);
  TMyImage* Image = W.Form.Image();
  const auto Send = [&](QEvent::Type Type, QPoint At, Qt::MouseButtons Buttons) {
    QMouseEvent Event(Type, QPointF(At), Image->mapToGlobal(QPointF(At)), Qt::LeftButton, Buttons,
                      Qt::ControlModifier);
    QCoreApplication::sendEvent(Image, &Event);
  };
  const QPoint From(ViewW / 2, ViewH / 2);
  Send(QEvent::MouseButtonPress, From, Qt::LeftButton);
  int Step = 0;
  for (auto _ : State) {
    Step = (Step + 1) % 200;  // back and forth across 200 pixels
    Send(QEvent::MouseMove, From + QPoint(Step < 100 ? Step : 200 - Step, 0), Qt::LeftButton);
    Image->repaint();
  }
  Send(QEvent::MouseButtonRelease, From, Qt::NoButton);
  State.counters["composed"] = W.Form.View().Composed();
}
BENCHMARK_CAPTURE(Drag_MouseMove, Zoom3, 3)
    ->Name("Drag_MouseMove252Zoom3")
    ->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(Drag_MouseMove, Zoom20, 20)
    ->Name("Drag_MouseMove252Zoom20")
    ->Unit(benchmark::kMicrosecond);

// Opening the largest game through the open command: a 252 x 252 board with
// 65535 lamp moves, read, checked, replayed and drawn.
void Open_FullGame(benchmark::State& State) {
  QTemporaryDir Dir;
  const QString File = Dir.filePath(QStringLiteral("VelutorimBig_a.txt"));
  std::string Text = " 252 252\r\n";
  for (int r = 0; r < 252; ++r) Text += std::string(252, '.') + "\r\n";
  Text += "65535 0\r\n";
  char Buf[32];
  for (int i = 0; i < 65535; ++i) {
    const int k = i / 2;
    std::snprintf(Buf, sizeof Buf, "%4d%4d%4d\r\n", 1 + k % 252, 1 + (k * 7) % 252, 0);
    Text += Buf;
  }
  QFile Out(File);
  if (!Out.open(QIODevice::WriteOnly)) State.SkipWithError("cannot write the game file");
  Out.write(Text.data(), static_cast<qint64>(Text.size()));
  Out.close();

  TWindow& W = Window();
  W.Dialogs.File = File;
  QPushButton* OpenAll = W.Form.findChild<QPushButton*>(QStringLiteral("ButtonOpenAll"));
  const QString Cwd = QDir::currentPath();
  for (auto _ : State) {
    W.Form.ButtonOpenClick(OpenAll);
    QCoreApplication::processEvents();  // the repaint of the new picture
  }
  State.counters["moves"] = W.Form.Game().NKifu;
  W.Dialogs.File.clear();
  QDir::setCurrent(Cwd);
}
BENCHMARK(Open_FullGame)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace velutorim
