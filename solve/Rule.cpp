// SPDX-License-Identifier: MIT
#include "solve/Rule.h"

namespace velutorim {

// Grades a rule in two ways, by a coarse level from a switch and by a fine rank from its position
// in a table. The two must agree: ranks 0 to 2 are level 1, 3 to 8 level 2, 9 and 10 level 3, and
// 11 level 4.
int RuleLevel(TRule Rule) {
  switch (Rule) {
    case TRule::rlNumberFull:
    case TRule::rlNumberNeedsAll:
    case TRule::rlOnlyLighter:
      return 1;
    case TRule::rlNumberPattern:
    case TRule::rlWouldDarken:
    case TRule::rlWouldStarve:
    case TRule::rlNumberPair:
    case TRule::rlNumberLighter:
    case TRule::rlLighterPair:
      return 2;
    case TRule::rlLampContradiction:
    case TRule::rlEmptyContradiction:
      return 3;
    case TRule::rlFromSolution:
      break;
  }
  return 4;
}

int RuleRank(TRule Rule) {
  static constexpr TRule Order[] = {
      TRule::rlNumberFull,        TRule::rlNumberNeedsAll,     TRule::rlOnlyLighter,
      TRule::rlWouldStarve,       TRule::rlWouldDarken,        TRule::rlNumberPattern,
      TRule::rlNumberPair,        TRule::rlNumberLighter,      TRule::rlLighterPair,
      TRule::rlLampContradiction, TRule::rlEmptyContradiction, TRule::rlFromSolution,
  };
  // The scan has no end test, so Order must list every rule.
  int Rank = 0;
  while (Order[Rank] != Rule) ++Rank;
  return Rank;
}

}  // namespace velutorim
