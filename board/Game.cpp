// SPDX-License-Identifier: MIT
#include "board/Game.h"

#include <string>

#include "board/RangeError.h"

namespace velutorim {

namespace {

// The four rays of a lamp in the order they are cast: row step, column step,
// and the Light a cell gains (1 along a column, 2 along a row).
constexpr int Rays[4][3] = {{-1, 0, 1}, {+1, 0, 1}, {0, -1, 2}, {0, +1, 2}};

// Cell counters are unsigned bytes; a step out of 0..255 is a fault, not a wrap.
uint8_t Step8(uint8_t Value, int Delta) {
  const int Result = Value + Delta;
  if (Result < 0 || Result > 255) throw TRangeError("セルの値が範囲を超えました");
  return static_cast<uint8_t>(Result);
}

}  // namespace

void TGame::OutOfRange(int Row, int Col) {
  throw TRangeError("盤の位置 " + CellText(Row, Col) + " が範囲外です");
}

const TMove& TGame::Kifu(int Index) const {
  if (Index < 0 || Index > MaxKifu)
    throw TRangeError("棋譜の番号 " + std::to_string(Index) + " が範囲外です");
  return Kifu_[static_cast<size_t>(Index)];
}

void TGame::InitBoard() {
  if (Rows < 1 || Rows > MaxBoardSize || Cols < 1 || Cols > MaxBoardSize)
    throw TRangeError(BoardSizeFault(Rows, Cols));
  TCell Value{ckFrame, mkNone, 0, 5, 5, 0};
  for (int r = 0; r <= Rows + 1; ++r) {
    Board(r, 0) = Value;
    Board(r, Cols + 1) = Value;
  }
  for (int c = 0; c <= Cols + 1; ++c) {
    Board(0, c) = Value;
    Board(Rows + 1, c) = Value;
  }
  Value.Kind = ckWhite;
  for (int r = 1; r <= Rows; ++r)
    for (int c = 1; c <= Cols; ++c) Board(r, c) = Value;
}

void TGame::SetHasira(int16_t Row, int16_t Col, uint8_t Choice) {
  TCell& Cell = Board(Row, Col);
  if (Choice <= 5) {
    Cell.Kind = ckHasira;
    Cell.Number = Choice;
    Cell.Remain = Choice;
  } else {
    Cell.Kind = ckWhite;
    Cell.Number = 5;
  }
  Redraw(Row, Col);
  if (GameObserver_) GameObserver_->HasiraSet(Row, Col);
}

void TGame::ResetPlay() {
  ClearPlay();
  if (GameObserver_) GameObserver_->PlayReset();
}

void TGame::ClearPlay() {
  for (int r = 0; r <= Rows + 1; ++r) {
    for (int c = 0; c <= Cols + 1; ++c) {
      TCell& Cell = Board(r, c);
      Cell.Mark = mkNone;
      Cell.Light = 0;
      Cell.Remain = Cell.Number;
      UpdateOk(Cell);
    }
  }
  NKifu = 0;
  RedoCount_ = 0;
}

void TGame::Load(const TPuzzle& P) {
  if (const std::string Fault = PuzzleFault(P); !Fault.empty()) throw TRangeError(Fault);
  Rows = P.Rows;
  Cols = P.Cols;
  InitBoard();
  for (int r = 1; r <= Rows; ++r) {
    for (int c = 1; c <= Cols; ++c) {
      const uint8_t Value = P.At(r, c);
      TCell& Cell = Board(r, c);
      if (Value != TPuzzle::White) {
        Cell.Kind = ckHasira;
        Cell.Number = Value;
        Cell.Remain = Value;
      }
    }
  }
  ClearPlay();
  BaseSec = P.HasMoves ? P.Sec : 0;
  ElapsedSec = BaseSec;
  // The replay draws and reports nothing: the caller draws the board once at
  // the end, and the whole puzzle is reported as loaded. The observers come
  // back however the replay ends.
  struct TDetached {
    TGame& Game;
    TCellObserver* Cells = Game.CellObserver_;
    TGameObserver* Record = Game.GameObserver_;
    ~TDetached() {
      Game.CellObserver_ = Cells;
      Game.GameObserver_ = Record;
    }
  } Detached{*this};
  CellObserver_ = nullptr;
  GameObserver_ = nullptr;
  // Every move was checked above to stand on a white cell of this board.
  for (const TMove& Move : P.Moves) PlayMove(Move.Row, Move.Col, Move.Action);
  if (Detached.Record) Detached.Record->Loaded();
}

TPuzzle TGame::Puzzle(bool WithMoves) const {
  TPuzzle P;
  P.Rows = Rows;
  P.Cols = Cols;
  P.Cells.reserve(static_cast<size_t>(Rows) * static_cast<size_t>(Cols));
  for (int r = 1; r <= Rows; ++r)
    for (int c = 1; c <= Cols; ++c) {
      const TCell& Cell = Board(r, c);
      P.Cells.push_back(Cell.Kind == ckHasira ? Cell.Number : TPuzzle::White);
    }
  if (WithMoves) {
    P.HasMoves = true;
    P.Sec = ElapsedSec;
    P.Moves.assign(Kifu_.begin() + 1, Kifu_.begin() + 1 + NKifu);
  }
  return P;
}

void TGame::CheckInterior(int16_t Row, int16_t Col) const {
  if (Row < 1 || Row > Rows || Col < 1 || Col > Cols)
    throw TRangeError("手の位置 " + CellText(Row, Col) + " が盤の外です");
  if (Board(Row, Col).Kind != ckWhite)
    throw TRangeError("手の位置 " + CellText(Row, Col) + " は白マスではありません");
}

// Decides what a click does to the cell, without touching anything.
TGame::TToggle TGame::PlanMove(int16_t Row, int16_t Col, uint8_t Action) const {
  const TCell& Cell = Board(Row, Col);
  if (Action == acLamp) {
    if (Cell.Mark == mkLamp) return TToggle::RemoveLamp;
    if (Cell.Mark == mkCross) return TToggle::None;  // a lamp click does not remove a cross
    // Placement test: the cell is unlit and no neighbour has its count reached,
    // tested above, below, left, right.
    if (Cell.Light == 0 && Board(Row - 1, Col).Remain > 0 && Board(Row + 1, Col).Remain > 0 &&
        Board(Row, Col - 1).Remain > 0 && Board(Row, Col + 1).Remain > 0)
      return TToggle::PlaceLamp;
    return TToggle::None;
  }
  if (Cell.Mark == mkNone) return TToggle::SetCross;
  if (Cell.Mark == mkCross) return TToggle::ClearCross;
  return TToggle::None;  // a cross click does not remove a lamp
}

// Walks from the neighbour of (Row, Col) in direction (dr, dc): the neighbour's
// Remain changes whatever its kind and it is redrawn; then every white cell up
// to the next pillar or frame cell gains dLight, and that run is redrawn in order.
// A step out of range (only a board whose play state an edit broke can give
// one) throws after the ray's own changes are taken back, so nothing of it stays.
void TGame::CastRay(int16_t Row, int16_t Col, int dr, int dc, int dRemain, int dLight) {
  const int r = Row + dr;
  const int c = Col + dc;
  TCell* const First = &Board(r, c);
  First->Remain = Step8(First->Remain, -dRemain);
  // Steps the array allows in this direction; on a board with its frame ring
  // the ray stops at the ring long before.
  int Left = dr > 0 ? MaxIndex - r : dr < 0 ? r - MinIndex : dc > 0 ? MaxIndex - c : c - MinIndex;
  const ptrdiff_t Stride = static_cast<ptrdiff_t>(dr) * Span + dc;
  int Count = 0;
  try {
    for (TCell* Cell = First; Cell->Kind == ckWhite; Cell += Stride) {
      if (Left-- == 0) OutOfRange(r + (Count + 1) * dr, c + (Count + 1) * dc);
      Cell->Light = Step8(Cell->Light, dLight);
      // A white cell's Ok is whether it is lit: set in the one pass over the
      // run, before the run is reported.
      Cell->Ok = Cell->Light != 0 ? 1 : 0;
      ++Count;
    }
    UpdateOk(*First);
    if (CellObserver_) {
      CellObserver_->DrawCell(static_cast<int16_t>(r), static_cast<int16_t>(c));
      if (Count > 0)
        CellObserver_->DrawRun(static_cast<int16_t>(r), static_cast<int16_t>(c), dr, dc, Count);
    }
  } catch (...) {
    UndoRay(First, Stride, Count, dRemain, dLight);
    throw;
  }
}

// Takes back the first Count cells of a ray and its neighbour's Remain, with
// their Ok flags; every value restored was there a moment ago, so this cannot fail.
void TGame::UndoRay(TCell* First, ptrdiff_t Stride, int Count, int dRemain, int dLight) noexcept {
  TCell* Cell = First;
  for (int i = 0; i < Count; ++i, Cell += Stride) {
    Cell->Light = static_cast<uint8_t>(Cell->Light - dLight);
    UpdateOk(*Cell);
  }
  First->Remain = static_cast<uint8_t>(First->Remain + dRemain);
  UpdateOk(*First);
}

void TGame::ApplyMove(int16_t Row, int16_t Col, TToggle Toggle) {
  TCell& Cell = Board(Row, Col);
  switch (Toggle) {
    case TToggle::PlaceLamp:
    case TToggle::RemoveLamp: {
      const int Sign = Toggle == TToggle::PlaceLamp ? 1 : -1;
      const uint8_t OwnLight = Step8(Cell.Light, Sign);  // checked before anything changes
      int Cast = 0;
      try {
        for (; Cast < 4; ++Cast)
          CastRay(Row, Col, Rays[Cast][0], Rays[Cast][1], Sign, Rays[Cast][2] * Sign);
      } catch (...) {
        // The failing ray took itself back; the rays cast before it are taken
        // back here, so a failed move leaves the board as it found it.
        for (int i = Cast - 1; i >= 0; --i) {
          const int dr = Rays[i][0], dc = Rays[i][1];
          TCell* const First = &Board(Row + dr, Col + dc);
          const ptrdiff_t Stride = static_cast<ptrdiff_t>(dr) * Span + dc;
          int Count = 0;
          for (const TCell* C = First; C->Kind == ckWhite; C += Stride) ++Count;
          UndoRay(First, Stride, Count, Sign, Rays[i][2] * Sign);
        }
        RedrawAround(Row, Col);
        throw;
      }
      Cell.Light = OwnLight;
      Cell.Mark = Sign > 0 ? mkLamp : mkNone;
      break;
    }
    case TToggle::SetCross:
      Cell.Mark = mkCross;
      break;
    case TToggle::ClearCross:
      Cell.Mark = mkNone;
      break;
    case TToggle::None:
      break;
  }
}

// After a failed move: the picture of the cell's rays is brought back in line
// with their restored values, as far as drawing works; the values are right already.
void TGame::RedrawAround(int16_t Row, int16_t Col) noexcept {
  if (!CellObserver_) return;
  try {
    for (const auto& Ray : Rays) {
      int r = Row + Ray[0], c = Col + Ray[1];
      Redraw(static_cast<int16_t>(r), static_cast<int16_t>(c));
      for (; Board(r, c).Kind == ckWhite; r += Ray[0], c += Ray[1])
        Redraw(static_cast<int16_t>(r), static_cast<int16_t>(c));
    }
  } catch (...) {
    // Drawing failed as well; the error that stopped the move is reported.
  }
}

TMoveResult TGame::PlayMove(int16_t Row, int16_t Col, uint8_t Action) {
  CheckInterior(Row, Col);
  if (Action != acLamp && Action != acCross) throw TRangeError(ActionFault(Action));

  const TToggle Toggle = PlanMove(Row, Col, Action);
  if (Toggle == TToggle::None) return TMoveResult::mrUnchanged;
  // A move the log cannot hold is refused before it changes anything, so the
  // board and the log stay in step for undo and saving.
  if (NKifu >= MaxKifu) return TMoveResult::mrLogFull;

  Log(TMove{Row, Col, Action}, Toggle);
  RedoCount_ = 0;  // a new move ends what could be played again
  if (GameObserver_) GameObserver_->MoveLogged(Kifu_[NKifu]);
  return TMoveResult::mrLogged;
}

// Makes the change a move was planned to make and appends the move to the log.
void TGame::Log(const TMove& Move, TToggle Toggle) {
  ApplyMove(Move.Row, Move.Col, Toggle);
  Redraw(Move.Row, Move.Col);
  ++NKifu;
  Kifu_[NKifu] = Move;
}

// Every move is its own inverse on the board that follows it, so undo applies
// the last logged move once more. Unlike a logged move it needs no free entry:
// the entry is dropped instead of a reversing one being added.
TMoveResult TGame::UndoMove() {
  if (NKifu == 0) return TMoveResult::mrUnchanged;
  const TMove Move = Kifu_[NKifu];
  CheckInterior(Move.Row, Move.Col);
  const TToggle Toggle = PlanMove(Move.Row, Move.Col, Move.Action);
  if (Toggle != TToggle::None) {
    ApplyMove(Move.Row, Move.Col, Toggle);
    Redraw(Move.Row, Move.Col);
  }
  --NKifu;
  // The entry stays in the log array above NKifu, where a redo finds it.
  RedoCount_ = Toggle != TToggle::None ? RedoCount_ + 1 : 0;
  if (GameObserver_) GameObserver_->MoveTakenBack();
  return Toggle != TToggle::None ? TMoveResult::mrLogged : TMoveResult::mrUnchanged;
}

TMoveResult TGame::RedoMove() {
  if (RedoCount_ == 0) return TMoveResult::mrUnchanged;
  const TMove Move = Kifu_[static_cast<size_t>(NKifu) + 1];
  CheckInterior(Move.Row, Move.Col);
  const TToggle Toggle = PlanMove(Move.Row, Move.Col, Move.Action);
  if (Toggle == TToggle::None) {  // the board is not where the undo left it
    RedoCount_ = 0;
    return TMoveResult::mrUnchanged;
  }
  Log(Move, Toggle);  // into the entry it already holds
  --RedoCount_;
  if (GameObserver_) GameObserver_->MovePlayedAgain();
  return TMoveResult::mrLogged;
}

TGame::TPlaces TGame::LampRefusedBy(int16_t Row, int16_t Col) const {
  CheckInterior(Row, Col);
  TPlaces Result;
  const TCell& Cell = Board(Row, Col);
  if (Cell.Mark != mkNone) return Result;
  auto Add = [&](int r, int c) {
    Result.Cells[static_cast<size_t>(Result.Count++)] = {static_cast<int16_t>(r),
                                                         static_cast<int16_t>(c)};
  };
  if (Cell.Light != 0) {
    // Along each direction the first cell that is not white or holds a lamp
    // ends the walk; a lamp there is one that lights this cell.
    for (const auto& Ray : Rays) {
      int r = Row + Ray[0], c = Col + Ray[1];
      while (Board(r, c).Kind == ckWhite && Board(r, c).Mark != mkLamp) r += Ray[0], c += Ray[1];
      if (Board(r, c).Kind == ckWhite) Add(r, c);
    }
    return Result;
  }
  for (const auto& Ray : Rays)
    if (Board(Row + Ray[0], Col + Ray[1]).Remain == 0) Add(Row + Ray[0], Col + Ray[1]);
  return Result;
}

bool TGame::Solved() const {
  for (int r = 1; r <= Rows; ++r)
    for (int c = 1; c <= Cols; ++c)
      if (Board(r, c).Ok == 0) return false;
  return true;
}

}  // namespace velutorim
