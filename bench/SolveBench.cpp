// SPDX-License-Identifier: MIT
// The solver: deciding a 100 x 100 puzzle with one solution, answering the
// largest board without pillars, the next hint on a 50 x 64 board in the
// middle of a game, the first hint that needs a trial (with its chain) on a
// hard 50 x 64 puzzle, the hint at the slowest state of level 2 of a normal
// 252 x 252 puzzle, and the editor's check of a 252 x 252 board without
// solution under small budgets. Each beside one full propagation of the
// same board and marks (the state built and every rule applied to a
// fixpoint), which every solver call begins with.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "bench/PuzzleMaker.h"
#include "files/Mondai.h"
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
// of its white cells are settled, the marks before the deduction that took
// longest to find on the way to the end, and the marks where the hint that
// keeps what the hint a round before left took longest, with the marks a
// round before those.
struct TGame50x64 {
  TPuzzle P;
  TLamps Solution;
  TMarks MidGame, Slowest, KeptSlowest, BeforeKeptSlowest;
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

// The fastest of three timings of Run, each after Prepare: one timing on a
// shared machine picks whichever state a pause happened to fall on.
template <typename P, typename R>
double Fastest(P&& Prepare, R&& Run) {
  double Seconds = 1e9;
  for (int Take = 0; Take < 3; ++Take) {
    Prepare();
    const auto Start = std::chrono::steady_clock::now();
    Run();
    Seconds = std::min(
        Seconds,
        std::chrono::duration<double>(std::chrono::steady_clock::now() - Start).count());
  }
  return Seconds;
}

// The hint at Marks with what the hint at Before left, as the window asks
// it: the fastest of three timings.
double KeptHintSeconds(const TPuzzle& P, const TLamps& Solution, const TMarks& Before,
                       const TMarks& Marks) {
  std::optional<THintKeep> Keep;
  return Fastest(
      [&] {
        Keep.emplace();
        FindHint(P, Before, &Solution, TBudget{}, &*Keep);
      },
      [&] { FindHint(P, Marks, &Solution, TBudget{}, &*Keep); });
}

// The same measured by the benchmark, with the level of the hint.
void KeptHint(benchmark::State& State, const TPuzzle& P, const TLamps& Solution,
              const TMarks& Before, const TMarks& Marks) {
  int Level = 0;
  for (auto _ : State) {
    State.PauseTiming();
    THintKeep Keep;
    if (FindHint(P, Before, &Solution, TBudget{}, &Keep).Kind != THint::TKind::hkDeduction)
      State.SkipWithError("no hint a round before");
    State.ResumeTiming();
    const THint H = FindHint(P, Marks, &Solution, TBudget{}, &Keep);
    if (H.Kind != THint::TKind::hkDeduction) State.SkipWithError("no hint");
    Level = H.Deduction.Level;
  }
  State.counters["level"] = Level;
}

const TGame50x64& Game50x64() {
  static const TGame50x64 G = [] {
    TGame50x64 G;
    G.P = MakeUniquePuzzle(50, 64, 0.2, 1.0, 1);
    G.Solution = CountSolutions(G.P, TBudget{}).First;
    const int White = TLayout(G.P).NWhite();
    TMarks M(G.P.Cells.size(), TKnown::Unknown);
    std::vector<TMarks> States;
    double Slowest = 0;
    for (;;) {
      std::vector<TDeduction> D;
      const double Seconds =
          Fastest([] {}, [&] { D = NextDeductions(G.P, M, 3, TBudget{}); });
      if (D.empty()) break;
      if (Seconds > Slowest) {
        Slowest = Seconds;
        G.Slowest = M;
      }
      if (G.MidGame.empty() && Settled(G.P, M) * 2 >= White) G.MidGame = M;
      States.push_back(M);
      M = Apply(G.P, M, D);
    }
    Slowest = 0;
    for (size_t i = 1; i < States.size(); ++i) {
      const double Seconds = KeptHintSeconds(G.P, G.Solution, States[i - 1], States[i]);
      if (Seconds > Slowest) {
        Slowest = Seconds;
        G.KeptSlowest = States[i];
        G.BeforeKeptSlowest = States[i - 1];
      }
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

// The hint as the window asks it, with what the hint a round earlier left
// (only what the round's moves touched is looked at again), at the state
// where that takes longest, beside that state's propagation.
void Hint_PropagateKeptSlowest50x64(benchmark::State& State) {
  Propagate(State, Game50x64().P, Game50x64().KeptSlowest);
}
BENCHMARK(Hint_PropagateKeptSlowest50x64)->Unit(benchmark::kMicrosecond);

void Hint_KeptSlowest50x64(benchmark::State& State) {
  const TGame50x64& G = Game50x64();
  KeptHint(State, G.P, G.Solution, G.BeforeKeptSlowest, G.KeptSlowest);
}
BENCHMARK(Hint_KeptSlowest50x64)->Unit(benchmark::kMicrosecond);

// A hard 50 x 64 puzzle played by the hints' deductions up to the first
// state where only a trial goes on: the hint there carries its chain.
struct TTrial50x64 {
  TPuzzle P;
  TLamps Solution;
  TMarks Marks;
};

const TTrial50x64& Trial50x64() {
  static const TTrial50x64 T = [] {
    TTrial50x64 T;
    T.P = GeneratePuzzle({50, 64, 3, 1}, TBudget{60}).value().Puzzle;
    T.Solution = CountSolutions(T.P, TBudget{}).First;
    TMarks M(T.P.Cells.size(), TKnown::Unknown);
    for (;;) {
      const std::vector<TDeduction> D = NextDeductions(T.P, M, 3, TBudget{});
      if (D.empty() || D.front().Level == 3) break;
      M = Apply(T.P, M, D);
    }
    T.Marks = M;
    return T;
  }();
  return T;
}

void Hint_PropagateTrial50x64(benchmark::State& State) {
  Propagate(State, Trial50x64().P, Trial50x64().Marks);
}
BENCHMARK(Hint_PropagateTrial50x64)->Unit(benchmark::kMicrosecond);

// The window's hint there, with the solution it keeps: a trial and its
// chain, to be shown within one frame (16 ms).
void Hint_ChainTrial50x64(benchmark::State& State) {
  const TTrial50x64& T = Trial50x64();
  size_t Chain = 0;
  for (auto _ : State) {
    const THint H = FindHint(T.P, T.Marks, &T.Solution, TBudget{});
    if (H.Kind != THint::TKind::hkDeduction || H.Deduction.Level != 3)
      State.SkipWithError("no trial");
    Chain = H.Deduction.Chain.size();
  }
  State.counters["chain_steps"] = static_cast<double>(Chain);
}
BENCHMARK(Hint_ChainTrial50x64)->Unit(benchmark::kMicrosecond);

// The normal 252 x 252 puzzle of the tests' data played by the hints'
// deductions: the state of level 2 where the hint that keeps what the hint
// a round before left takes longest (the fastest of three timings), and the
// marks a round before.
struct TGame252 {
  TPuzzle P;
  TLamps Solution;
  TMarks Slowest, Before;
};

const TGame252& Game252() {
  static const TGame252 G = [] {
    TGame252 G;
    G.P = ReadPuzzleFile(
        QString::fromStdString(std::string(VELUTORIM_SOLVE_DATA) + "/normal_252x252_1.txt"), false);
    G.Solution = CountSolutions(G.P, TBudget{}).First;
    TMarks M(G.P.Cells.size(), TKnown::Unknown), Before = M;
    double Slowest = 0;
    for (;;) {
      const std::vector<TDeduction> D = NextDeductions(G.P, M, 3, TBudget{});
      if (D.empty()) break;
      if (D.front().Level == 2) {
        const double Seconds = KeptHintSeconds(G.P, G.Solution, Before, M);
        if (Seconds > Slowest) {
          Slowest = Seconds;
          G.Slowest = M;
          G.Before = Before;
        }
      }
      Before = M;
      M = Apply(G.P, M, D);
    }
    return G;
  }();
  return G;
}

void Hint_PropagateKeptSlowest252(benchmark::State& State) {
  Propagate(State, Game252().P, Game252().Slowest);
}
BENCHMARK(Hint_PropagateKeptSlowest252)->Unit(benchmark::kMillisecond);

void Hint_KeptSlowest252(benchmark::State& State) {
  const TGame252& G = Game252();
  if (G.Slowest.empty()) State.SkipWithError("no state of level 2");
  KeptHint(State, G.P, G.Solution, G.Before, G.Slowest);
}
BENCHMARK(Hint_KeptSlowest252)->Unit(benchmark::kMillisecond);

// A 252 x 252 board without solution: a 1 in the corner needs the cell
// below it, which a 0 under that forbids; numbers all over, so that each
// culprit try (the board built anew without one number) costs a settling
// of the whole board.
const TPuzzle& NoSolution252() {
  static const TPuzzle P = [] {
    constexpr int N = 252;
    TPuzzle P{N, N, std::vector<uint8_t>(N * N, TPuzzle::White)};
    uint32_t X = 12345;
    const auto Next = [&] { return X = X * 1664525u + 1013904223u; };
    for (uint8_t& Cell : P.Cells)
      if (Next() % 5 == 0) Cell = 5;
    // A lamp on every cell not yet lit, row by row: a set of lamps that
    // lights the board, whose counts number every other pillar.
    std::vector<uint8_t> Lamp(P.Cells.size(), 0), Lit(P.Cells.size(), 0);
    const auto At = [&](int r, int c) { return static_cast<size_t>(r * N + c); };
    for (int r = 0; r < N; ++r)
      for (int c = 0; c < N; ++c) {
        if (P.Cells[At(r, c)] != TPuzzle::White || Lit[At(r, c)]) continue;
        Lamp[At(r, c)] = 1;
        for (const auto& [dr, dc] : {std::pair{0, 1}, {0, -1}, {1, 0}, {-1, 0}})
          for (int y = r, x = c; y >= 0 && y < N && x >= 0 && x < N &&
                                 P.Cells[At(y, x)] == TPuzzle::White;
               y += dr, x += dc)
            Lit[At(y, x)] = 1;
      }
    for (int r = 0; r < N; ++r)
      for (int c = 0; c < N; ++c) {
        if (P.Cells[At(r, c)] != 5 || Next() % 2 == 0) continue;
        int Around = 0;
        for (const auto& [dr, dc] : {std::pair{0, 1}, {0, -1}, {1, 0}, {-1, 0}}) {
          const int y = r + dr, x = c + dc;
          if (y >= 0 && y < N && x >= 0 && x < N) Around += Lamp[At(y, x)];
        }
        P.Cells[At(r, c)] = static_cast<uint8_t>(Around);
      }
    P.Cells[0] = 1;
    P.Cells[1] = 0;
    P.Cells[N] = TPuzzle::White;
    P.Cells[2 * N] = 0;
    return P;
  }();
  return P;
}

void Check_PropagateNoSolution252(benchmark::State& State) {
  Propagate(State, NoSolution252(), {});
}
BENCHMARK(Check_PropagateNoSolution252)->Unit(benchmark::kMillisecond);

// The check within a budget of range(0) ms: the time it takes, and the
// worst overrun of the budget in counters (the target: 10 ms).
void Check_BudgetNoSolution252(benchmark::State& State) {
  const double Budget = static_cast<double>(State.range(0)) / 1000;
  double Worst = 0;
  for (auto _ : State) {
    const auto Start = std::chrono::steady_clock::now();
    const TCheck R = CheckPuzzle(NoSolution252(), TBudget{Budget});
    const double Seconds =
        std::chrono::duration<double>(std::chrono::steady_clock::now() - Start).count();
    if (R.Verdict == TVerdict::vdUnique || R.Verdict == TVerdict::vdMultiple)
      State.SkipWithError("the board has no solution");
    Worst = std::max(Worst, Seconds - Budget);
  }
  State.counters["overrun_ms"] = Worst * 1000;
}
BENCHMARK(Check_BudgetNoSolution252)->Arg(10)->Arg(100)->Arg(1000)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace velutorim
