// SPDX-License-Identifier: MIT
// The rules: one lamp move on the largest board, and the replay of a full
// move log when a game is opened.
#include <benchmark/benchmark.h>
#include <QTemporaryDir>

#include <memory>
#include <string>

#include "board/Game.h"
#include "files/Journal.h"
#include "files/Mondai.h"

namespace velutorim {
namespace {

// Counts the cells the rules report: the engine's own cost, with its
// notifications, and nothing of the drawing behind them.
class TCountingObserver : public TCellObserver {
 public:
  void DrawCell(int16_t, int16_t) override { ++Drawn; }
  void DrawRun(int16_t, int16_t, int, int, int Count) override { Drawn += Count; }
  long Drawn = 0;
};

// Reads the Ok the rules left in each reported cell, one cell at a time, as
// a view that paints cell by cell reads the cells.
class TOkObserver : public TCellObserver {
 public:
  explicit TOkObserver(const TGame& Game) : Game_(Game) {}
  void DrawCell(int16_t Row, int16_t Col) override { Satisfied += Game_.Board(Row, Col).Ok; }
  long Satisfied = 0;

 private:
  const TGame& Game_;
};

std::unique_ptr<TGame> WhiteBoard(int Size) {
  auto Game = std::make_unique<TGame>();
  Game->Rows = static_cast<int16_t>(Size);
  Game->Cols = static_cast<int16_t>(Size);
  Game->InitBoard();
  Game->ResetPlay();
  return Game;
}

// The one board the move cases and their baseline share: a board this large
// spans many pages, and how the system maps them changes the cost of walking
// a column; sharing it keeps that out of the ratio. Every case leaves it as
// it found it.
TGame& CentreBoard() {
  static const std::unique_ptr<TGame> Game = WhiteBoard(252);
  return *Game;
}

// Baseline: the same cells a centre lamp touches, each given a plain add.
void Move_Baseline(benchmark::State& State) {
  TGame* const Game = &CentreBoard();
  for (auto _ : State) {
    for (int Sign : {1, -1}) {
      for (int r = 1; r <= 252; ++r) Game->Board(r, 126).Light += static_cast<uint8_t>(Sign);
      for (int c = 1; c <= 252; ++c) Game->Board(126, c).Light += static_cast<uint8_t>(2 * Sign);
    }
    benchmark::DoNotOptimize(Game->Board(1, 126).Light);
  }
  State.SetItemsProcessed(State.iterations() * 2);
}
BENCHMARK(Move_Baseline);

// A lamp placed and removed at the centre of an all-white 252 x 252 board.
template <typename Observer>
void Move_PlayMove(benchmark::State& State) {
  TGame* const Game = &CentreBoard();
  Observer Cells(*Game);
  Game->SetCellObserver(&Cells);
  for (auto _ : State) {
    Game->PlayMove(126, 126, acLamp);
    Game->PlayMove(126, 126, acLamp);
    Game->NKifu = 0;
  }
  State.SetItemsProcessed(State.iterations() * 2);
  Game->SetCellObserver(nullptr);
}
struct TCounting : TCountingObserver {
  explicit TCounting(TGame&) {}
};
BENCHMARK_TEMPLATE(Move_PlayMove, TCounting)->Name("Move_PlayMove");
BENCHMARK_TEMPLATE(Move_PlayMove, TOkObserver)->Name("Move_PlayMoveWithOk");

// The same moves, each written to a journal as the window writes it.
void Move_PlayMoveJournaled(benchmark::State& State) {
  TGame* const Game = &CentreBoard();
  TCountingObserver Cells;
  Game->SetCellObserver(&Cells);
  QTemporaryDir Dir;
  TJournalHead Head;
  Head.Puzzle = TPuzzle(1, 1, {TPuzzle::White});
  TJournalWriter Journal(Dir.path(), Head);
  for (auto _ : State) {
    Game->PlayMove(126, 126, acLamp);
    Journal.Add({TJournalEntry::jeMove, 126, 126, acLamp});
    Game->PlayMove(126, 126, acLamp);
    Journal.Add({TJournalEntry::jeMove, 126, 126, acLamp});
    Game->NKifu = 0;
  }
  State.SetItemsProcessed(State.iterations() * 2);
  Journal.Retire();
  Game->SetCellObserver(nullptr);
}
BENCHMARK(Move_PlayMoveJournaled);

// A 252 x 252 game of 65535 lamp moves: lamps placed and taken off again all
// over the board, so every move lights or darkens a full row and column.
TTextLines FullGame() {
  std::vector<std::string> Lines;
  Lines.push_back(" 252 252");
  for (int r = 0; r < 252; ++r) Lines.emplace_back(252, '.');
  Lines.push_back("65535 0");
  char Buf[16];
  for (int i = 0; i < 65535; ++i) {
    const int k = i / 2;
    std::snprintf(Buf, sizeof Buf, "%4d%4d%4d", 1 + k % 252, 1 + (k * 7) % 252, 0);
    Lines.emplace_back(Buf);
  }
  return TTextLines(std::move(Lines));
}

void Replay_LoadMondai(benchmark::State& State) {
  const TTextLines Text = FullGame();
  auto Game = std::make_unique<TGame>();
  TCountingObserver Observer;
  Game->SetCellObserver(&Observer);
  for (auto _ : State) {
    Game->Load(ReadPuzzle(Text, true));
    benchmark::DoNotOptimize(Game->NKifu);
  }
  State.SetItemsProcessed(State.iterations() * 65535);
  Game->SetCellObserver(nullptr);
}
BENCHMARK(Replay_LoadMondai)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace velutorim
