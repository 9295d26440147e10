// SPDX-License-Identifier: MIT
// The solver against the referee on small boards: a table of corner cases
// and random boards from fixed seeds. Counts, solutions, the check, the grade,
// every deduction at every level and the hint must agree with trying every
// set of lamps.
#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <random>
#include <string>
#include <vector>

#include "Boards.h"
#include "Referee.h"
#include "solve/Layout.h"
#include "solve/Pairs.h"
#include "solve/Search.h"
#include "solve/Solver.h"
#include "solve/State.h"

namespace velutorim::test {
namespace {

struct TCase {
  const char* Name;
  std::vector<std::string> Rows;
};

const std::vector<TCase>& Table() {
  static const std::vector<TCase> Cases = {
      {"one white cell", {"."}},
      {"one pillar", {"#"}},
      {"one zero", {"0"}},
      {"pillars only, met", {"##", "#0"}},
      {"pillars only, numbers without room", {"#1", "2#"}},
      {"four at an edge", {"4.", ".."}},
      {"two in a corner", {"2..", "...", "..."}},
      {"a row of eight", {"........"}},
      {"a row of sixteen", {"................"}},
      {"a column cut by a pillar", {".", "#", "."}},
      {"cells walled in by zeros", {".0.", "0.0", ".0."}},
      {"zero beside a lone cell", {"#.#", "#0#"}},
      {"ring round two numbers", {"....", ".#2.", ".1#.", "...."}},
      {"three and one on a diagonal", {"....", ".1..", "..3.", "...."}},
      {"cross of cells", {"#.#", "...", "#.#"}},
      {"open four by four", {"....", "....", "....", "...."}},
      {"unnumbered walls", {"..#..", ".....", "#...#"}},
      {"one with too few places", {"#1#", "#.#", "#.#", "#1#"}},
      {"edge numbers", {"1..1", "....", "2..0"}},
      {"lone cell beside a one", {".1.", "###", "..."}},
  };
  return Cases;
}

// Made once: each of the tests below walks them.
const std::vector<TPuzzle>& RandomBoards() {
  static const std::vector<TPuzzle> Boards = [] {
    std::vector<TPuzzle> Made;
    for (unsigned Seed = 1; Seed <= 400; ++Seed) {
      std::mt19937 Rng(Seed);
      Made.push_back(RandomBoard(Rng, 5, 6, 16));
    }
    // Boards with one solution and few numbers, which need the deeper rules.
    for (unsigned Seed = 1; Seed <= 150; ++Seed) {
      std::mt19937 Rng(Seed);
      Made.push_back(SparseUniqueBoard(Rng, 4 + static_cast<int>(Seed % 2),
                                       5 + static_cast<int>(Seed % 3 == 0)));
    }
    return Made;
  }();
  return Boards;
}

std::string Text(const TPuzzle& P) {
  std::string S;
  for (int r = 1; r <= P.Rows; ++r) {
    S += '\n';
    for (int c = 1; c <= P.Cols; ++c) {
      const uint8_t v = P.At(r, c);
      S += v == TPuzzle::White ? '.' : v == 5 ? '#' : static_cast<char>('0' + v);
    }
  }
  return S;
}

size_t Index(const TPuzzle& P, TCellRef C) {
  return static_cast<size_t>((C.Row - 1) * P.Cols + (C.Col - 1));
}

bool IsNumber(const TPuzzle& P, TCellRef C) {
  return C.Row >= 1 && C.Row <= P.Rows && C.Col >= 1 && C.Col <= P.Cols && P.At(C.Row, C.Col) <= 4;
}

bool Adjacent(TCellRef A, TCellRef B) {
  return std::abs(A.Row - B.Row) + std::abs(A.Col - B.Col) == 1;
}

// The two constraints a pair rule reasons about come first: numbers, or
// unlit cells, as the rule says.
void ExpectPairAnchors(const TPuzzle& P, const std::vector<uint8_t>& Lit, TRule Rule,
                       const std::vector<TCellRef>& Because) {
  ASSERT_GE(Because.size(), 2u);
  const auto Unlit = [&](TCellRef C) { return IsWhite(P, C.Row - 1, C.Col - 1) && !Lit[Index(P, C)]; };
  const int Numbers = IsNumber(P, Because[0]) + IsNumber(P, Because[1]);
  EXPECT_EQ(Numbers, Rule == TRule::rlNumberPair ? 2 : Rule == TRule::rlNumberLighter ? 1 : 0);
  for (const TCellRef C : {Because[0], Because[1]}) {
    EXPECT_TRUE(IsNumber(P, C) || Unlit(C));
  }
  EXPECT_NE(Because[0], Because[1]);
}

// The cells the rules reason from: a number beside the cell for the number
// rules, an unlit cell the deduced cell sees for the only lighter, an unlit
// cell the deduced cell does not see for a darkened one.
void CheckBecause(const TPuzzle& P, const std::vector<uint8_t>& Lit, const TDeduction& D) {
  ASSERT_FALSE(D.Because.empty());
  const TCellRef B = D.Because.front();
  switch (D.Rule) {
    case TRule::rlNumberFull:
    case TRule::rlNumberNeedsAll:
      EXPECT_TRUE(IsNumber(P, B) && Adjacent(B, D.Cell));
      break;
    case TRule::rlNumberPattern:
    case TRule::rlWouldStarve:
      EXPECT_TRUE(IsNumber(P, B));
      break;
    case TRule::rlOnlyLighter:
      EXPECT_TRUE(IsWhite(P, B.Row - 1, B.Col - 1) && !Lit[Index(P, B)] && Sees(P, B, D.Cell));
      break;
    case TRule::rlWouldDarken:
      EXPECT_TRUE(IsWhite(P, B.Row - 1, B.Col - 1) && !Lit[Index(P, B)] && !Sees(P, B, D.Cell));
      break;
    case TRule::rlNumberPair:
    case TRule::rlNumberLighter:
    case TRule::rlLighterPair:
      ExpectPairAnchors(P, Lit, D.Rule, D.Because);
      break;
    default:
      break;
  }
}

// Every deduction from the marks holds in every solution that keeps them, is
// about a cell still open, and each level's answer is the lowest one's.
void CheckDeductions(const TPuzzle& P, const TMarks& Marks, const std::vector<TLamps>& All) {
  std::vector<TLamps> Kept;
  for (const TLamps& S : All)
    if (Keeps(S, Marks)) Kept.push_back(S);
  ASSERT_FALSE(Kept.empty());
  std::vector<uint8_t> MarkedLamps(P.Cells.size(), 0);
  for (size_t i = 0; i < Marks.size(); ++i) MarkedLamps[i] = Marks[i] == TKnown::Lamp;
  const std::vector<uint8_t> Lit = LitBy(P, MarkedLamps);

  std::vector<TDeduction> Lower;
  for (int MaxLevel = 1; MaxLevel <= 3; ++MaxLevel) {
    SCOPED_TRACE("up to level " + std::to_string(MaxLevel));
    const std::vector<TDeduction> Found = NextDeductions(P, Marks, MaxLevel, TBudget{});
    for (size_t k = 0; k < Found.size(); ++k) {
      const TDeduction& D = Found[k];
      SCOPED_TRACE("row " + std::to_string(D.Cell.Row) + " col " + std::to_string(D.Cell.Col));
      ASSERT_TRUE(IsWhite(P, D.Cell.Row - 1, D.Cell.Col - 1));
      const size_t i = Index(P, D.Cell);
      EXPECT_EQ(Marks[i], TKnown::Unknown);
      EXPECT_FALSE(Lit[i]) << "a lit cell is never deduced";
      for (const TLamps& S : Kept) {
        ASSERT_EQ(S[i] != 0, D.Lamp) << "unsound deduction";
      }
      EXPECT_EQ(D.Level, RuleLevel(D.Rule));
      EXPECT_EQ(D.Level, Found.front().Level) << "one level at a time";
      EXPECT_LE(D.Level, MaxLevel);
      CheckBecause(P, Lit, D);
      if (k > 0) {
        const TCellRef A = Found[k - 1].Cell;
        EXPECT_TRUE(A.Row < D.Cell.Row || (A.Row == D.Cell.Row && A.Col < D.Cell.Col))
            << "row-major, one per cell";
      }
    }
    if (!Lower.empty()) {
      EXPECT_EQ(Found, Lower) << "a lower level that gives some comes first";
    }
    Lower = Found;
  }
}

// Marks from one solution: some of its lamps and some of its empty cells.
TMarks PartialMarks(const TPuzzle& P, const TLamps& S, std::mt19937& Rng, double Share) {
  std::uniform_real_distribution<double> U(0, 1);
  TMarks M(P.Cells.size(), TKnown::Unknown);
  for (size_t i = 0; i < P.Cells.size(); ++i)
    if (P.Cells[i] == TPuzzle::White && U(Rng) < Share) M[i] = S[i] ? TKnown::Lamp : TKnown::NoLamp;
  return M;
}

void CheckBoard(const TPuzzle& P, unsigned Seed) {
  SCOPED_TRACE("board:" + Text(P));
  const std::vector<TLamps> All = AllSolutions(P);
  const auto IsOneOf = [&](const TLamps& L) {
    return std::find(All.begin(), All.end(), L) != All.end();
  };

  const TSolutions Count = CountSolutions(P, TBudget{});
  const TVerdict Expected = All.empty()       ? TVerdict::vdNone
                            : All.size() == 1 ? TVerdict::vdUnique
                                              : TVerdict::vdMultiple;
  ASSERT_EQ(Count.Verdict, Expected) << All.size() << " solutions";
  if (!All.empty()) {
    EXPECT_TRUE(IsOneOf(Count.First));
  }
  if (All.size() > 1) {
    EXPECT_TRUE(IsOneOf(Count.Second));
    EXPECT_NE(Count.First, Count.Second);
  }
  if (!All.empty()) {
    EXPECT_TRUE(IsSolution(P, Count.First));
  }

  const TCheck Check = CheckPuzzle(P, TBudget{});
  EXPECT_EQ(Check.Verdict, Expected);
  if (Expected == TVerdict::vdUnique) {
    EXPECT_EQ(Check.Solution, All.front());
  }
  if (Expected == TVerdict::vdMultiple) {
    std::vector<TCellRef> Differ;
    for (int r = 1; r <= P.Rows; ++r)
      for (int c = 1; c <= P.Cols; ++c)
        for (const TLamps& S : All)
          if (S[Index(P, {static_cast<int16_t>(r), static_cast<int16_t>(c)})] !=
              All.front()[Index(P, {static_cast<int16_t>(r), static_cast<int16_t>(c)})]) {
            Differ.push_back({static_cast<int16_t>(r), static_cast<int16_t>(c)});
            break;
          }
    EXPECT_EQ(Check.Ambiguous, Differ);
    EXPECT_TRUE(Check.AmbiguousComplete);
  }

  const TGrade Grade = GradePuzzle(P, TBudget{});
  if (Grade.LogicOnly) {
    EXPECT_EQ(All.size(), 1u) << "logic alone settles only a unique board";
  }
  if (Expected == TVerdict::vdUnique) {
    EXPECT_EQ(Check.Grade.LogicOnly, Grade.LogicOnly);
  }

  if (All.empty()) return;
  const TMarks Open(P.Cells.size(), TKnown::Unknown);
  CheckDeductions(P, Open, All);
  EXPECT_EQ(NextDeductions(P, TMarks{}, 3, TBudget{}), NextDeductions(P, Open, 3, TBudget{}))
      << "empty marks mean nothing known";
  std::mt19937 Rng(Seed);
  for (const double Share : {0.2, 0.5, 0.8}) {
    const TLamps& S = All[std::uniform_int_distribution<size_t>(0, All.size() - 1)(Rng)];
    const TMarks Marks = PartialMarks(P, S, Rng, Share);
    CheckDeductions(P, Marks, All);
    if (All.size() != 1) continue;
    // A hint on marks that agree with the solution is a cell still open,
    // settled as the solution has it; with every cell marked there is none.
    const THint Hint = FindHint(P, Marks, nullptr, TBudget{});
    std::vector<uint8_t> MarkedLamps(P.Cells.size(), 0);
    for (size_t i = 0; i < Marks.size(); ++i) MarkedLamps[i] = Marks[i] == TKnown::Lamp;
    const std::vector<uint8_t> Lit = LitBy(P, MarkedLamps);
    bool Open = false;
    for (size_t i = 0; i < Marks.size(); ++i)
      Open = Open || (P.Cells[i] == TPuzzle::White && Marks[i] == TKnown::Unknown && !Lit[i]);
    if (!Open) {
      EXPECT_EQ(Hint.Kind, THint::TKind::hkNothing);
      continue;
    }
    ASSERT_EQ(Hint.Kind, THint::TKind::hkDeduction);
    const std::vector<TDeduction> Next = NextDeductions(P, Marks, 3, TBudget{});
    if (!Next.empty()) {
      EXPECT_EQ(Hint.Deduction, HintOf(Next)) << "the first at the lowest level, the shortest chain of trials";
    }
    EXPECT_EQ(S[Index(P, Hint.Deduction.Cell)] != 0, Hint.Deduction.Lamp);
    EXPECT_EQ(Marks[Index(P, Hint.Deduction.Cell)], TKnown::Unknown);
  }
}

// Sorts lamp sets element by element: GCC 12 at -O3 warns falsely about the
// memcmp that the default ordering of byte vectors becomes.
void SortLamps(std::vector<TLamps>& Sets) {
  std::sort(Sets.begin(), Sets.end(), [](const TLamps& A, const TLamps& B) {
    return std::lexicographical_compare(A.begin(), A.end(), B.begin(), B.end(),
                                        [](uint8_t a, uint8_t b) { return a < b; });
  });
}

// Every solution the search finds when it is not stopped at two, sorted;
// false when there are more than Limit or the nodes run out.
bool SearchAll(const TPuzzle& P, bool Backjumping, std::vector<TLamps>& Found, int Limit = 1 << 30,
               uint64_t Nodes = UINT64_MAX) {
  const TLayout L(P);
  TState S(L);
  TBudgetClock Clock(TBudget{60, Nodes, nullptr});
  S.SetRules(SearchRules);
  Found.clear();
  if (!S.Settle()) return true;
  TSearch Search(S, Clock);
  Search.SetBackjumping(Backjumping);
  const TSearch::TEnd End =
      Search.Run(Limit + 1, [&](const TLamps& Lamps) { Found.push_back(Lamps); });
  SortLamps(Found);
  return End == TSearch::TEnd::Exhausted;
}

std::vector<TLamps> SearchAll(const TPuzzle& P, bool Backjumping) {
  std::vector<TLamps> Found;
  EXPECT_TRUE(SearchAll(P, Backjumping, Found));
  return Found;
}

TEST(Referee, SearchFindsEverySolution) {
  std::vector<TPuzzle> Boards;
  for (const TCase& Case : Table()) Boards.push_back(ParseBoard(Case.Rows).Puzzle);
  for (const TPuzzle& P : RandomBoards()) Boards.push_back(P);
  for (const TPuzzle& P : Boards) {
    SCOPED_TRACE("board:" + Text(P));
    std::vector<TLamps> All = AllSolutions(P);
    SortLamps(All);
    ASSERT_EQ(SearchAll(P, false), All);
    ASSERT_EQ(SearchAll(P, true), All);
  }
}

// Trying every open cell both ways before the search goes on (at once
// here, rather than after ProbeAfter nodes) settles cells, never loses a
// solution: the count to two is the referee's, and the solutions found are
// solutions; on boards of every kind, those with no solution included.
TEST(Referee, ProbingKeepsTheCount) {
  std::vector<TPuzzle> Boards;
  for (const TCase& Case : Table()) Boards.push_back(ParseBoard(Case.Rows).Puzzle);
  for (const TPuzzle& P : RandomBoards()) Boards.push_back(P);
  int Probed = 0;
  for (const TPuzzle& P : Boards) {
    SCOPED_TRACE("board:" + Text(P));
    const std::vector<TLamps> All = AllSolutions(P, 3);
    const TLayout L(P);
    TState S(L);
    TBudgetClock Clock(TBudget{});
    if (!SettleForSearch(S)) {
      EXPECT_TRUE(All.empty());
      continue;
    }
    TSearch Search(S, Clock);
    Search.SetProbeAfter(0);
    TLamps First, Second;
    int Count = 0;
    const TSearch::TEnd End = Search.FindTwo(First, Second, Count);
    ASSERT_EQ(Count, static_cast<int>(std::min<size_t>(All.size(), 2)));
    EXPECT_EQ(End, All.size() >= 2 ? TSearch::TEnd::Limit : TSearch::TEnd::Exhausted);
    const auto Among = [&](const TLamps& X) { return IsSolution(P, X); };
    if (Count >= 1) {
      EXPECT_TRUE(Among(First));
    }
    if (Count == 2) {
      EXPECT_TRUE(Among(Second));
      EXPECT_NE(First, Second);
    }
    Probed += S.NUnknown() > 0 ? 1 : 0;
  }
  EXPECT_GT(Probed, 50) << "boards left open by the rules, where the trials have work";
}

// On boards too big for the referee, with few solutions, backjumping must
// find exactly what plain depth-first search finds (boards where that takes
// too long are left out).
TEST(Referee, BackjumpingLosesNoSolution) {
  int Compared = 0;
  for (unsigned Seed = 1; Seed <= 60; ++Seed) {
    std::mt19937 Rng(Seed);
    TPuzzle P;
    TLamps Lamps;
    const int Size = 12 + static_cast<int>(Seed % 5);
    RandomLayout(Rng, Size, Size, 0.2 + 0.05 * (Seed % 4), P, Lamps);
    NumberPillars(P, Lamps, [&] { return Rng() % 4 != 0; });
    SCOPED_TRACE("board:" + Text(P));
    std::vector<TLamps> Plain, Jumping;
    if (!SearchAll(P, false, Plain, 5000, 200000)) continue;
    ASSERT_TRUE(std::find(Plain.begin(), Plain.end(), Lamps) != Plain.end());
    ASSERT_TRUE(SearchAll(P, true, Jumping));
    ASSERT_EQ(Jumping, Plain);
    ++Compared;
  }
  EXPECT_GT(Compared, 30);
}

TEST(Referee, TableOfBoards) {
  unsigned Seed = 1;
  for (const TCase& Case : Table()) {
    SCOPED_TRACE(Case.Name);
    CheckBoard(ParseBoard(Case.Rows).Puzzle, Seed++);
  }
}

TEST(Referee, RandomBoards) {
  unsigned Seed = 1000;
  for (const TPuzzle& P : RandomBoards()) CheckBoard(P, Seed++);
}

// Two constraints reasoned about at once, on their own rather than only
// where the simpler rules give nothing: from states with marks kept from a
// solution, settled by no rule or by all of them, every conclusion of every
// pair holds in every solution that keeps the marks, no pair finds a
// contradiction, and each kind of pair concludes something often.
TEST(Referee, PairsAgreeWithEveryLampSet) {
  std::map<TRule, int> Conclusions;
  unsigned Seed = 7000;
  for (const TPuzzle& P : RandomBoards()) {
    const std::vector<TLamps> All = AllSolutions(P);
    if (All.empty()) continue;
    SCOPED_TRACE("board:" + Text(P));
    const TLayout L(P);
    std::mt19937 Rng(Seed++);
    for (const double Share : {0.0, 0.25, 0.5}) {
      for (const bool Settled : {false, true}) {
        const TLamps& From = All[std::uniform_int_distribution<size_t>(0, All.size() - 1)(Rng)];
        const TMarks Marks = PartialMarks(P, From, Rng, Share);
        std::vector<TLamps> Kept;
        for (const TLamps& S : All)
          if (Keeps(S, Marks)) Kept.push_back(S);
        TState S(L);
        if (Settled) S.SetRules(SearchRules);
        ASSERT_TRUE(S.ApplyMarks(Marks) && S.Settle());
        S.SetRules({});
        TBudgetClock Clock(TBudget{});
        TPairSweep Sweep(L);
        const TPairSweep::TEnd End = Sweep.Run(
            S, Clock,
            [&](const TState::TWays& A, const TState::TWays& B, const std::vector<TCellRef>&) {
              const TRule Rule = TPairSweep::RuleOf(A, B);
              for (const auto& [Cell, Value] : S.Agreed()) {
                const size_t i = static_cast<size_t>(L.White(Cell).Grid);
                for (const TLamps& K : Kept) {
                  EXPECT_EQ(K[i] != 0, Value == TKnown::Lamp)
                      << RuleName(Rule) << " unsound at row " << L.Ref(Cell).Row << " col "
                      << L.Ref(Cell).Col;
                }
                ++Conclusions[Rule];
              }
              return true;
            });
        EXPECT_EQ(End, TPairSweep::TEnd::Done);
      }
    }
  }
  for (const TRule Rule : {TRule::rlNumberPair, TRule::rlNumberLighter, TRule::rlLighterPair}) {
    EXPECT_GT(Conclusions[Rule], 200) << RuleName(Rule);
  }
}

// The sweep that applies each way of a constraint once for all its
// partners gives what the sweep pair by pair gives: the same pairs in the
// same order, each with the same conclusions and reasons, and the same end,
// on states that keep a solution and on states with random marks, which
// may have none.
TEST(Referee, PairsOfAConstraintTriedTogetherAsOneByOne) {
  struct TFound {
    int KindA, AnchorA, KindB, AnchorB;
    std::vector<std::pair<int32_t, TKnown>> Agreed;
    std::vector<TCellRef> Because;
    bool operator==(const TFound&) const = default;
  };
  int Compared = 0, Contradictions = 0;
  unsigned Seed = 9000;
  for (const TPuzzle& P : RandomBoards()) {
    SCOPED_TRACE("board:" + Text(P));
    const TLayout L(P);
    const std::vector<TLamps> All = AllSolutions(P, 1);
    std::mt19937 Rng(Seed++);
    for (const double Share : {0.0, 0.3}) {
      TMarks Marks(P.Cells.size(), TKnown::Unknown);
      if (!All.empty()) Marks = PartialMarks(P, All.front(), Rng, Share);
      // Now and then a few marks at random, right or wrong.
      for (int k = 0; k < 3 && Share > 0; ++k) {
        const size_t i = std::uniform_int_distribution<size_t>(0, Marks.size() - 1)(Rng);
        if (P.Cells[i] == TPuzzle::White) Marks[i] = Rng() % 2 ? TKnown::Lamp : TKnown::NoLamp;
      }
      TState S(L);
      if (!S.ApplyMarks(Marks) || !S.Settle()) continue;
      TBudgetClock Clock(TBudget{});
      const auto Record = [](std::vector<TFound>& Into, const TState::TWays& A,
                             const TState::TWays& B,
                             const std::vector<std::pair<int32_t, TKnown>>& Agreed,
                             const std::vector<TCellRef>& Because) {
        Into.push_back({static_cast<int>(A.Kind), A.Anchor, static_cast<int>(B.Kind), B.Anchor,
                        Agreed, Because});
        return true;
      };
      const auto None = [](int, const TState::TWays&, int, const TState::TWays&) {
        return false;
      };
      std::vector<TFound> OneByOne, Together;
      TPairSweep First(L), Second(L);
      const TPairSweep::TEnd EndOne = First.Run(
          S, Clock,
          [&](const TState::TWays& A, const TState::TWays& B,
              const std::vector<TCellRef>& Because) {
            return Record(OneByOne, A, B, S.Agreed(), Because);
          },
          None);
      const TPairSweep::TEnd EndTogether = Second.RunFixed(
          S, Clock,
          [&](const TState::TWays& A, const TState::TWays& B,
              const std::vector<std::pair<int32_t, TKnown>>& Agreed,
              const std::vector<TCellRef>& Because) {
            return Record(Together, A, B, Agreed, Because);
          },
          None);
      ASSERT_EQ(EndTogether, EndOne);
      ASSERT_EQ(Together, OneByOne);
      if (EndOne == TPairSweep::TEnd::Contradiction) {
        EXPECT_EQ(Second.Because(), First.Because());
        ++Contradictions;
      }
      Compared += OneByOne.empty() ? 0 : 1;
    }
  }
  EXPECT_GT(Compared, 100) << "states where pairs conclude something";
  EXPECT_GT(Contradictions, 5) << "states where a pair finds no way";
}

// A wrong mark is reported before anything else: the first wrong lamp in
// row-major order, else the first cross on a lamp of the solution.
TEST(Referee, HintFindsTheFirstWrongMark) {
  int Checked = 0;
  unsigned Seed = 5000;
  for (const TPuzzle& P : RandomBoards()) {
    const std::vector<TLamps> All = AllSolutions(P);
    if (All.size() != 1) continue;
    SCOPED_TRACE("board:" + Text(P));
    const TLamps& S = All.front();
    std::mt19937 Rng(Seed++);
    TMarks Marks = PartialMarks(P, S, Rng, 0.5);
    // Turn a few marks round.
    std::uniform_real_distribution<double> U(0, 1);
    for (size_t i = 0; i < Marks.size(); ++i)
      if (P.Cells[i] == TPuzzle::White && U(Rng) < 0.2)
        Marks[i] = S[i] ? TKnown::NoLamp : TKnown::Lamp;
    TCellRef WrongLamp{0, 0}, WrongCross{0, 0};
    for (int i = static_cast<int>(Marks.size()) - 1; i >= 0; --i) {
      const TCellRef C{static_cast<int16_t>(i / P.Cols + 1), static_cast<int16_t>(i % P.Cols + 1)};
      if (Marks[static_cast<size_t>(i)] == TKnown::Lamp && !S[static_cast<size_t>(i)])
        WrongLamp = C;
      if (Marks[static_cast<size_t>(i)] == TKnown::NoLamp && S[static_cast<size_t>(i)])
        WrongCross = C;
    }
    const THint Hint = FindHint(P, Marks, &S, TBudget{});
    if (WrongLamp.Row) {
      EXPECT_EQ(Hint.Kind, THint::TKind::hkWrongLamp);
      EXPECT_EQ(Hint.Cell, WrongLamp);
    } else if (WrongCross.Row) {
      EXPECT_EQ(Hint.Kind, THint::TKind::hkWrongCross);
      EXPECT_EQ(Hint.Cell, WrongCross);
    } else {
      EXPECT_NE(Hint.Kind, THint::TKind::hkWrongLamp);
      EXPECT_NE(Hint.Kind, THint::TKind::hkWrongCross);
    }
    ++Checked;
  }
  EXPECT_GT(Checked, 0);
}

TEST(Referee, HintReportsBoardsWithoutOneSolution) {
  for (const TPuzzle& P : RandomBoards()) {
    const std::vector<TLamps> All = AllSolutions(P);
    if (All.size() == 1) continue;
    SCOPED_TRACE("board:" + Text(P));
    EXPECT_EQ(FindHint(P, TMarks{}, nullptr, TBudget{}).Kind,
              All.empty() ? THint::TKind::hkNoSolution : THint::TKind::hkMultiple);
  }
}


// The list of unlit cells the search reads is left off while deductions
// run. Lamps placed and taken back with it on or off, in any order, leave
// it listing exactly the cells no lamp lights whenever it is on.
TEST(Referee, UnlitListKeptOrListedAnew) {
  std::mt19937 Rng(5);
  for (int b = 0; b < 60; ++b) {
    SCOPED_TRACE("board " + std::to_string(b));
    const TPuzzle P = RandomBoard(Rng, 8, 8, 40);
    const TLayout L(P);
    if (L.NWhite() == 0) continue;
    TState S(L);
    std::vector<size_t> Marks;
    for (int Step = 0; Step < 80; ++Step) {
      const int Roll = std::uniform_int_distribution<int>(0, 9)(Rng);
      if (Roll == 0) {
        S.ListUnlit(!S.ListsUnlit());
      } else if (Roll <= 2 && !Marks.empty()) {
        const size_t To = std::uniform_int_distribution<size_t>(0, Marks.size() - 1)(Rng);
        S.Undo(Marks[To]);
        Marks.resize(To);
      } else {
        const int w = std::uniform_int_distribution<int>(0, L.NWhite() - 1)(Rng);
        if (S.Known(w) != TKnown::Unknown) continue;
        Marks.push_back(S.Mark());
        if (Roll <= 5 ? !S.Place(w) : !S.Exclude(w)) {
          S.Undo(Marks.back());
          Marks.pop_back();
        }
      }
      if (!S.ListsUnlit()) continue;
      std::vector<int> Listed, Dark;
      for (int i = 0; i < S.NUnlit(); ++i) Listed.push_back(S.Unlit(i));
      for (int w = 0; w < L.NWhite(); ++w)
        if (!S.Lit(w)) Dark.push_back(w);
      std::sort(Listed.begin(), Listed.end());
      ASSERT_EQ(Listed, Dark) << "step " << Step;
    }
  }
}

}  // namespace
}  // namespace velutorim::test
