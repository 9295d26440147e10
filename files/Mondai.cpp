// SPDX-License-Identifier: MIT
#include "files/Mondai.h"

#include <QDir>
#include <algorithm>
#include <cstdio>
#include <limits>
#include <string>

#include "files/FileError.h"
#include "files/FileTexts.h"
#include "files/NumberReader.h"

namespace velutorim {

namespace {

[[noreturn]] void Malformed(int LineIndex, const std::string& What) {
  throw TFormatError(filetexts::AtLine(LineIndex + 1, What));
}

// Four is a least width, not a limit: 7 gives three blanks and the digit, 12345 comes out whole in
// five characters.
std::string Right4(long long Value) {
  char Buf[32];
  std::snprintf(Buf, sizeof Buf, "%4lld", Value);
  return Buf;
}

// Needs the size and the grid already in M, since the moves header is found from Rows and each
// move is checked against its cell.
void ParseMoves(const TTextLines& Buffer, TPuzzle& M) {
  const int HeaderIndex = M.Rows + 1;
  const std::string_view Header = Buffer.Line(HeaderIndex);
  const TNumber N = ReadNumber(Header);
  // CutThrough also drops the character that ended the count: for "  12 345" Stop is 5, which
  // leaves "345" as the seconds.
  const TNumber S = ReadNumber(CutThrough(Header, N.Stop));
  // A count of zero or less is a game without moves at the header's time.
  if (N.Value > MaxKifu) Malformed(HeaderIndex, filetexts::MoveCountTooLarge(N.Value, MaxKifu));
  const int64_t Count = std::max<int64_t>(N.Value, 0);
  if (S.Value < std::numeric_limits<int32_t>::min() ||
      S.Value > std::numeric_limits<int32_t>::max())
    Malformed(HeaderIndex, filetexts::ElapsedOutOfRange(S.Value));
  // Lines left after the moves header: with 5 rows the header has index 6, so a text of 10 lines
  // has room for 3 moves. Checking this before the loop keeps every index below within the text;
  // lines beyond the count are ignored.
  const int Present = Buffer.Count() - HeaderIndex - 1;
  if (Count > Present) Malformed(HeaderIndex, filetexts::MoveLinesMissing(N.Value, Present));
  M.HasMoves = true;
  M.Sec = static_cast<int32_t>(S.Value);
  M.Moves.reserve(static_cast<size_t>(Count));
  for (int i = 1; i <= Count; ++i) {
    const int Index = HeaderIndex + i;
    std::string_view Line = Buffer.Line(Index);
    const TNumber Row = ReadNumber(Line);
    Line = CutThrough(Line, Row.Stop);
    const TNumber Col = ReadNumber(Line);
    Line = CutThrough(Line, Col.Stop);
    const TNumber Action = ReadNumber(Line);
    if (Row.Value < 1 || Row.Value > M.Rows || Col.Value < 1 || Col.Value > M.Cols)
      Malformed(Index, filetexts::MoveOffBoard(Row.Value, Col.Value));
    // Comes after the range check, because At may only be asked for a cell on the board.
    if (M.At(static_cast<int>(Row.Value), static_cast<int>(Col.Value)) != TPuzzle::White)
      Malformed(Index, filetexts::MoveOnPillar(Row.Value, Col.Value));
    if (Action.Value != acLamp && Action.Value != acCross)
      Malformed(Index, filetexts::UnknownAction(Action.Value));
    M.Moves.push_back(TMove{static_cast<int16_t>(Row.Value), static_cast<int16_t>(Col.Value),
                            static_cast<uint8_t>(Action.Value)});
  }
}

}  // namespace

TPuzzle ReadPuzzle(const TTextLines& Buffer, bool WithMoves) {
  TPuzzle M;
  const std::string_view Header = Buffer.Line(0);
  // Cols stands after the first five characters, whatever Rows's digits.
  const TNumber Rows = ReadNumber(Header);
  // A header of five characters or fewer gives an empty text, which reads as 0 and fails the range
  // check below.
  const TNumber Cols = ReadNumber(Header.size() > 5 ? Header.substr(5) : std::string_view{});
  if (Rows.Value < 1 || Rows.Value > MaxBoardSize || Cols.Value < 1 || Cols.Value > MaxBoardSize)
    Malformed(0, filetexts::BoardSizeOutOfRange(Rows.Value, Cols.Value, MaxBoardSize));
  M.Rows = static_cast<int16_t>(Rows.Value);
  M.Cols = static_cast<int16_t>(Cols.Value);

  M.Cells.resize(static_cast<size_t>(M.Rows) * static_cast<size_t>(M.Cols));
  for (int r = 1; r <= M.Rows; ++r) {
    if (r >= Buffer.Count()) Malformed(r, filetexts::GridRowMissing(M.Rows));
    const std::string& Line = Buffer.Line(r);
    if (Line.size() < static_cast<size_t>(M.Cols)) Malformed(r, filetexts::GridRowShort(M.Cols));
    for (int c = 1; c <= M.Cols; ++c) {
      // Only 0 to 5 are kept as cell values: '3' gives 3, while '.' (-2) and '7' both become
      // White. Characters past Cols are not looked at.
      const int Digit = static_cast<unsigned char>(Line[static_cast<size_t>(c - 1)]) - '0';
      M.At(r, c) = (Digit >= 0 && Digit <= 5) ? static_cast<uint8_t>(Digit) : TPuzzle::White;
    }
  }

  // A text that ends with the grid is a plain puzzle. An empty line after it already counts as a
  // moves header, with no moves and 0 seconds.
  if (WithMoves && Buffer.Count() > M.Rows + 1) ParseMoves(Buffer, M);
  return M;
}

TPuzzle ReadPuzzleFile(const QString& FileName, bool WithMoves) {
  TTextLines Text;
  Text.SetText(ReadWholeFile(FileName, TTextLines::MaxFileBytes));
  // The file is read before the try, so a TFileError passes through unchanged and only format
  // errors get the file's name put in front.
  try {
    return ReadPuzzle(Text, WithMoves);
  } catch (const TFormatError& E) {
    throw TFormatError(
        filetexts::NotAPuzzleFile(QDir::toNativeSeparators(FileName).toStdString(), E.what()));
  }
}

TTextLines PuzzleText(const TPuzzle& P) {
  std::vector<std::string> Lines;
  Lines.reserve(static_cast<size_t>(P.Rows) + 2 + P.Moves.size());
  Lines.push_back(Right4(P.Rows) + Right4(P.Cols));
  for (int r = 1; r <= P.Rows; ++r) {
    std::string Line(static_cast<size_t>(P.Cols), '.');
    for (int c = 1; c <= P.Cols; ++c)
      if (const uint8_t Cell = P.At(r, c); Cell != TPuzzle::White)
        Line[static_cast<size_t>(c - 1)] = static_cast<char>('0' + Cell);
    Lines.push_back(std::move(Line));
  }
  if (P.HasMoves) {
    // The blank keeps the two numbers apart even when the count fills all four columns: 1234 moves
    // in 56 seconds give "1234 56".
    Lines.push_back(Right4(static_cast<long long>(P.Moves.size())) + " " + std::to_string(P.Sec));
    for (const TMove& Move : P.Moves)
      Lines.push_back(Right4(Move.Row) + Right4(Move.Col) + Right4(Move.Action));
  }
  return TTextLines(std::move(Lines));
}

// The check runs before anything is saved, so a refused puzzle leaves an existing file as it was.
void WritePuzzleFile(const TPuzzle& Puzzle, const QString& FileName) {
  // A move log kept across edits of the board (a new size, a pillar where a
  // lamp stood) no longer fits it; such a game could not be opened again.
  if (const std::string Fault = PuzzleFault(Puzzle); !Fault.empty())
    throw TFormatError(filetexts::MovesDoNotFitBoard(Fault));
  PuzzleText(Puzzle).SaveToFile(FileName);
}

}  // namespace velutorim
