// SPDX-License-Identifier: MIT
#include "files/Sample.h"

#include "files/Mondai.h"

namespace velutorim {

// Holds a puzzle as literal text, a size line followed by 17 rows of 17 characters, and runs it
// through ReadPuzzle anew on each SamplePuzzle call, so no parsed copy is kept here between calls.
TTextLines SampleMondai() {
  return TTextLines({
      "  17  17",
      ".01.5....1..1..5.",
      "...............1.",
      "........5......5.",
      "..5..2..5.11..2..",
      ".......2....2....",
      "15....1.551...55.",
      ".....5......5....",
      ".51.5..4..5......",
      "...5.5.....3.2...",
      "......1..0..5.55.",
      "....0......1.....",
      ".15...151.5....51",
      "....5....1.......",
      "..5..05.5..0..2..",
      ".5......1........",
      ".1...............",
      ".5..5..1....1.51.",
  });
}

TPuzzle SamplePuzzle() {
  return ReadPuzzle(SampleMondai(), false);
}

}  // namespace velutorim
