// SPDX-License-Identifier: MIT
// The real file dialogs, driven through their own controls: typed patterns
// filter the list, the open dialog's default extension, and filter captions.
#include <gtest/gtest.h>
#include <QAbstractItemView>
#include <QApplication>
#include <QComboBox>
#include <QFileDialog>
#include <QFileInfo>
#include <QFileSystemModel>
#include <QHeaderView>
#include <QLineEdit>
#include <QMessageBox>
#include <QProgressDialog>
#include <QPushButton>
#include <QSpinBox>
#include <QTableView>
#include <QTest>
#include <QTimer>
#include <QTreeView>
#include <deque>
#include <functional>

#include "app/FormMain.h"
#include "app/QtSeams.h"
#include "app/ShelfDialog.h"
#include "tests/files/TempDir.h"

namespace velutorim::test {
namespace {

// Runs each step on the modal window that is up when its turn comes: a step
// returns false to be tried again a moment later (the window may not be up yet).
class TDriver {
 public:
  using TStep = std::function<bool(QWidget&)>;
  explicit TDriver(std::deque<TStep> Steps) : Steps_(std::move(Steps)) { Schedule(); }
  bool Done() const { return Steps_.empty(); }

 private:
  // A fresh single-shot timer each time: a step may open a nested modal
  // window, and Qt does not fire a timer again while its own slot runs.
  void Schedule() {
    QTimer::singleShot(20, &Context_, [this] {
      Schedule();
      QWidget* Modal = QApplication::activeModalWidget();
      if (!Modal || Steps_.empty()) return;
      TStep Step = std::move(Steps_.front());
      Steps_.pop_front();
      if (!Step(*Modal)) Steps_.push_front(std::move(Step));
    });
  }

