// Fuzzes the journal reader and its replay, which run at every start on
// whatever a crash (or a damaged disk) left: whatever the bytes, the reader
// gives a journal or a format error, and the replay leaves a game that holds
// together.
#include <cstdint>
#include <cstdlib>
#include <string_view>

#include "files/FileError.h"
#include "files/Journal.h"
#include "tests/support/FuzzSupport.h"

using velutorim::test::Check;

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* Data, size_t Size) {
  using namespace velutorim;
  const std::string_view Bytes(reinterpret_cast<const char*>(Data), Size);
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
