// SPDX-License-Identifier: MIT
#include "app/Session.h"

#include <cmath>
#include <limits>
#include <stdexcept>

#include "app/Texts.h"
#include "board/RangeError.h"

namespace velutorim {

namespace {

// The enabled command buttons of each phase.
struct TPhaseButtons {
  TPhase Phase;
  uint16_t Buttons;
};
constexpr TPhaseButtons PhaseTable[] = {
    {TPhase::phNone, 0},
    {TPhase::phStartUp, bnOpen | bnNew | bnStart | bnOpenAll},
    {TPhase::phEdit, bnOpen | bnNew | bnSave},
    {TPhase::phPlayMenu, bnStart | bnSaveAll | bnOpenAll},
    {TPhase::phRunning, bnPause},
    {TPhase::phPaused, bnOpen | bnNew | bnStart | bnContinue | bnSaveAll | bnOpenAll},
    {TPhase::phSolved, bnOpen | bnNew | bnStart | bnSaveAll | bnOpenAll},
    {TPhase::phGameLoaded, bnOpen | bnNew | bnStart | bnContinue | bnOpenAll},
};

}  // namespace

uint16_t TSession::PhaseButtons(TPhase Phase) {
  for (const TPhaseButtons& Row : PhaseTable)
    if (Row.Phase == Phase) return Row.Buttons;
  return 0;
}

uint16_t TSession::Buttons() const {
  uint16_t B = PhaseButtons(Phase_);
  if (B & bnSave) B |= bnKensho | bnJidoSakusei;
  if (B & bnPause) B |= bnHint;
  if (Phase_ == TPhase::phEdit && History_.CanUndo()) B |= bnEditUndo;
  if (Phase_ == TPhase::phEdit && History_.CanRedo()) B |= bnEditRedo;
  // While an attempt runs, and in a game just opened, a move can be taken back.
  if ((Phase_ == TPhase::phRunning || Phase_ == TPhase::phGameLoaded) && Game_.NKifu > 0)
    B |= bnUndo;
  return B;
}

void TSession::StartUp() {
  Mode_ = mdIdle;
  Phase_ = TPhase::phStartUp;
}

void TSession::EnterEditor() {
  Running_ = false;
  Game_.BaseSec = Game_.ElapsedSec;
  Game_.ResetPlay();
  GameChanged_ = false;  // the game is dropped; an edited puzzle stays unsaved
  Mode_ = mdEdit;
  Phase_ = TPhase::phEdit;
}

void TSession::EnterPlayMenu() {
  Mode_ = mdIdle;
  Phase_ = TPhase::phPlayMenu;
}

void TSession::Start() {
  Game_.ResetPlay();
  // Until the first tick the time shown is BaseSec; a pause within that
  // second must keep that time, not one left from an earlier attempt.
  Game_.ElapsedSec = Game_.BaseSec;
  StartClock();
}

void TSession::StartClock() {
  Mode_ = mdPlay;
  StartTime_ = Clock_.Now();
  Running_ = true;
  Phase_ = TPhase::phRunning;
}

void TSession::Pause() {
  Mode_ = mdIdle;
  Running_ = false;
  Game_.BaseSec = Game_.ElapsedSec;
  Phase_ = TPhase::phPaused;
}

void TSession::Continue() {
  StartClock();
}

void TSession::Tick() {
  if (!Running_) return;
  const double Seconds = static_cast<double>(StartTime_.msecsTo(Clock_.Now())) / 1000.0;
  const int64_t Sum = int64_t{Game_.BaseSec} + static_cast<int64_t>(std::nearbyint(Seconds));
  if (Sum < std::numeric_limits<int32_t>::min() || Sum > std::numeric_limits<int32_t>::max())
    throw std::overflow_error(texts::ClockOverflow());
  Game_.ElapsedSec = static_cast<int32_t>(Sum);
}

TSession::TMoveOutcome TSession::PlayMove(int16_t Row, int16_t Col, uint8_t Action) {
  const TMoveResult Result = Game_.PlayMove(Row, Col, Action);
  if (Result == TMoveResult::mrLogFull) throw TRangeError(texts::LogFull(MaxKifu));
  return AfterMove(Result, Action);
}

TSession::TMoveOutcome TSession::Undo() {
  if (!(Buttons() & bnUndo)) return {};
  const uint8_t Action = Game_.Kifu(Game_.NKifu).Action;
  GameChanged_ = true;  // the log is shorter, whatever the board shows
  return AfterMove(Game_.UndoMove(), Action);
}

TSession::TMoveOutcome TSession::Redo() {
  if (!CanRedo()) return {};
  const uint8_t Action = Game_.Kifu(Game_.NKifu + 1).Action;
  return AfterMove(Game_.RedoMove(), Action);
}

TSession::TMoveOutcome TSession::AfterMove(TMoveResult Result, uint8_t Action) {
  TMoveOutcome Outcome{Result, false};
  if (Result != TMoveResult::mrLogged) return Outcome;
  GameChanged_ = true;
  // Only a lamp move can complete the puzzle: a lamp placed by a click, by a
  // redo, or by the undo of its removal.
  if (Action == acLamp && Game_.Solved()) {
    Running_ = false;
    Mode_ = mdIdle;
    Phase_ = TPhase::phSolved;
    // A later start goes on from the time spent, as after a pause.
    Game_.BaseSec = Game_.ElapsedSec;
    Outcome.Solved = true;
    SolvePending_ = true;
  }
  return Outcome;
}

void TSession::SetModified(bool Value) {
  GameChanged_ = Value;
  if (Value)
    History_.MarkUnsaved();
  else
    History_.MarkSaved();
}

void TSession::ResumedPaused() {
  Mode_ = mdIdle;
  Running_ = false;
  GameChanged_ = true;
  Phase_ = TPhase::phPaused;
}

void TSession::Loaded(bool WithMoves) {
  History_.Clear();
  GameChanged_ = false;
  if (WithMoves) Phase_ = TPhase::phGameLoaded;
}

}  // namespace velutorim
