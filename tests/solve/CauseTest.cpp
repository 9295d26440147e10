// SPDX-License-Identifier: MIT
// The reasons the state records for what its rules conclude: the search
// jumps back over every decision they do not name, so each conclusion must
// follow from its causes alone (with what held before any decision), and
// each contradiction from the causes it names.
#include <gtest/gtest.h>

#include <random>
#include <string>
#include <vector>

#include "Boards.h"
#include "solve/Layout.h"
#include "solve/Search.h"
#include "solve/State.h"

namespace velutorim::test {
namespace {

using TWhy = TState::TWhy;

bool IsRule(TWhy Why) {
  return Why != TWhy::Given && Why != TWhy::Decision && Why != TWhy::Branch;
}

// A fresh root state with the given cells set as they are in S, propagated.
// Returns whether it ran into a contradiction, and leaves it in Fresh.
bool Replay(const TState& S, const std::vector<int>& Cells, TState& Fresh) {
  Fresh.SetRules(S.Rules());
  if (!Fresh.Settle()) return true;
  for (const int c : Cells)
    if (!(S.Known(c) == TKnown::Lamp ? Fresh.Place(c) : Fresh.Exclude(c))) return true;
  // Every rule once more on every number and segment, wherever the causes lie.
  return !Fresh.Settle();
}

TEST(Causes, EveryConclusionFollowsFromItsCauses) {
  int Conclusions = 0, Contradictions = 0, Patterns = 0;
  // The search's rules, and the same without the direct level-2 rules, so
  // that number patterns draw their conclusions too.
  for (unsigned Seed = 1; Seed <= 600; ++Seed) {
    const TState::TRules Rules =
        Seed % 2 ? SearchRules : TState::TRules{.Level1 = true, .Direct = false, .Pattern = true};
    std::mt19937 Rng(Seed);
    TPuzzle P;
    TLamps Lamps;
    const int Size = 6 + static_cast<int>(Seed % 7);
    RandomLayout(Rng, Size, Size, 0.2 + 0.05 * (Seed % 5), P, Lamps);
    NumberPillars(P, Lamps, [&] { return Rng() % 3 < 1 + Seed % 2; });
    SCOPED_TRACE("seed " + std::to_string(Seed));
    const TLayout L(P);
    TState S(L);
    S.SetRules(Rules);
    ASSERT_TRUE(S.Settle());
    // Random decisions, as a search would take them, checked as they go;
    // one that runs into a contradiction is taken back and another tried.
    int Level = 0, Failures = 0;
    while (S.NUnknown() > 0 && Failures < 50) {
      std::vector<int> Open;
      for (int w = 0; w < L.NWhite(); ++w)
        if (S.Known(w) == TKnown::Unknown) Open.push_back(w);
      const int Cell = Open[Rng() % Open.size()];
      const size_t Mark = S.Mark();
      S.SetLevel(Level + 1);
      const bool Ok =
          (Rng() % 4 == 0 ? S.Place(Cell, TWhy::Decision) : S.Exclude(Cell, TWhy::Decision)) &&
          S.Propagate();
      for (size_t i = Mark; i < S.Mark(); ++i) {
        const int c = S.Changed(i);
        if (!IsRule(S.Why(c))) continue;
        std::vector<int> Causes;
        S.ForEachCause(c, [&](int Cause) { Causes.push_back(Cause); });
        TState Fresh(L);
        if (!Replay(S, Causes, Fresh)) {
          ASSERT_EQ(Fresh.Known(c), S.Known(c))
              << "cell " << c << " set by rule " << static_cast<int>(S.Why(c))
              << " does not follow from its causes";
        }
        ++Conclusions;
        Patterns += S.Why(c) == TWhy::Pattern ? 1 : 0;
      }
      if (Ok) {
        ++Level;
        continue;
      }
      std::vector<int> Causes;
      if (S.ForEachConflictCause([&](int Cause) { Causes.push_back(Cause); })) {
        TState Fresh(L);
        ASSERT_TRUE(Replay(S, Causes, Fresh))
            << "contradiction " << static_cast<int>(S.Conflict()) << " does not follow";
        ++Contradictions;
      }
      S.Undo(Mark);
      S.SetLevel(Level);
      ++Failures;
    }
  }
  EXPECT_GT(Conclusions, 1000);
  EXPECT_GT(Patterns, 100);
  EXPECT_GT(Contradictions, 20);
}

}  // namespace
}  // namespace velutorim::test
