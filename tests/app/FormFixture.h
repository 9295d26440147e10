// SPDX-License-Identifier: MIT
// The real main window, offscreen, with a scripted clock, scripted dialogs and
// a recording mouse pointer, working in a temporary folder.
#pragma once

#include <gtest/gtest.h>
#include <QPrinter>
#include <QTest>
#include <deque>
#include <memory>
#include <optional>
#include <vector>

#include "app/FormMain.h"
#include "tests/app/Fakes.h"
#include "tests/files/TempDir.h"

namespace velutorim::test {

// The window driven through its controls, found by their names, and through
// the parts it delegates to.
class FormTest : public InTempDir {
 protected:
  // The board view is (FormW - 186) x (FormH - 19) pixels.
  void SetUp() override {
    InTempDir::SetUp();
    Open(1200, 800);
  }
  void TearDown() override {
    Form.reset();
    InTempDir::TearDown();
  }

  void Open(int W, int H) {
    Form = std::make_unique<TFormMain>(
        TSeams{&Clock, &Dialogs, &Pointer, Path("data"), Path("settings.ini")});
    Form->setWindowState(Qt::WindowNoState);
    Form->resize(W, H);
    Form->show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(Form.get()));
    ASSERT_NE(Form->Image(), nullptr);
  }

  // A control of the window by its name.
  template <typename T = QWidget>
  T* Find(const char* Name) const {
    T* Found = Form->findChild<T*>(QString::fromLatin1(Name));
    EXPECT_NE(Found, nullptr) << Name;
    return Found;
  }
  // Whether a control is on screen. The window makes what stands over the
  // board (choosers, strip, cover, help) only when first needed, so a
  // control never shown is no control at all.
  bool Shown(const char* Name) const {
    const QWidget* W = Form->findChild<QWidget*>(QString::fromLatin1(Name));
    return W && W->isVisible();
  }
  QPushButton* Button(const char* Name) const { return Find<QPushButton>(Name); }
  TRadioGroup* Radio(const char* Name) const { return Find<TRadioGroup>(Name); }
  QLabel* Label(const char* Name) const { return Find<QLabel>(Name); }
  QScrollBar* Bar(const char* Name) const { return Find<QScrollBar>(Name); }
  QSlider* Zoom() const { return Find<QSlider>("TrackBarUnit"); }
  TMyImage* Image() const { return Form->Image(); }

  // The words of the strip under the board, as read (without the marks
  // that tell where a line may break).
  QString StripText() const {
    QString T = Label("LabelHint")->text();
    T.remove(QChar(0x2060));
    T.remove(QChar(0x200B));
    T.replace(QChar(0x00A0), u' ');
    return T;
  }

  // The game and the session's state.
  const TGame& Game() const { return Form->Game(); }
  const TSession& Session() const { return Form->Desk().Session(); }
  bool Modified() const { return Form->Desk().Modified(); }
  const TRecords& Records() const { return Form->Desk().Files().Records(); }

  // The board view pixel of the centre of cell (r, c).
  QPoint CellCentre(int r, int c) const { return Form->View().CellCentre(r, c); }
  void Click(QPoint P, Qt::MouseButton Button = Qt::LeftButton,
             Qt::KeyboardModifiers Mods = Qt::NoModifier) {
    QTest::mouseClick(Form->Image(), Button, Mods, P);
  }
  void ClickCell(int r, int c, Qt::MouseButton Button = Qt::LeftButton) {
    Click(CellCentre(r, c), Button);
  }
  void ClickButton(QPushButton* B) { QTest::mouseClick(B, Qt::LeftButton); }
  void ClickButton(const char* Name) { ClickButton(Button(Name)); }
  void ChooseMenu(int Index) {
    QTest::mouseClick(Radio("RadioGroupMenu")->Item(Index), Qt::LeftButton);
  }
  // Picks item Index of a chooser (a radio group) as the user does.
  void Choose(const char* Chooser, int Index) {
    QTest::mouseClick(Radio(Chooser)->Item(Index), Qt::LeftButton);
  }
  // The clock moves on Seconds and the window's timer ticks.
  void Tick(int Seconds) {
    Clock.Advance(Seconds);
    Form->TimerTimer();
  }
  // 新規 and the size chooser's item Index (the editor's panel).
  void NewBoard(int Index) {
    ClickButton("ButtonNew");
    Choose("RadioGroupSize", Index);
  }
  // Opens a file through the open command, the dialog answering with Name.
  void OpenFile(const QString& Name, const char* ButtonName) {
    Dialogs.Files.push_back(Path(Name));
    ClickButton(ButtonName);
  }

  TFakeClock Clock;
  TFakeDialogs Dialogs;
  TFakePointer Pointer;
  std::unique_ptr<TFormMain> Form;
};

}  // namespace velutorim::test
