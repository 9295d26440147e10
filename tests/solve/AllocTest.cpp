// The search allocates nothing per node: its stack, trail and queues are
// sized by the board before it starts.
#include <gtest/gtest.h>

#include <atomic>
#include <cstdlib>
#include <functional>
#include <new>

#include "solve/Budget.h"
#include "solve/Layout.h"
#include "solve/Search.h"
#include "solve/State.h"

namespace {
std::atomic<long> Allocations{0};
}

void* operator new(std::size_t Size) {
  ++Allocations;
  if (void* P = std::malloc(Size ? Size : 1)) return P;
  throw std::bad_alloc();
}
void operator delete(void* P) noexcept {
  std::free(P);
}
void operator delete(void* P, std::size_t) noexcept {
  std::free(P);
}

namespace velutorim {
namespace {

TPuzzle Open(int Size) {
  TPuzzle P;
  P.Rows = P.Cols = static_cast<int16_t>(Size);
  P.Cells.assign(static_cast<size_t>(Size * Size), TPuzzle::White);
  return P;
}

// Thousands of solutions of an open board, each found after backtracking:
// many nodes, and not one allocation among them.
TEST(SearchCost, NodesAllocateNothing) {
  const TPuzzle P = Open(9);
  const TLayout L(P);
  TBudgetClock Clock(TBudget{});
  TState S(L);
  S.SetRules(SearchRules);
  ASSERT_TRUE(S.Settle());
  TSearch Search(S, Clock);
  long Found = 0;
  const std::function<void(const TLamps&)> Count = [&](const TLamps&) { ++Found; };

  const long Before = Allocations.load();
  EXPECT_EQ(Search.Run(5000, Count), TSearch::TEnd::Limit);
  EXPECT_EQ(Allocations.load() - Before, 0);
  EXPECT_EQ(Found, 5000);
  EXPECT_GT(Clock.Nodes(), 5000u);
}

// Trials with every rule, number patterns included, allocate nothing either.
TEST(SearchCost, TrialsAllocateNothing) {
  TPuzzle P = Open(7);
  for (const int i : {8, 12, 24, 36, 40}) P.Cells[static_cast<size_t>(i)] = 2;
  P.Cells[16] = 1;
  const TLayout L(P);
  TState S(L);
  ASSERT_TRUE(S.Settle());
  S.SetRules({true, true, true});
  const long Before = Allocations.load();
  int Contradictions = 0;
  for (int w = 0; w < L.NWhite(); ++w) {
    const size_t M = S.Mark();
    if (!S.Place(w) || !S.Propagate()) ++Contradictions;
    S.Undo(M);
    if (!S.Exclude(w) || !S.Propagate()) ++Contradictions;
    S.Undo(M);
  }
  EXPECT_EQ(Allocations.load() - Before, 0);
  EXPECT_GT(Contradictions, 0);
}

}  // namespace
}  // namespace velutorim
