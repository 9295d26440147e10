// SPDX-License-Identifier: MIT
// The game's three doors to the outside world: the clock, the dialogs and
// the mouse pointer. Each has a Qt implementation (QtSeams.h) and tests put in
// scripted ones, so nothing in a test waits on a modal dialog or the clock.
// No widget here: the desk asks its questions through these.
#pragma once

#include <QDateTime>
#include <QPagedPaintDevice>
#include <QPoint>
#include <QString>
#include <QStringList>
#include <functional>
#include <memory>
#include <optional>
#include <vector>

#include "app/Shelf.h"
#include "i18n/Language.h"

namespace velutorim {

// 設定: the choices, as they stand and as chosen.
struct TSettingsChoice {
  TLanguage Language = TLanguage::System;
  int Palette = 0;   // 0 the standard colours, 1 those for colour-blind players
  int Symmetry = 0;  // as the editor's symmetry box orders them
  bool operator==(const TSettingsChoice&) const = default;
};

// A result box with buttons of its own besides OK (the check's answer): a
// button that stays leaves the box open, so the board behind it can change
// while the user looks; any other closes the box first.
struct TResultBox {
  struct TButton {
    QString Caption;
    bool Stays = false;
  };
  QString Title;
  QString Text;
  std::vector<TButton> Buttons;
};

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
  bool Save = false;     // a save dialog asks before replacing a file
  QStringList Unlisted;  // names of files never listed (the records file among puzzles)
};

class TDialogs {
 public:
  virtual ~TDialogs() = default;
  // A warning with the buttons Yes and Cancel; anything but Yes is false.
  // Enter presses Cancel, unless YesIsDefault; Escape always cancels.
  virtual bool AskYesCancel(const QString& Text, bool YesIsDefault = false) = 0;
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
  // 問題一覧: shows the list, filling it in from List.Update() as its scan
  // goes (the box may list another folder with List.SetFolder), and answers
  // what it was closed with: nothing when it was closed without a choice.
  virtual std::optional<TShelfChoice> PickFromShelf(TShelfList& List) {
    (void)List;
    return std::nullopt;
  }
  // 設定: the choices as the user leaves them; nothing on Cancel.
  virtual std::optional<TSettingsChoice> AskSettings(const TSettingsChoice& Now) {
    (void)Now;
    return std::nullopt;
  }
  // The same for several files to open at once; none on Cancel.
  virtual std::vector<QString> PickFiles(TFileDialogState& State) {
    std::vector<QString> Files;
    if (const std::optional<QString> One = PickFile(State)) Files.push_back(*One);
    return Files;
  }
  // A result box; Press runs with the index of each button of the box
  // pressed, in order (OK is none of them).
  virtual void ShowResultBox(const TResultBox& Box, const std::function<void(int)>& Press) {
    (void)Press;
    ShowResult(Box.Title, Box.Text);
  }
  // The system's print dialog for a document of this name: the printer
  // chosen, ready to print on, or nothing on Cancel. The print job ends when
  // the printer goes.
  virtual std::unique_ptr<QPagedPaintDevice> AskPrinter(const QString& DocName) {
    (void)DocName;
    return nullptr;
  }
};

class TPointer {
 public:
  virtual ~TPointer() = default;
  // Moves the mouse pointer to a screen position; false where the windowing
  // system does not let a program move it.
  virtual bool MoveTo(QPoint Global) = 0;
};

}  // namespace velutorim
