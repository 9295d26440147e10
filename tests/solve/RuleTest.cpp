// SPDX-License-Identifier: MIT
// Each rule on a small board where it is the lowest that applies, with every
// deduction it gives and the cells it rests on; and states that contradict
// the puzzle, which give none.
#include <gtest/gtest.h>

#include <algorithm>
#include <random>
#include <string>
#include <vector>

#include "Boards.h"
#include "HandMade.h"
#include "Referee.h"
#include "TiedPuzzles.h"
#include "solve/Layout.h"
#include "solve/Solver.h"
#include "solve/State.h"

namespace velutorim::test {
namespace {

struct TExpect {
  int Row, Col;
  bool Lamp;
  TRule Rule;
  std::vector<TCellRef> Because;
};

struct TRuleCase {
  const char* Name;
  std::vector<std::string> Rows;
  std::vector<TExpect> Expected;
};

constexpr bool Lamp = true, Empty = false;
using enum TRule;

TCellRef At(int Row, int Col) {
  return {static_cast<int16_t>(Row), static_cast<int16_t>(Col)};
}

const std::vector<TRuleCase>& RuleCases() {
  static const std::vector<TRuleCase> Cases = {
      // The lamp meets the 1; the cell below the lamp is lit, so not deduced.
      {"number full",
       {"L1.", "..."},
       {{1, 3, Empty, rlNumberFull, {At(1, 2)}}, {2, 2, Empty, rlNumberFull, {At(1, 2)}}}},
      {"number needs all",
       {"2..", "...", "..."},
       {{1, 2, Lamp, rlNumberNeedsAll, {At(1, 1)}}, {2, 1, Lamp, rlNumberNeedsAll, {At(1, 1)}}}},
      // Both crossed cells of the middle row can only be lit from its centre.
      {"only lighter", {"#.#", "x.x", "#.#"}, {{2, 2, Lamp, rlOnlyLighter, {At(2, 1)}}}},
      {"only lighter is the cell itself",
       {".#", "#."},
       {{1, 1, Lamp, rlOnlyLighter, {At(1, 1)}}, {2, 2, Lamp, rlOnlyLighter, {At(2, 2)}}}},
      // A 3 with four free neighbours spares one of them: a lamp on a
      // diagonal cell would light two.
      {"three in the open",
       {".....", ".....", "..3..", ".....", "....."},
       {{2, 2, Empty, rlWouldStarve, {At(3, 3)}},
        {2, 4, Empty, rlWouldStarve, {At(3, 3)}},
        {4, 2, Empty, rlWouldStarve, {At(3, 3)}},
        {4, 4, Empty, rlWouldStarve, {At(3, 3)}}}},
      // The 3 cannot take both cells it shares with the 1, so it takes its
      // two others and one shared; the 1 then takes a shared one too, so
      // its far neighbours stay empty. The placements ruled out ran into the
      // other number.
      {"three and one on a diagonal",
       {"....", ".1..", "..3.", "...."},
       {{1, 2, Empty, rlNumberPattern, {At(2, 2), At(3, 3)}},
        {1, 4, Empty, rlNumberPattern, {At(3, 3), At(2, 2)}},
        {2, 1, Empty, rlNumberPattern, {At(2, 2), At(3, 3)}},
        {2, 4, Empty, rlWouldStarve, {At(3, 3)}},
        {3, 4, Lamp, rlNumberPattern, {At(3, 3), At(2, 2)}},
        {4, 1, Empty, rlNumberPattern, {At(3, 3), At(2, 2)}},
        {4, 2, Empty, rlWouldStarve, {At(3, 3)}},
        {4, 3, Lamp, rlNumberPattern, {At(3, 3), At(2, 2)}},
        {4, 4, Empty, rlWouldStarve, {At(3, 3)}}}},
      // The crossed corner can be lit from its right or from below; the
      // cell that sees both would take them both.
      {"would darken", {"x.#", "..#", "###"}, {{2, 2, Empty, rlWouldDarken, {At(1, 1)}}}},
      // Each 1 takes a corner above or below it, but two corners on one row
      // would see each other: the 1s take opposite corners, which light
      // both middle cells whichever way round.
      {"two numbers",
       {"...", "1#1", "..."},
       {{1, 2, Empty, rlNumberPair, {At(2, 1), At(2, 3), At(1, 3)}},
        {3, 2, Empty, rlNumberPair, {At(2, 1), At(2, 3), At(1, 3)}}}},
      // The middle cell of the right column is lit from that column. A
      // lamp in the far corner would light the bottom row and the top
      // right cell, and the neighbour of the 1 without its lamp would stay
      // dark; a lamp higher up lights the corner.
      {"a number and a cell to light",
       {"1..", ".#.", "..."},
       {{3, 3, Empty, rlNumberLighter, {At(1, 1), At(2, 3), At(1, 2), At(1, 3), At(2, 1)}}}},
      // The top-left cross is lit from the top row, the middle cell of the
      // right column from that column: one lamp in the top right corner
      // does both; otherwise the top middle cell and the bottom right
      // corner, as a lamp on the middle cell itself would leave the
      // bottom-left cross dark. Either way the middle cell is lit.
      // The 3s want a lamp on the top left and on the bottom right; each
      // way of the one with each way of the other runs into a 1, or leaves
      // a cell between them dark: they are combined through those cells.
      {"two numbers tied through the cells between them",
       TiedBoard,
       {{1, 2, Empty, rlNumberPair, {At(2, 2), At(5, 5), At(2, 1), At(2, 5)}},
        {2, 1, Lamp, rlNumberPair, {At(2, 2), At(5, 5), At(2, 1), At(2, 5)}},
        {6, 1, Empty, rlNumberPair, {At(2, 2), At(5, 5), At(2, 1), At(2, 5)}}}},
      {"two cells to light",
       {"x..", "#x.", "x.."},
       {{2, 3, Empty, rlLighterPair, {At(1, 1), At(2, 3), At(1, 3), At(3, 1), At(3, 3)}}}},
  };
  return Cases;
}

TEST(Rules, EachRuleWhereItIsTheLowest) {
  for (const TRuleCase& Case : RuleCases()) {
    SCOPED_TRACE(Case.Name);
    const TBoard B = ParseBoard(Case.Rows);
    const std::vector<TDeduction> Found = NextDeductions(B.Puzzle, B.Marks, 3, TBudget{});
    ASSERT_EQ(Found.size(), Case.Expected.size());
    for (size_t i = 0; i < Found.size(); ++i) {
      const TExpect& E = Case.Expected[i];
      SCOPED_TRACE("row " + std::to_string(E.Row) + " col " + std::to_string(E.Col));
      EXPECT_EQ(Found[i].Cell, At(E.Row, E.Col));
      EXPECT_EQ(Found[i].Lamp, E.Lamp);
      EXPECT_EQ(Found[i].Rule, E.Rule);
      EXPECT_EQ(Found[i].Level, RuleLevel(E.Rule));
      EXPECT_EQ(Found[i].Because, E.Because);
    }
  }
}

// A position whose next step needs a trial: levels 1 and 2 give nothing,
// level 3 gives deductions that the referee confirms; the puzzle grades
// level 3.
TEST(Rules, TrialWhenNothingSimplerApplies) {
  const TBoard B = ParseBoard(TrialBoard);
  const TPuzzle& P = B.Puzzle;
  const std::vector<TLamps> All = AllSolutions(P);
  ASSERT_EQ(All.size(), 1u);
  ASSERT_TRUE(Keeps(All.front(), B.Marks));
  EXPECT_TRUE(NextDeductions(P, B.Marks, 2, TBudget{}).empty());
  const std::vector<TDeduction> Found = NextDeductions(P, B.Marks, 3, TBudget{});
  ASSERT_FALSE(Found.empty());
  for (const TDeduction& D : Found) {
    EXPECT_TRUE(D.Rule == rlLampContradiction || D.Rule == rlEmptyContradiction);
    EXPECT_EQ(D.Lamp, D.Rule == rlEmptyContradiction);
    EXPECT_EQ(All.front()[static_cast<size_t>((D.Cell.Row - 1) * P.Cols + D.Cell.Col - 1)] != 0,
              D.Lamp);
  }
  const TGrade G = GradePuzzle(P, TBudget{});
  EXPECT_TRUE(G.LogicOnly);
  EXPECT_EQ(G.Level, 3);
}

// States with no solution that the rules see through give no deduction.
TEST(Rules, ContradictionsGiveNothing) {
  const std::vector<std::pair<const char*, std::vector<std::string>>> Cases = {
      {"lamps that see each other", {"L.L"}},
      {"a lamp beside a zero", {"L0."}},
      {"a cross on a cell nothing else can light", {"x"}},
      {"a number with no room", {"2.."}},
      {"two numbers forcing lamps that see each other", {"1..1"}},
      {"a lamp over a number's count", {"L1L", ".#."}},
  };
  for (const auto& [Name, Rows] : Cases) {
    SCOPED_TRACE(Name);
    const TBoard B = ParseBoard(Rows);
    for (const TLamps& S : AllSolutions(B.Puzzle)) ASSERT_FALSE(Keeps(S, B.Marks));
    EXPECT_TRUE(NextDeductions(B.Puzzle, B.Marks, 3, TBudget{}).empty());
    EXPECT_EQ(CountSolutions(B.Puzzle, TBudget{}, &B.Marks).Verdict, TVerdict::vdNone);
  }
}

// Grading applies the lowest level's deductions round by round, and names
// the hardest rule it applied.
TEST(Rules, GradeCountsTheCellsSettled) {
  struct TGradeCase {
    const char* Name;
    std::vector<std::string> Rows;
    bool LogicOnly;
    int Level, Steps;
    TRule Hardest;
  };
  const std::vector<TGradeCase> Cases = {
      // Nothing to deduce: no white cell.
      {"pillars only", {"##", "#0"}, true, 0, 0, rlFromSolution},
      {"one white cell", {"."}, true, 1, 1, rlOnlyLighter},
      // The 2 takes both its neighbours; they light all but the far corner,
      // which must light itself: the only lighter is the harder rule.
      {"two in a corner", {"2..", "...", "..."}, true, 1, 3, rlOnlyLighter},
      // Any lamp of the row solves it: nothing is forced.
      {"a row of three", {"..."}, false, 0, 0, rlFromSolution},
      {"the open three", {".....", ".....", "..3..", ".....", "....."}, false, 2, 4, rlWouldStarve},
      // The 1s take opposite corners: the middle cells are empty, and then
      // both ways round remain.
      {"two numbers", {"...", "1#1", "..."}, false, 2, 2, rlNumberPair},
  };
  for (const TGradeCase& Case : Cases) {
    SCOPED_TRACE(Case.Name);
    const TGrade G = GradePuzzle(ParseBoard(Case.Rows).Puzzle, TBudget{});
    EXPECT_EQ(G.LogicOnly, Case.LogicOnly);
    EXPECT_EQ(G.Level, Case.Level);
    EXPECT_EQ(G.Steps, Case.Steps);
    EXPECT_EQ(G.Hardest, Case.Hardest) << RuleName(G.Hardest);
    EXPECT_FALSE(G.OutOfBudget);
  }
}

// The hardest rule of a grade is of the grade's level, and the one of
// highest RuleRank among the steps the grader lists.
TEST(Rules, HardestRuleOfTheGrade) {
  std::vector<TPuzzle> Boards = {ParseBoard(TrialBoard).Puzzle};
  for (const THandMade& H : HandMadePuzzles()) Boards.push_back(HandMadePuzzle(H));
  for (const TPuzzle& P : Boards) {
    std::vector<TDeduction> Steps;
    const TGrade G = GradePuzzle(P, TBudget{}, &Steps);
    ASSERT_FALSE(Steps.empty());
    EXPECT_EQ(RuleLevel(G.Hardest), G.Level);
    const auto Hardest =
        std::max_element(Steps.begin(), Steps.end(), [](const TDeduction& A, const TDeduction& B) {
          return RuleRank(A.Rule) < RuleRank(B.Rule);
        });
    EXPECT_EQ(G.Hardest, Hardest->Rule);
  }
}

// Puzzles made by hand to be solved by reasoning, as a beginners' book
// would print them: each has one solution, which people's techniques reach
// without a trial.
TEST(Rules, HandMadePuzzlesNeedNoTrial) {
  for (const THandMade& H : HandMadePuzzles()) {
    SCOPED_TRACE(H.Name);
    const TPuzzle P = HandMadePuzzle(H);
    EXPECT_EQ(CountSolutions(P, TBudget{}).Verdict, TVerdict::vdUnique);
    const TGrade G = GradePuzzle(P, TBudget{});
    EXPECT_TRUE(G.LogicOnly);
    EXPECT_LE(G.Level, 2) << "needs " << RuleName(G.Hardest);
  }
}

// Positions that needed a trial before two numbers, or a number and a cell
// to light, were combined through the cells between them: each has one
// solution, and reasoning about two constraints at once now reaches it.
TEST(Rules, PositionsTiedThroughThirdCellsNeedNoTrial) {
  for (const THandMade& H : TiedPuzzles()) {
    SCOPED_TRACE(H.Name);
    const TPuzzle P = HandMadePuzzle(H);
    EXPECT_EQ(CountSolutions(P, TBudget{}).Verdict, TVerdict::vdUnique);
    const TGrade G = GradePuzzle(P, TBudget{});
    EXPECT_TRUE(G.LogicOnly);
    EXPECT_EQ(G.Level, 2);
    EXPECT_TRUE(G.Hardest == rlNumberPair || G.Hardest == rlNumberLighter ||
                G.Hardest == rlLighterPair)
        << RuleName(G.Hardest);
  }
}

// The grader keeps what each sweep of level 2 found between rounds and
// tries again only the constraints whose surroundings changed. Its rounds
// must be those of sweeping the whole board every time: the same
// deductions, in the same order, with the same reasons, on boards of every
// kind (generated at each level, hand-made, random with any number of
// solutions, sparse ones that need the deeper rules). Given the solution of
// a board the deductions settle, the grader tries only the values it does
// not have, and its rounds are again the same.
TEST(Rules, GradeRoundsAreThoseOfAFullSweep) {
  std::vector<TPuzzle> Boards;
  for (const int Level : {1, 2, 3})
    for (const int16_t Side : {12, 20, 28})
      for (const uint64_t Seed : {1u, 2u})
        if (const auto G = GeneratePuzzle({Side, static_cast<int16_t>(Side + 3), Level, Seed},
                                          TBudget{60}))
          Boards.push_back(G->Puzzle);
  for (const THandMade& H : HandMadePuzzles()) Boards.push_back(HandMadePuzzle(H));
  for (const THandMade& H : TiedPuzzles()) Boards.push_back(HandMadePuzzle(H));
  std::mt19937 Rng(7);
  for (int i = 0; i < 40; ++i) Boards.push_back(RandomBoard(Rng, 9, 9, 40));
  for (int i = 0; i < 10; ++i) Boards.push_back(SparseUniqueBoard(Rng, 6, 6));
  ASSERT_GE(Boards.size(), 70u);

  int LevelTwo = 0, GivenThree = 0;
  for (size_t b = 0; b < Boards.size(); ++b) {
    SCOPED_TRACE("board " + std::to_string(b));
    const TPuzzle& P = Boards[b];
    std::vector<TDeduction> Steps;
    const TGrade G = GradePuzzle(P, TBudget{60}, &Steps);

    // Every round from a sweep of the whole board.
    const TLayout L(P);
    TState S(L);
    std::vector<TDeduction> Swept;
    TBudgetClock Clock(TBudget{60});
    if (S.Settle()) {
      S.SetRules({});
      while (!S.Failed()) {
        const std::vector<TDeduction> Next = DeduceFrom(S, 3, Clock, TWanted::Every);
        if (Next.empty()) break;
        for (const TDeduction& D : Next) {
          const int Cell = L.WhiteAt(D.Cell.Row, D.Cell.Col);
          if (!(D.Lamp ? S.Place(Cell) : S.Exclude(Cell))) break;
        }
        if (!S.Propagate()) break;
        Swept.insert(Swept.end(), Next.begin(), Next.end());
      }
    }
    ASSERT_FALSE(G.OutOfBudget);
    EXPECT_EQ(Steps, Swept);
    EXPECT_EQ(G.LogicOnly, !S.Failed() && S.NUnknown() == 0);
    LevelTwo += G.Level >= 2 ? 1 : 0;
    if (G.LogicOnly) {
      TLamps Solution(P.Cells.size(), 0);
      for (int w = 0; w < L.NWhite(); ++w)
        Solution[static_cast<size_t>(L.White(w).Grid)] = S.Known(w) == TKnown::Lamp ? 1 : 0;
      std::vector<TDeduction> Given;
      EXPECT_EQ(GradePuzzle(P, TBudget{60}, &Given, &Solution).Level, G.Level);
      EXPECT_EQ(Given, Steps);
      GivenThree += G.Level == 3 ? 1 : 0;
    }
  }
  EXPECT_GE(LevelTwo, 20) << "boards whose sweeps of level 2 run again and again";
  EXPECT_GE(GivenThree, 4) << "boards of level 3 graded with their solution";
}

// A trial can leave a cell dark through a run it sets nothing on, once that
// run has no unknown cell left. Here the 2's way with lamps on both its
// sides lights the two cells of the row below that could still light the
// crossed-out cell at the end of that row; the only other one, under it,
// is crossed out afterwards, far from the 2 and from every run its lamps
// light. That way then fails, and the lamp above the 2 follows.
TEST(Rules, KeptSweepsSeeARunSettledFarAway) {
  const TBoard B = ParseBoard({"..x.x....",
                               "...2.....",
                               "...#.....",
                               "...#..#..",
                               ".#.x.xx#.",
                               "..#.#....",
                               "......x..",
                               "......x.."});
  const TLayout L(B.Puzzle);
  TState S(L);
  ASSERT_TRUE(S.ApplyMarks(B.Marks) && S.Settle());
  S.SetRules({});
  TDeduceMemo Memo(L);
  TBudgetClock Clock(TBudget{60});
  ASSERT_TRUE(DeduceFrom(S, 2, Clock, TWanted::Every, &Memo).empty());
  const size_t Mark = S.Mark();
  ASSERT_TRUE(S.Exclude(L.WhiteAt(6, 7)) && S.Propagate());  // row 6, column 7
  Memo.Changed(S, Mark);
  const std::vector<TDeduction> Full = DeduceFrom(S, 2, Clock, TWanted::Every);
  const auto Above = std::find_if(Full.begin(), Full.end(),
                                  [](const TDeduction& D) { return D.Cell == TCellRef{1, 4}; });
  ASSERT_NE(Above, Full.end());
  EXPECT_TRUE(Above->Lamp);
  EXPECT_EQ(Above->Rule, rlNumberPattern);
  EXPECT_EQ(DeduceFrom(S, 2, Clock, TWanted::Every, &Memo), Full);
}

// The same from states the grader never meets in that order: cells of a
// solution settled one at a time at random, each followed by what level 1
// gives, so that runs are settled and numbers filled anywhere on the board
// between two sweeps. After every change the sweeps of level 2 with the
// memo give what full sweeps give. The memo's sweeps are asked at random
// for every deduction or only for the first, as a hint asks: that one is
// the first of the full sweep, and a sweep of pairs that passed over the
// pairs coming after it leaves the memo right for the next.
TEST(Rules, KeptSweepsFollowAnyChange) {
  std::mt19937 Rng(11);
  std::uniform_real_distribution<double> U(0, 1);
  int Compared = 0;
  for (int b = 0; b < 1600; ++b) {
    SCOPED_TRACE("board " + std::to_string(b));
    TPuzzle P;
    TLamps Lamps;
    RandomLayout(Rng, 6 + b % 11, 6 + b % 13, 0.15 + 0.2 * U(Rng), P, Lamps);
    const double Numbered = 0.2 + 0.6 * U(Rng);
    NumberPillars(P, Lamps, [&] { return U(Rng) < Numbered; });
    const TLayout L(P);
    TState S(L);
    if (!S.Settle()) continue;
    S.SetRules({});
    TDeduceMemo Memo(L);
    std::vector<int> Order(static_cast<size_t>(L.NWhite()));
    for (size_t i = 0; i < Order.size(); ++i) Order[i] = static_cast<int>(i);
    std::shuffle(Order.begin(), Order.end(), Rng);
    for (const int w : Order) {
      TBudgetClock Kept(TBudget{60}), Full(TBudget{60});
      const bool First = U(Rng) < 0.5;
      const std::vector<TDeduction> WithMemo = DeduceFrom(
          S, 2, Kept, First ? TWanted::FirstBeforeTrials : TWanted::Every, &Memo);
      std::vector<TDeduction> Expected = DeduceFrom(S, 2, Full, TWanted::Every);
      if (First && Expected.size() > 1) Expected.resize(1);
      ASSERT_EQ(WithMemo, Expected);
      Compared += !WithMemo.empty() && WithMemo.front().Level == 2 ? 1 : 0;
      if (S.Known(w) != TKnown::Unknown) continue;
      const size_t Mark = S.Mark();
      S.SetRules({.Level1 = true});
      const bool Lamp = Lamps[static_cast<size_t>(L.White(w).Grid)] != 0;
      ASSERT_TRUE((Lamp ? S.Place(w) : S.Exclude(w)) && S.Propagate());
      S.SetRules({});
      Memo.Changed(S, Mark);
    }
  }
  EXPECT_GE(Compared, 1000) << "states with deductions of level 2 to compare";
}

}  // namespace
}  // namespace velutorim::test
