// SPDX-License-Identifier: MIT
// The editor's check: what it points at when a board has no solution, and
// the progress it reports on the way.
#include <gtest/gtest.h>

#include <algorithm>
#include <atomic>
#include <functional>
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

// The fractions a check reports, in order.
std::vector<double> CheckReports(const TPuzzle& P, const TBudget& Budget, TCheck& Result) {
  std::vector<double> Reported;
  Result = CheckPuzzle(P, Budget, [&](double Fraction) { Reported.push_back(Fraction); });
  return Reported;
}

// From 0 up to 1, each value above the one before.
void ExpectSteadyProgress(const std::vector<double>& Reported) {
  ASSERT_FALSE(Reported.empty());
  EXPECT_GE(Reported.front(), 0.0);
  EXPECT_EQ(std::adjacent_find(Reported.begin(), Reported.end(), std::greater_equal<>()),
            Reported.end())
      << "progress went back or repeated itself";
  EXPECT_EQ(Reported.back(), 1.0);
}

// The values reported before the last.
size_t ValuesBeforeTheEnd(const std::vector<double>& Reported) {
  return Reported.empty() ? 0 : Reported.size() - 1;
}

// The grade and the steps of the solve path come with a board that has one
// solution; a check that finds several, none or runs out of time leaves the
// steps as they were and gives no grade, though it grades first.
TEST(Check, GradeAndStepsOnlyForOneSolution) {
  struct TCase {
    const char* Name;
    std::vector<std::string> Rows;
    double Seconds;
    TVerdict Verdict;
  };
  const std::vector<TCase> Cases = {
      {"one solution", {"2....", "..#..", ".2.4.", "..#..", "....#"}, 10, TVerdict::vdUnique},
      // The left part is settled by the rules, the right one goes either way.
      {"several solutions", {"0.#..", "..#.."}, 10, TVerdict::vdMultiple},
      {"no solution", {"0.1"}, 10, TVerdict::vdNone},
      {"no time", {"2....", "..#..", ".2.4.", "..#..", "....#"}, 0, TVerdict::vdUndecided},
  };
  for (const TCase& Case : Cases) {
    SCOPED_TRACE(Case.Name);
    std::vector<TDeduction> Steps(1);
    TCheckOptions Options;
    Options.GradeSteps = &Steps;
    const TCheck R = CheckPuzzle(ParseBoard(Case.Rows).Puzzle, TBudget{Case.Seconds}, {}, Options);
    ASSERT_EQ(R.Verdict, Case.Verdict);
    if (Case.Verdict == TVerdict::vdUnique) {
      EXPECT_TRUE(R.Grade.LogicOnly);
      EXPECT_EQ(static_cast<int>(Steps.size()) - 1, R.Grade.Steps);
    } else {
      EXPECT_EQ(Steps.size(), 1u);
      EXPECT_EQ(R.Grade.Level, 0);
      EXPECT_EQ(R.Grade.Steps, 0);
    }
  }
}

TEST(CheckProgress, EveryWayACheckEndsReportsSteadyProgress) {
  const std::atomic<bool> Cancelled{true};
  struct TCase {
    const char* Name;
    std::vector<std::string> Rows;
    TBudget Budget;
    TVerdict Verdict;
  };
  const std::vector<TCase> Cases = {
      {"one solution", {"2..", "...", "..."}, TBudget{}, TVerdict::vdUnique},
      {"several solutions", {"....", "....", "...."}, TBudget{}, TVerdict::vdMultiple},
      {"no solution, seen at once", {"0.1"}, TBudget{}, TVerdict::vdNone},
      {"no solution, found by search", {"...", ".1.", "..."}, TBudget{}, TVerdict::vdNone},
      {"out of nodes", std::vector<std::string>(12, "............"), TBudget{10, 1},
       TVerdict::vdUndecided},
      {"cancelled",
       {"2..", "...", "..."},
       TBudget{10, UINT64_MAX, &Cancelled},
       TVerdict::vdUndecided},
  };
  for (const TCase& Case : Cases) {
    SCOPED_TRACE(Case.Name);
    TCheck R;
    const std::vector<double> Reported = CheckReports(ParseBoard(Case.Rows).Puzzle, Case.Budget, R);
    EXPECT_EQ(R.Verdict, Case.Verdict);
    ExpectSteadyProgress(Reported);
  }
}

// Listing the cells that differ between solutions takes one search per
// cell: the bar moves with the cells decided.
TEST(CheckProgress, MovesWhileTheDifferingCellsAreListed) {
  TCheck R;
  const std::vector<double> Reported = CheckReports(OpenBoard(10, 10), TBudget{}, R);
  ASSERT_EQ(R.Verdict, TVerdict::vdMultiple);
  ASSERT_TRUE(R.AmbiguousComplete);
  ExpectSteadyProgress(Reported);
  EXPECT_GE(ValuesBeforeTheEnd(Reported), 3u);
}

// The search for solutions has no count to show: the bar moves with the
// budget spent, here nodes, and nearly fills before they run out.
TEST(CheckProgress, MovesWithTheBudgetWhileSolutionsAreSought) {
  const TPuzzle P = OpenBoard(100, 100);
  const TSolutions Count = CountSolutions(P, TBudget{});
  ASSERT_EQ(Count.Verdict, TVerdict::vdMultiple);
  TCheck R;
  const std::vector<double> Reported = CheckReports(P, TBudget{600, Count.Nodes * 3 / 4}, R);
  ASSERT_EQ(R.Verdict, TVerdict::vdUndecided) << "the search ran out of nodes";
  ExpectSteadyProgress(Reported);
  ASSERT_GE(ValuesBeforeTheEnd(Reported), 3u);
  EXPECT_GT(Reported[Reported.size() - 2], 0.5);
}

}  // namespace
}  // namespace velutorim::test
