// Long work of the window (the editor's check, a new puzzle, a hint) off the
// user-interface thread: one job at a time on a copy of what it needs, with a
// cancel flag; a progress box with a "中止" button after half a second; the
// result handed back on the user-interface thread.
#pragma once

#include <QObject>
#include <QPointer>
#include <QProgressDialog>
#include <QString>
#include <QTimer>
#include <atomic>
#include <functional>
#include <memory>
#include <thread>

namespace velutorim {

class TWorker : public QObject {
 public:
  explicit TWorker(QWidget* Window);
  // Cancels a job that still runs and waits for its thread; its result is dropped.
  ~TWorker() override;
  TWorker(const TWorker&) = delete;
  TWorker& operator=(const TWorker&) = delete;

  bool Busy() const { return Busy_; }
  // Job runs on a thread of its own and may read only what it captured; it
  // polls the flag it is given and returns early when it is set. Done runs on
  // the user-interface thread with the job's result, also after a cancel.
  template <typename R>
  void Start(const QString& Label, std::function<R(const std::atomic<bool>&)> Job,
             std::function<void(R)> Done) {
    auto Result = std::make_shared<R>();
    Run(
        Label,
        [Job = std::move(Job), Result](const std::atomic<bool>& Stop) { *Result = Job(Stop); },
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
  // How long a job runs before the progress box shows.
  static constexpr int ProgressDelayMs = 500;

 private:
  void Run(const QString& Label, std::function<void(const std::atomic<bool>&)> Job,
           std::function<void()> Done);
  void Finished();

  QWidget* Window_;
  std::atomic<bool> Stop_{false};
  bool Busy_ = false;
  std::function<void()> Done_;
  std::thread Thread_;
  QTimer ShowTimer_;
  QPointer<QProgressDialog> Progress_;
  QString Label_;
};

}  // namespace velutorim
