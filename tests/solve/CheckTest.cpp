// The editor's check: what it points at when a board has no solution.
#include <gtest/gtest.h>

#include <algorithm>
#include <random>
#include <string>
#include <vector>

#include "Boards.h"
#include "Referee.h"
#include "solve/Solver.h"

namespace velutorim::test {
namespace {

bool Holds(const std::vector<TCellRef>& List, TCellRef Cell) {
  return std::find(List.begin(), List.end(), Cell) != List.end();
}

TEST(Check, CulpritsOfImpossibleBoards) {
  struct TCase {
    const char* Name;
    std::vector<std::string> Rows;
    TCellRef Culprit;
  };
  const std::vector<TCase> Cases = {
      {"a four with two neighbours", {"4.", ".."}, {1, 1}},
      {"a one with no room", {"#1#", "###", "..."}, {1, 2}},
      // The zeros keep every neighbour dark, the middle cell first.
      {"a cell walled in by zeros", {"#0#", "0.0", "#0#"}, {2, 2}},
      // The 1 needs the cell the 0 forbids; without the 1 the cell would
      // still need a lamp of its own, so only the 0 can go.
      {"a zero and a one that share their only cell", {"0.1"}, {1, 1}},
  };
  for (const TCase& Case : Cases) {
    SCOPED_TRACE(Case.Name);
    const TPuzzle P = ParseBoard(Case.Rows).Puzzle;
    ASSERT_TRUE(AllSolutions(P).empty());
    const TCheck R = CheckPuzzle(P, TBudget{});
    EXPECT_EQ(R.Verdict, TVerdict::vdNone);
    EXPECT_TRUE(Holds(R.Culprits, Case.Culprit));
  }
}

// A unique board with one number changed so that nothing solves it: the
// changed number is among the culprits, since without it the board has its
// old solution again.
TEST(Check, ChangedNumberIsACulprit) {
  int Checked = 0;
  for (unsigned Seed = 1; Seed <= 60; ++Seed) {
    std::mt19937 Rng(Seed);
    TPuzzle P = SparseUniqueBoard(Rng, 5, 5);
    std::vector<size_t> Numbers;
    for (size_t i = 0; i < P.Cells.size(); ++i)
      if (P.Cells[i] <= 4) Numbers.push_back(i);
    if (Numbers.empty()) continue;
    const size_t i = Numbers[Seed % Numbers.size()];
    P.Cells[i] = static_cast<uint8_t>((P.Cells[i] + 1 + Seed % 4) % 5);
    if (!AllSolutions(P, 1).empty()) continue;
    SCOPED_TRACE("seed " + std::to_string(Seed));
    const TCheck R = CheckPuzzle(P, TBudget{});
    ASSERT_EQ(R.Verdict, TVerdict::vdNone);
    EXPECT_TRUE(Holds(R.Culprits, {static_cast<int16_t>(i / static_cast<size_t>(P.Cols) + 1),
                                   static_cast<int16_t>(i % static_cast<size_t>(P.Cols) + 1)}));
    ++Checked;
  }
  EXPECT_GT(Checked, 10);
}

}  // namespace
}  // namespace velutorim::test
