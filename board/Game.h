// SPDX-License-Identifier: MIT
// The game: the board of cells inside its frame ring, the move log, the rules
// of lamp and cross moves, undo and the solved test. Standard library only.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <memory>
#include <new>

#include "board/Cell.h"
#include "board/Puzzle.h"

namespace velutorim {

// Every cell whose Light or Remain a move changes, and the cell of the move
// itself, is passed to DrawCell in the order the rules touch them; so is a
// cell the pillar chooser changes. By then the cell holds its new state, Ok
// included: the rules keep Ok themselves, and the observer only draws.
class TCellObserver {
 public:
  virtual void DrawCell(int16_t Row, int16_t Col) = 0;
  // Count cells in a row from (Row, Col) in steps of (dr, dc), reported in
  // that order; each has had its change already. By default each is drawn in turn.
  virtual void DrawRun(int16_t Row, int16_t Col, int dr, int dc, int Count) {
    for (int i = 0; i < Count; ++i)
      DrawCell(static_cast<int16_t>(Row + i * dr), static_cast<int16_t>(Col + i * dc));
  }

 protected:
  ~TCellObserver() = default;
};

// What changes the game's record: a move logged, the last move taken back, a
// move taken back played again, the log emptied for a new attempt, a cell
// made a pillar or white again, a whole puzzle put on the board. Each is
// reported after it happened. Whoever keeps a record of the game (the journal
// of unsaved work) follows these, so a new way to change the game cannot
// forget to be kept.
class TGameObserver {
 public:
  virtual void MoveLogged(const TMove& Move) = 0;
  virtual void MoveTakenBack() = 0;
  virtual void MovePlayedAgain() = 0;
  virtual void PlayReset() = 0;
  virtual void HasiraSet(int16_t Row, int16_t Col) = 0;
  virtual void Loaded() = 0;

 protected:
  ~TGameObserver() = default;
};

enum class TMoveResult : uint8_t {
  mrUnchanged,  // refused or nothing to do: nothing drawn, logged or counted
  mrLogged,     // the board changed and the move was logged
  mrLogFull,    // the move would change the board but the log has no room: refused
};

class TGame {
 public:
  static constexpr int MinIndex = -2;
  static constexpr int MaxIndex = 253;

  TGame() = default;
  TGame(const TGame&) = delete;
  TGame& operator=(const TGame&) = delete;

  // The board array, indexed -2..253 both ways, row first. Throws TRangeError
  // outside that range.
  TCell& Board(int Row, int Col) { return Cells_[Index(Row, Col)]; }
  const TCell& Board(int Row, int Col) const { return Cells_[Index(Row, Col)]; }

  // Entries 1..NKifu of the move log; entry 0 is never used.
  const TMove& Kifu(int Index) const;

  // Without a cell observer nothing is drawn, without a game observer nothing
  // else is reported; Ok is kept right either way.
  void SetCellObserver(TCellObserver* Observer) { CellObserver_ = Observer; }
  TCellObserver* CellObserver() const { return CellObserver_; }
  void SetGameObserver(TGameObserver* Observer) { GameObserver_ = Observer; }

  // An empty board of the current Rows x Cols: frame ring and white interior.
  // Rows and Cols must be in 1..MaxBoardSize.
  void InitBoard();
  // The pillar chooser's change of one cell: choice 0..4 numbered pillar,
  // 5 unnumbered pillar, anything larger white. Play state is left alone.
  void SetHasira(int16_t Row, int16_t Col, uint8_t Choice);
  // Clears marks and light, restores Remain from Number (and Ok with them)
  // and empties the log.
  void ResetPlay();
  // Puts a puzzle on the board in one step: its size and cells, no play, and
  // BaseSec and ElapsedSec zero; for a game, its time and its moves replayed
  // as PlayMove plays them (a move that changes nothing is not logged).
  // Nothing is drawn on the way, and the game observer hears only Loaded at
  // the end: the caller draws the board and shows the counter and the clock
  // once. Throws TRangeError with the
  // PuzzleFault of a value that does not fit, leaving the game as it was.
  void Load(const TPuzzle& Puzzle);
  // The puzzle on the board; with WithMoves also the move log and ElapsedSec.
  TPuzzle Puzzle(bool WithMoves) const;

