// SPDX-License-Identifier: MIT
// The editor's check of a puzzle: how many solutions, how hard, and where it
// goes wrong.
#pragma once

#include <vector>

#include "solve/Budget.h"
#include "solve/Count.h"
#include "solve/Grade.h"
#include "solve/Puzzle.h"
#include "solve/Rule.h"

namespace velutorim {

struct TCheck {
  TVerdict Verdict = TVerdict::vdUndecided;
  TLamps Solution;                  // vdUnique
  TGrade Grade;                     // vdUnique
  std::vector<TCellRef> Ambiguous;  // vdMultiple: white cells not the same in every solution
  bool AmbiguousComplete = false;   // false when the budget ran out before every cell was decided
  // vdNone: the numbers or cells that make it impossible, as far as can be
  // told (may be empty): where the rules run into a contradiction at once, a
  // number with more lamps than white neighbours, and numbers near those
  // without which the board has a solution.
  std::vector<TCellRef> Culprits;
};

struct TCheckOptions {
  // Every cell that differs between solutions (a search per open cell, many
  // times the count), or only those where the first two found differ
  // (AmbiguousComplete false).
  bool EveryAmbiguous = true;
  // Grading a board with one solution, which lists the deductions' steps
  // when GradeSteps is given.
  std::vector<TDeduction>* GradeSteps = nullptr;
};

// Progress (optional) moves with the budget spent while solutions are
// sought, then with the cells graded, the cells decided or the numbers tried.
TCheck CheckPuzzle(const TPuzzle& Puzzle, const TBudget& Budget, const TProgress& Progress = {},
                   const TCheckOptions& Options = {});

}  // namespace velutorim
