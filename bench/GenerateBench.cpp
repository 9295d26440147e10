// SPDX-License-Identifier: MIT
// The generator: puzzles of the game's sizes, ten seeds each, every seed
// timed on its own; beside each, the grading of the puzzle it made, the
// least a generator has to do, since it must confirm its result once. And
// the editor's check of a 50 x 64 board with several solutions down to every
// cell that differs, beside a count that stops at the second solution.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <cstdint>
#include <optional>
#include <vector>

#include "solve/Solver.h"

namespace velutorim {
namespace {

constexpr int Seeds = 10;
// Far above every target: a seed that needs it shows as an error, not as a
// number.
constexpr double Budget = 60;

using TClock = std::chrono::steady_clock;

double SecondsSince(TClock::time_point Start) {
  return std::chrono::duration<double>(TClock::now() - Start).count();
}

double Median(std::vector<double> V) {
  std::sort(V.begin(), V.end());
  const size_t n = V.size();
  return n == 0 ? 0 : n % 2 ? V[n / 2] : (V[n / 2 - 1] + V[n / 2]) / 2;
}

// One iteration per seed, timed by hand: the reported time is the mean;
// the counters hold the median and the worst seed, the median grading of the
// puzzles made and the ratio of the two medians.
void Generate(benchmark::State& State) {
  const auto Rows = static_cast<int16_t>(State.range(0));
  const auto Cols = static_cast<int16_t>(State.range(1));
  const auto Level = static_cast<int>(State.range(2));
  std::vector<double> Made, Graded;
  uint64_t Seed = 0;
  for (auto _ : State) {
    const TGenerateRequest Request{Rows, Cols, Level, Seed++ % Seeds + 1};
    TClock::time_point Start = TClock::now();
    const std::optional<TGenerated> G = GeneratePuzzle(Request, TBudget{Budget});
    const double Seconds = SecondsSince(Start);
    State.SetIterationTime(Seconds);
    if (!G) {
      State.SkipWithError("no puzzle within the budget");
      break;
    }
    Made.push_back(Seconds);
    Start = TClock::now();
    benchmark::DoNotOptimize(GradePuzzle(G->Puzzle, TBudget{Budget}));
    Graded.push_back(SecondsSince(Start));
  }
  if (Made.empty()) return;
  State.counters["median_s"] = Median(Made);
  State.counters["worst_s"] = *std::max_element(Made.begin(), Made.end());
  State.counters["grade_s"] = Median(Graded);
  State.counters["ratio"] = Median(Made) / Median(Graded);
}

// Ten iterations, one per seed, each timed by hand.
void TenSeeds(benchmark::internal::Benchmark* B) {
  B->Iterations(Seeds)->UseManualTime()->Unit(benchmark::kMillisecond);
}
BENCHMARK(Generate)->Name("Generate_Hard10x10")->Args({10, 10, 3})->Apply(TenSeeds);
BENCHMARK(Generate)->Name("Generate_Hard17x17")->Args({17, 17, 3})->Apply(TenSeeds);
BENCHMARK(Generate)->Name("Generate_Hard25x25")->Args({25, 25, 3})->Apply(TenSeeds);
BENCHMARK(Generate)->Name("Generate_Hard50x64")->Args({50, 64, 3})->Apply(TenSeeds);
BENCHMARK(Generate)->Name("Generate_Easy50x64")->Args({50, 64, 1})->Apply(TenSeeds);
BENCHMARK(Generate)->Name("Generate_Normal50x64")->Args({50, 64, 2})->Apply(TenSeeds);

// A generated hard 50 x 64 puzzle with every tenth number taken away, which
// leaves it several solutions.
const TPuzzle& AmbiguousBoard() {
  static const TPuzzle Board = [] {
    TPuzzle P = GeneratePuzzle({50, 64, 3, 1}, TBudget{Budget}).value().Puzzle;
    int Numbers = 0;
    for (uint8_t& Cell : P.Cells)
      if (Cell <= 4 && Numbers++ % 10 == 0) Cell = 5;
    return P;
  }();
  return Board;
}

void Check_Ambiguous50x64(benchmark::State& State) {
  const TPuzzle& P = AmbiguousBoard();
  TCheck R;
  for (auto _ : State) R = CheckPuzzle(P, TBudget{Budget});
  if (R.Verdict != TVerdict::vdMultiple || !R.AmbiguousComplete)
    State.SkipWithError("not a complete check of a board with several solutions");
  State.counters["ambiguous_cells"] = static_cast<double>(R.Ambiguous.size());
}
BENCHMARK(Check_Ambiguous50x64)->Unit(benchmark::kMillisecond);

// Baseline: the count of the same board, which stops at its second solution.
void Check_CountBaseline50x64(benchmark::State& State) {
  const TPuzzle& P = AmbiguousBoard();
  for (auto _ : State) benchmark::DoNotOptimize(CountSolutions(P, TBudget{Budget}));
}
BENCHMARK(Check_CountBaseline50x64)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace velutorim
