// The solver: deciding a 100 x 100 puzzle with one solution, answering the
// largest board without pillars, and the next hint on a 50 x 64 board in the
// middle of a game. Each beside one full propagation of the same board and
// marks (the state built and every rule applied to a fixpoint), which every
// solver call begins with.
#include <benchmark/benchmark.h>

#include <chrono>
#include <string>

#include "bench/PuzzleMaker.h"
#include "solve/Layout.h"
#include "solve/Search.h"
#include "solve/Solver.h"
#include "solve/State.h"

namespace velutorim {
namespace {

// About a fifth of the cells pillars, about half of them numbered: the
// density of published puzzles, and as few numbers as one solution allows.
const TPuzzle& Unique100() {
  static const TPuzzle P = MakeUniquePuzzle(100, 100, 0.2, 1.0, 1);
  return P;
}

const TPuzzle& Open252() {
  static const TPuzzle P{252, 252, std::vector<uint8_t>(252 * 252, TPuzzle::White)};
  return P;
}

// A 50 x 64 puzzle played by the hints' own deductions: the marks when half
// of its white cells are settled, and the marks before the deduction that
// took longest to find on the way to the end.
struct TGame50x64 {
  TPuzzle P;
  TLamps Solution;
  TMarks MidGame, Slowest;
};

TMarks Apply(const TPuzzle& P, TMarks M, const std::vector<TDeduction>& D) {
  for (const TDeduction& d : D)
    M[static_cast<size_t>((d.Cell.Row - 1) * P.Cols + d.Cell.Col - 1)] =
        d.Lamp ? TKnown::Lamp : TKnown::NoLamp;
  return M;
}

// White cells settled by the marks: marked, or lit by a marked lamp.
int Settled(const TPuzzle& P, const TMarks& M) {
  const TLayout L(P);
  TState S(L);
  S.ApplyMarks(M);
  return L.NWhite() - S.NUnknown();
}

const TGame50x64& Game50x64() {
  static const TGame50x64 G = [] {
    TGame50x64 G;
    G.P = MakeUniquePuzzle(50, 64, 0.2, 1.0, 1);
    G.Solution = CountSolutions(G.P, TBudget{}).First;
    const int White = TLayout(G.P).NWhite();
    TMarks M(G.P.Cells.size(), TKnown::Unknown);
    double Slowest = 0;
    for (;;) {
      const auto Start = std::chrono::steady_clock::now();
      const std::vector<TDeduction> D = NextDeductions(G.P, M, 3, TBudget{});
      const double Seconds =
          std::chrono::duration<double>(std::chrono::steady_clock::now() - Start).count();
      if (D.empty()) break;
      if (Seconds > Slowest) {
        Slowest = Seconds;
        G.Slowest = M;
      }
      if (G.MidGame.empty() && Settled(G.P, M) * 2 >= White) G.MidGame = M;
      M = Apply(G.P, M, D);
    }
    return G;
  }();
  return G;
}

// Baseline: the state built from the board and the marks, every rule applied
// to a fixpoint.
void Propagate(benchmark::State& State, const TPuzzle& P, const TMarks& Marks) {
  const TLayout L(P);
  for (auto _ : State) {
    TState S(L);
    S.ApplyMarks(Marks);
    benchmark::DoNotOptimize(SettleForSearch(S));
  }
}

void Count(benchmark::State& State, const TPuzzle& P, TVerdict Expected) {
  uint64_t Nodes = 0;
  for (auto _ : State) {
    const TSolutions R = CountSolutions(P, TBudget{});
    if (R.Verdict != Expected) State.SkipWithError("wrong verdict");
    Nodes = R.Nodes;
  }
  State.counters["nodes"] = static_cast<double>(Nodes);
}

void Solve_Propagate100x100(benchmark::State& State) {
  Propagate(State, Unique100(), {});
}
BENCHMARK(Solve_Propagate100x100)->Unit(benchmark::kMillisecond);

void Solve_Count100x100(benchmark::State& State) {
  const TPuzzle& P = Unique100();
  Count(State, P, TVerdict::vdUnique);
  double Pillars = 0, Numbered = 0;
  for (const uint8_t c : P.Cells) {
    Pillars += c != TPuzzle::White ? 1 : 0;
    Numbered += c <= 4 ? 1 : 0;
  }
  State.counters["pillars_pct"] = 100 * Pillars / static_cast<double>(P.Cells.size());
  State.counters["numbered_pct"] = 100 * Numbered / Pillars;
}
BENCHMARK(Solve_Count100x100)->Unit(benchmark::kMillisecond);

void Solve_PropagateOpen252(benchmark::State& State) {
  Propagate(State, Open252(), {});
}
BENCHMARK(Solve_PropagateOpen252)->Unit(benchmark::kMillisecond);

void Solve_CountOpen252(benchmark::State& State) {
  Count(State, Open252(), TVerdict::vdMultiple);
}
BENCHMARK(Solve_CountOpen252)->Unit(benchmark::kMillisecond);

void Hint_Propagate50x64(benchmark::State& State) {
  Propagate(State, Game50x64().P, Game50x64().MidGame);
}
BENCHMARK(Hint_Propagate50x64)->Unit(benchmark::kMicrosecond);

// The deductions of the lowest level from a state of the game.
void Next(benchmark::State& State, const TMarks& Marks) {
  const TGame50x64& G = Game50x64();
  int Level = 0;
  for (auto _ : State) {
    const std::vector<TDeduction> D = NextDeductions(G.P, Marks, 3, TBudget{});
    if (D.empty()) State.SkipWithError("no deduction");
    Level = D.empty() ? 0 : D.front().Level;
  }
  State.counters["level"] = Level;
}

// The window's hint from a state of the game, with the solution it keeps or
// without it.
void FindNext(benchmark::State& State, const TMarks& Marks, const TLamps* Solution) {
  const TGame50x64& G = Game50x64();
  for (auto _ : State) {
    const THint H = FindHint(G.P, Marks, Solution, TBudget{});
    if (H.Kind != THint::TKind::hkDeduction) State.SkipWithError("no hint");
  }
}

void Hint_Next50x64(benchmark::State& State) {
  Next(State, Game50x64().MidGame);
}
BENCHMARK(Hint_Next50x64)->Unit(benchmark::kMicrosecond);

void Hint_FindCached50x64(benchmark::State& State) {
  FindNext(State, Game50x64().MidGame, &Game50x64().Solution);
}
BENCHMARK(Hint_FindCached50x64)->Unit(benchmark::kMicrosecond);

void Hint_FindUncached50x64(benchmark::State& State) {
  FindNext(State, Game50x64().MidGame, nullptr);
}
BENCHMARK(Hint_FindUncached50x64)->Unit(benchmark::kMicrosecond);

// The slowest state met on the way, beside its own propagation.
void Hint_PropagateSlowest50x64(benchmark::State& State) {
  Propagate(State, Game50x64().P, Game50x64().Slowest);
}
BENCHMARK(Hint_PropagateSlowest50x64)->Unit(benchmark::kMicrosecond);

void Hint_NextSlowest50x64(benchmark::State& State) {
  Next(State, Game50x64().Slowest);
}
BENCHMARK(Hint_NextSlowest50x64)->Unit(benchmark::kMicrosecond);

void Hint_FindCachedSlowest50x64(benchmark::State& State) {
  FindNext(State, Game50x64().Slowest, &Game50x64().Solution);
}
BENCHMARK(Hint_FindCachedSlowest50x64)->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace velutorim
