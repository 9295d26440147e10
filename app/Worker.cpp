#include "app/Worker.h"

#include <QWidget>

namespace velutorim {

TWorker::TWorker(QWidget* Window) : Window_(Window) {
  ShowTimer_.setSingleShot(true);
  connect(&ShowTimer_, &QTimer::timeout, this, [this] {
    if (!Busy_) return;
    Progress_ = new QProgressDialog(Label_, QStringLiteral("中止"), 0, 0, Window_);
    Progress_->setWindowTitle(QStringLiteral("ヌアラパズル　ベルトリム"));
    Progress_->setWindowModality(Qt::WindowModal);  // the board waits; the window still paints
    Progress_->setAutoClose(false);
    Progress_->setAutoReset(false);
    Progress_->setMinimumDuration(0);
    Progress_->setMinimumWidth(360);  // room for the window's title
    connect(Progress_, &QProgressDialog::canceled, this, [this] { Cancel(); });
    Progress_->show();
  });
}

TWorker::~TWorker() {
  Stop_ = true;
  if (Thread_.joinable()) Thread_.join();
  delete Progress_;
}

void TWorker::Run(const QString& Label, std::function<void(const std::atomic<bool>&)> Job,
                  std::function<void()> Done) {
  if (Busy_) return;  // one job at a time; the window lets no second one start
  Busy_ = true;
  Stop_ = false;
  Label_ = Label;
  Done_ = std::move(Done);
  Thread_ = std::thread([this, Job = std::move(Job)] {
    Job(Stop_);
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
