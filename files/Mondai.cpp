#include "files/Mondai.h"

#include <algorithm>
#include <cstdio>
#include <limits>
#include <string>

#include "files/FileError.h"
#include "files/NumberReader.h"

namespace velutorim {

namespace {

[[noreturn]] void Malformed(int LineIndex, const std::string& What) {
  throw TFormatError(std::to_string(LineIndex + 1) + "行目：" + What);
}

std::string Right4(long long Value) {
  char Buf[32];
  std::snprintf(Buf, sizeof Buf, "%4lld", Value);
  return Buf;
}

void ParseMoves(const TTextLines& Buffer, TMondai& M) {
  const int HeaderIndex = M.Rows + 1;
  const std::string_view Header = Buffer.Line(HeaderIndex);
  const TNumber N = ReadNumber(Header);
  const TNumber S = ReadNumber(CutThrough(Header, N.Stop));
  // A count of zero or less is a game without moves at the header's time.
  if (N.Value > TGame::MaxKifu)
    Malformed(HeaderIndex, "手数 " + std::to_string(N.Value) + " は " +
                               std::to_string(TGame::MaxKifu) + " までです");
  const int64_t Count = std::max<int64_t>(N.Value, 0);
  if (S.Value < std::numeric_limits<int32_t>::min() ||
      S.Value > std::numeric_limits<int32_t>::max())
    Malformed(HeaderIndex, "経過時間 " + std::to_string(S.Value) + " が範囲外です");
  const int Present = Buffer.Count() - HeaderIndex - 1;
  if (Count > Present)
    Malformed(HeaderIndex, "手数は " + std::to_string(N.Value) + " ですが、手の行は " +
                               std::to_string(Present) + " 行しかありません");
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
      Malformed(Index, "手の位置 (" + std::to_string(Row.Value) + ", " + std::to_string(Col.Value) +
                           ") が盤の外です");
    if (M.Grid[static_cast<size_t>((Row.Value - 1) * M.Cols + (Col.Value - 1))] != TMondai::White)
      Malformed(Index, "手の位置 (" + std::to_string(Row.Value) + ", " + std::to_string(Col.Value) +
                           ") は柱です");
    if (Action.Value != acLamp && Action.Value != acCross)
      Malformed(Index, "手の種類 " + std::to_string(Action.Value) +
                           " は 0（電灯）か 1（×）でなければなりません");
    M.Moves.push_back(TMove{static_cast<int16_t>(Row.Value), static_cast<int16_t>(Col.Value),
                            static_cast<uint8_t>(Action.Value)});
  }
}

// Replays moves without drawing them one by one: the rules keep every Ok flag
// themselves, and the board is drawn once when the replay is over. What the
// moves report to the window (the counter, Undo) is reported once, at the end.
void Replay(TGame& Game, const std::vector<TMove>& Moves) {
  TGameObserver* const Window = Game.Observer();
  {
    // The observers come back however the replay ends.
    struct TDetached {
      TGame& Game;
      TCellObserver* Cells = Game.CellObserver();
      TGameObserver* Window = Game.Observer();
      ~TDetached() {
        Game.SetCellObserver(Cells);
        Game.SetObserver(Window);
      }
    } Detached{Game};
    Game.SetCellObserver(nullptr);
    Game.SetObserver(nullptr);
    for (const TMove& Move : Moves) Game.PlayMove(Move.Row, Move.Col, Move.Action);
  }
  if (Window && Game.NKifu > 0) {
    Window->ShowNKifu(Game.NKifu);
    Window->EnableUndo(true);
    Window->SetModified();
  }
}

}  // namespace

TMondai ParseMondai(const TTextLines& Buffer, bool WithMoves) {
  TMondai M;
  const std::string_view Header = Buffer.Line(0);
  // Cols stands after the first five characters, whatever Rows's digits.
  const TNumber Rows = ReadNumber(Header);
  const TNumber Cols = ReadNumber(Header.size() > 5 ? Header.substr(5) : std::string_view{});
  if (Rows.Value < 1 || Rows.Value > TGame::MaxSize || Cols.Value < 1 ||
      Cols.Value > TGame::MaxSize)
    Malformed(0, "盤の大きさ " + std::to_string(Rows.Value) + " × " + std::to_string(Cols.Value) +
                     " は 1 から " + std::to_string(TGame::MaxSize) + " まででなければなりません");
  M.Rows = static_cast<int16_t>(Rows.Value);
  M.Cols = static_cast<int16_t>(Cols.Value);

  M.Grid.resize(static_cast<size_t>(M.Rows) * static_cast<size_t>(M.Cols));
  for (int r = 1; r <= M.Rows; ++r) {
    if (r >= Buffer.Count())
      Malformed(r, "盤の行がありません（" + std::to_string(M.Rows) + " 行必要です）");
    const std::string& Line = Buffer.Line(r);
    if (Line.size() < static_cast<size_t>(M.Cols))
      Malformed(r, "盤の行が短すぎます（" + std::to_string(M.Cols) + " 文字必要です）");
    for (int c = 1; c <= M.Cols; ++c) {
      const int Digit = static_cast<unsigned char>(Line[static_cast<size_t>(c - 1)]) - '0';
      M.Grid[static_cast<size_t>((r - 1) * M.Cols + (c - 1))] =
          (Digit >= 0 && Digit <= 5) ? static_cast<uint8_t>(Digit) : TMondai::White;
    }
  }

  if (WithMoves && Buffer.Count() > M.Rows + 1) ParseMoves(Buffer, M);
  return M;
}

