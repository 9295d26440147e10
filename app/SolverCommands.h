// SPDX-License-Identifier: MIT
// The solver's commands: the editor's check, a new puzzle, a solution and
// the player's hint, each run on the worker on a copy of the board, with a
// budget, progress and 中止. Each hands its result to a callback on
// the user-interface thread, unless the user cancelled it.
#pragma once

#include <QDateTime>
#include <functional>
#include <memory>
#include <optional>

#include "app/Worker.h"
#include "board/Game.h"
#include "solve/Solver.h"
#include "solve/Suggest.h"

namespace velutorim {

// What the solver knows from the player's marks: a lamp is Lamp, a cross
// NoLamp, anything else Unknown.
TMarks MarksFromGame(const TGame& Game);

class TSolverCommands {
 public:
  // The jobs run on the desk's worker, one at a time with its other work.
  explicit TSolverCommands(TWorker& Worker) : Worker_(Worker) {}

  // Whether a job runs: the board must not change meanwhile.
  bool Busy() const { return Worker_.Busy(); }
  // Waits for the running job and hands its result over now (tests, and
  // closing the window without a result: Abandon).
  void Finish() { Worker_.Finish(); }
  void Abandon() { Worker_.Abandon(); }
  void Cancel() { Worker_.Cancel(); }
  const TWorker& Worker() const { return Worker_; }

  // Budgets of the long work, in seconds; the progress box can cancel sooner.
  struct TBudgets {
    double Check = 30;
    double Generate = 120;
    double Hint = 30;
  };
  void SetBudgets(const TBudgets& Budgets) { Budgets_ = Budgets; }

  // The check, and for several solutions the numbers that would help (with
  // a pillar's partner under PartnerOf), in the check's one budget: the
  // check first, the suggestions in what is left of it.
  struct TCheckResult {
    TCheck Check;
    TSuggestions Suggestions;
  };
  void Check(const TPuzzle& Puzzle, TPartnerOf PartnerOf, std::function<void(TCheckResult)> Done);
  // The puzzle's solutions, up to two (an answer to export): the kept
  // solution of this puzzle when there is one, else the search's.
  void Solve(const TPuzzle& Puzzle, std::function<void(TSolutions)> Done);
  // A new puzzle of this size and level; its solution is kept for hints.
  // Nothing for Done when none was made within the budget.
  void Generate(int16_t Rows, int16_t Cols, int Level, uint64_t Seed,
                std::function<void(std::optional<TGenerated>)> Done);
  // The next hint for these marks, judged against the puzzle's solution: the
  // one kept for this puzzle, else the one the search finds (then kept).
  void Hint(const TPuzzle& Puzzle, const TMarks& Marks, std::function<void(THint)> Done);

  // A seed for each new puzzle from the time it is asked for.
  uint64_t NextSeed(const QDateTime& Now) {
    return static_cast<uint64_t>(Now.toMSecsSinceEpoch()) * 0x9E3779B97F4A7C15ull + ++Seeds_;
  }

 private:
  template <typename R>
  void Run(const QString& Label, std::function<R(const TWorker::TJob&)> Job,
           std::function<void(R)> Done);

  TWorker& Worker_;
  TBudgets Budgets_;
  TPuzzle SolutionPuzzle_;  // the puzzle SolutionCache_ solves
  TLamps SolutionCache_;
  // What the last hint leaves for the next, shared with the job that uses it.
  std::shared_ptr<THintKeep> HintKeep_ = std::make_shared<THintKeep>();
  uint64_t Seeds_ = 0;
};

}  // namespace velutorim
