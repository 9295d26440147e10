// SPDX-License-Identifier: MIT
// The generator: every puzzle it makes keeps its promises, checked with the
// solver's own entry points and, on small boards, with the brute-force
// referee; and it stops when asked to or when its budget runs out.
#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <stdexcept>
#include <string>
#include <vector>

#include "Boards.h"
#include "Referee.h"
#include "solve/Solver.h"

namespace velutorim::test {
namespace {

// Far more than any request here needs, so that a busy machine never turns
// a slow run into a missing puzzle.
constexpr double Plenty = 120;

std::string Describe(const TGenerateRequest& R) {
  return std::to_string(R.Rows) + " x " + std::to_string(R.Cols) + " level " +
         std::to_string(R.Level) + " seed " + std::to_string(R.Seed);
}

double PillarShare(const TPuzzle& P) {
  return 1.0 - static_cast<double>(WhiteCount(P)) / static_cast<double>(P.Cells.size());
}

// What every generated puzzle promises, checked without the generator's code.
void ExpectContract(const TGenerateRequest& R, const TGenerated& G) {
  const TPuzzle& P = G.Puzzle;
  ASSERT_EQ(P.Rows, R.Rows);
  ASSERT_EQ(P.Cols, R.Cols);
  ASSERT_EQ(P.Cells.size(), static_cast<size_t>(R.Rows * R.Cols));
  for (const uint8_t Cell : P.Cells) ASSERT_TRUE(Cell <= 5 || Cell == TPuzzle::White);

  EXPECT_TRUE(Solves(P, G.Solution)) << "the solution breaks the rules";
  const TSolutions Count = CountSolutions(P, TBudget{Plenty});
  EXPECT_EQ(Count.Verdict, TVerdict::vdUnique);
  EXPECT_EQ(Count.First, G.Solution);

  const TGrade Grade = GradePuzzle(P, TBudget{Plenty});
  EXPECT_TRUE(Grade.LogicOnly);
  EXPECT_EQ(Grade.Level, R.Level);
  EXPECT_EQ(G.Grade.LogicOnly, Grade.LogicOnly);
  EXPECT_EQ(G.Grade.Level, Grade.Level);
  EXPECT_EQ(G.Grade.Steps, Grade.Steps);
  EXPECT_EQ(G.Grade.Hardest, Grade.Hardest);
  // A normal puzzle asks for two constraints at once somewhere, once the
  // board is large enough for two to meet often.
  if (R.Level == 2 && std::min(R.Rows, R.Cols) >= 8) {
    EXPECT_TRUE(Grade.Hardest == TRule::rlNumberPair || Grade.Hardest == TRule::rlNumberLighter ||
                Grade.Hardest == TRule::rlLighterPair)
        << RuleName(Grade.Hardest);
  }

  for (int r = 1; r <= P.Rows; ++r) {
    for (int c = 1; c <= P.Cols; ++c) {
      const bool Pillar = P.At(r, c) != TPuzzle::White;
      const bool Mirror = P.At(P.Rows + 1 - r, P.Cols + 1 - c) != TPuzzle::White;
      ASSERT_EQ(Pillar, Mirror) << "pillars not symmetric at (" << r << ", " << c << ")";
    }
  }
}

// Every normal puzzle of 8 x 8 and up needs two constraints at once
// somewhere, whatever the seed (the generator used to take one without
// after twelve attempts).
TEST(Generate, NormalPuzzlesFromEightByEightCombineTwoConstraints) {
  for (const auto& [Rows, Cols] : {std::pair{8, 8}, {8, 11}, {10, 10}}) {
    for (uint64_t Seed = 1; Seed <= 30; ++Seed) {
      const TGenerateRequest R{static_cast<int16_t>(Rows), static_cast<int16_t>(Cols), 2, Seed};
      const std::optional<TGenerated> G = GeneratePuzzle(R, TBudget{Plenty});
      ASSERT_TRUE(G.has_value()) << Describe(R);
      EXPECT_TRUE(G->Grade.Hardest == TRule::rlNumberPair ||
                  G->Grade.Hardest == TRule::rlNumberLighter ||
                  G->Grade.Hardest == TRule::rlLighterPair)
          << Describe(R) << ": " << RuleName(G->Grade.Hardest);
    }
  }
}

// The four sizes of the game; the slow combinations only once.
TEST(Generate, PuzzlesKeepTheContract) {
  struct TCase {
    TGenerateRequest Request;
    double MinShare, MaxShare;  // of pillars
  };
  const std::vector<TCase> Cases = {
      {{10, 10, 1, 1}, 0.12, 0.32}, {{10, 10, 2, 2}, 0.12, 0.32}, {{10, 10, 3, 3}, 0.12, 0.32},
      {{17, 17, 1, 4}, 0.15, 0.25}, {{17, 17, 2, 5}, 0.15, 0.25}, {{17, 17, 3, 6}, 0.15, 0.25},
      {{25, 25, 3, 7}, 0.15, 0.25}, {{50, 64, 3, 8}, 0.15, 0.25},
  };
  for (const TCase& Case : Cases) {
    SCOPED_TRACE(Describe(Case.Request));
    std::vector<double> Reported;
    const std::optional<TGenerated> G = GeneratePuzzle(
        Case.Request, TBudget{Plenty}, [&](double Fraction) { Reported.push_back(Fraction); });
    ASSERT_TRUE(G.has_value());
    ExpectContract(Case.Request, *G);
    EXPECT_GE(PillarShare(G->Puzzle), Case.MinShare);
    EXPECT_LE(PillarShare(G->Puzzle), Case.MaxShare);

    ASSERT_FALSE(Reported.empty());
    EXPECT_GE(Reported.front(), 0.0);
    EXPECT_TRUE(std::is_sorted(Reported.begin(), Reported.end())) << "progress went back";
    EXPECT_EQ(Reported.back(), 1.0);
  }
}

// Few numbers: each one left is needed, since without it the levels asked
// for no longer reach the solution.
TEST(Generate, EveryNumberLeftIsNeeded) {
  const std::vector<TGenerateRequest> Requests = {
      {10, 10, 1, 11}, {10, 10, 2, 12}, {10, 10, 3, 13},
      {17, 17, 1, 14}, {17, 17, 2, 15}, {17, 17, 3, 16},
  };
  for (const TGenerateRequest& R : Requests) {
    SCOPED_TRACE(Describe(R));
    const std::optional<TGenerated> G = GeneratePuzzle(R, TBudget{Plenty});
    ASSERT_TRUE(G.has_value());
    TPuzzle P = G->Puzzle;
    int Numbers = 0, Unnumbered = 0;
    for (size_t i = 0; i < P.Cells.size(); ++i) {
      if (P.Cells[i] == 5) ++Unnumbered;
      if (P.Cells[i] > 4) continue;
      ++Numbers;
      const uint8_t Was = P.Cells[i];
      P.Cells[i] = 5;
      const TGrade Without = GradePuzzle(P, TBudget{Plenty});
      EXPECT_FALSE(Without.LogicOnly && Without.Level <= R.Level)
          << "the number at (" << i / static_cast<size_t>(P.Cols) + 1 << ", "
          << i % static_cast<size_t>(P.Cols) + 1 << ") can go";
      P.Cells[i] = Was;
    }
    EXPECT_GT(Numbers, 0);
    EXPECT_GT(Unnumbered, 0) << "no number was taken away";
  }
}

TEST(Generate, SameRequestSamePuzzle) {
  for (const TGenerateRequest& R : std::vector<TGenerateRequest>{
           {10, 10, 1, 21}, {10, 10, 2, 22}, {10, 10, 3, 23}, {17, 17, 3, 24}, {9, 14, 2, 25}}) {
    SCOPED_TRACE(Describe(R));
    const std::optional<TGenerated> A = GeneratePuzzle(R, TBudget{Plenty});
    // Neither the budget nor watching the progress changes what is made.
    const std::optional<TGenerated> B = GeneratePuzzle(R, TBudget{Plenty / 2}, [](double) {});
    TGenerateRequest Other = R;
    ++Other.Seed;
    const std::optional<TGenerated> C = GeneratePuzzle(Other, TBudget{Plenty});
    ASSERT_TRUE(A && B && C);
    EXPECT_EQ(A->Puzzle, B->Puzzle);
    EXPECT_EQ(A->Solution, B->Solution);
    EXPECT_NE(A->Puzzle, C->Puzzle) << "another seed, the same puzzle";
  }
}

// Boards small enough to try every set of lamps: the referee finds the one
// solution the generator claims, and no other. On 4 x 4 two constraints at
// once settle whatever the board allows, so it has no hard puzzle.
TEST(Generate, SmallBoardsHaveOneSolutionByBruteForce) {
  int Refereed = 0;
  for (const auto& [Rows, Cols] : {std::pair{4, 4}, {4, 5}, {5, 4}, {5, 5}}) {
    for (int Level = 1; Level <= (Rows * Cols > 16 ? 3 : 2); ++Level) {
      for (uint64_t Seed = 1; Seed <= 4; ++Seed) {
        const TGenerateRequest R{static_cast<int16_t>(Rows), static_cast<int16_t>(Cols), Level,
                                 Seed};
        SCOPED_TRACE(Describe(R));
        const std::optional<TGenerated> G = GeneratePuzzle(R, TBudget{Plenty});
        ASSERT_TRUE(G.has_value());
        ExpectContract(R, *G);
        if (WhiteCount(G->Puzzle) > 16) continue;
        const std::vector<TLamps> All = AllSolutions(G->Puzzle, 2);
        ASSERT_EQ(All.size(), 1u);
        EXPECT_EQ(All.front(), G->Solution);
        ++Refereed;
      }
    }
  }
  EXPECT_GT(Refereed, 24);
}

TEST(Generate, CancelReturnsNothing) {
  const TGenerateRequest Large{50, 64, 3, 31};
  std::atomic<bool> Cancel{true};
  EXPECT_FALSE(GeneratePuzzle(Large, TBudget{Plenty, UINT64_MAX, &Cancel}).has_value());

  // Cancelled while at work: at its first report of progress.
  Cancel = false;
  int Reports = 0;
  EXPECT_FALSE(GeneratePuzzle(Large, TBudget{Plenty, UINT64_MAX, &Cancel}, [&](double) {
                 ++Reports;
                 Cancel = true;
               }).has_value());
  EXPECT_GE(Reports, 1);
}

TEST(Generate, SpentBudgetsReturnNothing) {
  const std::vector<std::pair<const char*, TBudget>> Budgets = {
      {"no time", TBudget{0}},
      {"negative time", TBudget{-1}},
      {"a millisecond", TBudget{0.001}},
      {"a hundred nodes", TBudget{Plenty, 100}},
  };
  for (const auto& [Name, Budget] : Budgets) {
    SCOPED_TRACE(Name);
    EXPECT_FALSE(GeneratePuzzle({50, 64, 3, 41}, Budget).has_value());
  }
}

// Boards too small for the level: the generator keeps trying until its
// budget runs out, and then ends with nothing rather than loop on. The bound
// on the time only catches a run that ignores its budget.
TEST(Generate, ImpossibleRequestsEndWithinTheirBudget) {
  constexpr double Budget = 0.3, Slack = 5;
  for (const TGenerateRequest& R :
       std::vector<TGenerateRequest>{{1, 1, 2, 51}, {1, 1, 3, 52}, {2, 2, 3, 53}, {1, 7, 2, 54}}) {
    SCOPED_TRACE(Describe(R));
    const auto Start = std::chrono::steady_clock::now();
    EXPECT_FALSE(GeneratePuzzle(R, TBudget{Budget}).has_value());
    EXPECT_LT(std::chrono::duration<double>(std::chrono::steady_clock::now() - Start).count(),
              Budget + Slack);
  }
  // The same boards at the easy level are puzzles.
  for (const TGenerateRequest& R :
       std::vector<TGenerateRequest>{{1, 1, 1, 51}, {2, 2, 1, 53}, {1, 7, 1, 54}}) {
    SCOPED_TRACE(Describe(R));
    const std::optional<TGenerated> G = GeneratePuzzle(R, TBudget{Plenty});
    ASSERT_TRUE(G.has_value());
    ExpectContract(R, *G);
  }
}

TEST(Generate, RequestsOutsideTheRangeAreRefused) {
  for (const TGenerateRequest& R : std::vector<TGenerateRequest>{{0, 10, 1, 0},
                                                                 {10, 0, 1, 0},
                                                                 {253, 10, 1, 0},
                                                                 {10, -1, 1, 0},
                                                                 {10, 10, 0, 0},
                                                                 {10, 10, 4, 0}}) {
    SCOPED_TRACE(Describe(R));
    EXPECT_THROW(GeneratePuzzle(R, TBudget{Plenty}), std::invalid_argument);
  }
}

}  // namespace
}  // namespace velutorim::test
