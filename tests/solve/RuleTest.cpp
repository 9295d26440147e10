// Each rule on a small board where it is the lowest that applies, with every
// deduction it gives and the cells it rests on; and states that contradict
// the puzzle, which give none.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "Boards.h"
#include "Referee.h"
#include "solve/Solver.h"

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

// A board whose first step needs a trial: levels 1 and 2 give nothing, level
// 3 gives deductions that the referee confirms.
TEST(Rules, TrialWhenNothingSimplerApplies) {
  const TPuzzle P = ParseBoard({"##...", "##.2.", "..2..", ".#...", "..1##"}).Puzzle;
  const std::vector<TLamps> All = AllSolutions(P);
  ASSERT_EQ(All.size(), 1u);
  EXPECT_TRUE(NextDeductions(P, TMarks{}, 2, TBudget{}).empty());
  const std::vector<TDeduction> Found = NextDeductions(P, TMarks{}, 3, TBudget{});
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

// Grading applies the lowest level's deductions round by round.
TEST(Rules, GradeCountsTheCellsSettled) {
  struct TGradeCase {
    const char* Name;
    std::vector<std::string> Rows;
    bool LogicOnly;
    int Level, Steps;
  };
  const std::vector<TGradeCase> Cases = {
      // Nothing to deduce: no white cell.
      {"pillars only", {"##", "#0"}, true, 0, 0},
      {"one white cell", {"."}, true, 1, 1},
      // The 2 takes both its neighbours; they light all but the far corner,
      // which must light itself.
      {"two in a corner", {"2..", "...", "..."}, true, 1, 3},
      // Any lamp of the row solves it: nothing is forced.
      {"a row of three", {"..."}, false, 0, 0},
      {"the open three", {".....", ".....", "..3..", ".....", "....."}, false, 2, 4},
  };
  for (const TGradeCase& Case : Cases) {
    SCOPED_TRACE(Case.Name);
    const TGrade G = GradePuzzle(ParseBoard(Case.Rows).Puzzle, TBudget{});
    EXPECT_EQ(G.LogicOnly, Case.LogicOnly);
    EXPECT_EQ(G.Level, Case.Level);
    EXPECT_EQ(G.Steps, Case.Steps);
    EXPECT_FALSE(G.OutOfBudget);
  }
}

}  // namespace
}  // namespace velutorim::test
