// The search allocates nothing per node: its stack, trail and queues are
// sized by the board before it starts.
#include <gtest/gtest.h>

#include <functional>

#include "Boards.h"
#include "solve/Budget.h"
#include "solve/Layout.h"
#include "solve/Search.h"
#include "solve/State.h"
#include "tests/support/AllocCounter.h"

namespace velutorim::test {
namespace {

// Thousands of solutions of an open board, each found after backtracking:
// many nodes, and not one allocation among them.
TEST(SearchCost, NodesAllocateNothing) {
  const TPuzzle P = OpenBoard(9, 9);
  const TLayout L(P);
  TBudgetClock Clock(TBudget{});
  TState S(L);
  S.SetRules(SearchRules);
  ASSERT_TRUE(S.Settle());
  TSearch Search(S, Clock);
  long Found = 0;
  const std::function<void(const TLamps&)> Count = [&](const TLamps&) { ++Found; };

  const long Before = Allocations();
  EXPECT_EQ(Search.Run(5000, Count), TSearch::TEnd::Limit);
  EXPECT_EQ(Allocations() - Before, 0);
  EXPECT_EQ(Found, 5000);
  EXPECT_GT(Clock.Nodes(), 5000u);
}

// Trials with every rule, number patterns included, allocate nothing either.
TEST(SearchCost, TrialsAllocateNothing) {
  TPuzzle P = OpenBoard(7, 7);
  for (const int i : {8, 12, 24, 36, 40}) P.Cells[static_cast<size_t>(i)] = 2;
  P.Cells[16] = 1;
  const TLayout L(P);
  TState S(L);
  ASSERT_TRUE(S.Settle());
  S.SetRules({true, true, true});
  const long Before = Allocations();
  int Contradictions = 0;
  for (int w = 0; w < L.NWhite(); ++w) {
    const size_t M = S.Mark();
    if (!S.Place(w) || !S.Propagate()) ++Contradictions;
    S.Undo(M);
    if (!S.Exclude(w) || !S.Propagate()) ++Contradictions;
    S.Undo(M);
  }
  EXPECT_EQ(Allocations() - Before, 0);
  EXPECT_GT(Contradictions, 0);
}

}  // namespace
}  // namespace velutorim::test
