// SPDX-License-Identifier: MIT
// The editor's check (count and grade) of puzzles the generator made, kept
// in the tests' data, and of the hand-made puzzles of the tests, each beside
// a SAT solver asked the same in the same process when one was found at
// build time (else beside the count alone), and beside the count alone.
#include <benchmark/benchmark.h>

#include <string>
#include <vector>

#include "files/Mondai.h"
#include "solve/Solver.h"
#include "tests/solve/HandMade.h"
#ifdef VELUTORIM_HAVE_CADICAL
#include "bench/SatReference.h"
#endif

namespace velutorim {
namespace {

constexpr double Budget = 120;

// The stored puzzles, by the argument of their cases.
const std::vector<const char*> StoredNames = {
    "hard_100x100_1",   "hard_100x100_2", "hard_100x100_3",
    "easy_252x252_1",   "normal_252x252_1", "hard_252x252_1",
};

const TPuzzle& Stored(int i) {
  static const std::vector<TPuzzle> Puzzles = [] {
    std::vector<TPuzzle> Out;
    for (const char* Name : StoredNames)
      Out.push_back(ReadPuzzleFile(
          QString::fromStdString(std::string(VELUTORIM_SOLVE_DATA) + "/" + Name + ".txt"), false));
    return Out;
  }();
  return Puzzles[static_cast<size_t>(i)];
}

const TPuzzle& HandMade(int i) {
  static const std::vector<TPuzzle> Puzzles = [] {
    std::vector<TPuzzle> Out;
    for (const test::THandMade& H : test::HandMadePuzzles()) Out.push_back(test::HandMadePuzzle(H));
    return Out;
  }();
  return Puzzles[static_cast<size_t>(i)];
}

void Check(benchmark::State& State, const TPuzzle& P) {
  TCheck R;
  for (auto _ : State) R = CheckPuzzle(P, TBudget{Budget});
  if (R.Verdict != TVerdict::vdUnique || !R.Grade.LogicOnly)
    State.SkipWithError("not checked as a puzzle with one solution that logic reaches");
}

void Count(benchmark::State& State, const TPuzzle& P) {
  TSolutions R;
  for (auto _ : State) R = CountSolutions(P, TBudget{Budget});
  if (R.Verdict != TVerdict::vdUnique) State.SkipWithError("not counted as one solution");
}

// The SAT solver's answer; the count where there is none to ask.
void Reference(benchmark::State& State, const TPuzzle& P) {
#ifdef VELUTORIM_HAVE_CADICAL
  TVerdict V = TVerdict::vdUndecided;
  for (auto _ : State) V = SatVerdict(P);
  if (V != TVerdict::vdUnique) State.SkipWithError("the SAT solver finds no single solution");
  State.SetLabel("sat");
#else
  Count(State, P);
  State.SetLabel("count");
#endif
}

void Check_Stored(benchmark::State& State) {
  Check(State, Stored(static_cast<int>(State.range(0))));
}
void Check_ReferenceStored(benchmark::State& State) {
  Reference(State, Stored(static_cast<int>(State.range(0))));
}
BENCHMARK(Check_Stored)->DenseRange(0, 5)->Unit(benchmark::kMillisecond);
BENCHMARK(Check_ReferenceStored)->DenseRange(0, 5)->Unit(benchmark::kMillisecond);

void Check_HandMade(benchmark::State& State) {
  Check(State, HandMade(static_cast<int>(State.range(0))));
}
void Check_CountHandMade(benchmark::State& State) {
  Count(State, HandMade(static_cast<int>(State.range(0))));
}
void Check_ReferenceHandMade(benchmark::State& State) {
  Reference(State, HandMade(static_cast<int>(State.range(0))));
}
BENCHMARK(Check_HandMade)->DenseRange(0, 11)->Unit(benchmark::kMicrosecond);
BENCHMARK(Check_CountHandMade)->DenseRange(0, 11)->Unit(benchmark::kMicrosecond);
BENCHMARK(Check_ReferenceHandMade)->DenseRange(0, 11)->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace velutorim
