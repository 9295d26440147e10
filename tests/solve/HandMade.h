// SPDX-License-Identifier: MIT
// Small puzzles made by hand to be solved by reasoning alone, the kind a
// beginners' book opens with: the measuring set's hand-made part, and boards
// on which the tests check that people's techniques solve without a trial.
//   '.' white cell, '0'..'4' numbered pillar, '#' pillar without a number.
#pragma once

#include <string>
#include <vector>

#include "solve/Puzzle.h"

namespace velutorim::test {

struct THandMade {
  const char* Name;
  std::vector<std::string> Rows;
};

inline const std::vector<THandMade>& HandMadePuzzles() {
  static const std::vector<THandMade> Puzzles = {
      {"five_a", {"2....", "..#..", ".2.4.", "..#..", "....#"}},
      {"five_b", {"..3..", ".#...", "3...#", "...#.", "..1.."}},
      {"six_a", {"...2..", ".3....", "....0.", ".#....", "....1.", "..0..."}},
      {"six_b", {".#..#.", "......", "#.#2.#", "#.0#.#", "......", ".2..1."}},
      {"six_c", {"#....#", "..11..", ".1..2.", ".1..#.", "..22..", "#....#"}},
      {"seven_a", {"...#...", ".0...#.", "...3...", "#.3.#.1", "...3...", ".#...2.", "...1..."}},
      {"seven_b", {"#......", "..2.2..", ".2...3.", "...#...", ".2...#.", "..3.3..", "......#"}},
      {"seven_c", {".#...#.", "2...3..", "...#..#", ".2...#.", "2..#...", "..#...1", ".2...#."}},
      {"eight_a",
       {"....#...", ".0#...#.", "....3...", "#..#....", "....3..0", "...4....", ".2...1#.",
        "...#...."}},
      {"eight_b",
       {".3......", "...10...", "#......#", "..#..1..", "..1..1..", "1......0", "...1#...",
        "......#."}},
      {"nine_a",
       {"....1....", ".0.....1.", "...#.#...", "..4...3..", "1...#...1", "..#...#..", "...#.3...",
        ".1.....0.", "....1...."}},
      {"ten_a",
       {"#...#.....", ".4....1.1.", "..#.......", "...4.##...", "#.......#.", ".2.......2",
        "...##.#...", ".......#..", ".1.1....3.", ".....#...2"}},
  };
  return Puzzles;
}

inline TPuzzle HandMadePuzzle(const THandMade& H) {
  TPuzzle P;
  P.Rows = static_cast<int16_t>(H.Rows.size());
  P.Cols = static_cast<int16_t>(H.Rows.front().size());
  for (const std::string& Row : H.Rows)
    for (const char Ch : Row)
      P.Cells.push_back(Ch == '#'                ? 5
                        : Ch >= '0' && Ch <= '4' ? static_cast<uint8_t>(Ch - '0')
                                                 : TPuzzle::White);
  return P;
}

}  // namespace velutorim::test
