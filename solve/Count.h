// SPDX-License-Identifier: MIT
// How many solutions a puzzle has: none, one, or more (two of them shown).
#pragma once

#include <cstdint>

#include "solve/Budget.h"
#include "solve/Puzzle.h"

namespace velutorim {

class TLayout;

enum class TVerdict : uint8_t { vdNone, vdUnique, vdMultiple, vdUndecided };

struct TSolutions {
  TVerdict Verdict = TVerdict::vdUndecided;
  TLamps First;   // vdUnique and vdMultiple: a solution (vdUndecided: one, if found in time)
  TLamps Second;  // vdMultiple: a different solution
  uint64_t Nodes = 0;
};

// Exact, complete search with the deductions as propagation, stopping at two
// solutions. Marks (optional) are taken as givens.
TSolutions CountSolutions(const TPuzzle& Puzzle, const TBudget& Budget,
                          const TMarks* Marks = nullptr);

// The same on a layout the caller already has, spending its clock.
TSolutions CountWith(const TLayout& Layout, TBudgetClock& Clock, const TMarks* Marks);

}  // namespace velutorim
