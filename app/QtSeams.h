// SPDX-License-Identifier: MIT
// The real clock, dialogs, pointer and progress box.
#pragma once

#include <QPointer>
#include <QProgressDialog>
#include <QWidget>

#include "app/Seams.h"
#include "app/Worker.h"

namespace velutorim {

class TSystemClock : public TClock {
 public:
  QDateTime Now() override { return QDateTime::currentDateTime(); }
};

// The width a window needs for its whole title to show in its title bar.
int TitleBarWidth(const QWidget& Window);

class TQtDialogs : public TDialogs {
 public:
  explicit TQtDialogs(QWidget* Parent) : Parent_(Parent) {}
  bool AskYesCancel(const QString& Text, bool YesIsDefault) override;
  void ShowMessage(const QString& Text) override;
  void ShowResult(const QString& Title, const QString& Text) override;
  void ShowError(const QString& Text) override;
  std::optional<QString> AskText(const QString& Prompt, const QString& Initial) override;
  std::optional<QString> PickFile(TFileDialogState& State) override;
  std::optional<TShelfChoice> PickFromShelf(TShelfList& List) override;
  std::optional<TSettingsChoice> AskSettings(const TSettingsChoice& Now) override;
  std::vector<QString> PickFiles(TFileDialogState& State) override;
  void ShowResultBox(const TResultBox& Box, const std::function<void(int)>& Press) override;
  std::unique_ptr<QPagedPaintDevice> AskPrinter(const QString& DocName) override;

 private:
  QWidget* Parent_;
  TShelfChoice NewPuzzle_;  // the size and difficulty 新しい問題 offers next
};

// A progress box over the window with a 中止 button; the window waits (it is
// window-modal) but still paints.
class TQtProgress : public TProgressView {
 public:
  explicit TQtProgress(QWidget* Window) : Window_(Window) {}
  ~TQtProgress() override;
  void OpenProgress(const QString& Label, std::function<void()> Cancel) override;
  void StepProgress(int Permille) override;
  void CloseProgress() override;
  // The box while it shows, else null.
  QProgressDialog* Box() const { return Box_; }

 private:
  QWidget* Window_;
  QPointer<QProgressDialog> Box_;
};

class TQtPointer : public TPointer {
 public:
  bool MoveTo(QPoint Global) override;
};

}  // namespace velutorim
