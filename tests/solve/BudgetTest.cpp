// SPDX-License-Identifier: MIT
// Every entry point stops when its budget says so and answers "undecided"
// rather than a guess.
#include <gtest/gtest.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <string>
#include <thread>
#include <tuple>
#include <vector>

#include "Boards.h"
#include "solve/Solver.h"

namespace velutorim::test {
namespace {

TEST(Budget, SpentBudgetsLeaveEveryAnswerUndecided) {
  const std::atomic<bool> Cancelled{true};
  const std::vector<std::pair<const char*, TBudget>> Budgets = {
      {"cancelled", TBudget{10, UINT64_MAX, &Cancelled}},
      {"no time", TBudget{0, UINT64_MAX, nullptr}},
      {"negative time", TBudget{-1, UINT64_MAX, nullptr}},
  };
  // A board the rules alone would settle, so only the budget stops them.
  const TPuzzle Easy = ParseBoard({"2..", "...", "..."}).Puzzle;
  for (const auto& [Name, B] : Budgets) {
    SCOPED_TRACE(Name);
    EXPECT_EQ(CountSolutions(Easy, B).Verdict, TVerdict::vdUndecided);
    EXPECT_EQ(CheckPuzzle(Easy, B).Verdict, TVerdict::vdUndecided);
    EXPECT_EQ(FindHint(Easy, TMarks{}, nullptr, B).Kind, THint::TKind::hkUndecided);
    EXPECT_TRUE(NextDeductions(Easy, TMarks{}, 3, B).empty());
    EXPECT_FALSE(GradePuzzle(Easy, B).LogicOnly);
    EXPECT_TRUE(GradePuzzle(Easy, B).OutOfBudget);
  }
}

TEST(Budget, NodeLimitStopsTheSearch) {
  const TPuzzle P = OpenBoard(12, 12);
  const TSolutions Full = CountSolutions(P, TBudget{});
  ASSERT_EQ(Full.Verdict, TVerdict::vdMultiple);
  ASSERT_GT(Full.Nodes, 1u);
  for (const uint64_t Nodes : {uint64_t{0}, uint64_t{1}, Full.Nodes - 1}) {
    SCOPED_TRACE("nodes " + std::to_string(Nodes));
    const TSolutions Cut = CountSolutions(P, TBudget{10, Nodes, nullptr});
    EXPECT_EQ(Cut.Verdict, TVerdict::vdUndecided);
    EXPECT_LE(Cut.Nodes, Nodes);
  }
  EXPECT_EQ(CountSolutions(P, TBudget{10, Full.Nodes, nullptr}).Verdict, TVerdict::vdMultiple);
}

// The check's search for cells that differ between solutions runs out of
// nodes soon after the two first solutions: the verdict stands, the list is
// marked incomplete and holds some of the cells, where two solutions differ
// (a lamp set moved along one of the board's lines, at least two cells).
TEST(Budget, AmbiguityListIsIncompleteWhenNodesRunOut) {
  const TPuzzle P = OpenBoard(6, 6);
  const TSolutions Two = CountSolutions(P, TBudget{});
  ASSERT_EQ(Two.Verdict, TVerdict::vdMultiple);
  const TCheck Cut = CheckPuzzle(P, TBudget{10, Two.Nodes, nullptr});
  EXPECT_EQ(Cut.Verdict, TVerdict::vdMultiple);
  EXPECT_FALSE(Cut.AmbiguousComplete);
  EXPECT_GE(Cut.Ambiguous.size(), 2u);
  EXPECT_LT(Cut.Ambiguous.size(), 36u);
  EXPECT_TRUE(std::is_sorted(Cut.Ambiguous.begin(), Cut.Ambiguous.end(), [](TCellRef A, TCellRef B) {
    return std::tie(A.Row, A.Col) < std::tie(B.Row, B.Col);
  }));

  const TCheck Full = CheckPuzzle(P, TBudget{});
  EXPECT_TRUE(Full.AmbiguousComplete);
  EXPECT_EQ(Full.Ambiguous.size(), 36u) << "every cell of an open board can go either way";
}

// A clock moves the bar it is shown to with the share of its time spent:
// steadily, and short of the end while time is left.
TEST(Budget, ClockShowsTheShareOfTimeSpent) {
  std::vector<double> Reported;
  const TProgress Report = [&](double Fraction) { Reported.push_back(Fraction); };
  TProgressBar Bar(Report);
  TBudgetClock Clock(TBudget{0.1});
  Clock.ShowSpentOn(&Bar);
  while (!Clock.Expired()) {
  }
  ASSERT_GE(Reported.size(), 3u);
  EXPECT_GT(Reported.front(), 0.0);
  EXPECT_TRUE(std::is_sorted(Reported.begin(), Reported.end()));
  EXPECT_LT(Reported.back(), 1.0);
}

// Cancelling from another thread stops a check that would run for long: the
// differing cells of the largest open board, one search per cell.
TEST(Budget, CancelFromAnotherThread) {
  const TPuzzle P = OpenBoard(252, 252);
  std::atomic<bool> Cancel{false};
  std::jthread Canceller([&] {
    std::this_thread::sleep_for(std::chrono::milliseconds(50));
    Cancel = true;
  });
  const TCheck R = CheckPuzzle(P, TBudget{600, UINT64_MAX, &Cancel});
  Canceller.join();
  EXPECT_TRUE(R.Verdict == TVerdict::vdUndecided ||
              (R.Verdict == TVerdict::vdMultiple && !R.AmbiguousComplete));
}

}  // namespace
}  // namespace velutorim::test
