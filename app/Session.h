// SPDX-License-Identifier: MIT
// The game as the window plays it, without a widget: the mode, the clock, the
// unsaved-changes flag, whether a hint helped this attempt, and the phase of
// play, which gives the enabled command buttons from one table.
#pragma once

#include <QDateTime>
#include <cstdint>
#include <utility>

#include "app/EditHistory.h"
#include "app/Seams.h"
#include "board/Game.h"

namespace velutorim {

// What a click on the board does: nothing, edit a pillar, or play a move.
enum : uint8_t { mdIdle = 0, mdEdit = 1, mdPlay = 2 };

// The command buttons, one bit each: the nine of the menu panels in their
// order, then the check, the generator and the hint.
enum : uint16_t {
  bnOpen = 1 << 0,
  bnNew = 1 << 1,
  bnSave = 1 << 2,
  bnStart = 1 << 3,
  bnUndo = 1 << 4,
  bnPause = 1 << 5,
  bnContinue = 1 << 6,
  bnSaveAll = 1 << 7,
  bnOpenAll = 1 << 8,
  bnKensho = 1 << 9,
  bnJidoSakusei = 1 << 10,
  bnHint = 1 << 11,
  bnEditUndo = 1 << 12,  // 元に戻す: the editor has a change to take back
  bnEditRedo = 1 << 13,  // やり直し: and one taken back to play again
};

// The situations the window can be in, each with its enabled buttons.
enum class TPhase : uint8_t {
  phNone,        // before start-up: nothing enabled
  phStartUp,     // the built-in puzzle, no menu chosen yet
  phEdit,        // the editor
  phPlayMenu,    // play chosen, no attempt running
  phRunning,     // the clock runs
  phPaused,      // an attempt paused
  phSolved,      // the puzzle just solved
  phGameLoaded,  // a game in progress opened: it can be continued
};

class TSession {
 public:
  TSession(TGame& Game, TClock& Clock) : Game_(Game), Clock_(Clock) {}

  TGame& Game() { return Game_; }
  const TGame& Game() const { return Game_; }
  uint8_t Mode() const { return Mode_; }
  TPhase Phase() const { return Phase_; }
  // Unsaved changes: the puzzle not where it was last saved (an edit, a new
  // puzzle made), or moves of the game.
  bool Modified() const { return History_.Unsaved() || GameChanged_; }
  void SetModified(bool Value);
  // The editor's changes to the puzzle, for undo and redo.
  TEditHistory& History() { return History_; }
  // A hint was shown for this puzzle: its solves keep no time, also after 開始,
  // until another puzzle is put on the board.
  bool HintUsed() const { return HintUsed_; }
  void HintShown() { HintUsed_ = true; }
  void NewPuzzle() { HintUsed_ = false; }
  // Whether the clock runs; the window's timer follows it.
  bool ClockRunning() const { return Running_; }

  // The enabled command buttons, bn... bits: the phase's set from the table;
  // 検証 and 自動作成 go with 保存 of the editor, the hint with 中断,
  // 一手戻る, where the phase lets the log be taken back, with a move to take
  // back, and the editor's 元に戻す and やり直し as its history allows.
  uint16_t Buttons() const;
  // The phase's set alone, as the table gives it.
  static uint16_t PhaseButtons(TPhase Phase);

  void StartUp();
  // The editor shows the puzzle alone: the game on the board ends, its clock
  // stopped as a pause stops it, so that a later start counts on from the
  // time already spent.
  void EnterEditor();
  void EnterPlayMenu();
  // Whether leaving for the editor drops unsaved moves (and so must ask).
  bool EditorDropsMoves() const { return Game_.NKifu > 0 && GameChanged_; }
  // Whether a start clears moves (and so must ask).
  bool StartClearsMoves() const { return Game_.NKifu > 0; }
  // A new attempt: the board cleared, the clock running on from BaseSec (the
  // time already spent on the puzzle, a solve's included).
  void Start();
  void Pause();
  void Continue();
  // The clock's tick: ElapsedSec from BaseSec and the time since the last
  // start, rounded to the nearest second. Throws when it overflows.
  void Tick();

  // A move of the player (or of the log: undo, redo), and after a lamp the
  // completion check: a solve stops the clock, ends the attempt and returns
  // true. A full log throws. Undo and redo are refused while the phase does
  // not offer them.
  struct TMoveOutcome {
    TMoveResult Result = TMoveResult::mrUnchanged;
    bool Solved = false;
  };
  TMoveOutcome PlayMove(int16_t Row, int16_t Col, uint8_t Action);
  TMoveOutcome Undo();
  TMoveOutcome Redo();
  // Whether a solve happened that nobody has congratulated yet; true once
  // per solve.
  bool TakeSolve() { return std::exchange(SolvePending_, false); }
  // Whether a redo can be asked for: the clock runs and a move was taken back.
  bool CanRedo() const { return Mode_ == mdPlay && Running_ && Game_.RedoCount() > 0; }

  // After a puzzle was put on the game: nothing unsaved; a game with a moves
  // section can be continued.
  void Loaded(bool WithMoves);
  // A game brought back after a crash: unsaved, and paused as after 中断.
  void ResumedPaused();

 private:
  TMoveOutcome AfterMove(TMoveResult Result, uint8_t Action);
  void StartClock();

  TGame& Game_;
  TClock& Clock_;
  uint8_t Mode_ = mdIdle;
  TPhase Phase_ = TPhase::phNone;
  TEditHistory History_;
  bool GameChanged_ = false;
  bool HintUsed_ = false;
  bool Running_ = false;
  bool SolvePending_ = false;
  QDateTime StartTime_;
};

}  // namespace velutorim
