// SPDX-License-Identifier: MIT
// The puzzle text format shared by problems, games in progress and answer
// files: text to a puzzle value and back. It knows nothing of the window.
#pragma once

#include <QString>

#include "board/Puzzle.h"
#include "files/TextLines.h"

namespace velutorim {

// Reads header and grid, and with WithMoves the moves section if there is
// one. Throws TFormatError naming the line for text that is not a valid
// puzzle; whatever it returns can be put on a game (PuzzleFault is empty).
TPuzzle ReadPuzzle(const TTextLines& Text, bool WithMoves);
// The same from a file. Throws TFileError when the file cannot be read, and
// TFormatError naming the file and the line when it holds no puzzle.
TPuzzle ReadPuzzleFile(const QString& FileName, bool WithMoves);

// The value as puzzle text: header, grid and, when it has one, the moves section.
TTextLines PuzzleText(const TPuzzle& Puzzle);
// Writes PuzzleText to a file, atomically; throws TFileError. A move log that
// does not fit the grid (it was kept across edits of the board) throws
// TFormatError and writes nothing, so every game written can be read again.
void WritePuzzleFile(const TPuzzle& Puzzle, const QString& FileName);

}  // namespace velutorim
