// A game window that works for a while and is then killed by the test that
// started it: usage  journal_child DATA-FOLDER WORK-FOLDER play|edit N
// It plays N crosses (play: three seconds each, the clock ticking after each)
// or makes N pillars (edit) on the built-in puzzle, prints "ready" and waits.
#include <QApplication>
#include <QDir>
#include <QTest>
#include <QThread>
#include <cstdio>

#include "app/FormMain.h"

namespace {

using namespace velutorim;

class TStepClock : public TClock {
 public:
  QDateTime Now() override { return Time; }
  QDateTime Time{QDate(2026, 12, 16), QTime(10, 0, 0)};
};

class TYesDialogs : public TDialogs {
 public:
  bool AskYesCancel(const QString&) override { return true; }
  void ShowMessage(const QString&) override {}
  void ShowError(const QString& Text) override {
    std::fprintf(stderr, "%s\n", Text.toUtf8().constData());
  }
  std::optional<QString> PickFile(TFileDialogState&) override { return std::nullopt; }
};

class TNoPointer : public TPointer {
 public:
  bool MoveTo(QPoint) override { return true; }
};

}  // namespace

int main(int argc, char** argv) {
  if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
  QApplication App(argc, argv);
  if (argc != 5) return 2;
  QDir::setCurrent(QString::fromLocal8Bit(argv[2]));
  const bool Edit = QByteArray(argv[3]) == "edit";
  const int N = std::atoi(argv[4]);
  TStepClock Clock;
  TYesDialogs Dialogs;
  TNoPointer Pointer;
  TFormMain Form(TSeams{&Clock, &Dialogs, &Pointer, QString::fromLocal8Bit(argv[1]),
                        QString::fromLocal8Bit(argv[1]) + QStringLiteral("/settings.ini")});
  Form.setWindowState(Qt::WindowNoState);
  Form.resize(1200, 800);
  Form.show();
  if (!QTest::qWaitForWindowExposed(&Form)) return 3;
  QTest::qWait(50);
  auto* Menu = Form.findChild<TRadioGroup*>(QStringLiteral("RadioGroupMenu"));
  QTest::mouseClick(Menu->Item(Edit ? 0 : 1), Qt::LeftButton);
  if (!Edit)
    QTest::mouseClick(Form.findChild<QPushButton*>(QStringLiteral("ButtonStart")), Qt::LeftButton);
  int Done = 0;
  for (int r = 1; r <= Form.Game().Rows && Done < N; ++r)
    for (int c = 1; c <= Form.Game().Cols && Done < N; ++c) {
      if (Form.Game().Board(r, c).Kind != ckWhite) continue;
      const QPoint At = Form.View().CellCentre(r, c);
      if (Edit) {
        QTest::mouseClick(Form.Image(), Qt::LeftButton, {}, At);
        auto* Chooser = Form.findChild<TRadioGroup*>(QStringLiteral("RadioGroupHasira"));
        if (!Chooser) return 4;
        QTest::mouseClick(Chooser->Item(2), Qt::LeftButton);  // a pillar numbered 2
      } else {
        QTest::mouseClick(Form.Image(), Qt::RightButton, {}, At);  // a cross
        Clock.Time = Clock.Time.addSecs(3);
        Form.TimerTimer();
      }
      ++Done;
    }
  std::printf("ready\n");
  std::fflush(stdout);
  for (;;) QThread::sleep(1);  // until killed
}
