// SPDX-License-Identifier: MIT
// Long work (the editor's check, a new puzzle, a hint) off the user-interface
// thread: one job at a time on a copy of what it needs, with a cancel flag;
// progress shown after half a second, following what the job reports (a
// busy bar until it reports); the result handed back on the user-interface
// thread. No widget: a progress view shows the box.
#pragma once

#include <QObject>
#include <QString>
#include <QTimer>
#include <atomic>
#include <functional>
#include <memory>
#include <thread>

namespace velutorim {

// Where long work shows how far it is: opened once the job has run for the
// delay, with the job's words and a way to cancel it (the box's 中止);
// stepped with what the job reported (-1: nothing yet, a busy bar); closed
// when the job ends.
class TProgressView {
 public:
  virtual ~TProgressView() = default;
  virtual void OpenProgress(const QString& Label, std::function<void()> Cancel) = 0;
  virtual void StepProgress(int Permille) = 0;
  virtual void CloseProgress() = 0;
};

class TWorker : public QObject {
 public:
  TWorker();
  // Cancels a job that still runs and waits for its thread; its result is dropped.
  ~TWorker() override;
  TWorker(const TWorker&) = delete;
  TWorker& operator=(const TWorker&) = delete;

  // Where progress shows; none: nowhere.
  void SetProgressView(TProgressView* View) { View_ = View; }

  bool Busy() const { return Busy_; }
  // What a job is given: the flag to poll (it returns early when set) and
  // where to report how far it is, 0..1 (cheap: a store of a number).
  struct TJob {
    const std::atomic<bool>& Stop;
    std::function<void(double)> Progress;
  };
  // Job runs on a thread of its own and may read only what it captured. Done
  // runs on the user-interface thread with the job's result, also after a cancel.
  template <typename R>
  void Start(const QString& Label, std::function<R(const TJob&)> Job, std::function<void(R)> Done) {
    auto Result = std::make_shared<R>();
    Run(
        Label, [Job = std::move(Job), Result](const TJob& J) { *Result = Job(J); },
        [Done = std::move(Done), Result] { Done(std::move(*Result)); });
  }
  // Asks the running job to stop; its Done still runs.
  void Cancel() { Stop_ = true; }
  // Inside Done: whether the job was asked to stop.
  bool Cancelled() const { return Stop_; }
  // Waits for the running job and hands its result over now.
  void Finish();
  // Stops the running job and waits for it; its result is dropped.
  void Abandon();
  // How long a job runs before its progress shows, and how often it is stepped.
  static constexpr int ProgressDelayMs = 500;
  static constexpr int ProgressStepMs = 100;
  // What the job reported last, in thousandths; -1 before it reports.
  int Reported() const { return Permille_.load(std::memory_order_relaxed); }

 private:
  void Run(const QString& Label, std::function<void(const TJob&)> Job, std::function<void()> Done);
  void Finished();

  TProgressView* View_ = nullptr;
  bool Shown_ = false;  // the view was opened for the running job
  std::atomic<bool> Stop_{false};
  std::atomic<int> Permille_{-1};  // what the job reported, -1 before it reports
  bool Busy_ = false;
  std::function<void()> Done_;
  std::thread Thread_;
  QTimer ShowTimer_;
  QTimer StepTimer_;
  QString Label_;
};

}  // namespace velutorim
