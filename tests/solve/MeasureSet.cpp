// SPDX-License-Identifier: MIT
// Writes the set of puzzles on which the share that needs a trial is
// measured (tests/cli/trial_share.py grades them with velutorim-check):
// small puzzles made by hand to be solved by reasoning, positions that needed
// a trial before two constraints were combined through a third cell, and
// generated ones of each level and of sizes from 5 x 5 to 100 x 100. A tool for measuring, not
// a test: it is built with the tests and run by hand.
//
// usage: solve_measure_set DIR [MAX_SIDE]
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <optional>
#include <string>
#include <vector>

#include "HandMade.h"
#include "TiedPuzzles.h"
#include "solve/Solver.h"

namespace velutorim {
namespace {

void Write(const std::string& Path, const TPuzzle& P) {
  std::ofstream Out(Path, std::ios::binary);
  char Header[16];
  std::snprintf(Header, sizeof Header, "%4d%4d\r\n", P.Rows, P.Cols);
  Out << Header;
  for (int r = 1; r <= P.Rows; ++r) {
    for (int c = 1; c <= P.Cols; ++c) {
      const uint8_t v = P.At(r, c);
      Out << (v == TPuzzle::White ? '.' : static_cast<char>('0' + v));
    }
    Out << "\r\n";
  }
}

struct TSize {
  int Rows, Cols, Seeds;
};

}  // namespace
}  // namespace velutorim

int main(int argc, char** argv) {
  using namespace velutorim;
  if (argc < 2) {
    std::fputs("usage: solve_measure_set DIR [MAX_SIDE]\n", stderr);
    return 2;
  }
  const std::string Dir = argv[1];
  const int MaxSide = argc > 2 ? std::atoi(argv[2]) : 100;
  int Written = 0;
  for (const test::THandMade& H : test::HandMadePuzzles()) {
    Write(Dir + "/hand_" + H.Name + ".txt", test::HandMadePuzzle(H));
    ++Written;
  }
  for (const test::THandMade& H : test::TiedPuzzles()) {
    Write(Dir + "/tied_" + H.Name + ".txt", test::HandMadePuzzle(H));
    ++Written;
  }
  const std::vector<TSize> Sizes = {{5, 5, 12},   {6, 6, 12},  {7, 7, 12},   {8, 8, 10},
                                    {10, 10, 10}, {12, 12, 8}, {15, 15, 8},  {17, 17, 6},
                                    {20, 20, 5},  {25, 25, 5}, {30, 30, 4},  {40, 40, 3},
                                    {50, 64, 3},  {70, 70, 2}, {100, 100, 2}};
  for (const TSize& S : Sizes) {
    if (S.Rows > MaxSide || S.Cols > MaxSide) continue;
    for (int Level = 1; Level <= 3; ++Level) {
      for (int Seed = 1; Seed <= S.Seeds; ++Seed) {
        const TGenerateRequest R{static_cast<int16_t>(S.Rows), static_cast<int16_t>(S.Cols), Level,
                                 static_cast<uint64_t>(1000 * Level + Seed)};
        const std::optional<TGenerated> G = GeneratePuzzle(R, TBudget{120});
        if (!G) continue;
        char Name[96];
        std::snprintf(Name, sizeof Name, "/gen_L%d_%03dx%03d_s%02d.txt", Level, S.Rows, S.Cols,
                      Seed);
        Write(Dir + Name, G->Puzzle);
        ++Written;
      }
      std::fprintf(stderr, "%d x %d level %d\n", S.Rows, S.Cols, Level);
    }
  }
  std::fprintf(stderr, "%d puzzles written to %s\n", Written, Dir.c_str());
  return 0;
}
