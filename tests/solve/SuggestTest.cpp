// SPDX-License-Identifier: MIT
// Suggested clues for a puzzle with several solutions: what each change
// leaves undetermined, judged against brute force, and a generated puzzle
// with numbers taken away brought back to one solution by following the
// best suggestion.
#include <gtest/gtest.h>

#include <algorithm>
#include <random>
#include <sstream>

#include "Boards.h"
#include "Referee.h"
#include "solve/Solver.h"
#include "solve/Suggest.h"

namespace velutorim::test {
namespace {

constexpr double Plenty = 60;

// The white cells not the same in every solution.
std::vector<TCellRef> UndeterminedOf(const TPuzzle& P, const std::vector<TLamps>& All) {
  std::vector<TCellRef> Cells;
  for (int r = 1; r <= P.Rows; ++r)
    for (int c = 1; c <= P.Cols; ++c) {
      const size_t g = static_cast<size_t>((r - 1) * P.Cols + (c - 1));
      if (P.Cells[g] != TPuzzle::White) continue;
      if (std::any_of(All.begin(), All.end(), [&](const TLamps& L) { return L[g] != All[0][g]; }))
        Cells.push_back({static_cast<int16_t>(r), static_cast<int16_t>(c)});
    }
  return Cells;
}

std::optional<TCellRef> PointPartner(TCellRef C, int Rows, int Cols) {
  const TCellRef P{static_cast<int16_t>(Rows + 1 - C.Row), static_cast<int16_t>(Cols + 1 - C.Col)};
  if (P == C) return std::nullopt;
  return P;
}

std::string Describe(const TClueChange& C) {
  std::ostringstream S;
  S << C.Cell.Row << "," << C.Cell.Col << "=" << int(C.Number) << " leaves " << C.Undetermined;
  return S.str();
}

// Small boards with several solutions: every suggestion's count is the
// brute-force count of its puzzle, the list is best first, and nothing
// among the candidates (an unnumbered pillar or a white cell, undetermined
// or next to an undetermined cell) does better than the first.
TEST(Suggest, CountsAreExactAndTheBestComesFirst) {
  std::vector<TPuzzle> Boards = {
      ParseBoard({"...", "#.#", "..."}).Puzzle,
      ParseBoard({"....", ".#..", "..#.", "...."}).Puzzle,
      ParseBoard({"..#..", ".....", "#...#", ".....", "..#.."}).Puzzle,
      OpenBoard(1, 4),
  };
  std::mt19937 Rng(2025);
  while (Boards.size() < 30) {
    const TPuzzle P = RandomBoard(Rng, 5, 5, 16);
    if (AllSolutions(P, 2).size() == 2) Boards.push_back(P);
  }
  for (const bool Symmetric : {false, true}) {
    for (const TPuzzle& P : Boards) {
      std::ostringstream Trace;
      for (int r = 1; r <= P.Rows; ++r, Trace << '|')
        for (int c = 1; c <= P.Cols; ++c) {
          const uint8_t v = P.At(r, c);
          Trace << (v == TPuzzle::White ? '.' : v == 5 ? '#' : char('0' + v));
        }
      SCOPED_TRACE(Trace.str() + (Symmetric ? " point symmetry" : ""));
      const std::vector<TCellRef> A = UndeterminedOf(P, AllSolutions(P));
      const TPartnerOf Partner = [&](TCellRef C) -> std::optional<TCellRef> {
        if (!Symmetric) return std::nullopt;
        return PointPartner(C, P.Rows, P.Cols);
      };
      const TSuggestions S = SuggestClues(P, A, Partner, TBudget{Plenty});
      ASSERT_TRUE(S.Complete);
      EXPECT_TRUE(IsSolution(P, S.First));
      EXPECT_TRUE(IsSolution(P, S.Second));
      EXPECT_NE(S.First, S.Second);

      int BestFound = INT32_MAX;
      for (int r = 1; r <= P.Rows; ++r)
        for (int c = 1; c <= P.Cols; ++c) {
          if (P.At(r, c) != 5 && P.At(r, c) != TPuzzle::White) continue;
          bool Near = P.At(r, c) == TPuzzle::White &&
                      std::find(A.begin(), A.end(), TCellRef{int16_t(r), int16_t(c)}) != A.end();
          for (const auto& [dr, dc] : Directions)
            Near = Near || std::find(A.begin(), A.end(),
                                     TCellRef{int16_t(r + dr), int16_t(c + dc)}) != A.end();
          if (!Near) continue;
          for (uint8_t n = 0; n <= 4; ++n) {
            TClueChange C{{int16_t(r), int16_t(c)}, n, Partner({int16_t(r), int16_t(c)}), 0};
            const TPuzzle Q = WithChange(P, C);
            const std::vector<TLamps> All = AllSolutions(Q);
            if (!All.empty()) BestFound = std::min(BestFound, int(UndeterminedOf(Q, All).size()));
          }
        }
      ASSERT_FALSE(S.Best.empty());
      EXPECT_EQ(S.Best[0].Undetermined, BestFound) << Describe(S.Best[0]);
      for (size_t i = 0; i < S.Best.size(); ++i) {
        const TClueChange& C = S.Best[i];
        SCOPED_TRACE(Describe(C));
        const TPuzzle Q = WithChange(P, C);
        const std::vector<TLamps> All = AllSolutions(Q);
        ASSERT_FALSE(All.empty()) << "a change that leaves no solution";
        EXPECT_EQ(C.Undetermined, int(UndeterminedOf(Q, All).size()));
        if (i > 0) {
          EXPECT_LE(S.Best[i - 1].Undetermined, C.Undetermined);
          EXPECT_FALSE(S.Best[i - 1].Cell == C.Cell) << "one number per cell";
        }
        if (C.Partner && P.At(C.Partner->Row, C.Partner->Col) == TPuzzle::White) {
          EXPECT_EQ(Q.At(C.Partner->Row, C.Partner->Col), 5) << "the partner becomes a pillar";
        }
      }
    }
  }
}

// A generated puzzle with k of its numbers taken away (their pillars left
// without a number): taking the best suggestion each time reaches one
// solution within k steps. Fewest undetermined cells is a greedy measure
// and does not promise this: on 193 random cases of 6 x 6 to 17 x 17 with
// up to 8 numbers taken away, 5 needed one step more than k (8 x 8, level
// 1, seed 3, 3 taken away is one of them).
TEST(Suggest, FollowingTheBestSuggestionRestoresOneSolution) {
  struct TCase {
    int16_t Rows, Cols;
    int Level;
    uint64_t Seed;
    int Removed;
    bool Symmetric;
  };
  const TCase Cases[] = {
      {7, 7, 1, 1, 1, false},   {7, 7, 2, 2, 2, false},   {8, 8, 1, 23, 3, false},
      {10, 10, 2, 4, 2, false}, {10, 10, 1, 5, 4, true},  {10, 10, 3, 6, 3, false},
      {12, 12, 2, 7, 5, true},  {12, 12, 1, 8, 6, false}, {9, 13, 2, 9, 4, true},
  };
  for (const TCase& K : Cases) {
    std::ostringstream Trace;
    Trace << K.Rows << "x" << K.Cols << " level " << K.Level << " seed " << K.Seed << " minus "
          << K.Removed << (K.Symmetric ? " symmetric" : "");
    SCOPED_TRACE(Trace.str());
    const std::optional<TGenerated> G =
        GeneratePuzzle({K.Rows, K.Cols, K.Level, K.Seed}, TBudget{Plenty});
    ASSERT_TRUE(G.has_value());
    TPuzzle P = G->Puzzle;
    std::vector<size_t> Numbers;
    for (size_t i = 0; i < P.Cells.size(); ++i)
      if (P.Cells[i] <= 4) Numbers.push_back(i);
    ASSERT_GE(static_cast<int>(Numbers.size()), K.Removed);
    std::mt19937 Rng(static_cast<unsigned>(K.Seed));
    std::shuffle(Numbers.begin(), Numbers.end(), Rng);
    for (int i = 0; i < K.Removed; ++i) P.Cells[Numbers[static_cast<size_t>(i)]] = 5;

    const TPartnerOf Partner = [&](TCellRef C) -> std::optional<TCellRef> {
      if (!K.Symmetric) return std::nullopt;
      return PointPartner(C, K.Rows, K.Cols);
    };
    int Steps = 0;
    for (;;) {
      const TCheck Check = CheckPuzzle(P, TBudget{Plenty});
      ASSERT_NE(Check.Verdict, TVerdict::vdNone);
      ASSERT_NE(Check.Verdict, TVerdict::vdUndecided);
      if (Check.Verdict == TVerdict::vdUnique) break;
      ASSERT_TRUE(Check.AmbiguousComplete);
      ASSERT_LT(Steps, K.Removed) << "more steps than numbers taken away";
      const TSuggestions S = SuggestClues(P, Check.Ambiguous, Partner, TBudget{Plenty});
      ASSERT_FALSE(S.Best.empty());
      EXPECT_LT(S.Best[0].Undetermined, static_cast<int>(Check.Ambiguous.size()));
      P = WithChange(P, S.Best[0]);
      ++Steps;
    }
    EXPECT_LE(Steps, K.Removed);
  }
}

TEST(Suggest, ABudgetThatRunsOutSaysSo) {
  const TPuzzle P = OpenBoard(40, 40);
  std::vector<TCellRef> All;
  for (int16_t r = 1; r <= 40; ++r)
    for (int16_t c = 1; c <= 40; ++c) All.push_back({r, c});
  const TSuggestions S = SuggestClues(P, All, {}, TBudget{0.2});
  EXPECT_FALSE(S.Complete);
  EXPECT_LT(S.Judged, S.Candidates);
  std::atomic<bool> Cancel{true};
  const TSuggestions None = SuggestClues(P, All, {}, TBudget{Plenty, UINT64_MAX, &Cancel});
  EXPECT_FALSE(None.Complete);
  EXPECT_TRUE(None.Best.empty());
}

}  // namespace
}  // namespace velutorim::test
