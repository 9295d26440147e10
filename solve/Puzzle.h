// What the solver knows of a puzzle's white cells, and a set of lamps: plain
// values beside the puzzle, independent of the game's board array.
#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

#include "board/Puzzle.h"

namespace velutorim {

// What is known of each white cell, row-major like TPuzzle::Cells; entries of
// pillars are ignored. An empty TMarks means nothing is known.
enum class TKnown : uint8_t { Unknown, Lamp, NoLamp };
using TMarks = std::vector<TKnown>;

// A set of lamps, row-major: 1 = lamp.
using TLamps = std::vector<uint8_t>;

// Whether the lamps solve the puzzle: every white cell lit, no lamp lit by
// another, every number met, no lamp on a pillar.
bool IsSolution(const TPuzzle& Puzzle, const TLamps& Lamps);

}  // namespace velutorim
