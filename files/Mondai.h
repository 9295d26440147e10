// The puzzle text format shared by problems, games in progress and answer
// files: reading it from the puzzle text buffer onto the game, and writing the
// game back.
#pragma once

#include <QString>
#include <cstdint>
#include <vector>

#include "board/Game.h"
#include "files/TextLines.h"

namespace velutorim {

// The window's steps inside a load that are not the game's own.
class TLoadHooks {
 public:
  virtual void FitBoard() = 0;
  virtual void DrawBoard() = 0;
  virtual void ProcessEvents() = 0;  // once, so the new board shows before a long replay
  virtual void EnableButtons(uint16_t Mask) = 0;
  virtual void ClearModified() = 0;

 protected:
  ~TLoadHooks() = default;
};

// Button mask applied when a loaded text holds a moves section.
inline constexpr uint16_t GameLoadedMask = 331;

// A puzzle text read and checked whole, before anything on the board changes.
struct TMondai {
  int16_t Rows = 0;
  int16_t Cols = 0;
  // Row by row: 0..5 for a pillar with that number (5: no number), White for a white cell.
  std::vector<uint8_t> Grid;
  static constexpr uint8_t White = 255;
  bool HasMoves = false;
  int32_t Sec = 0;
  std::vector<TMove> Moves;
};

// Reads the buffer; with WithMoves also its moves section, if there is one.
// Throws TFormatError naming the line for text that is not a valid puzzle.
TMondai ParseMondai(const TTextLines& Buffer, bool WithMoves);

// Puts the puzzle in the buffer on the game and, with WithMoves, replays its
// moves. Malformed text throws TFormatError and leaves the game untouched.
// Replayed moves never run the solved reaction: only the player's moves do.
// They are not drawn one by one; the board is drawn again after them.
void LoadMondai(TGame& Game, const TTextLines& Buffer, bool WithMoves, TLoadHooks& Hooks);

// The game as puzzle text: header, grid and, with WithMoves, the moves section.
TTextLines MondaiText(const TGame& Game, bool WithMoves);
// A problem's text: header and grid (Rows, Cols and Grid of the problem).
TTextLines ProblemText(const TMondai& Problem);
// Writes MondaiText to a file, atomically; throws TFileError. A move log that
// does not fit the board (it was kept across edits) throws TFormatError and
// writes nothing, so every game written can be opened again.
void SaveMondai(const TGame& Game, const QString& FileName, bool WithMoves);

}  // namespace velutorim