void LoadMondai(TGame& Game, const TTextLines& Buffer, bool WithMoves, TLoadHooks& Hooks) {
  const TMondai M = ParseMondai(Buffer, WithMoves);

  Game.Rows = M.Rows;
  Game.Cols = M.Cols;
  Game.InitBoard();
  Hooks.FitBoard();
  for (int r = 1; r <= M.Rows; ++r) {
    for (int c = 1; c <= M.Cols; ++c) {
      const uint8_t G = M.Grid[static_cast<size_t>((r - 1) * M.Cols + (c - 1))];
      TCell& Cell = Game.Board(r, c);
      if (G != TMondai::White) {
        Cell.Kind = ckHasira;
        Cell.Number = G;
        Cell.Remain = G;
      } else {
        Cell.Kind = ckWhite;
        Cell.Mark = mkNone;
        Cell.Light = 0;
      }
    }
  }
  Hooks.DrawBoard();
  Game.BaseSec = 0;
  Game.ResetPlay();
  Hooks.ProcessEvents();

  if (M.HasMoves) {
    Hooks.EnableButtons(GameLoadedMask);
    Game.BaseSec = M.Sec;
    Game.ElapsedSec = M.Sec;
    Replay(Game, M.Moves);
    Hooks.DrawBoard();
    if (TGameObserver* Observer = Game.Observer()) Observer->ShowTime(Game.BaseSec);
  }
  Hooks.ClearModified();
}

TTextLines ProblemText(const TMondai& Problem) {
  std::vector<std::string> Lines;
  Lines.reserve(static_cast<size_t>(Problem.Rows) + 1);
  Lines.push_back(Right4(Problem.Rows) + Right4(Problem.Cols));
  for (int r = 0; r < Problem.Rows; ++r) {
    std::string Line(static_cast<size_t>(Problem.Cols), '.');
    for (int c = 0; c < Problem.Cols; ++c) {
      const uint8_t G = Problem.Grid[static_cast<size_t>(r * Problem.Cols + c)];
      if (G != TMondai::White) Line[static_cast<size_t>(c)] = static_cast<char>('0' + G);
    }
    Lines.push_back(std::move(Line));
  }
  return TTextLines(std::move(Lines));
}

TTextLines MondaiText(const TGame& Game, bool WithMoves) {
  TMondai Problem;
  Problem.Rows = Game.Rows;
  Problem.Cols = Game.Cols;
  Problem.Grid.reserve(static_cast<size_t>(Game.Rows) * static_cast<size_t>(Game.Cols));
  for (int r = 1; r <= Game.Rows; ++r)
    for (int c = 1; c <= Game.Cols; ++c) {
      const TCell& Cell = Game.Board(r, c);
      Problem.Grid.push_back(Cell.Kind == ckHasira ? Cell.Number : TMondai::White);
    }
  TTextLines Text = ProblemText(Problem);
  if (WithMoves) {
    Text.Add(Right4(Game.NKifu) + " " + std::to_string(Game.ElapsedSec));
    for (int i = 1; i <= Game.NKifu; ++i) {
      const TMove& Move = Game.Kifu(i);
      Text.Add(Right4(Move.Row) + Right4(Move.Col) + Right4(Move.Action));
    }
  }
  return Text;
}

void SaveMondai(const TGame& Game, const QString& FileName, bool WithMoves) {
  const TTextLines Text = MondaiText(Game, WithMoves);
  // A move log kept across edits of the board (a new size, a pillar where a
  // lamp stood) no longer fits it; such a game could not be opened again.
  if (WithMoves) {
    try {
      ParseMondai(Text, true);
    } catch (const TFormatError& E) {
      throw TFormatError(
          "盤が編集されたため、手順がこの盤に合いません。手順付きでは保存できません"
          "（「開始」でやり直してください）。\n" +
          std::string(E.what()));
    }
  }
  Text.SaveToFile(FileName);
}

}  // namespace velutorim
