// SPDX-License-Identifier: MIT
// 問題一覧: the list of a folder's puzzles, filled in as they are read and
// graded, with its summary, its chart of best times, filters, and the buttons
// that open one, go to the next, make a new one or list another folder.
#pragma once

#include <QDialog>
#include <optional>

#include "app/Shelf.h"

class QComboBox;
class QLabel;
class QProgressBar;
class QPushButton;
class QTableView;
class QTimer;

namespace velutorim {

class TShelfModel;
class TShelfFilter;
class TShelfChart;

class TShelfDialog : public QDialog {
 public:
  // New: the size and difficulty 新しい問題 offers, kept for the next time.
  TShelfDialog(QWidget* Parent, TShelfList& List, TShelfChoice& New);
  // What the list was closed with; nothing when closed without a choice.
  std::optional<TShelfChoice> Choice() const { return Choice_; }
  // Takes in what the scan found (a timer does it every tenth of a second).
  void Poll();

 private:
  void ChooseFolder();
  void ShowFolder();
  void AddSizes();
  void ApplyFilter();
  void Summarize();
  void OpenSelected();
  void NextUnsolvedRow();
  void AskNewPuzzle();
  void FitColumns();
  void Select(int Row);
  void ShowFault();
  void KeepSelection();
  // The entry of a row of the table as shown.
  const TShelfEntry& EntryAt(int Row) const;

  TShelfList& List_;
  TShelfChoice& New_;
  QString Anchor_;  // the name 次の問題 goes on from
  bool Selecting_ = false;  // a row selected by the list itself, not moved to
  std::optional<TShelfChoice> Choice_;
  TShelfModel* Model_;
  TShelfFilter* Filter_;
  TShelfChart* Chart_;
  QTableView* Table_;
  QLabel* FolderLabel_;
  QLabel* Summary_;
  QLabel* ProgressText_;
  QLabel* FaultLabel_;
  QProgressBar* Progress_;
  QComboBox* SizeBox_;
  QComboBox* GradeBox_;
  QPushButton* Open_;
  QPushButton* Next_;
  QTimer* Timer_;
  std::vector<std::pair<int, int>> Sizes_;  // those listed in SizeBox_, by cells
};

}  // namespace velutorim
