// SPDX-License-Identifier: MIT
// The player's hint on states the referee tests do not reach.
#include <gtest/gtest.h>

#include <random>
#include <string>
#include <vector>

#include "Boards.h"
#include "Referee.h"
#include "solve/Solver.h"

namespace velutorim::test {
namespace {

TEST(Hint, SolvedBoardHasNothingLeft) {
  const TBoard B = ParseBoard({"2L.", "L..", "..L"});
  const THint H = FindHint(B.Puzzle, B.Marks, nullptr, TBudget{});
  EXPECT_EQ(H.Kind, THint::TKind::hkNothing);
}

// With the trials out of budget the hint comes from the solution: the first
// open cell that holds a lamp in it.
TEST(Hint, FromTheSolutionWhenLogicGivesNothing) {
  const TBoard B = ParseBoard(TrialBoard);
  const TPuzzle& P = B.Puzzle;
  const std::vector<TLamps> All = AllSolutions(P);
  ASSERT_EQ(All.size(), 1u);
  const THint H = FindHint(P, B.Marks, &All.front(), TBudget{10, 0, nullptr});
  ASSERT_EQ(H.Kind, THint::TKind::hkDeduction);
  EXPECT_EQ(H.Deduction.Rule, TRule::rlFromSolution);
  EXPECT_EQ(H.Deduction.Level, 4);
  EXPECT_TRUE(H.Deduction.Lamp);
  // Open: neither marked nor lit by a marked lamp.
  std::vector<uint8_t> Marked(P.Cells.size(), 0);
  for (size_t i = 0; i < P.Cells.size(); ++i) Marked[i] = B.Marks[i] == TKnown::Lamp;
  const std::vector<uint8_t> Lit = LitBy(P, Marked);
  size_t First = 0;
  while (!All.front()[First] || Lit[First]) ++First;
  const size_t Cols = static_cast<size_t>(P.Cols);
  EXPECT_EQ(H.Deduction.Cell, (TCellRef{static_cast<int16_t>(First / Cols + 1),
                                        static_cast<int16_t>(First % Cols + 1)}));

  // With the budget the trials find the next step themselves.
  const THint Logic = FindHint(P, B.Marks, &All.front(), TBudget{});
  ASSERT_EQ(Logic.Kind, THint::TKind::hkDeduction);
  EXPECT_EQ(Logic.Deduction.Level, 3);
  EXPECT_EQ(Logic.Deduction, HintOf(NextDeductions(P, B.Marks, 3, TBudget{})));
}

TEST(Hint, WrongMarksBeforeDeductions) {
  // The solution has lamps at (1,2) and (2,1) and the far corner.
  struct TCase {
    const char* Name;
    std::vector<std::string> Rows;
    THint::TKind Kind;
    TCellRef Cell;
  };
  const std::vector<TCase> Cases = {
      {"a lamp off the solution", {"2..", ".L.", "..."}, THint::TKind::hkWrongLamp, {2, 2}},
      {"a cross on a lamp of the solution",
       {"2x.", "...", "..."},
       THint::TKind::hkWrongCross,
       {1, 2}},
      {"a wrong lamp comes before a wrong cross",
       {"2x.", "...", "L.."},
       THint::TKind::hkWrongLamp,
       {3, 1}},
  };
  for (const TCase& Case : Cases) {
    SCOPED_TRACE(Case.Name);
    const TBoard B = ParseBoard(Case.Rows);
    const THint H = FindHint(B.Puzzle, B.Marks, nullptr, TBudget{});
    EXPECT_EQ(H.Kind, Case.Kind);
    EXPECT_EQ(H.Cell, Case.Cell);
  }
}

TEST(Hint, MarksOfAnotherSizeAreRefused) {
  const TPuzzle P = ParseBoard({"2..", "...", "..."}).Puzzle;
  EXPECT_THROW(FindHint(P, TMarks(4, TKnown::Unknown), nullptr, TBudget{}), std::invalid_argument);
  EXPECT_THROW(NextDeductions(P, TMarks(10, TKnown::Unknown), 1, TBudget{}), std::invalid_argument);
}

TEST(Hint, BoardsOfNoSizeAreRefused) {
  const std::vector<TPuzzle> Bad = {
      TPuzzle{0, 3, {}},
      TPuzzle{253, 1, std::vector<uint8_t>(253, TPuzzle::White)},
      TPuzzle{2, 2, std::vector<uint8_t>(3, TPuzzle::White)},
  };
  for (const TPuzzle& P : Bad) {
    EXPECT_THROW(CountSolutions(P, TBudget{}), std::invalid_argument);
    EXPECT_THROW(CheckPuzzle(P, TBudget{}), std::invalid_argument);
  }
}

// A hint that carries work over from the last one is the hint worked out
// afresh: along whole games played by the hints on generated puzzles, with
// moves taken back and wrong lamps put down and removed now and then, and
// a puzzle changed in the middle.
TEST(Hint, KeptWorkGivesTheSameHints) {
  THintKeep Keep;
  int Games = 0, Steps = 0;
  for (const int Level : {2, 3})
    for (const uint64_t Seed : {1u, 2u}) {
      const auto G = GeneratePuzzle({20, 26, Level, Seed}, TBudget{60});
      ASSERT_TRUE(G);
      const TPuzzle& P = G->Puzzle;
      TMarks Marks(P.Cells.size(), TKnown::Unknown);
      std::vector<size_t> Played;
      std::mt19937 Rng(static_cast<unsigned>(Seed) * 10 + static_cast<unsigned>(Level));
      bool Solved = false;
      for (int Step = 0; Step < 2000 && !Solved; ++Step) {
        SCOPED_TRACE("level " + std::to_string(Level) + " seed " + std::to_string(Seed) +
                     " step " + std::to_string(Step));
        const THint Fresh = FindHint(P, Marks, &G->Solution, TBudget{60});
        const THint Kept = FindHint(P, Marks, &G->Solution, TBudget{60}, &Keep);
        ASSERT_EQ(Kept.Kind, Fresh.Kind);
        ASSERT_EQ(Kept.Cell, Fresh.Cell);
        ASSERT_EQ(Kept.Deduction, Fresh.Deduction);
        ++Steps;
        switch (Fresh.Kind) {
          case THint::TKind::hkNothing:
            Solved = true;
            continue;
          case THint::TKind::hkWrongLamp:
          case THint::TKind::hkWrongCross:
            Marks[P.IndexOf(Fresh.Cell.Row, Fresh.Cell.Col)] = TKnown::Unknown;
            continue;
          case THint::TKind::hkDeduction:
            break;
          default:
            FAIL() << "no hint";
        }
        const size_t At = P.IndexOf(Fresh.Deduction.Cell.Row, Fresh.Deduction.Cell.Col);
        Marks[At] = Fresh.Deduction.Lamp ? TKnown::Lamp : TKnown::NoLamp;
        Played.push_back(At);
        if (Step % 7 == 6) {
          const size_t Back = std::uniform_int_distribution<size_t>(0, Played.size() - 1)(Rng);
          Marks[Played[Back]] = TKnown::Unknown;
        }
        if (Step % 11 == 10) {
          const size_t Wrong = std::uniform_int_distribution<size_t>(0, P.Cells.size() - 1)(Rng);
          if (P.Cells[Wrong] == TPuzzle::White && Marks[Wrong] == TKnown::Unknown &&
              !G->Solution[Wrong])
            Marks[Wrong] = TKnown::Lamp;
        }
      }
      EXPECT_TRUE(Solved);
      ++Games;
    }
  EXPECT_EQ(Games, 4);
  EXPECT_GT(Steps, 400);
}

}  // namespace
}  // namespace velutorim::test
