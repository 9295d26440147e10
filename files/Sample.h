// SPDX-License-Identifier: MIT
// The built-in 17 x 17 puzzle that the game shows at start-up.
#pragma once

#include "board/Puzzle.h"
#include "files/TextLines.h"

namespace velutorim {

// Its text, as the puzzle text buffer holds it.
TTextLines SampleMondai();
inline constexpr const char* SampleName = "Velutorim000";

// Its value, as the reader gives it.
TPuzzle SamplePuzzle();

}  // namespace velutorim
