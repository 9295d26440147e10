// The real clock, dialogs and pointer.
#pragma once

#include <QWidget>

#include "app/Seams.h"

namespace velutorim {

class TSystemClock : public TClock {
 public:
  QDateTime Now() override { return QDateTime::currentDateTime(); }
};

class TQtDialogs : public TDialogs {
 public:
  explicit TQtDialogs(QWidget* Parent) : Parent_(Parent) {}
  bool AskYesCancel(const QString& Text) override;
  void ShowMessage(const QString& Text) override;
  void ShowResult(const QString& Title, const QString& Text) override;
  void ShowError(const QString& Text) override;
  std::optional<QString> AskText(const QString& Prompt, const QString& Initial) override;
  std::optional<QString> PickFile(TFileDialogState& State) override;
  std::vector<QString> PickFiles(TFileDialogState& State) override;
  void ShowResultBox(const TResultBox& Box, const std::function<void(int)>& Press) override;
  bool AskPrint(QPrinter& Printer) override;

 private:
  QWidget* Parent_;
};

class TQtPointer : public TPointer {
 public:
  bool MoveTo(QPoint Global) override;
};

}  // namespace velutorim
