// The worker's progress box: it shows after the delay, its bar follows what
// the job reports (a busy bar until then), 中止 stops the job, and the result
// comes back on the user-interface thread.
#include "app/Worker.h"

#include <gtest/gtest.h>
#include <QPointer>
#include <QPushButton>
#include <QTest>
#include <QThread>
#include <QWidget>

#include <atomic>

namespace velutorim::test {
namespace {

TEST(Worker, TheBarFollowsTheJobAndCancelStopsIt) {
  QWidget Window;
  Window.show();
  TWorker Worker(&Window);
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
  ASSERT_TRUE(QTest::qWaitFor([&] { return Worker.ProgressBox() != nullptr; }, 5000))
      << "the box shows after the delay";
  QPointer<QProgressDialog> Box = Worker.ProgressBox();
  EXPECT_EQ(Box->maximum(), 0) << "a busy bar until the job reports";
  Step = 1;
  EXPECT_TRUE(QTest::qWaitFor([&] { return Box->maximum() == 1000 && Box->value() == 250; }, 5000));
  Step = 2;
  EXPECT_TRUE(QTest::qWaitFor([&] { return Box->value() == 500; }, 5000)) << "the bar moves";
  QTest::mouseClick(Box->findChild<QPushButton*>(), Qt::LeftButton);
  EXPECT_TRUE(QTest::qWaitFor([&] { return !Worker.Busy(); }, 5000));
  EXPECT_EQ(Result, 7);
  EXPECT_TRUE(Cancelled);
  EXPECT_TRUE(QTest::qWaitFor([&] { return Box.isNull(); }, 5000)) << "the box goes";
}

TEST(Worker, AQuickJobShowsNoBox) {
  QWidget Window;
  TWorker Worker(&Window);
  int Result = 0;
  Worker.Start<int>(
      QStringLiteral("作業中"), [](const TWorker::TJob&) { return 3; }, [&](int R) { Result = R; });
  Worker.Finish();
  EXPECT_EQ(Result, 3);
  EXPECT_FALSE(Worker.Busy());
  EXPECT_EQ(Worker.ProgressBox(), nullptr);
}

}  // namespace
}  // namespace velutorim::test
