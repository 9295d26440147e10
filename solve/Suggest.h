// SPDX-License-Identifier: MIT
// Where a number would help a puzzle with several solutions: single changes
// an author could make, ranked by how many white cells they leave
// undetermined (not the same in every solution).
#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <vector>

#include "solve/Budget.h"
#include "solve/Puzzle.h"

namespace velutorim {

// The cell that mirrors a cell under the editor's symmetry, or nothing.
using TPartnerOf = std::function<std::optional<TCellRef>(TCellRef)>;

// A number put on a pillar that has none, or on a white cell made a pillar.
// With symmetry, the partner of the cell, when white, becomes a pillar
// without a number, as the editor makes it.
struct TClueChange {
  TCellRef Cell{};
  uint8_t Number = 0;               // 0..4
  std::optional<TCellRef> Partner;  // made a pillar without a number
  // White cells the changed puzzle leaves undetermined: 0 for one solution.
  int Undetermined = 0;
  bool operator==(const TClueChange&) const = default;
};

struct TSuggestions {
  // Two solutions of the puzzle that differ (empty when none were found).
  TLamps First, Second;
  // The best changes first, fewest undetermined cells; among equals the
  // cell with most undetermined neighbours, then row by row.
  std::vector<TClueChange> Best;
  int Candidates = 0;  // changes worth judging
  int Judged = 0;      // of them, judged before the budget ran out
  // Every candidate was judged, or enough were found that leave one solution.
  bool Complete = false;
};

// The puzzle with the change made.
TPuzzle WithChange(const TPuzzle& Puzzle, const TClueChange& Change);

// For a puzzle with several solutions and its undetermined cells (as the
// check found them): the best Max changes. A candidate is a number on an
// unnumbered pillar next to an undetermined cell, or on a white cell that is
// undetermined or next to one; a change that leaves no solution is never
// suggested. Progress: the share of the candidates judged.
TSuggestions SuggestClues(const TPuzzle& Puzzle, const std::vector<TCellRef>& Undetermined,
                          const TPartnerOf& PartnerOf, const TBudget& Budget,
                          const TProgress& Progress = {}, int Max = 3);

}  // namespace velutorim
