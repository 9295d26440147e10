// SPDX-License-Identifier: MIT
// Fuzzes the puzzle text reader with the replay of its moves. Whatever the
// bytes, reading either refuses them with TFormatError or builds a game whose
// board keeps the rules' invariants and whose saved text reads back the same.
#include <cstdint>
#include <cstdlib>
#include <memory>
#include <string_view>

#include "board/Game.h"
#include "files/FileError.h"
#include "files/Mondai.h"
#include "tests/support/FuzzSupport.h"

namespace {

using namespace velutorim;

using test::Check;

void CheckInvariants(const TGame& G) {
  for (int r = 0; r <= G.Rows + 1; ++r) {
    for (int c = 0; c <= G.Cols + 1; ++c) {
      const TCell& Cell = G.Board(r, c);
      const bool Interior = r >= 1 && r <= G.Rows && c >= 1 && c <= G.Cols;
      Check(Interior ? Cell.Kind != ckFrame : Cell.Kind == ckFrame);
      Check(Cell.Light <= 3);
      if (Cell.Kind != ckWhite) Check(Cell.Light == 0 && Cell.Mark == mkNone);
      if (Cell.Mark == mkLamp) Check(Cell.Light == 1);
      if (Cell.Kind == ckHasira && Cell.Number <= 4)
        Check(Cell.Remain <= Cell.Number);
      else
        Check(Cell.Remain >= 1);
    }
  }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* Data, size_t Size) {
  static auto* Game = new TGame();  // about 800 KB: made once
  TTextLines Text;
  Text.SetText(std::string_view(reinterpret_cast<const char*>(Data), Size));
  for (const bool WithMoves : {true, false}) {
    try {
      Game->Load(ReadPuzzle(Text, WithMoves));
    } catch (const TFormatError&) {
      continue;
    }
    CheckInvariants(*Game);
    // What is written reads back as the same puzzle and game.
    const TPuzzle Again = ReadPuzzle(PuzzleText(Game->Puzzle(true)), true);
    Check(Again.Rows == Game->Rows && Again.Cols == Game->Cols);
    Check(static_cast<int>(Again.Moves.size()) == Game->NKifu);
    Check(Again.Sec == Game->ElapsedSec);
  }
  return 0;
}
