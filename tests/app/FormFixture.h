// The real main window, offscreen, with a scripted clock, scripted dialogs and
// a recording mouse pointer, working in a temporary folder.
#pragma once

#include <gtest/gtest.h>
#include <QTest>
#include <deque>
#include <memory>
#include <optional>
#include <vector>

#include "app/VelutorimU.h"
#include "tests/files/TempDir.h"

namespace velutorim::test {

class TFakeClock : public TClock {
 public:
  QDateTime Now() override { return Time; }
  void Advance(int Seconds) { Time = Time.addSecs(Seconds); }
  QDateTime Time{QDate(2026, 12, 16), QTime(10, 0, 0)};
};

class TFakeDialogs : public TDialogs {
 public:
  bool AskYesCancel(const QString& Text) override {
    Asked.push_back(Text);
    if (Answers.empty()) return false;
    const bool A = Answers.front();
    Answers.pop_front();
    return A;
  }
  void ShowMessage(const QString& Text) override { Messages.push_back(Text); }
  void ShowResult(const QString& Title, const QString& Text) override {
    Results.emplace_back(Title, Text);
  }
  void ShowError(const QString& Text) override { Errors.push_back(Text); }
  std::optional<QString> PickFile(TFileDialogState& State) override {
    Shown.push_back(State);
    if (Files.empty()) return std::nullopt;
    std::optional<QString> F = Files.front();
    Files.pop_front();
    if (F) State.FileName = *F;
    return F;
  }
  std::deque<bool> Answers;
  std::deque<std::optional<QString>> Files;
  std::vector<QString> Asked, Messages, Errors;
  std::vector<std::pair<QString, QString>> Results;
  std::vector<TFileDialogState> Shown;
};

class TFakePointer : public TPointer {
 public:
  bool MoveTo(QPoint Global) override {
    Moves.push_back(Global);
    return Allowed;
  }
  bool Allowed = true;
  std::vector<QPoint> Moves;
};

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
    Form = std::make_unique<TFormMain>(TSeams{&Clock, &Dialogs, &Pointer});
    Form->setWindowState(Qt::WindowNoState);
    Form->resize(W, H);
    Form->show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(Form.get()));
    ASSERT_NE(Form->Image, nullptr);
  }

  // The board view pixel of the centre of cell (r, c).
  QPoint CellCentre(int r, int c) const {
    int32_t X, Y;
    Form->Image->WorldToScreen(2 * c - 1 - Form->Game->Cols, 2 * r - 1 - Form->Game->Rows, X, Y);
    return QPoint(X, Y);
  }
  void Click(QPoint P, Qt::MouseButton Button = Qt::LeftButton,
             Qt::KeyboardModifiers Mods = Qt::NoModifier) {
    QTest::mouseClick(Form->Image, Button, Mods, P);
  }
  void ClickCell(int r, int c, Qt::MouseButton Button = Qt::LeftButton) {
    Click(CellCentre(r, c), Button);
  }
  void ClickButton(QPushButton* B) { QTest::mouseClick(B, Qt::LeftButton); }
  void ChooseMenu(int Index) {
    QTest::mouseClick(Form->RadioGroupMenu->Item(Index), Qt::LeftButton);
  }
  // Which of the nine command buttons are enabled, as a mask.
  uint16_t Mask() const {
    uint16_t M = 0;
    for (size_t i = 0; i < Form->Buttons.size(); ++i)
      if (Form->Buttons[i]->isEnabled()) M |= static_cast<uint16_t>(1u << i);
    return M;
  }
  // Opens a file through the open command, the dialog answering with Name.
  void OpenFile(const QString& Name, QPushButton* Button) {
    Dialogs.Files.push_back(Path(Name));
    ClickButton(Button);
  }

  TFakeClock Clock;
  TFakeDialogs Dialogs;
  TFakePointer Pointer;
  std::unique_ptr<TFormMain> Form;
};

}  // namespace velutorim::test
