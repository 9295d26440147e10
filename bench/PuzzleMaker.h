// SPDX-License-Identifier: MIT
// Puzzles with one solution made from a seed, of the density people publish,
// for the solver's benchmarks.
#pragma once

#include <cstdint>

#include "solve/Puzzle.h"

namespace velutorim {

// Pillars placed at random in pairs symmetric about the centre, a random set
// of lamps lighting every white cell, every pillar numbered from it. While
// another solution exists, a cell where it has a lamp and ours has none
// becomes a pillar too (the lamps are topped up to light the board again).
// Then numbers are taken away in random order as long as one solution stays,
// up to DropShare of them.
TPuzzle MakeUniquePuzzle(int Rows, int Cols, double PillarShare, double DropShare, uint32_t Seed);

}  // namespace velutorim
