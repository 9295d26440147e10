// SPDX-License-Identifier: MIT
// 問題一覧 over a folder of 10,000 puzzles: the time from the press of the
// button to the list painted, beside a plain listing of the same folder.
#include <benchmark/benchmark.h>
#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QThread>
#include <algorithm>
#include <QFile>
#include <QTemporaryDir>

#include "app/Shelf.h"
#include "app/ShelfDialog.h"

namespace velutorim {
namespace {

constexpr int Puzzles = 10000;

// Ten thousand 10 x 10 puzzles, each with a number of its own place and
// value, a saved game of every fifth and a records line of every third.
const QTemporaryDir& Folder() {
  static QTemporaryDir Dir;
  static bool Made = false;
  if (Made) return Dir;
  Made = true;
  std::string Records;
  for (int i = 0; i < Puzzles; ++i) {
    std::string Text = "  10  10\r\n";
    for (int r = 0; r < 10; ++r) {
      std::string Row(10, '.');
      if (r == i % 10) Row[static_cast<size_t>((i / 10) % 10)] = static_cast<char>('0' + (i / 100) % 5);
      Text += Row + "\r\n";
    }
    const QString Name = QStringLiteral("Velutorim%1").arg(i, 5, 10, QLatin1Char('0'));
    const auto Put = [&](const QString& File, const std::string& Bytes) {
      QFile F(Dir.filePath(File));
      if (F.open(QIODevice::WriteOnly)) F.write(Bytes.data(), static_cast<qint64>(Bytes.size()));
    };
    Put(Name + QStringLiteral(".txt"), Text);
    if (i % 5 == 0) Put(Name + QStringLiteral("_.txt"), Text + "   1  20\r\n   1   1   0\r\n");
    if (i % 3 == 0)
      Records += Name.toStdString() + std::string(20 - static_cast<size_t>(Name.size()), ' ') +
                 "       100          2026/01/02\r\n";
  }
  QFile R(Dir.filePath(QStringLiteral("RecVelutorim.txt")));
  if (R.open(QIODevice::WriteOnly)) R.write(Records.data(), static_cast<qint64>(Records.size()));
  return Dir;
}

// The baseline: the folder's names and times, as a file dialog lists them.
void Shelf_BaselineListing(benchmark::State& State) {
  const QString Path = Folder().path();
  for (auto _ : State)
    benchmark::DoNotOptimize(QDir(Path).entryInfoList(QDir::Files, QDir::Name).size());
}
BENCHMARK(Shelf_BaselineListing)->Unit(benchmark::kMillisecond);

// The list up and painted: listed with its records and saved games, the
// scan started (it keeps running beside, as in the game), the table drawn.
void Shelf_FirstShow10000(benchmark::State& State) {
  const QString Path = Folder().path();
  TShelfChoice New;
  for (auto _ : State) {
    TGradeCache Cache{QString()};  // nothing graded yet
    TShelfList List(Cache, nullptr, 10);
    List.SetFolder(Path);
    TShelfDialog Dialog(nullptr, List, New);
    Dialog.show();
    Dialog.repaint();
    QCoreApplication::processEvents();
    State.PauseTiming();
    List.Stop();
    State.ResumeTiming();
  }
  State.counters["files"] = Puzzles;
}
BENCHMARK(Shelf_FirstShow10000)->Unit(benchmark::kMillisecond);

// The interface thread while the list fills in: the longest single take of
// what the scan found (the table, the size filter, the summary and the chart
// brought up to date), polled as the list's timer polls, until every file
// is read and a second of grading has gone by. The iteration's time is that
// longest take.
void Shelf_LongestPoll10000(benchmark::State& State) {
  const QString Path = Folder().path();
  TShelfChoice New;
  for (auto _ : State) {
    TGradeCache Cache{QString()};
    TShelfList List(Cache, nullptr, 10);
    List.SetFolder(Path);
    TShelfDialog Dialog(nullptr, List, New);
    Dialog.show();
    QCoreApplication::processEvents();
    double Longest = 0;
    QElapsedTimer Since;
    Since.start();
    qint64 ReadAt = -1;
    while (ReadAt < 0 || Since.elapsed() < ReadAt + 1000) {
      QThread::msleep(100);
      QElapsedTimer Take;
      Take.start();
      Dialog.Poll();
      Dialog.repaint();
      Longest = std::max(Longest, static_cast<double>(Take.nsecsElapsed()) / 1e9);
      const TShelfScan::TCount C = List.Count();
      if (ReadAt < 0 && C.Read == C.Total) ReadAt = Since.elapsed();
    }
    List.Stop();
    State.SetIterationTime(Longest);
  }
}
BENCHMARK(Shelf_LongestPoll10000)->Unit(benchmark::kMillisecond)->UseManualTime()->Iterations(3);

}  // namespace
}  // namespace velutorim
