// SPDX-License-Identifier: MIT
// The desk without a window: a scripted clock and dialogs, progress that
// records, and a listener that records what it was told, working in a
// temporary folder. Its verbs are the use cases as the window calls them.
#pragma once

#include <gtest/gtest.h>
#include <memory>
#include <string>
#include <utility>

#include "app/Desk.h"
#include "tests/app/Fakes.h"
#include "tests/files/TempDir.h"

namespace velutorim::test {

// A small puzzle, solved by lamps on (1,1) and (2,3).
inline const std::string Small =
    "   2   3\r\n"
    ".1.\r\n"
    "...\r\n";

class TRecordingListener : public TDeskListener {
 public:
  void Show(uint32_t Changed) override {
    Told |= Changed;
    ++Calls;
  }
  // What it was told since the last Take.
  uint32_t Take() { return std::exchange(Told, 0); }
  uint32_t Told = 0;
  int Calls = 0;
};

class DeskTest : public InTempDir {
 protected:
  void SetUp() override {
    InTempDir::SetUp();
    Make();
  }
  void TearDown() override {
    Desk.reset();
    InTempDir::TearDown();
  }

  // A desk as the window makes one: started up, then the work a crash left
  // behind offered back.
  void Make() {
    Desk = std::make_unique<TDesk>(
        TDesk::TSeams{Clock, Dialogs, &Progress, Path("data"), Path("settings.ini")});
    Desk->SetListener(&Listener);
    Desk->StartUp();
    Desk->OfferJournal();
  }
  // The desk of the next run of the program, in the same folders.
  void Restart() {
    Desk.reset();
    Make();
  }

  // The use cases.
  void Menu(int Index) { Desk->ChooseMenu(Index); }
  void Play(int r, int c) {
    Desk->PlayCell({static_cast<int16_t>(r), static_cast<int16_t>(c)}, acLamp);
  }
  void Cross(int r, int c) {
    Desk->PlayCell({static_cast<int16_t>(r), static_cast<int16_t>(c)}, acCross);
  }
  bool Edit(int r, int c, int Choice) {
    return Desk->Edit({static_cast<int16_t>(r), static_cast<int16_t>(c)}, Choice);
  }
  // The clock moves on Seconds and the window's timer ticks.
  void Tick(int Seconds) {
    Clock.Advance(Seconds);
    Desk->Tick();
  }
  // 開く and 保存, the dialog answering with Name (problem: the editor's
  // buttons, game: the play panel's).
  void OpenFile(const QString& Name, bool WithMoves = false) {
    Dialogs.Files.push_back(Path(Name));
    Desk->Open(WithMoves);
  }
  void SaveAs(const QString& Name, bool WithMoves = false) {
    Dialogs.Files.push_back(Path(Name));
    Desk->Save(WithMoves);
  }
  // Waits for long work and hands its result over.
  void Finish() { Desk->Solver().Finish(); }

  // What the window would show.
  const TGame& Game() const { return Desk->Game(); }
  const TSession& Session() const { return Desk->Session(); }
  const TRecords& Records() const { return Desk->Files().Records(); }
  bool Modified() const { return Desk->Modified(); }
  bool Enabled(uint16_t Button) const { return (Desk->Buttons() & Button) != 0; }

  TFakeClock Clock;
  TFakeDialogs Dialogs;
  TFakeProgress Progress;
  TRecordingListener Listener;
  std::unique_ptr<TDesk> Desk;
};

}  // namespace velutorim::test
