// SPDX-License-Identifier: MIT
// The chain a trial (level 3) carries for the window to show it step by
// step: the assumption first, then each consequence by a rule of level 1 or
// 2, in an order where every step follows from the ones before it, ending
// in the contradiction it names.
#include <gtest/gtest.h>

#include <algorithm>
#include <optional>
#include <random>
#include <string>
#include <vector>

#include "Boards.h"
#include "Referee.h"
#include "solve/Layout.h"
#include "solve/Solver.h"
#include "solve/State.h"

namespace velutorim::test {
namespace {

using enum TRule;

TCellRef At(int Row, int Col) {
  return {static_cast<int16_t>(Row), static_cast<int16_t>(Col)};
}

int NumberAt(const TLayout& L, TCellRef C) {
  for (int n = 0; n < L.NNumbers(); ++n)
    if (L.NumberRef(n) == C) return n;
  return -1;
}

// Whether the rule, read off the state as it stands, settles the cell to
// the value: the level-1 rules as the state states them, the single-lamp
// rules by the lamp's own contradiction, a number's ways by trying them.
bool Follows(TState& S, int Cell, bool Lamp, TRule Rule) {
  const TLayout& L = S.Layout();
  bool Found = false;
  const auto Match = [&](int c, bool V, TState::TWhy) {
    Found = Found || (c == Cell && V == Lamp);
    return true;
  };
  switch (Rule) {
    case rlNumberFull:
    case rlNumberNeedsAll:
      for (int n = 0; n < L.NNumbers(); ++n) {
        const int Has = S.Lamps(n), Count = L.Number(n).Count;
        if ((Rule == rlNumberFull) == (Has == Count)) S.NumberRule(n, Match);
      }
      return Found;
    case rlOnlyLighter:
      for (int w = 0; w < L.NWhite(); ++w) S.OnlyLighterRule(w, Match);
      return Found;
    case rlWouldDarken:
    case rlWouldStarve: {
      // The lamp and what it lights, then a cell left dark or a number
      // left without room.
      if (Lamp) return false;
      const size_t M = S.Mark();
      S.Place(Cell);
      for (int w = 0; w < L.NWhite() && Rule == rlWouldDarken; ++w)
        Found = Found || (!S.Lit(w) && S.Candidates(w) == 0);
      for (int n = 0; n < L.NNumbers() && Rule == rlWouldStarve; ++n)
        Found = Found || S.Lamps(n) + S.Unknowns(n) < L.Number(n).Count;
      S.Undo(M);
      return Found;
    }
    case rlNumberPattern:
      for (int n = 0; n < L.NNumbers() && !Found; ++n)
        if (S.TryPattern(n, nullptr))
          for (const auto& [c, V] : S.Agreed())
            Found = Found || (c == Cell && (V == TKnown::Lamp) == Lamp);
      return Found;
    default:
      return false;
  }
}

// Plays the chain of a level-3 deduction on the state the deduction was
// made from: the assumption, then each step, which must follow by its rule
// from what is set so far; after the last one the contradiction shows at
// BreakCell, of the kind Break says.
void ExpectChainHolds(const TPuzzle& P, const TMarks& Marks, const TDeduction& D) {
  SCOPED_TRACE("trial at row " + std::to_string(D.Cell.Row) + " col " + std::to_string(D.Cell.Col));
  ASSERT_EQ(D.Level, 3);
  ASSERT_FALSE(D.Chain.empty());
  EXPECT_EQ(D.Chain.front(), (TChainStep{D.Cell, !D.Lamp, D.Rule}));
  EXPECT_NE(std::find(D.Because.begin(), D.Because.end(), D.BreakCell), D.Because.end());
  const TLayout L(P);
  TState S(L);
  ASSERT_TRUE(S.ApplyMarks(Marks) && S.Settle());  // no rules: only drains the marks' queue
  const auto Set = [&](const TChainStep& Step) {
    const int c = L.WhiteAt(Step.Cell.Row, Step.Cell.Col);
    return Step.Lamp ? S.Place(c) : S.Exclude(c);
  };
  bool Ok = true;
  for (size_t k = 0; k < D.Chain.size() && Ok; ++k) {
    const TChainStep& Step = D.Chain[k];
    SCOPED_TRACE("step " + std::to_string(k));
    const int c = L.WhiteAt(Step.Cell.Row, Step.Cell.Col);
    ASSERT_GE(c, 0);
    ASSERT_EQ(S.Known(c), TKnown::Unknown) << "each step settles a cell still open";
    if (k > 0) {
      EXPECT_EQ(RuleLevel(Step.Rule) <= 2, true) << RuleName(Step.Rule);
      EXPECT_TRUE(Follows(S, c, Step.Lamp, Step.Rule)) << RuleName(Step.Rule);
    }
    Ok = Set(Step);
    if (k + 1 < D.Chain.size()) {
      ASSERT_TRUE(Ok) << "only the last step meets the contradiction";
    }
  }
  if (Ok) Ok = S.Propagate();  // what the lamps light, no rule
  const int n = NumberAt(L, D.BreakCell);
  switch (D.Break) {
    case TBreak::bkDark: {
      const int c = L.WhiteAt(D.BreakCell.Row, D.BreakCell.Col);
      ASSERT_GE(c, 0);
      EXPECT_FALSE(S.Lit(c));
      EXPECT_EQ(S.Candidates(c), 0);
      break;
    }
    case TBreak::bkTooMany:
      ASSERT_GE(n, 0);
      EXPECT_GT(S.Lamps(n), L.Number(n).Count);
      break;
    case TBreak::bkTooFew:
      ASSERT_GE(n, 0);
      // Too few places left at once, or none of the number's ways left.
      if (S.Lamps(n) + S.Unknowns(n) >= L.Number(n).Count) {
        const size_t M = S.Mark();
        EXPECT_FALSE(S.TryPattern(n, nullptr));
        S.Undo(M);
      }
      break;
    default:
      ADD_FAILURE() << "a trial's contradiction of no kind";
  }
  if (D.Break != TBreak::bkTooFew) {
    EXPECT_FALSE(Ok) << "the steps run into the contradiction";
  }
}

// The trial of a level-3 deduction replayed with the rules the trials use,
// on the state the deduction was made from: the marks, settled first, as
// the deductions settle them. Marks leave the checks they queued pending;
// a trial started on top of them would take those up too, in another order,
// and could run into another contradiction than the one the chain names.
// The cells the trial set, in order, with the values; the cells a lamp
// lights are left out, as in a chain.
std::vector<TChainStep> ReplayTrial(const TPuzzle& P, const TMarks& Marks, const TDeduction& D) {
  const TLayout L(P);
  TState S(L);
  std::vector<TChainStep> Trail;
  if (!S.ApplyMarks(Marks) || !S.Settle()) return Trail;
  S.SetRules({true, true, true});
  const size_t M = S.Mark();
  const int c = L.WhiteAt(D.Cell.Row, D.Cell.Col);
  if (D.Lamp ? S.Exclude(c) : S.Place(c)) S.Propagate();
  for (size_t i = M; i < S.Mark(); ++i) {
    const int x = S.Changed(i);
    if (S.Why(x) != TState::TWhy::Lit) Trail.push_back({L.Ref(x), S.Known(x) == TKnown::Lamp, {}});
  }
  return Trail;
}

// Small puzzles where a trial settles cells in an order that the marks'
// pending checks change: replayed on the marks as placed, without settling
// them first, a trial on each of them runs into another contradiction,
// sooner, with fewer cells set than its chain holds.
const std::vector<std::vector<std::string>> QueueOrderBoards = {
    {".2..#1.", ".....1.", "..1....", ".......", "....0..", ".1.....", ".#1..#."},
    {"........", "....3...", ".2...#..", "....#.11", "##.2....", "..2...1.", "...3....",
     "........"},
    {".11.....", "....1..1", ".......1", "....1...", "...1....", "#.......", "#..0....",
     ".....2#."},
};

// The fixture at the point where only trials go on, read step by step:
// without a lamp in the top right corner the 2 needs the cell on its left;
// then two cells become the only ones left to light a cell each and take
// their lamps; the second fills the 1, whose other neighbour, the bottom
// left corner, stays empty and can no longer be lit.
TEST(Chain, StepsInOrderToTheContradiction) {
  const TBoard B = ParseBoard(TrialBoard);
  const std::vector<TDeduction> Found = NextDeductions(B.Puzzle, B.Marks, 3, TBudget{});
  ASSERT_FALSE(Found.empty());
  const TDeduction& D = Found.front();
  EXPECT_EQ(D.Cell, At(1, 5));
  EXPECT_TRUE(D.Lamp);
  EXPECT_EQ(D.Rule, rlEmptyContradiction);
  const std::vector<TChainStep> Expected = {
      {At(1, 5), false, rlEmptyContradiction}, {At(1, 3), true, rlNumberNeedsAll},
      {At(3, 5), true, rlOnlyLighter},         {At(4, 2), true, rlOnlyLighter},
      {At(5, 1), false, rlNumberFull},
  };
  EXPECT_EQ(D.Chain, Expected);
  EXPECT_EQ(D.Break, TBreak::bkDark);
  EXPECT_EQ(D.BreakCell, At(5, 1));
  ExpectChainHolds(B.Puzzle, B.Marks, D);

  // The hint is the trial with the shortest chain, chain and all: (1,5)
  // takes four steps to its contradiction, another trial fewer.
  const THint H = FindHint(B.Puzzle, B.Marks, nullptr, TBudget{});
  ASSERT_EQ(H.Kind, THint::TKind::hkDeduction);
  EXPECT_EQ(H.Deduction, HintOf(Found));
  EXPECT_LT(H.Deduction.Chain.size(), D.Chain.size());
  for (const TDeduction& Other : Found) EXPECT_LE(H.Deduction.Chain.size(), Other.Chain.size());
  ExpectChainHolds(B.Puzzle, B.Marks, H.Deduction);
}

// Only what the contradiction rests on: a cell the trial settled on the way
// that leads nowhere is left out. Every deduction of the rounds a player
// would take, on puzzles that need trials, holds step by step.
TEST(Chain, EveryTrialOfHardPuzzlesHoldsStepByStep) {
  std::vector<TPuzzle> Puzzles = {
      ParseBoard({"......", ".11...", ".#..1.", ".1..1.", "...#2.", "......"}).Puzzle};
  for (const std::vector<std::string>& Rows : QueueOrderBoards)
    Puzzles.push_back(ParseBoard(Rows).Puzzle);
  for (uint64_t Seed = 1; Seed <= 8; ++Seed) {
    const int Side = 6 + static_cast<int>(Seed % 3);
    const std::optional<TGenerated> G = GeneratePuzzle(
        {static_cast<int16_t>(Side), static_cast<int16_t>(Side), 3, Seed}, TBudget{30});
    if (G) Puzzles.push_back(G->Puzzle);
  }
  // Brute force referees the boards up to 7 x 7: each has one solution,
  // and the rounds of deductions find all its lamps and nothing else.
  int Trials = 0, Shorter = 0;
  for (const TPuzzle& P : Puzzles) {
    SCOPED_TRACE("puzzle " + std::to_string(&P - Puzzles.data()));
    TMarks Marks(P.Cells.size(), TKnown::Unknown);
    for (;;) {
      const std::vector<TDeduction> Next = NextDeductions(P, Marks, 3, TBudget{});
      if (Next.empty()) break;
      for (const TDeduction& D : Next) {
        if (D.Level != 3) {
          EXPECT_TRUE(D.Chain.empty());
          EXPECT_EQ(D.Break, TBreak::bkNone);
          continue;
        }
        ExpectChainHolds(P, Marks, D);
        ++Trials;
        // The chain is the trial itself, thinned: its cells come in the
        // order the trial set them, with the same values, and the cells
        // the contradiction does not need are left out.
        const std::vector<TChainStep> Trail = ReplayTrial(P, Marks, D);
        EXPECT_LE(D.Chain.size(), Trail.size());
        size_t Pos = 0;
        for (const TChainStep& Step : D.Chain) {
          while (Pos < Trail.size() &&
                 (Trail[Pos].Cell != Step.Cell || Trail[Pos].Lamp != Step.Lamp))
            ++Pos;
          if (Pos == Trail.size()) {
            ADD_FAILURE() << "a step the trial did not take, in this order: row " << Step.Cell.Row
                          << " col " << Step.Cell.Col;
            break;
          }
          ++Pos;
        }
        Shorter += D.Chain.size() < Trail.size() ? 1 : 0;
      }
      for (const TDeduction& D : Next)
        Marks[static_cast<size_t>((D.Cell.Row - 1) * P.Cols + D.Cell.Col - 1)] =
            D.Lamp ? TKnown::Lamp : TKnown::NoLamp;
    }
    if (P.Rows <= 7 && P.Cols <= 7) {
      const std::vector<TLamps> All = AllSolutions(P, 2);
      ASSERT_EQ(All.size(), 1u);
      EXPECT_TRUE(Keeps(All[0], Marks));
      EXPECT_EQ(std::count(Marks.begin(), Marks.end(), TKnown::Lamp),
                std::count(All[0].begin(), All[0].end(), 1));
    }
  }
  EXPECT_GT(Trials, 40);
  EXPECT_GT(Shorter, 0) << "some trial settles cells its contradiction does not need";
}

}  // namespace
}  // namespace velutorim::test