  // A lamp or cross click on the white interior cell (Row, Col). Throws
  // TRangeError for a cell outside the interior, a non-white cell or an
  // unknown action; the board is then unchanged.
  TMoveResult PlayMove(int16_t Row, int16_t Col, uint8_t Action);
  // Reverses the last logged move and drops it from the log. Needs no free
  // log entry, so it works with a full log too. mrUnchanged when the log is empty.
  TMoveResult UndoMove();
  // Plays again the last move UndoMove took back, as long as no other move
  // was made since: a logged move like any other. mrUnchanged when there is none.
  TMoveResult RedoMove();
  // Moves taken back that RedoMove can play again, most recent first.
  int RedoCount() const { return RedoCount_; }

  // Recomputes Ok of one cell from its other fields; frame cells keep theirs.
  // The rules call it for every cell they change; it is public for a cell
  // written directly, which the rules know nothing of.
  void UpdateOk(int16_t Row, int16_t Col) { UpdateOk(Board(Row, Col)); }
  static void UpdateOk(TCell& Cell) {
    if (Cell.Kind == ckHasira)
      Cell.Ok = (Cell.Number > 4 || Cell.Remain == 0) ? 1 : 0;
    else if (Cell.Kind == ckWhite)
      Cell.Ok = Cell.Light > 0 ? 1 : 0;
  }
  // Every interior cell has Ok set.
  bool Solved() const;

  // Why a lamp click on the white interior cell (Row, Col) changes nothing:
  // the lamps that light it, or else the numbered neighbours whose count is
  // already met. Empty when the click would place or remove a lamp, or when a
  // cross stands on the cell.
  struct TPlaces {
    int Count = 0;
    std::array<std::array<int16_t, 2>, 4> Cells{};  // row, column
  };
  TPlaces LampRefusedBy(int16_t Row, int16_t Col) const;

  int16_t Rows = 0;
  int16_t Cols = 0;
  uint16_t NKifu = 0;
  // The clock's seconds, which a game file stores with its moves: BaseSec
  // counted before the last start, ElapsedSec as last shown.
  int32_t BaseSec = 0;
  int32_t ElapsedSec = 0;

 private:
  static constexpr int Span = MaxIndex - MinIndex + 1;

  static size_t Index(int Row, int Col) {
    // One unsigned compare per index covers both ends of the range.
    const auto R = static_cast<unsigned>(Row - MinIndex);
    const auto C = static_cast<unsigned>(Col - MinIndex);
    if (R >= static_cast<unsigned>(Span) || C >= static_cast<unsigned>(Span)) OutOfRange(Row, Col);
    return static_cast<size_t>(R) * Span + C;
  }
  [[noreturn]] static void OutOfRange(int Row, int Col);

  // Which change a move makes, decided before anything is touched.
  enum class TToggle : uint8_t { None, PlaceLamp, RemoveLamp, SetCross, ClearCross };
  TToggle PlanMove(int16_t Row, int16_t Col, uint8_t Action) const;
  void ApplyMove(int16_t Row, int16_t Col, TToggle Toggle);
  void Log(const TMove& Move, TToggle Toggle);
  void CastRay(int16_t Row, int16_t Col, int dr, int dc, int dRemain, int dLight);
  static void UndoRay(TCell* First, ptrdiff_t Stride, int Count, int dRemain, int dLight) noexcept;
  void RedrawAround(int16_t Row, int16_t Col) noexcept;
  // Ok of a cell the rules changed, then its picture.
  void Redraw(int16_t Row, int16_t Col) {
    UpdateOk(Row, Col);
    if (CellObserver_) CellObserver_->DrawCell(Row, Col);
  }
  void CheckInterior(int16_t Row, int16_t Col) const;
  void ClearPlay();

  int RedoCount_ = 0;  // entries above NKifu that undo took back
  TCellObserver* CellObserver_ = nullptr;
  TGameObserver* GameObserver_ = nullptr;

  // The fixed board and log arrays, about 786 KB, in one block from calloc:
  // the system hands such a block over as zero pages that become resident
  // only when written, so a small board costs a few pages instead of all of
  // it being cleared at start-up.
  struct TArrays {
    std::array<TCell, Span * Span> Cells;
    std::array<TMove, MaxKifu + 1> Kifu;
  };
  struct TFree {
    void operator()(TArrays* P) const noexcept { std::free(P); }
  };
  static TArrays* NewArrays() {
    if (void* P = std::calloc(1, sizeof(TArrays))) return static_cast<TArrays*>(P);
    throw std::bad_alloc();
  }
  std::unique_ptr<TArrays, TFree> Arrays_{NewArrays()};
  std::array<TCell, Span* Span>& Cells_ = Arrays_->Cells;
  std::array<TMove, MaxKifu + 1>& Kifu_ = Arrays_->Kifu;
};

}  // namespace velutorim
