#include "app/Worker.h"

#include <QWidget>
#include <algorithm>
#include <cmath>

#include "app/Texts.h"

namespace velutorim {

TWorker::TWorker(QWidget* Window) : Window_(Window) {
  ShowTimer_.setSingleShot(true);
  connect(&ShowTimer_, &QTimer::timeout, this, [this] {
    if (!Busy_) return;
    Progress_ = new QProgressDialog(Label_, texts::Cancel(), 0, 0, Window_);
    Progress_->setWindowTitle(texts::AppTitle());
    Progress_->setWindowModality(Qt::WindowModal);  // the board waits; the window still paints
    Progress_->setAutoClose(false);
    Progress_->setAutoReset(false);
    Progress_->setMinimumDuration(0);
    Progress_->setMinimumWidth(360);  // room for the window's title
    connect(Progress_, &QProgressDialog::canceled, this, [this] { Cancel(); });
    ShowProgress();
    Progress_->show();
    StepTimer_.start(ProgressStepMs);
  });
  connect(&StepTimer_, &QTimer::timeout, this, [this] { ShowProgress(); });
}

TWorker::~TWorker() {
  Stop_ = true;
  if (Thread_.joinable()) Thread_.join();
  delete Progress_;
}

// A job that has reported gets a bar from 0 to 1000; until then the box shows
// a busy bar.
void TWorker::ShowProgress() {
  if (!Progress_) return;
  const int Permille = Permille_.load(std::memory_order_relaxed);
  if (Permille < 0) return;
  if (Progress_->maximum() != 1000) Progress_->setRange(0, 1000);
  Progress_->setValue(Permille);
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
  if (Progress_) {
    Progress_->hide();
    Progress_->deleteLater();
  }
  Busy_ = false;
  const std::function<void()> Done = std::move(Done_);
  Done_ = nullptr;
  if (Done) Done();
}

}  // namespace velutorim
