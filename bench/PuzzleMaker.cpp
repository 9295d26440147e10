// SPDX-License-Identifier: MIT
#include "bench/PuzzleMaker.h"

#include <algorithm>
#include <random>
#include <vector>

#include "solve/Count.h"
#include "solve/Lighting.h"

namespace velutorim {

namespace {

// Builds a puzzle backwards from an answer: pillars are scattered, lamps are laid until the board
// is lit, and each pillar's number is read off the lamps beside it. MakeUniquePuzzle then adds
// pillars until the count reports one solution or leaves no lamp to block, and last tries to take
// numbers away. The steps share P and Lamps, so numbers must be read again whenever either
// changes.
struct TMaker {
  TPuzzle P;
  TLamps Lamps;
  std::mt19937 Rng;

  size_t At(int r, int c) const { return static_cast<size_t>(r * P.Cols + c); }
  bool White(int r, int c) const {
    return r >= 0 && r < P.Rows && c >= 0 && c < P.Cols && P.Cells[At(r, c)] == TPuzzle::White;
  }
  // The half-turn partner: on 3 x 4 cells, index 1 (row 0, column 1) pairs with 10 (row 2, column
  // 2).
  size_t Mirror(size_t i) const { return P.Cells.size() - 1 - i; }

  // Lamps on unlit cells in random order until every white cell is lit.
  void LightAll() {
    // Worked out afresh, since a new pillar may cut off cells that standing lamps used to reach.
    std::vector<uint8_t> Lit = LitCells(P, Lamps);
    std::vector<size_t> Order(P.Cells.size());
    for (size_t i = 0; i < Order.size(); ++i) Order[i] = i;
    std::shuffle(Order.begin(), Order.end(), Rng);
    LightInOrder(P, Order, Lamps, Lit);
  }

  void NumberAll() {
    for (int r = 0; r < P.Rows; ++r) {
      for (int c = 0; c < P.Cols; ++c) {
        if (P.Cells[At(r, c)] == TPuzzle::White) continue;
        int Around = 0;
        for (const auto& [dr, dc] : {std::pair{-1, 0}, {1, 0}, {0, -1}, {0, 1}})
          if (White(r + dr, c + dc)) Around += Lamps[At(r + dr, c + dc)];
        P.Cells[At(r, c)] = static_cast<uint8_t>(Around);
      }
    }
  }

  // A number whose removal cannot be shown harmless in a second stays.
  bool Unique() { return CountSolutions(P, TBudget{1}).Verdict == TVerdict::vdUnique; }
};

}  // namespace

TPuzzle MakeUniquePuzzle(int Rows, int Cols, double PillarShare, double DropShare, uint32_t Seed) {
  TMaker M;
  M.Rng.seed(Seed);
  M.P.Rows = static_cast<int16_t>(Rows);
  M.P.Cols = static_cast<int16_t>(Cols);
  M.P.Cells.assign(static_cast<size_t>(Rows) * static_cast<size_t>(Cols), TPuzzle::White);
  M.Lamps.assign(M.P.Cells.size(), 0);
  std::uniform_real_distribution<double> U(0, 1);
  // Stopping at the middle draws once per pair; with 25 cells the last is 12, its own mirror.
  for (size_t i = 0; i <= M.Mirror(i); ++i)
    if (U(M.Rng) < PillarShare) M.P.Cells[i] = M.P.Cells[M.Mirror(i)] = 5;
  M.LightAll();

  for (;;) {
    M.NumberAll();
    const TSolutions S = CountSolutions(M.P, TBudget{});
    if (S.Verdict == TVerdict::vdUnique) break;
    // Block a lamp of another solution with a pillar (and its mirror, unless
    // that holds one of our lamps).
    const TLamps& Other = S.First != M.Lamps ? S.First : S.Second;
    std::vector<size_t> Choices;
    for (size_t i = 0; i < Other.size(); ++i)
      if (Other[i] && !M.Lamps[i]) Choices.push_back(i);
    if (Choices.empty()) break;  // undecided: keep what there is
    const size_t i = Choices[std::uniform_int_distribution<size_t>(0, Choices.size() - 1)(M.Rng)];
    // None of our lamps stands here, so the answer in Lamps keeps all its lamps.
    M.P.Cells[i] = 5;
    if (!M.Lamps[M.Mirror(i)]) M.P.Cells[M.Mirror(i)] = 5;
    M.LightAll();
  }

  std::vector<size_t> Numbers;
  for (size_t i = 0; i < M.P.Cells.size(); ++i)
    if (M.P.Cells[i] <= 4) Numbers.push_back(i);
  std::shuffle(Numbers.begin(), Numbers.end(), M.Rng);
  // DropShare, at most 1, limits the tries, not the removals: 25 numbers at 0.5 give 12 tries.
  Numbers.resize(static_cast<size_t>(static_cast<double>(Numbers.size()) * DropShare));
  for (const size_t i : Numbers) {
    const uint8_t Was = M.P.Cells[i];
    M.P.Cells[i] = 5;
    // Earlier removals stay in place for this count, so the shuffled order decides which numbers
    // remain.
    if (!M.Unique()) M.P.Cells[i] = Was;
  }
  return M.P;
}

}  // namespace velutorim