  std::deque<TStep> Steps_;
  QObject Context_;  // the timers die with the driver
};

QLineEdit* NameEdit(QWidget& W) {
  return W.findChild<QLineEdit*>(QStringLiteral("fileNameEdit"));
}

// Types a name into the file dialog and presses Enter.
TDriver::TStep Type(const QString& Name) {
  return [Name](QWidget& W) {
    auto* Dialog = qobject_cast<QFileDialog*>(&W);
    if (!Dialog) return false;
    NameEdit(W)->setText(Name);
    QTest::keyClick(NameEdit(W), Qt::Key_Return);
    return true;
  };
}

// Checks that the dialog is still up and lists only what matches Pattern.
TDriver::TStep StillFiltering(const QString& Pattern, bool& Seen) {
  return [Pattern, &Seen](QWidget& W) {
    auto* Dialog = qobject_cast<QFileDialog*>(&W);
    if (!Dialog) return false;
    const auto* Model = Dialog->findChild<QFileSystemModel*>();
    Seen = Model && Model->nameFilters() == QStringList{Pattern} && NameEdit(W)->text() == Pattern;
    return true;
  };
}

class Dialogs : public InTempDir {
 protected:
  TFormMain Form{TSeams{}};  // its dialog states, as the window sets them up
  TQtDialogs Real{nullptr};
};

// Enter answers a question as it defaults (キャンセル, or はい where asked
// so); Escape always cancels.
TEST_F(Dialogs, EnterTakesTheQuestionsDefaultAndEscapeCancels) {
  for (const bool YesIsDefault : {false, true})
    for (const Qt::Key Key : {Qt::Key_Return, Qt::Key_Escape}) {
      TDriver Driver({[Key](QWidget& W) {
        auto* Box = qobject_cast<QMessageBox*>(&W);
        if (!Box) return false;
        QTest::keyClick(Box, Key);
        return true;
      }});
      EXPECT_EQ(Real.AskYesCancel(QStringLiteral("続けますか"), YesIsDefault),
                YesIsDefault && Key == Qt::Key_Return)
          << YesIsDefault << " " << Key;
      EXPECT_TRUE(Driver.Done());
    }
}

TEST_F(Dialogs, ATypedPatternFiltersTheListAndSavesNothing) {
  Write("VelutorimG1.txt", "");
  TFileDialogState State = Form.Desk().Files().SaveDialog();
  State.FileName = QStringLiteral("VelutorimG*");  // a new puzzle's proposed name
  bool Filtered = false;
  QStringList Captions;
  TDriver Driver({[&](QWidget& W) {
                    if (auto* Combo = W.findChild<QComboBox*>(QStringLiteral("fileTypeCombo")))
                      for (int i = 0; i < Combo->count(); ++i) Captions << Combo->itemText(i);
                    return true;
                  },
                  Type(QStringLiteral("VelutorimG*")), StillFiltering("VelutorimG*", Filtered),
                  Type(QStringLiteral("Mine"))});
  const std::optional<QString> File = Real.PickFile(State);
  EXPECT_TRUE(Driver.Done());
  EXPECT_TRUE(Filtered) << "the pattern filters the list and the dialog stays";
  EXPECT_EQ(Captions, (QStringList{QStringLiteral("ベルトリム"), QStringLiteral("すべて")}))
      << "descriptions only, no masks";
  ASSERT_TRUE(File.has_value());
  EXPECT_EQ(QFileInfo(*File).fileName(), QStringLiteral("Mine.txt"));
  EXPECT_FALSE(QFileInfo::exists("VelutorimG*.txt"));
  EXPECT_EQ(QDir::current().entryList(QDir::Files), QStringList{"VelutorimG1.txt"});
}

TEST_F(Dialogs, TheOpenDialogFiltersFindsNamesAsTheyStandAndAddsTxtOnlyWhenNeeded) {
  Write("VelutorimG1.txt", "");
  Write("NODOT", "");
  struct Case {
    QString Typed;
    QString Opened;
  };
  const Case Cases[] = {
      {QStringLiteral("NODOT"), QStringLiteral("NODOT")},  // picked as it stands
      {QStringLiteral("VelutorimG1"), QStringLiteral("VelutorimG1.txt")},
      {QStringLiteral("VelutorimG1.txt"), QStringLiteral("VelutorimG1.txt")},
  };
  for (const Case& C : Cases) {
    TFileDialogState State = Form.Desk().Files().OpenDialog();  // proposes "Velutorim*" at first
    bool Filtered = false;
    TDriver Driver({Type(QStringLiteral("Velutorim*")), StillFiltering("Velutorim*", Filtered),
                    Type(C.Typed)});
    const std::optional<QString> File = Real.PickFile(State);
    EXPECT_TRUE(Filtered) << C.Typed.toStdString();
    ASSERT_TRUE(File.has_value()) << C.Typed.toStdString();
    EXPECT_EQ(QFileInfo(*File).fileName(), C.Opened);
  }

  // A name that does not exist, with or without the extension, is refused
  // with a message and the dialog stays; Escape then cancels.
  TFileDialogState State = Form.Desk().Files().OpenDialog();
  QString Warning;
  TDriver Driver({Type(QStringLiteral("Missing")),
                  [&](QWidget&) {
                    QMessageBox* Box = nullptr;
                    for (QWidget* Top : QApplication::topLevelWidgets())
                      if (auto* B = qobject_cast<QMessageBox*>(Top); B && B->isVisible()) Box = B;
                    if (!Box) return false;
                    Warning = Box->text();
                    Box->accept();
                    return true;
                  },
                  [](QWidget& W) {
                    if (!qobject_cast<QFileDialog*>(&W)) return false;
                    QTest::keyClick(&W, Qt::Key_Escape);
                    return true;
                  }});
  EXPECT_FALSE(Real.PickFile(State).has_value());
  EXPECT_TRUE(Warning.contains(QStringLiteral("Missing"))) << Warning.toStdString();
}

// The open dialog lists every puzzle file of the folder at first, whatever
// its name, and never the records file.
TEST_F(Dialogs, TheOpenDialogListsEveryPuzzleButTheRecords) {
  Write("My First.txt", "");
  Write("VelutorimG1.txt", "");
  Write("RecVelutorim.txt", "");
  TFileDialogState State = Form.Desk().Files().OpenDialog();
  QStringList Listed;
  TDriver Driver({[&](QWidget& W) {
    auto* Dialog = qobject_cast<QFileDialog*>(&W);
    if (!Dialog) return false;
    auto* View = Dialog->findChild<QAbstractItemView*>(QStringLiteral("listView"));
    if (!View || !View->model() || View->model()->rowCount(View->rootIndex()) < 2) return false;
    for (int Row = 0; Row < View->model()->rowCount(View->rootIndex()); ++Row)
      Listed << View->model()->index(Row, 0, View->rootIndex()).data().toString();
    QTest::keyClick(&W, Qt::Key_Escape);
    return true;
  }});
  EXPECT_FALSE(Real.PickFile(State).has_value());
  Listed.sort();
  EXPECT_EQ(Listed,
            (QStringList{QStringLiteral("My First.txt"), QStringLiteral("VelutorimG1.txt")}));
}

// 問題一覧 lists the folder's puzzles by name; the arrows move, Enter opens
// the one selected, a column's head sorts by what it shows (best times as
// times, no record last), the filters keep one size or difficulty, and
// 新しい問題 closes the list with the size and difficulty asked.
TEST_F(Dialogs, TheShelfOpensTheRowChosenInTheOrderShown) {
  const std::string Small = "   2   2\r\n2.\r\n..\r\n";  // one solution
  for (const char* Name : {"VelutorimA.txt", "VelutorimB.txt", "VelutorimC.txt"})
    Write(Name, Small);
  Write("VelutorimD.txt", "   1   1\r\n.\r\n");
  Write("RecVelutorim.txt",
        "VelutorimA                  30          2026/01/02\r\n"
        "VelutorimC                  10          2026/01/03\r\n");
  TGradeCache Cache(Path("data/grades.txt"));
  TShelfList List(Cache, nullptr, 10);
  List.SetFolder(QDir::currentPath());
  const auto Table = [](QWidget& W) {
    return W.findChild<QTableView*>(QStringLiteral("ShelfTable"));
  };
  // Waits for the list to be read and graded whole.
  const auto Ready = [&](QWidget& W) {
    auto* Dialog = dynamic_cast<TShelfDialog*>(&W);
    if (!Dialog || !List.Count().Done) return false;
    Dialog->Poll();
    return true;
  };
  const auto Press = [](QWidget& W, const QString& Text) {
    for (QPushButton* B : W.findChildren<QPushButton*>())
      if (B->text() == Text) QTest::mouseClick(B, Qt::LeftButton);
  };
  const auto Opened = [](size_t Index) {
    return std::optional<size_t>(Index);
  };
  const auto Index = [](const std::optional<TShelfChoice>& C) {
    return C && C->Kind == TShelfChoice::Open ? std::optional<size_t>(C->Index) : std::nullopt;
  };
  {
    TDriver Driver({[&](QWidget& W) {
      if (!Table(W)) return false;
      QTest::keyClick(Table(W), Qt::Key_Down);
      QTest::keyClick(Table(W), Qt::Key_Return);
      return true;
    }});
    EXPECT_EQ(Index(Real.PickFromShelf(List)), Opened(1)) << "the second by name";
    EXPECT_TRUE(Driver.Done());
  }
  {
    TDriver Driver({[&](QWidget& W) {
      if (!Table(W)) return false;
      Table(W)->sortByColumn(3, Qt::AscendingOrder);
      Table(W)->selectRow(0);
      QTest::keyClick(Table(W), Qt::Key_Return);
      return true;
    }});
    EXPECT_EQ(Index(Real.PickFromShelf(List)), Opened(2)) << "the best time first";
  }
  {
    // Every grade and size known: the difficulty column shows them, and the
    // filters keep one size (D, 1×1, the only one of its size) or one
    // difficulty (none of these is むずかしい).
    QStringList Grades;
    int OneSize = -1, Hard = -1, All = -1;
    TDriver Driver({Ready, [&](QWidget& W) {
                      for (int Row = 0; Row < Table(W)->model()->rowCount(); ++Row)
                        Grades << Table(W)->model()->index(Row, 2).data().toString();
                      auto* Sizes = W.findChild<QComboBox*>(QStringLiteral("ShelfSizeFilter"));
                      auto* Levels = W.findChild<QComboBox*>(QStringLiteral("ShelfGradeFilter"));
                      Sizes->setCurrentIndex(Sizes->findText(QStringLiteral("1×1")));
                      OneSize = Table(W)->model()->rowCount();
                      Sizes->setCurrentIndex(0);
                      Levels->setCurrentIndex(Levels->findText(QStringLiteral("むずかしい")));
                      Hard = Table(W)->model()->rowCount();
                      Levels->setCurrentIndex(0);
                      All = Table(W)->model()->rowCount();
                      QTest::keyClick(&W, Qt::Key_Escape);
                      return true;
                    }});
    EXPECT_FALSE(Real.PickFromShelf(List).has_value());
    EXPECT_EQ(Grades, (QStringList{"かんたん", "かんたん", "かんたん", "かんたん"}));
    EXPECT_EQ(OneSize, 1);
    EXPECT_EQ(Hard, 0);
    EXPECT_EQ(All, 4);
  }
  {
    // 次の問題 from the best time first (C): the next not solved in that
    // order of C's size and difficulty, B (D, of another size, after it).
    TDriver Driver({Ready, [&](QWidget& W) {
      Table(W)->sortByColumn(3, Qt::AscendingOrder);
      Table(W)->selectRow(0);
      Press(W, QStringLiteral("次の問題"));
      return true;
    }});
    EXPECT_EQ(Index(Real.PickFromShelf(List)), Opened(1));
  }
  {
    // The list opened over the puzzle on the board goes on from it; over
    // one it does not list, from its first row, which is not solved (B).
    TDriver Driver({Ready, [&](QWidget& W) {
      Press(W, QStringLiteral("次の問題"));
      return true;
    }});
    EXPECT_EQ(Index(Real.PickFromShelf(List)), Opened(1));
    List.Current = QStringLiteral("VelutorimB");
    TDriver Again({Ready, [&](QWidget& W) {
      Press(W, QStringLiteral("次の問題"));
      return true;
    }});
    EXPECT_EQ(Index(Real.PickFromShelf(List)), Opened(3)) << "after B: D, the only one left";
  }
  {
    TDriver Driver({[&](QWidget& W) {
                      if (!Table(W)) return false;
                      Press(W, QStringLiteral("新しい問題…"));
                      return true;
                    },
                    [&](QWidget& W) {
                      auto* Rows = W.findChild<QSpinBox*>(QStringLiteral("NewPuzzleRows"));
                      if (!Rows) return false;
                      auto* Series = W.findChild<QComboBox*>(QStringLiteral("NewPuzzleSeries"));
                      Series->setCurrentIndex(1);
                      emit Series->activated(1);  // 中　17×17
                      W.findChild<QComboBox*>(QStringLiteral("NewPuzzleLevel"))->setCurrentIndex(2);
                      QTest::keyClick(&W, Qt::Key_Return);
                      return true;
                    }});
    const std::optional<TShelfChoice> Choice = Real.PickFromShelf(List);
    ASSERT_TRUE(Choice.has_value());
    EXPECT_EQ(Choice->Kind, TShelfChoice::New);
    EXPECT_EQ(std::tuple(Choice->Rows, Choice->Cols, Choice->Level), std::tuple(17, 17, 2));
  }
  {
    TDriver Driver({[&](QWidget& W) {
      if (!Table(W)) return false;
      QTest::keyClick(&W, Qt::Key_Escape);
      return true;
    }});
    EXPECT_FALSE(Real.PickFromShelf(List).has_value());
  }
}

// Every box and dialog is wide enough for its whole title in the bar a window
// manager draws, and the file dialogs' detail columns show what they hold.
TEST_F(Dialogs, EveryDialogShowsItsWholeTitleAndColumns) {
  Write("VelutorimMyVeryFirstPuzzle.txt", std::string(510, 'x'));
  QStringList Narrow;
  const auto Close = [&](QWidget& W) {
    if (W.width() < TitleBarWidth(W) || W.windowTitle().isEmpty())
      Narrow << W.metaObject()->className() + (u' ' + W.windowTitle());
    if (auto* Dialog = qobject_cast<QDialog*>(&W)) Dialog->reject();
    return true;
  };
  const std::function<void()> Shows[] = {
      [&] { Real.AskYesCancel(QStringLiteral("続けますか"), false); },
      [&] { Real.AskText(QStringLiteral("大きさ"), QStringLiteral("5")); },
      [&] { Real.ShowMessage(QStringLiteral("はい")); },
      [&] { Real.ShowResult(QStringLiteral("検証：唯一解"), QStringLiteral("唯一解です")); },
      [&] { Real.ShowError(QStringLiteral("読めません")); },
      [&] {
        Real.ShowResultBox(TResultBox{QStringLiteral("検証：複数解"), QStringLiteral("二つ"), {}},
                           [](int) {});
      },
      [&] {
        TGradeCache Cache({});
        TShelfList List(Cache, nullptr, 1);
        List.SetFolder(QDir::currentPath());
        Real.PickFromShelf(List);
      },
  };
  for (const auto& Show : Shows) {
    TDriver Driver({Close});
    Show();
    EXPECT_TRUE(Driver.Done());
  }
  {
    TQtProgress Progress(nullptr);
    Progress.OpenProgress(QStringLiteral("作成中"), [] {});
    for (QWidget* Top : QApplication::topLevelWidgets())
      if (auto* Box = qobject_cast<QProgressDialog*>(Top); Box && Box->isVisible()) Close(*Box);
    Progress.CloseProgress();
  }

  QStringList Cut;
  TFileDialogState State = Form.Desk().Files().OpenDialog();
  TDriver Driver({[&](QWidget& W) {
    auto* Dialog = qobject_cast<QFileDialog*>(&W);
    if (!Dialog) return false;
    Dialog->setViewMode(QFileDialog::Detail);
    auto* Tree = Dialog->findChild<QTreeView*>(QStringLiteral("treeView"));
    if (!Tree || !Tree->model() || Tree->model()->rowCount(Tree->rootIndex()) < 1) return false;
    // As a narrow state kept from an earlier dialog would leave them.
    for (int Column = 1; Column < Tree->header()->count(); ++Column)
      Tree->header()->resizeSection(Column, 10);
    QApplication::processEvents();  // the columns take the rows' widths
    for (int Column = 0; Column < Tree->header()->count(); ++Column)
      if (Tree->header()->sectionSize(Column) <
          std::max(static_cast<QAbstractItemView*>(Tree)->sizeHintForColumn(Column),
                   Tree->header()->sectionSizeHint(Column)))
        Cut << Tree->model()->headerData(Column, Qt::Horizontal).toString();
    auto* Places = Dialog->findChild<QAbstractItemView*>(QStringLiteral("sidebar"));
    if (Places && Places->viewport()->width() < Places->sizeHintForColumn(0)) Cut << "places";
    return Close(W);
  }});
  EXPECT_FALSE(Real.PickFile(State).has_value());
  EXPECT_TRUE(Driver.Done());
  EXPECT_TRUE(Narrow.isEmpty()) << Narrow.join(u", ").toStdString();
  EXPECT_TRUE(Cut.isEmpty()) << "columns cut: " << Cut.join(u", ").toStdString();
}

}  // namespace
}  // namespace velutorim::test
