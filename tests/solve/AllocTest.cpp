// SPDX-License-Identifier: MIT
// The search allocates nothing per node: its stack, trail and queues are
// sized by the board before it starts.
#include <gtest/gtest.h>

#include <functional>

#include <tuple>

#include "Boards.h"
#include "HandMade.h"
#include "solve/Grade.h"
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

// A layout given another puzzle in place, and its state reset, deduce just
// what fresh ones do, whatever they held before (a larger board, a smaller
// one, one left half way); given a board no larger than before they
// allocate nothing.
TEST(SearchCost, ALayoutAndStateKeptDeduceAsFreshOnes) {
  TLayout Kept;
  TState KeptState(Kept);
  const auto Grade = [](TState& S) {
    TBudgetClock Clock(TBudget{});
    return S.Settle() ? GradeFrom(S, Clock) : TGrade{};
  };
  for (const THandMade& H : HandMadePuzzles()) {
    const TPuzzle P = HandMadePuzzle(H);
    Kept.Assign(P);
    KeptState.Reset();
    const TGrade Again = Grade(KeptState);
    const TLayout L(P);
    TState Fresh(L);
    const TGrade First = Grade(Fresh);
    EXPECT_EQ(std::tuple(Again.LogicOnly, Again.Level, Again.Steps, Again.Hardest),
              std::tuple(First.LogicOnly, First.Level, First.Steps, First.Hardest))
        << H.Name;
    ASSERT_EQ(Kept.NWhite(), L.NWhite()) << H.Name;
    for (int w = 0; w < L.NWhite(); ++w) EXPECT_EQ(KeptState.Known(w), Fresh.Known(w)) << H.Name;
  }
  const TPuzzle Last = HandMadePuzzle(HandMadePuzzles().back());
  Kept.Assign(Last);
  KeptState.Reset();
  const long Before = Allocations();
  Kept.Assign(Last);
  KeptState.Reset();
  EXPECT_EQ(Allocations() - Before, 0);
}

// A layout given the same board with numbers taken away or put back (the
// white cells unchanged, as the generator does) lists the numbers as a
// fresh one does, beside each cell too, and allocates nothing.
TEST(SearchCost, ALayoutKeptFollowsNumbersTakenAwayAndPutBack) {
  for (const THandMade& H : HandMadePuzzles()) {
    SCOPED_TRACE(H.Name);
    TPuzzle P = HandMadePuzzle(H);
    TLayout Kept(P);
    std::vector<size_t> Numbered;
    for (size_t i = 0; i < P.Cells.size(); ++i)
      if (P.Cells[i] <= 4) Numbered.push_back(i);
    const TPuzzle Full = P;
    for (size_t k = 0; k < Numbered.size(); ++k) {
      P.Cells[Numbered[k]] = 5;  // taken away
      if (k % 3 == 2) P.Cells[Numbered[k - 1]] = Full.Cells[Numbered[k - 1]];  // put back
      const long Before = Allocations();
      Kept.Assign(P);
      EXPECT_EQ(Allocations() - Before, 0);
      const TLayout Fresh(P);
      ASSERT_EQ(Kept.NNumbers(), Fresh.NNumbers());
      for (int n = 0; n < Fresh.NNumbers(); ++n) {
        EXPECT_EQ(Kept.NumberRef(n), Fresh.NumberRef(n));
        EXPECT_EQ(Kept.Number(n).Count, Fresh.Number(n).Count);
        EXPECT_EQ(Kept.Number(n).Cells, Fresh.Number(n).Cells);
      }
      ASSERT_EQ(Kept.NWhite(), Fresh.NWhite());
      for (int w = 0; w < Fresh.NWhite(); ++w) {
        EXPECT_EQ(Kept.White(w).NNumbers, Fresh.White(w).NNumbers);
        EXPECT_EQ(Kept.White(w).Numbers, Fresh.White(w).Numbers);
      }
    }
  }
}

}  // namespace
}  // namespace velutorim::test
