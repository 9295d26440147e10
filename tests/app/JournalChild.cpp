// SPDX-License-Identifier: MIT
// A game window that works for a while and is then killed by the test that
// started it: usage  journal_child DATA-FOLDER WORK-FOLDER play|edit|solve N
// It plays N crosses (play: three seconds each, the clock ticking after each)
// or makes N pillars (edit) on the built-in puzzle, prints "ready" and waits;
// or (solve) opens VelutorimT1.txt of the work folder (lamps solve it at
// (1, 1) and (2, 3)), solves it in twelve seconds and, when the
// congratulation shows, prints "ready" and waits with it open.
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
  bool AskYesCancel(const QString&, bool) override { return true; }
  void ShowMessage(const QString& Text) override {
    if (!Text.contains(QStringLiteral("お　め　で　と　う"))) return;
    std::printf("ready\n");
    std::fflush(stdout);
    for (;;) QThread::sleep(1);  // the box stays open until the program is killed
  }
  void ShowError(const QString& Text) override {
    std::fprintf(stderr, "%s\n", Text.toUtf8().constData());
  }
  std::optional<QString> PickFile(TFileDialogState&) override {
    if (Pick.isEmpty()) return std::nullopt;
    return Pick;
  }
  QString Pick;  // what the open dialog picks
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
  const bool Solve = QByteArray(argv[3]) == "solve";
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
  if (Solve) {
    Dialogs.Pick = QDir::current().absoluteFilePath(QStringLiteral("VelutorimT1.txt"));
    QTest::mouseClick(Form.findChild<QPushButton*>(QStringLiteral("ButtonOpenAll")),
                      Qt::LeftButton);
    QTest::mouseClick(Form.findChild<QPushButton*>(QStringLiteral("ButtonStart")), Qt::LeftButton);
    Clock.Time = Clock.Time.addSecs(12);
    Form.TimerTimer();
    for (const QPoint Cell : {QPoint(1, 1), QPoint(3, 2)})
      QTest::mouseClick(Form.Image(), Qt::LeftButton, {},
                        Form.View().CellCentre(Cell.y(), Cell.x()));
    return 5;  // the congratulation never came
  }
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
