// SPDX-License-Identifier: MIT
// New puzzles from a seed: pillars symmetric about the centre, one solution,
// and a chosen level of the deductions needed to reach it.
#pragma once

#include <cstdint>
#include <optional>

#include "solve/Budget.h"
#include "solve/Grade.h"
#include "solve/Puzzle.h"

namespace velutorim {

struct TGenerateRequest {
  int16_t Rows = 10, Cols = 10;  // 1..252
  int Level = 1;                 // 1 easy, 2 normal, 3 hard
  uint64_t Seed = 0;             // same request, same seed -> same puzzle
};

struct TGenerated {
  TPuzzle Puzzle;
  TLamps Solution;
  TGrade Grade;  // the grade GradePuzzle gives the puzzle
};

// A puzzle with exactly one solution that the deductions of levels 1..Level
// reach, and that needs Level somewhere (GradePuzzle gives LogicOnly and
// Level). Cell (r, c) is a pillar exactly when (Rows + 1 - r, Cols + 1 - c)
// is. Nothing when the budget runs out or is cancelled first, which is how a
// level that a board is too small for ends. Throws std::invalid_argument for
// a size outside 1..252 or a level outside 1..3.
std::optional<TGenerated> GeneratePuzzle(const TGenerateRequest& Request, const TBudget& Budget,
                                         const TProgress& Progress = {});

}  // namespace velutorim
