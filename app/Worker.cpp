// SPDX-License-Identifier: MIT
#include "app/Worker.h"

#include <algorithm>
#include <cmath>

namespace velutorim {

TWorker::TWorker() {
  ShowTimer_.setSingleShot(true);
  connect(&ShowTimer_, &QTimer::timeout, this, [this] {
    if (!Busy_ || !View_) return;
    Shown_ = true;
    View_->OpenProgress(Label_, [this] { Cancel(); });
    View_->StepProgress(Reported());
    StepTimer_.start(ProgressStepMs);
  });
  connect(&StepTimer_, &QTimer::timeout, this, [this] {
    if (Shown_ && View_) View_->StepProgress(Reported());
  });
}

TWorker::~TWorker() {
  Stop_ = true;
  if (Thread_.joinable()) Thread_.join();
}

void TWorker::Run(const QString& Label, std::function<void(const TJob&)> Job,
                  std::function<void()> Done) {
  if (Busy_) return;  // one job at a time; the window lets no second one start
  Busy_ = true;
  Stop_ = false;
  Permille_ = -1;
  Label_ = Label;
  Done_ = std::move(Done);
  Thread_ = std::thread([this, Job = std::move(Job)] {
    const TJob J{Stop_, [this](double Fraction) {
                   const int Permille =
                       static_cast<int>(std::lround(std::clamp(Fraction, 0.0, 1.0) * 1000));
                   Permille_.store(Permille, std::memory_order_relaxed);
                 }};
    Job(J);
    // The result goes back as an event of the user-interface thread; an
    // event left for a worker that is gone is dropped with it.
    QMetaObject::invokeMethod(
        this, [this] { Finished(); }, Qt::QueuedConnection);
  });
  ShowTimer_.start(ProgressDelayMs);
}

void TWorker::Finish() {
  if (!Busy_) return;
  if (Thread_.joinable()) Thread_.join();
  Finished();
}

void TWorker::Abandon() {
  if (!Busy_) return;
  Done_ = nullptr;
  Stop_ = true;
  Finish();
}

void TWorker::Finished() {
  if (!Busy_) return;  // handed over already by Finish
  if (Thread_.joinable()) Thread_.join();
  ShowTimer_.stop();
  StepTimer_.stop();
  if (Shown_ && View_) View_->CloseProgress();
  Shown_ = false;
  Busy_ = false;
  const std::function<void()> Done = std::move(Done_);
  Done_ = nullptr;
  if (Done) Done();
}

}  // namespace velutorim
