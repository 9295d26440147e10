// SPDX-License-Identifier: MIT
#include "app/EditHistory.h"

namespace velutorim {

void TEditHistory::Add(TEditStep Step) {
  // A new change ends what could be played again; a saved state among those
  // steps can no longer be reached.
  Steps_.resize(At_);
  if (Saved_ > static_cast<int64_t>(At_)) Saved_ = -1;
  Steps_.push_back(std::move(Step));
  ++At_;
  if (Steps_.size() > MaxSteps) {
    Steps_.erase(Steps_.begin());
    --At_;
    Saved_ = Saved_ > 0 ? Saved_ - 1 : -1;
  }
}

const TEditStep& TEditHistory::Undo() {
  return Steps_[--At_];
}

const TEditStep& TEditHistory::Redo() {
  return Steps_[At_++];
}

void TEditHistory::Clear() {
  Steps_.clear();
  At_ = 0;
  Saved_ = 0;
}

}  // namespace velutorim
