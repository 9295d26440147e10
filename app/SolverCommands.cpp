// SPDX-License-Identifier: MIT
#include "app/SolverCommands.h"

#include <algorithm>
#include <chrono>

#include "app/Texts.h"

namespace velutorim {

// Runs checks, solving, generation and hint search as jobs on the worker, each with a time budget
// and a stop flag, and hands the result to the caller's Done. Jobs work on copies of the puzzle.
// SolutionPuzzle_ and SolutionCache_ are always set as a pair, by a unique solve, a generated
// puzzle or a hint that brings a solution; Solve and Hint use them only for an equal puzzle.
// MarksFromGame flattens the board row by row, cell (r, c) landing at (r - 1) * Cols + c - 1, with
// non-white cells as Unknown.
TMarks MarksFromGame(const TGame& Game) {
  TMarks M;
  M.reserve(static_cast<size_t>(Game.Rows) * static_cast<size_t>(Game.Cols));
  for (int r = 1; r <= Game.Rows; ++r) {
    for (int c = 1; c <= Game.Cols; ++c) {
      const TCell& Cell = Game.Board(r, c);
      M.push_back(Cell.Kind != ckWhite   ? TKnown::Unknown
                  : Cell.Mark == mkLamp  ? TKnown::Lamp
                  : Cell.Mark == mkCross ? TKnown::NoLamp
                                         : TKnown::Unknown);
    }
  }
  return M;
}

// A cancelled job's result is dropped: the board stays as it was.
template <typename R>
void TSolverCommands::Run(const QString& Label, std::function<R(const TWorker::TJob&)> Job,
                          std::function<void(R)> Done) {
  Worker_.Start<R>(Label, std::move(Job), [this, Done = std::move(Done)](R Result) {
    if (!Worker_.Cancelled()) Done(std::move(Result));
  });
}

void TSolverCommands::Check(const TPuzzle& Puzzle, TPartnerOf PartnerOf,
                            std::function<void(TCheckResult)> Done) {
  Run<TCheckResult>(
      texts::Checking(),
      [Puzzle, PartnerOf = std::move(PartnerOf), Seconds = Budgets_.Check](const TWorker::TJob& J) {
        const auto Start = std::chrono::steady_clock::now();
        TCheckResult R;
        // The check takes the first half of the bar, the suggestions the rest.
        R.Check = CheckPuzzle(Puzzle, TBudget{Seconds, UINT64_MAX, &J.Stop},
                              [&J](double Part) { J.Progress(Part / 2); });
        // Suggestions are sought only when the puzzle has several solutions; otherwise the bar
        // goes straight to full.
        if (R.Check.Verdict == TVerdict::vdMultiple) {
          const double Spent =
              std::chrono::duration<double>(std::chrono::steady_clock::now() - Start).count();
          // Both steps share one time limit: of 10 seconds with 4 spent, 6 remain, and never less
          // than 0.
          R.Suggestions = SuggestClues(Puzzle, R.Check.Ambiguous, PartnerOf,
                                       TBudget{std::max(0.0, Seconds - Spent), UINT64_MAX, &J.Stop},
                                       [&J](double Part) { J.Progress(0.5 + Part / 2); });
        }
        J.Progress(1);
        return R;
      },
      std::move(Done));
}

void TSolverCommands::Solve(const TPuzzle& Puzzle, std::function<void(TSolutions)> Done) {
  // On a cached solution Done is called before Solve returns, without the worker; an empty cache
  // counts as none.
  if (Puzzle == SolutionPuzzle_ && !SolutionCache_.empty()) {
    TSolutions Kept;
    Kept.Verdict = TVerdict::vdUnique;
    Kept.First = SolutionCache_;
    Done(std::move(Kept));
    return;
  }
  Run<TSolutions>(
      texts::Solving(),
      [Puzzle, Seconds = Budgets_.Check](const TWorker::TJob& J) {
        return CountSolutions(Puzzle, TBudget{Seconds, UINT64_MAX, &J.Stop});
      },
      [this, Puzzle, Done = std::move(Done)](TSolutions Found) {
        // Other verdicts leave the cache as it was, so it never holds one of several solutions.
        if (Found.Verdict == TVerdict::vdUnique) {
          SolutionPuzzle_ = Puzzle;
          SolutionCache_ = Found.First;
        }
        Done(std::move(Found));
      });
}

void TSolverCommands::Generate(int16_t Rows, int16_t Cols, int Level, uint64_t Seed,
                               std::function<void(std::optional<TGenerated>)> Done) {
  const TGenerateRequest Request{Rows, Cols, Level, Seed};
  Run<std::optional<TGenerated>>(
      texts::Generating(),
      [Request, Seconds = Budgets_.Generate](const TWorker::TJob& J) {
        return GeneratePuzzle(Request, TBudget{Seconds, UINT64_MAX, &J.Stop}, J.Progress);
      },
      [this, Done = std::move(Done)](std::optional<TGenerated> Made) {
        // The solution comes with the puzzle, so a later Solve needs no search.
        if (Made) {
          SolutionPuzzle_ = Made->Puzzle;
          SolutionCache_ = Made->Solution;
        }
        Done(std::move(Made));
      });
}

void TSolverCommands::Hint(const TPuzzle& Puzzle, const TMarks& Marks,
                           std::function<void(THint)> Done) {
  std::optional<TLamps> Known;
  // Copied into the job, which therefore does not read the cache while it runs.
  if (Puzzle == SolutionPuzzle_ && !SolutionCache_.empty()) Known = SolutionCache_;
  Run<THint>(
      texts::SearchingHint(),
      [Puzzle, Marks, Known, Keep = HintKeep_, Seconds = Budgets_.Hint](const TWorker::TJob& J) {
        return FindHint(Puzzle, Marks, Known ? &*Known : nullptr,
                        TBudget{Seconds, UINT64_MAX, &J.Stop}, Keep.get());
      },
      [this, Puzzle, Done = std::move(Done)](THint Found) {
        // The solution is moved into the cache, so Done must not rely on finding it in the hint.
        if (!Found.Solution.empty()) {
          SolutionPuzzle_ = Puzzle;
          SolutionCache_ = std::move(Found.Solution);
        }
        Done(std::move(Found));
      });
}

}  // namespace velutorim
