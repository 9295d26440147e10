// SPDX-License-Identifier: MIT
// Fuzzes the journal reader and its replay, which run at every start on
// whatever a crash (or a damaged disk) left: whatever the bytes, the reader
// gives a journal or a format error, and the replay leaves a game that holds
// together.
#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <string_view>

#include "files/FileError.h"
#include "files/Journal.h"
#include "tests/support/FuzzSupport.h"

using velutorim::test::Check;

namespace {

// FNV-1a, as the journal's lines carry it.
uint32_t Checksum(std::string_view Text) {
  uint32_t H = 2166136261u;
  for (const char Ch : Text) {
    H ^= static_cast<unsigned char>(Ch);
    H *= 16777619u;
  }
  return H;
}

// Every line given its checksum, so that mutations reach the replay instead
// of stopping at the first damaged line.
std::string Sealed(std::string_view Lines) {
  std::string Text;
  size_t Start = 0;
  while (Start < Lines.size()) {
    const size_t End = std::min(Lines.find('\n', Start), Lines.size());
    const std::string_view Line = Lines.substr(Start, End - Start);
    char Sum[16];
    std::snprintf(Sum, sizeof Sum, " ~%08x\n", Checksum(Line));
    Text.append(Line).append(Sum);
    Start = End + 1;
  }
  return Text;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* Data, size_t Size) {
  using namespace velutorim;
  if (Size == 0) return 0;
  // The first byte chooses: the bytes as they are, or their lines sealed.
  const std::string_view Lines(reinterpret_cast<const char*>(Data) + 1, Size - 1);
  const std::string Bytes = Data[0] % 2 ? Sealed(Lines) : std::string(Lines);
  TJournal J;
  try {
    J = ReadJournalText(Bytes, QStringLiteral("journal.txt"));
  } catch (const TFormatError&) {
    return 0;  // nothing to bring back: it is set aside
  }
  if (!PuzzleFault(J.Head.Puzzle).empty()) return 0;  // refused before the replay
  static TGame Game;                                  // large: made once
  const TJournalEnd End = ReplayJournal(J, Game);
  Check(End.Applied >= 0 && static_cast<size_t>(End.Applied) <= J.Entries.size());
  Check(Game.Rows == J.Head.Puzzle.Rows && Game.Cols == J.Head.Puzzle.Cols);
  Check(Game.NKifu <= MaxKifu);
  Check(Game.ElapsedSec == End.Sec);
  // What the game holds is a puzzle a game can hold, moves and all.
  Check(PuzzleFault(Game.Puzzle(true)).empty());
  return 0;
}
