// SPDX-License-Identifier: MIT
// The worker: progress opens after the delay and follows what the job
// reports (a busy bar until it reports), its cancel stops the job, and the
// result comes back on the user-interface thread; the Qt progress box.
#include "app/Worker.h"

#include <gtest/gtest.h>
#include <QPointer>
#include <QPushButton>
#include <QTest>
#include <QThread>
#include <QWidget>

#include <atomic>

#include "app/QtSeams.h"
#include "tests/app/Fakes.h"

namespace velutorim::test {
namespace {

TEST(Worker, ProgressFollowsTheJobAndItsCancelStopsIt) {
  TFakeProgress Progress;
  TWorker Worker;
  Worker.SetProgressView(&Progress);
  std::atomic<int> Step{0};  // the test lets the job go on step by step
  int Result = 0;
  bool Cancelled = false;
  Worker.Start<int>(
      QStringLiteral("作業中"),
      [&](const TWorker::TJob& J) {
        while (Step < 1 && !J.Stop) QThread::msleep(1);
        J.Progress(0.25);
        while (Step < 2 && !J.Stop) QThread::msleep(1);
        J.Progress(0.5);
        while (!J.Stop) QThread::msleep(1);  // runs until cancelled
        return 7;
      },
      [&](int R) {
        Result = R;
        Cancelled = Worker.Cancelled();
      });
  ASSERT_TRUE(Worker.Busy());
  ASSERT_TRUE(QTest::qWaitFor([&] { return Progress.Open; }, 5000)) << "it opens after the delay";
  EXPECT_EQ(Progress.Label, QStringLiteral("作業中"));
  EXPECT_EQ(Progress.Steps.front(), -1) << "a busy bar until the job reports";
  Step = 1;
  EXPECT_TRUE(QTest::qWaitFor([&] { return Progress.Steps.back() == 250; }, 5000));
  Step = 2;
  EXPECT_TRUE(QTest::qWaitFor([&] { return Progress.Steps.back() == 500; }, 5000))
      << "the bar moves";
  Progress.Cancel();
  EXPECT_TRUE(QTest::qWaitFor([&] { return !Worker.Busy(); }, 5000));
  EXPECT_EQ(Result, 7);
  EXPECT_TRUE(Cancelled);
  EXPECT_FALSE(Progress.Open) << "it closes with the job";
}

// The job ends long before the delay; the event loop runs past the delay,
// so a timer left running would open the progress.
TEST(Worker, AQuickJobShowsNoProgress) {
  TFakeProgress Progress;
  TWorker Worker;
  Worker.SetProgressView(&Progress);
  int Result = 0;
  Worker.Start<int>(
      QStringLiteral("作業中"), [](const TWorker::TJob&) { return 3; }, [&](int R) { Result = R; });
  ASSERT_TRUE(QTest::qWaitFor([&] { return !Worker.Busy(); }, 5000));
  QTest::qWait(TWorker::ProgressDelayMs + 200);
  EXPECT_EQ(Result, 3);
  EXPECT_EQ(Progress.Opened, 0);
}

TEST(Worker, TheQtBoxShowsTheBarAndItsButtonCancels) {
  QWidget Window;
  Window.show();
  TQtProgress Progress(&Window);
  int Cancels = 0;
  Progress.OpenProgress(QStringLiteral("作業中"), [&] { ++Cancels; });
  QPointer<QProgressDialog> Box = Progress.Box();
  ASSERT_TRUE(Box);
  EXPECT_TRUE(Box->isVisible());
  EXPECT_EQ(Box->labelText(), QStringLiteral("作業中"));
  Progress.StepProgress(-1);
  EXPECT_EQ(Box->maximum(), 0) << "a busy bar until the job reports";
  Progress.StepProgress(250);
  EXPECT_EQ(Box->maximum(), 1000);
  EXPECT_EQ(Box->value(), 250);
  QTest::mouseClick(Box->findChild<QPushButton*>(), Qt::LeftButton);
  EXPECT_EQ(Cancels, 1);
  Progress.CloseProgress();
  EXPECT_TRUE(QTest::qWaitFor([&] { return Box.isNull(); }, 5000)) << "the box goes";
}

}  // namespace
}  // namespace velutorim::test
