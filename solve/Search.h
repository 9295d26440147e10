// SPDX-License-Identifier: MIT
// Depth-first search for solutions below a state, with the rules as its
// propagation: branch on a free neighbour of the number with the fewest ways
// left to take its lamps, or else on a cell that could light the unlit cell
// with the fewest such cells (a lamp there, then no lamp); take every change
// back through the state's trail.
//
// A contradiction is traced back through the reasons the state recorded to
// the decisions it rests on, and the search returns straight to the latest
// of them: branches in between cannot mend it. Without this a wrong decision
// whose contradiction only shows up much later sends the search through
// every combination of the unrelated decisions made meanwhile.
//
// The stack holds one frame per decision, at most one per white cell; the
// decision sets kept for second branches share one pool of fixed size (a set
// that does not fit is kept as "every earlier decision", which only costs
// some jumps). Everything is sized once.
#pragma once

#include <algorithm>
#include <cstdint>
#include <functional>
#include <vector>

#include "solve/Budget.h"
#include "solve/Puzzle.h"
#include "solve/State.h"

namespace velutorim {

// The rules the search propagates: all of them, number patterns included,
// each conclusion with the causes the search traces contradictions through.
inline constexpr TState::TRules SearchRules{true, true, true};

// Settles a new state (with its givens applied) for a search: the search's
// rules to a fixpoint, and kept. False on a contradiction.
inline bool SettleForSearch(TState& S) {
  S.SetRules(SearchRules);
  return S.Settle();
}

class TSearch {
 public:
  enum class TEnd : uint8_t { Exhausted, Limit, Budget };

  TSearch(TState& State, TBudgetClock& Clock);

  // Looks for up to Limit solutions below the state as it stands (quiet,
  // propagated, at level 0), handing each to Found as lamps of the whole
  // board; the state is as it was afterwards. Exhausted: every solution was seen.
  TEnd Run(int Limit, const std::function<void(const TLamps&)>& Found);

  // Up to two solutions below the state (as for Run). Another solution
  // lacks some lamp of the first, so for each of its lamps in turn a search
  // looks for one without that lamp and with the lamps before it; then the
  // lamp is set and the next one tried (lamps whose absence propagation
  // alone refutes are set first). Limit: two were found; Exhausted: Count
  // (0 or 1) is all there are.
  TEnd FindTwo(TLamps& First, TLamps& Second, int& Count);

  // Without backjumping every contradiction goes back to the latest
  // decision, as plain depth-first search does (to compare the two).
  void SetBackjumping(bool On) { Backjumping_ = On; }

  // The nodes a search of FindTwo spends before it stops to try each open
  // cell both ways where it started (a value that runs into a contradiction
  // settles the cell the other way, as a trial does), and starts again from
  // what that settled. Most boards are decided well within them; a hard
  // one, where a wrong early decision shows only deep down, was decided in
  // 436,000 nodes without the trials.
  static constexpr uint64_t ProbeAfter = 2000;
  void SetProbeAfter(uint64_t Nodes) { ProbeAfter_ = Nodes; }

 private:
  struct TFrame {
    int32_t Cell;
    uint32_t Mark;
    bool Second;                // the branch without a lamp is being searched
    bool AllBelow;              // its lamp failed for reasons involving every earlier decision
    uint32_t SetBegin, SetEnd;  // else the decisions it failed on, in the pool
  };

  // A set of decision levels: every level below AllBelow, and the listed ones.
  class TLevels {
   public:
    explicit TLevels(int MaxLevel);
    void Clear();
    void Add(int Level);
    void AddAllBelow(int Level) { AllBelow_ = std::max(AllBelow_, Level); }
    int Max() const;
    void RemoveMax();
    int AllBelow() const { return AllBelow_; }
    const std::vector<int32_t>& Listed() const { return Listed_; }

   private:
    std::vector<uint8_t> In_;
    std::vector<int32_t> Listed_;
    int AllBelow_ = 0;
  };

  // Run, stopping after ProbeAfter nodes to probe and start again.
  TEnd RunProbing(int Limit, const std::function<void(const TLamps&)>& Found);
  // Tries each unknown cell both ways, settling those where one way runs
  // into a contradiction, until none does. False when both ways of a cell
  // do (no solution below the state); the clock may stop it sooner.
  bool Probe();
  int Choose() const;
  void PopFrame();
  bool Backjump(bool& OutOfBudget);
  // The decisions the state's contradiction rests on, into Levels_.
  void Analyze();
  void AddFrameSet(const TFrame& F, int Level);
  void KeepSet(TFrame& F, int Level);

  TState& S_;
  TBudgetClock& Clock_;
  std::vector<TFrame> Stack_;
  std::vector<int32_t> Pool_;
  TLevels Levels_;
  std::vector<int32_t> Pending_;
  std::vector<uint32_t> Seen_;
  uint32_t SeenNow_ = 0;
  TLamps Lamps_;
  bool Backjumping_ = true;
  uint64_t ProbeAfter_ = ProbeAfter;
  uint64_t SoftNodes_ = UINT64_MAX;  // Run stops here, for RunProbing
};

}  // namespace velutorim
