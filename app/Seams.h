// The window's three doors to the outside world: the clock, the dialogs and
// the mouse pointer. Each has a Qt implementation (QtSeams.h) and tests put in
// scripted ones, so nothing in a test waits on a modal dialog or the clock.
#pragma once

#include <QDateTime>
#include <QPoint>
#include <QString>
#include <QStringList>
#include <optional>

namespace velutorim {

class TClock {
 public:
  virtual ~TClock() = default;
  virtual QDateTime Now() = 0;
};

// What an open or save dialog is asked to show; it remembers the file name and
// the filter in use between uses.
struct TFileDialogState {
  QString Title;
  QStringList Filters;  // "description (mask)"
  int FilterIndex = 0;  // the filter in use
  QString FileName;     // proposed name, and the name picked last
  QString DefaultSuffix;
  bool Save = false;  // a save dialog asks before replacing a file
};

class TDialogs {
 public:
  virtual ~TDialogs() = default;
  // A warning with the buttons Yes and Cancel; anything but Yes is false.
  virtual bool AskYesCancel(const QString& Text) = 0;
  // An information message with an OK button.
  virtual void ShowMessage(const QString& Text) = 0;
  // The same under a title of its own, which states the result.
  virtual void ShowResult(const QString& Title, const QString& Text) {
    ShowMessage(Title + QLatin1Char('\n') + Text);
  }
  virtual void ShowError(const QString& Text) = 0;
  // A line of text typed by the user, offered with Initial; nothing on Cancel.
  virtual std::optional<QString> AskText(const QString& Prompt, const QString& Initial) {
    (void)Prompt;
    (void)Initial;
    return std::nullopt;
  }
  // Runs a file dialog; the chosen file's full path, or nothing on Cancel.
  // Updates the state's file name and filter index after a pick.
  virtual std::optional<QString> PickFile(TFileDialogState& State) = 0;
};

class TPointer {
 public:
  virtual ~TPointer() = default;
  // Moves the mouse pointer to a screen position; false where the windowing
  // system does not let a program move it.
  virtual bool MoveTo(QPoint Global) = 0;
};

}  // namespace velutorim
