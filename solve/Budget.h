// SPDX-License-Identifier: MIT
// Bounds on every solver entry point: time, search nodes and a cancel flag.
#pragma once

#include <algorithm>
#include <atomic>
#include <chrono>
#include <cstdint>
#include <functional>

namespace velutorim {

// Progress in 0..1, never going back, called from the working thread.
using TProgress = std::function<void(double)>;

// Progress that never goes back, handed on when it has moved visibly (a
// hundredth) and once more at the end. Work in parts: a part that starts
// takes the rest of the bar, counted from where the bar stands. Without a
// report each call costs a test.
class TProgressBar {
 public:
  explicit TProgressBar(const TProgress& Report) : Report_(Report) {}
  // Fraction of the part under way.
  void Set(double Fraction) {
    if (!Report_) return;
    const double At = From_ + (1 - From_) * std::clamp(Fraction, 0.0, 1.0);
    if (!(At >= Last_ + 0.01)) return;
    Last_ = At;
    Report_(At);
  }
  // The next part takes the rest of the bar.
  void NextPart() { From_ = Last_; }
  void Done() {
    if (Report_ && Last_ < 1) Report_(Last_ = 1);
  }

 private:
  const TProgress& Report_;
  double Last_ = 0;
  double From_ = 0;
};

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
  // The same, reading the clock now: before work that takes long.
  bool ExpiredNow();
  // Takes one search node; false when none is left or the budget is spent.
  bool TakeNode();
  uint64_t Nodes() const { return Nodes_; }
  // Seconds since the clock started.
  double SecondsSpent() const;
  // Seconds until the deadline, 0 once spent.
  double SecondsLeft() const;
  bool Spent() const { return Spent_; }
  // While a bar is set, each reading of the clock moves it to the share of
  // the budget spent (time used of the time allowed, or nodes used of the
  // nodes allowed, whichever is more): the progress of work whose length is
  // not known beforehand.
  void ShowSpentOn(TProgressBar* Bar) { Bar_ = Bar; }

 private:
  using TClock = std::chrono::steady_clock;
  double SpentShare(TClock::time_point Now) const;

  TClock::time_point Start_, Deadline_;
  uint64_t NodeLimit_;
  const std::atomic<bool>* Cancel_;
  uint64_t Nodes_ = 0;
  uint32_t Polls_ = 0;
  bool Spent_ = false;
  TProgressBar* Bar_ = nullptr;
};

}  // namespace velutorim
