// SPDX-License-Identifier: MIT
#include "solve/Budget.h"

#include <algorithm>
#include <cmath>

namespace velutorim {

TBudgetClock::TBudgetClock(const TBudget& Budget)
    : NodeLimit_(Budget.Nodes), Cancel_(Budget.Cancel) {
  // A year is as good as no limit and keeps the sum below overflow; NaN and
  // negative limits leave no time at all.
  const double Seconds = std::isnan(Budget.Seconds) ? 0 : std::clamp(Budget.Seconds, 0.0, 3.2e7);
  Start_ = TClock::now();
  Deadline_ =
      Start_ + std::chrono::duration_cast<TClock::duration>(std::chrono::duration<double>(Seconds));
  if (Seconds <= 0) Spent_ = true;
}

bool TBudgetClock::Expired() {
  if (Spent_) return true;
  if (Cancel_ && Cancel_->load(std::memory_order_relaxed)) return Spent_ = true;
  // Reading the clock costs more than most polls' work: every eighth call.
  if ((Polls_++ & 7) != 0) return false;
  const TClock::time_point Now = TClock::now();
  if (Now >= Deadline_) return Spent_ = true;
  if (Bar_) Bar_->Set(SpentShare(Now));
  return false;
}

bool TBudgetClock::ExpiredNow() {
  Polls_ = 0;
  return Expired();
}

double TBudgetClock::SpentShare(TClock::time_point Now) const {
  const double Time = std::chrono::duration<double>(Now - Start_).count() /
                      std::chrono::duration<double>(Deadline_ - Start_).count();
  const double Nodes =
      NodeLimit_ == 0 ? 1 : static_cast<double>(Nodes_) / static_cast<double>(NodeLimit_);
  return std::max(Time, Nodes);
}

double TBudgetClock::SecondsSpent() const {
  return std::chrono::duration<double>(TClock::now() - Start_).count();
}

double TBudgetClock::SecondsLeft() const {
  if (Spent_) return 0;
  return std::max(0.0, std::chrono::duration<double>(Deadline_ - TClock::now()).count());
}

bool TBudgetClock::TakeNode() {
  if (Nodes_ >= NodeLimit_) return !(Spent_ = true);
  ++Nodes_;
  return !Expired();
}

}  // namespace velutorim
