// SPDX-License-Identifier: MIT
// The session without a window: the phases of an attempt and the buttons
// they enable, the clock, moves with the completion check, undo and redo.
#include "app/Session.h"

#include <gtest/gtest.h>

#include <stdexcept>

#include "tests/app/Fakes.h"
#include "tests/board/BoardFixture.h"

namespace velutorim::test {
namespace {

// The nine command buttons of the menu panels of a session's Buttons().
uint16_t Nine(const TSession& S) {
  // Bits 0 to 8 are kept, so a button outside the nine, such as bnHint while the clock runs, does
  // not spoil the comparison with a phase's mask.
  return S.Buttons() & 0x1FF;
}

// Each situation enables exactly the buttons of its mask, bit i for the i-th
// of 開く 新規 保存 開始 一手戻る 中断 続行 保存 開く; no mask has 一手戻る.
TEST(SessionPhases, EachSituationEnablesTheButtonsOfItsMask) {
  // The masks read as sums of bits: 459 is 1+2+8+64+128+256, so a pause offers 開く 新規 開始 続行 保存 開く.
  // A solve gives 395, the same less 64, since there is nothing to continue.
  const std::pair<TPhase, uint16_t> Masks[] = {
      {TPhase::phStartUp, 267},    {TPhase::phEdit, 7},     {TPhase::phPlayMenu, 392},
      {TPhase::phRunning, 32},     {TPhase::phPaused, 459}, {TPhase::phSolved, 395},
      {TPhase::phGameLoaded, 331}, {TPhase::phNone, 0},
  };
  for (const auto& [Phase, Mask] : Masks)
    EXPECT_EQ(TSession::PhaseButtons(Phase) & 0x1FF, Mask) << static_cast<int>(Phase);
  // Together the nine must fill bits 0 to 8 and set none above, or the 0x1FF here and in Nine
  // would cut off a command or let another in.
  EXPECT_EQ(
      bnOpen | bnNew | bnSave | bnStart | bnUndo | bnPause | bnContinue | bnSaveAll | bnOpenAll,
      0x1FF)
      << "the nine in the order of the masks' bits";
}

struct SessionTest : ::testing::Test {
  // Solved by lamps at (1, 1) and (2, 3); the 1 at (1, 2) is met by the first.
  std::unique_ptr<TGame> Game = MakeGame({".1.", "..."});
  TFakeClock Clock;
  // Stays below Game and Clock: members are built in the order declared, and the session is built
  // from both. The tests then change the game and the clock directly and expect the session to see
  // it.
  TSession S{*Game, Clock};
};

TEST_F(SessionTest, AnAttemptFromStartToSolveEnablesTheButtonsOfEachPhase) {
  EXPECT_EQ(S.Buttons(), 0) << "nothing before start-up";
  S.StartUp();
  EXPECT_EQ(Nine(S), TSession::PhaseButtons(TPhase::phStartUp));
  S.EnterPlayMenu();
  EXPECT_EQ(Nine(S), TSession::PhaseButtons(TPhase::phPlayMenu));
  EXPECT_FALSE(S.Buttons() & bnHint);

  S.Start();
  EXPECT_EQ(S.Mode(), mdPlay);
  EXPECT_TRUE(S.ClockRunning());
  EXPECT_EQ(Nine(S), TSession::PhaseButtons(TPhase::phRunning)) << "no move to take back yet";
  EXPECT_TRUE(S.Buttons() & bnHint) << "the hint goes with 中断";
  EXPECT_EQ(S.PlayMove(1, 1, acLamp).Result, TMoveResult::mrLogged);
  // Undo is in no phase's mask; the session adds it once the log holds a move, here 32 | 16 = 48.
  EXPECT_EQ(Nine(S), TSession::PhaseButtons(TPhase::phRunning) | bnUndo);
  EXPECT_TRUE(S.Modified());

  Clock.Advance(30);
  S.Tick();
  S.Pause();
  EXPECT_EQ(Nine(S), TSession::PhaseButtons(TPhase::phPaused));
  EXPECT_EQ(Game->BaseSec, 30);
  EXPECT_FALSE(S.ClockRunning());
  EXPECT_EQ(S.Undo().Result, TMoveResult::mrUnchanged) << "no undo while paused";
  EXPECT_EQ(Game->NKifu, 1);

  S.Continue();
  Clock.Advance(12);
  S.Tick();
  // The pause stored 30 in BaseSec and the 12 seconds since Continue are added to it.
  EXPECT_EQ(Game->ElapsedSec, 42) << "the clock goes on from the pause";
  const TSession::TMoveOutcome Last = S.PlayMove(2, 3, acLamp);
  EXPECT_TRUE(Last.Solved);
  EXPECT_EQ(Nine(S), TSession::PhaseButtons(TPhase::phSolved));
  EXPECT_EQ(S.Mode(), mdIdle);
  EXPECT_FALSE(S.ClockRunning());
  Clock.Advance(100);
  S.Tick();
  EXPECT_EQ(Game->ElapsedSec, 42) << "a stopped clock does not move";
}

TEST_F(SessionTest, TheClockRoundsToTheNearestSecondTiesToEvenAndRefusesOverflow) {
  S.Start();
  // Rounding halves up would give 1 for 500 ms and 3 for 2500 ms. Each time is set from the same
  // Start, so no rounding carries over to the next case.
  const std::pair<int, int> Cases[] = {{499, 0}, {500, 0}, {1500, 2}, {2500, 2}, {2501, 3}};
  const QDateTime Start = Clock.Time;
  for (const auto& [Ms, Sec] : Cases) {
    Clock.Time = Start.addMSecs(Ms);
    S.Tick();
    EXPECT_EQ(Game->ElapsedSec, Sec) << Ms;
  }
  S.Pause();
  // Set after the pause, which writes its own time here. One more second would still fit, five do
  // not.
  Game->BaseSec = INT32_MAX - 1;
  S.Continue();
  Clock.Advance(5);
  EXPECT_THROW(S.Tick(), std::overflow_error);
  EXPECT_EQ(Game->ElapsedSec, 3) << "left as it was";
}

TEST_F(SessionTest, TheEditorEndsTheGameKeepingItsTime) {
  S.Start();
  S.PlayMove(2, 1, acLamp);
  S.HintShown();
  Clock.Advance(20);
  S.Tick();
  // Asked before EnterEditor, which clears the log without a question of its own.
  EXPECT_TRUE(S.EditorDropsMoves());
  S.EnterEditor();
  EXPECT_EQ(Nine(S), TSession::PhaseButtons(TPhase::phEdit));
  EXPECT_TRUE(S.Buttons() & bnKensho);
  EXPECT_TRUE(S.Buttons() & bnJidoSakusei);
  EXPECT_EQ(S.Mode(), mdEdit);
  EXPECT_FALSE(S.ClockRunning());
  EXPECT_EQ(Game->NKifu, 0);
  EXPECT_EQ(Game->Board(2, 1).Mark, mkNone);
  EXPECT_EQ(Game->BaseSec, 20) << "a later start counts on from the time spent";
  EXPECT_TRUE(S.HintUsed()) << "the puzzle was helped";
  EXPECT_FALSE(S.Modified()) << "the dropped game leaves nothing unsaved";
  // Modified has two sources, moves and edits. Dropping the game clears the first, so this history
  // entry alone must keep the puzzle unsaved below.
  S.History().Add({{{1, 1, TPuzzle::White, 5}}, std::nullopt, std::nullopt});  // an edit
  S.EnterPlayMenu();
  S.Start();
  S.PlayMove(2, 1, acLamp);
  S.EnterEditor();
  EXPECT_TRUE(S.Modified()) << "an edited puzzle stays unsaved when its game goes";
}

TEST_F(SessionTest, AGameJustOpenedCanTakeBackItsMovesAndRedoNeedsTheClock) {
  S.StartUp();
  // Played on the game itself, past the session, so that the log is already filled when Loaded
  // takes it as the saved state.
  Game->PlayMove(1, 1, acLamp);
  S.Loaded(true);
  EXPECT_FALSE(S.Modified());
  EXPECT_EQ(Nine(S), TSession::PhaseButtons(TPhase::phGameLoaded) | bnUndo);
  EXPECT_EQ(S.Undo().Result, TMoveResult::mrLogged);
  EXPECT_TRUE(S.Modified()) << "the log is shorter than the file's";
  EXPECT_EQ(Nine(S), TSession::PhaseButtons(TPhase::phGameLoaded)) << "nothing left to take back";
  // The undone move is kept all the same: Continue below makes it available again.
  EXPECT_FALSE(S.CanRedo()) << "redo plays moves only while the clock runs";
  S.Continue();
  EXPECT_TRUE(S.CanRedo());
  EXPECT_EQ(S.Redo().Result, TMoveResult::mrLogged);
  EXPECT_EQ(Game->Board(1, 1).Mark, mkLamp);

  S.Loaded(false);
  EXPECT_EQ(S.Phase(), TPhase::phRunning) << "a problem changes no phase";
}

TEST_F(SessionTest, AFullLogRefusesTheMoveAndChangesNothing) {
  S.Start();
  // Repeated crosses on one cell are each logged, which fills the log and leaves (1, 1) free, so
  // only the full log can refuse the lamp.
  for (int i = 0; i < MaxKifu; ++i) Game->PlayMove(2, 2, acCross);
  const auto Before = Snapshot(*Game);
  EXPECT_THROW(S.PlayMove(1, 1, acLamp), std::out_of_range);
  EXPECT_TRUE(SameCells(Snapshot(*Game), Before));
  EXPECT_EQ(Game->NKifu, MaxKifu);
}

}  // namespace
}  // namespace velutorim::test
