// SPDX-License-Identifier: MIT
// Scripted stand-ins for the outside world: a clock the test moves, dialogs
// that answer from queues and record what they were asked, a pointer that
// records where it was sent, and progress that records what it showed.
#pragma once

#include <QDateTime>
#include <QPrinter>
#include <chrono>
#include <deque>
#include <functional>
#include <memory>
#include <optional>
#include <thread>
#include <vector>

#include "app/Seams.h"
#include "app/Worker.h"

namespace velutorim::test {

class TFakeClock : public TClock {
 public:
  QDateTime Now() override { return Time; }
  void Advance(int Seconds) { Time = Time.addSecs(Seconds); }
  QDateTime Time{QDate(2026, 12, 16), QTime(10, 0, 0)};
};

class TFakeDialogs : public TDialogs {
 public:
  bool AskYesCancel(const QString& Text, bool YesIsDefault) override {
    Asked.push_back(Text);
    AskedYesDefault.push_back(YesIsDefault);
    if (Answers.empty()) return false;
    const bool A = Answers.front();
    Answers.pop_front();
    return A;
  }
  void ShowMessage(const QString& Text) override {
    Messages.push_back(Text);
    OnMessage(Text);
  }
  void ShowResult(const QString& Title, const QString& Text) override {
    Results.emplace_back(Title, Text);
  }
  void ShowError(const QString& Text) override { Errors.push_back(Text); }
  std::optional<QString> AskText(const QString& Prompt, const QString& Initial) override {
    Prompts.push_back(Prompt);
    Offered.push_back(Initial);
    if (Texts.empty()) return std::nullopt;
    std::optional<QString> T = Texts.front();
    Texts.pop_front();
    return T;
  }
  // The shelves shown, each once its files are read and graded, and the
  // choices answered in turn (nothing: closed).
  std::optional<TShelfChoice> PickFromShelf(TShelfList& List) override {
    if (!ShelfFolder.isEmpty()) List.SetFolder(std::exchange(ShelfFolder, QString()));
    for (int Waited = 0; !List.Count().Done && Waited < 20000; ++Waited)
      std::this_thread::sleep_for(std::chrono::milliseconds(1));
    List.Update();
    Shelves.push_back(List.Entries());
    ShelfFolders.push_back(List.Folder());
    if (Picks.empty()) return std::nullopt;
    const std::optional<TShelfChoice> P = Picks.front();
    Picks.pop_front();
    return P;
  }
  static TShelfChoice OpenAt(size_t Index) { return {TShelfChoice::Open, Index}; }
  // 設定: the choices shown, and the answers given in turn (nothing: キャンセル).
  std::optional<TSettingsChoice> AskSettings(const TSettingsChoice& Now) override {
    SettingsShown.push_back(Now);
    if (SettingsAnswers.empty()) return std::nullopt;
    const std::optional<TSettingsChoice> A = SettingsAnswers.front();
    SettingsAnswers.pop_front();
    return A;
  }
  std::vector<TSettingsChoice> SettingsShown;
  std::deque<std::optional<TSettingsChoice>> SettingsAnswers;
  std::vector<std::vector<TShelfEntry>> Shelves;
  QStringList ShelfFolders;
  QString ShelfFolder;  // the folder the list is switched to before it is read
  std::deque<std::optional<TShelfChoice>> Picks;
  std::optional<QString> PickFile(TFileDialogState& State) override {
    Shown.push_back(State);
    if (Files.empty()) return std::nullopt;
    std::optional<QString> F = Files.front();
    Files.pop_front();
    if (F) State.FileName = *F;
    return F;
  }
  // A result box is recorded as a result too; the buttons of Presses'
  // first entry are pressed in order, then the box closes.
  void ShowResultBox(const TResultBox& Box, const std::function<void(int)>& Press) override {
    Boxes.push_back(Box);
    ShowResult(Box.Title, Box.Text);
    if (Presses.empty()) return;
    const std::vector<int> Pressed = Presses.front();
    Presses.pop_front();
    for (const int i : Pressed) {
      const bool Stays = Box.Buttons.at(static_cast<size_t>(i)).Stays;
      Press(i);
      OnPress(i);
      if (!Stays) break;
    }
  }
  std::vector<QString> PickFiles(TFileDialogState& State) override {
    Shown.push_back(State);
    if (FileLists.empty()) return {};
    std::vector<QString> F = FileLists.front();
    FileLists.pop_front();
    return F;
  }
  // The print dialog answers by printing to this PDF file; empty: Cancel.
  std::unique_ptr<QPagedPaintDevice> AskPrinter(const QString& DocName) override {
    ++PrintAsked;
    if (PrintTo.isEmpty()) return nullptr;
    auto Printer = std::make_unique<QPrinter>(QPrinter::HighResolution);
    Printer->setDocName(DocName);
    Printer->setOutputFormat(QPrinter::PdfFormat);
    Printer->setOutputFileName(PrintTo);
    return Printer;
  }
  std::vector<TResultBox> Boxes;
  std::deque<std::vector<int>> Presses;
  std::function<void(int)> OnPress = [](int) {};  // after each press, the box still open
  std::function<void(const QString&)> OnMessage = [](const QString&) {};  // while a message shows
  std::deque<std::vector<QString>> FileLists;
  QString PrintTo;
  int PrintAsked = 0;
  std::deque<bool> Answers;
  std::deque<std::optional<QString>> Files;
  std::deque<std::optional<QString>> Texts;  // what AskText answers
  std::vector<QString> Prompts;
  std::vector<QString> Offered;  // what each AskText offered to edit
  std::vector<QString> Asked, Messages, Errors;
  std::vector<bool> AskedYesDefault;  // for each question, whether Enter says Yes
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

class TFakeProgress : public TProgressView {
 public:
  void OpenProgress(const QString& Text, std::function<void()> OnCancel) override {
    Open = true;
    ++Opened;
    Label = Text;
    Cancel = std::move(OnCancel);
  }
  void StepProgress(int Permille) override { Steps.push_back(Permille); }
  void CloseProgress() override { Open = false; }
  bool Open = false;
  int Opened = 0;
  QString Label;
  std::vector<int> Steps;
  std::function<void()> Cancel;
};

}  // namespace velutorim::test
