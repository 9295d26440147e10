// Bounds on every solver entry point: time, search nodes and a cancel flag.
#pragma once

#include <atomic>
#include <chrono>
#include <cstdint>

namespace velutorim {

// The search polls Cancel and the clock often enough that it returns within
// about 10 ms of either; memory is proportional to the board, never to the search.
struct TBudget {
  double Seconds = 10;                        // wall-clock limit
  uint64_t Nodes = UINT64_MAX;                // search-node limit
  const std::atomic<bool>* Cancel = nullptr;  // set from another thread to stop
};

// A budget being spent: the deadline fixed when the work starts, the nodes
// used so far. Once spent it stays spent.
class TBudgetClock {
 public:
  explicit TBudgetClock(const TBudget& Budget);

  // Polls the cancel flag each time and the clock every few calls.
  bool Expired();
  // Takes one search node; false when none is left or the budget is spent.
  bool TakeNode();
  uint64_t Nodes() const { return Nodes_; }
  // Seconds until the deadline, 0 once spent.
  double SecondsLeft() const;
  bool Spent() const { return Spent_; }

 private:
  using TClock = std::chrono::steady_clock;
  TClock::time_point Deadline_;
  uint64_t NodeLimit_;
  const std::atomic<bool>* Cancel_;
  uint64_t Nodes_ = 0;
  uint32_t Polls_ = 0;
  bool Spent_ = false;
};

}  // namespace velutorim
