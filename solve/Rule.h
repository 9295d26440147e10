// SPDX-License-Identifier: MIT
// The reasons a deduction gives, and the deduction itself.
#pragma once

#include <cstdint>
#include <vector>

#include "solve/Puzzle.h"

namespace velutorim {

enum class TRule : uint8_t {
  // level 1
  rlNumberFull,      // a number that has all its lamps: its other free neighbours hold none
  rlNumberNeedsAll,  // a number whose free neighbours equal its missing lamps: all are lamps
  rlOnlyLighter,     // an unlit cell that only one cell (itself included) can still light
  // level 2
  rlNumberPattern,  // every way a number can take its missing lamps agrees on the cell
  rlWouldDarken,    // a lamp here would leave some other cell impossible to light
  rlWouldStarve,    // a lamp here would leave a number unable to get its lamps
  // level 2, reasoning about two constraints at once (tried when the rules
  // above give nothing): every combination of their ways agrees on the cell
  rlNumberPair,     // two numbers whose free neighbours are or see each other
  rlNumberLighter,  // a number and an unlit cell with few cells left to light it
  rlLighterPair,    // two unlit cells with few cells left to light each
  // level 3
  rlLampContradiction,   // a lamp here leads, by levels 1-2, to a contradiction: no lamp
  rlEmptyContradiction,  // no lamp here leads, by levels 1-2, to a contradiction: lamp
  // beyond logic: taken from the unique solution
  rlFromSolution,
};

// 1, 2, 3, or 4 for rlFromSolution.
int RuleLevel(TRule Rule);

// How hard a rule is to see, for telling the hardest of those a solve used:
// by level first; within a level, by how much a player keeps in mind at
// once. Level 1: a full number, a number that needs all, the only lighter.
// Level 2: a lamp that would starve a number, one that would darken a cell,
// the ways of one number, then the pairs: two numbers, a number and a cell
// to light, two cells to light. Level 3: a lamp that fails, then an empty
// cell that fails (an absence followed through is the harder thought).
// rlFromSolution comes last.
int RuleRank(TRule Rule);

// One step of a trial's chain: a cell set, with the rule that set it.
struct TChainStep {
  TCellRef Cell{};
  bool Lamp = false;
  TRule Rule = TRule::rlFromSolution;
  bool operator==(const TChainStep&) const = default;
};

// What a trial runs into.
enum class TBreak : uint8_t {
  bkNone,
  bkDark,          // a cell that no lamp can light any more
  bkTooMany,       // a number with more lamps than it shows
  bkTooFew,        // a number that can no longer get its lamps
  bkSeeEachOther,  // two lamps that see each other
};

struct TDeduction {
  TCellRef Cell{};
  bool Lamp = false;  // true: must hold a lamp; false: cannot hold one
  TRule Rule = TRule::rlFromSolution;
  int Level = 0;
  // The cells the reason rests on: the number, the unlit cell, the cell a lamp
  // would darken, the cell where a trial ran into a contradiction. Never
  // empty for levels 1-3.
  std::vector<TCellRef> Because;
  // Level 3 only, the trial step by step: Chain[0] is the assumption (this
  // cell with the value it cannot take, Rule the level-3 rule), then each
  // consequence the contradiction rests on, in the order they follow, each
  // with the rule of level 1 or 2 that forced it (the cells a lamp lights
  // are not listed: they go dark with the lamp). After the last step the
  // contradiction shows at BreakCell, one of Because.
  std::vector<TChainStep> Chain;
  TBreak Break = TBreak::bkNone;
  TCellRef BreakCell{};
  bool operator==(const TDeduction&) const = default;
};

}  // namespace velutorim
