// SPDX-License-Identifier: MIT
// The light of lamps on a grid, as the generator and the benchmarks' puzzle
// maker build boards with it, against the referee's own reading of the rules.
#include <gtest/gtest.h>

#include <algorithm>
#include <numeric>
#include <random>
#include <string>
#include <vector>

#include "Boards.h"
#include "Referee.h"
#include "solve/Lighting.h"

namespace velutorim::test {
namespace {

TPuzzle RandomPillars(std::mt19937& Rng, int Rows, int Cols, double Share) {
  std::uniform_real_distribution<double> U(0, 1);
  TPuzzle P = OpenBoard(Rows, Cols);
  for (uint8_t& Cell : P.Cells)
    if (U(Rng) < Share) Cell = 5;
  return P;
}

// Any lamps, some on pillars or lighting each other: the cells lit are the
// ones the referee sees lit.
TEST(Lighting, LitCellsAreTheRefereesLitCells) {
  for (unsigned Seed = 1; Seed <= 200; ++Seed) {
    SCOPED_TRACE("seed " + std::to_string(Seed));
    std::mt19937 Rng(Seed);
    const TPuzzle P =
        RandomPillars(Rng, 1 + static_cast<int>(Rng() % 9), 1 + static_cast<int>(Rng() % 9), 0.3);
    TLamps Lamps(P.Cells.size(), 0);
    for (uint8_t& Lamp : Lamps) Lamp = Rng() % 6 == 0;
    EXPECT_EQ(LitCells(P, Lamps), LitBy(P, Lamps));
  }
}

// Lamps added in a random order over every cell, to a board that may hold
// some already: every white cell ends lit, the lamps there before stay, and
// no lamp lights another. Over part of the board, lamps go only on the
// cells of the order.
TEST(Lighting, LightInOrderLightsTheBoardWithoutClashes) {
  for (unsigned Seed = 1; Seed <= 200; ++Seed) {
    SCOPED_TRACE("seed " + std::to_string(Seed));
    std::mt19937 Rng(Seed);
    const TPuzzle P =
        RandomPillars(Rng, 1 + static_cast<int>(Rng() % 9), 1 + static_cast<int>(Rng() % 9), 0.25);
    TLamps Before(P.Cells.size(), 0);
    if (Seed % 2 == 0) {
      // A few lamps that light no other lamp, as a generator keeps them.
      std::vector<size_t> Some(P.Cells.size());
      std::iota(Some.begin(), Some.end(), size_t{0});
      std::shuffle(Some.begin(), Some.end(), Rng);
      Some.resize(Some.size() / 4);
      std::vector<uint8_t> Lit = LitCells(P, Before);
      LightInOrder(P, Some, Before, Lit);
    }
    std::vector<size_t> Order(P.Cells.size());
    std::iota(Order.begin(), Order.end(), size_t{0});
    std::shuffle(Order.begin(), Order.end(), Rng);

    TLamps Lamps = Before;
    std::vector<uint8_t> Lit = LitCells(P, Lamps);
    LightInOrder(P, Order, Lamps, Lit);
    bool Clash = true;
    const std::vector<uint8_t> Seen = LitBy(P, Lamps, &Clash);
    EXPECT_FALSE(Clash);
    EXPECT_EQ(Lit, Seen) << "the light kept up to date";
    for (size_t i = 0; i < P.Cells.size(); ++i) {
      SCOPED_TRACE("cell " + std::to_string(i));
      EXPECT_EQ(Seen[i], P.Cells[i] == TPuzzle::White ? 1 : Lamps[i]) << "every white cell lit";
      EXPECT_TRUE(P.Cells[i] == TPuzzle::White || !Lamps[i]) << "a lamp on a pillar";
      EXPECT_TRUE(!Before[i] || Lamps[i]) << "a lamp taken away";
    }

    const std::vector<size_t> Half(Order.begin(), Order.begin() + Order.size() / 2);
    TLamps Part = Before;
    Lit = LitCells(P, Part);
    LightInOrder(P, Half, Part, Lit);
    for (size_t i = 0; i < P.Cells.size(); ++i) {
      const bool InHalf = std::find(Half.begin(), Half.end(), i) != Half.end();
      EXPECT_TRUE(!Part[i] || Before[i] || InHalf) << "a lamp off the order at " << i;
    }
  }
}

}  // namespace
}  // namespace velutorim::test
