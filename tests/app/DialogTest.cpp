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
#include <QTableView>
#include <QTest>
#include <QTimer>
#include <QTreeView>
#include <deque>
#include <functional>

#include "app/FormMain.h"
#include "app/QtSeams.h"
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

// 問題一覧 lists the entries by name; the arrows move, Enter opens the one
// selected, and a column's head sorts by what it shows (best times as
// times, no record last).
TEST_F(Dialogs, TheShelfOpensTheRowChosenInTheOrderShown) {
  std::vector<TShelfEntry> Shelf(3);
  for (size_t i = 0; i < Shelf.size(); ++i) {
    Shelf[i].Name = QStringLiteral("Velutorim%1").arg(QChar(u'A' + static_cast<char16_t>(i)));
    Shelf[i].File = Path(Shelf[i].Name + QStringLiteral(".txt"));
    Shelf[i].Rows = Shelf[i].Cols = 10;
  }
  Shelf[0].BestSec = 30;
  Shelf[0].State = TShelfState::Solved;
  Shelf[2].BestSec = 10;
  Shelf[2].State = TShelfState::Solved;
  const auto Table = [](QWidget& W) {
    return W.findChild<QTableView*>(QStringLiteral("ShelfTable"));
  };
  {
    TDriver Driver({[&](QWidget& W) {
      if (!Table(W)) return false;
      QTest::keyClick(Table(W), Qt::Key_Down);
      QTest::keyClick(Table(W), Qt::Key_Return);
      return true;
    }});
    EXPECT_EQ(Real.PickFromShelf(Shelf), std::optional<size_t>(1)) << "the second by name";
    EXPECT_TRUE(Driver.Done());
  }
  {
    TDriver Driver({[&](QWidget& W) {
      if (!Table(W)) return false;
      Table(W)->sortByColumn(2, Qt::AscendingOrder);
      Table(W)->selectRow(0);
      QTest::keyClick(Table(W), Qt::Key_Return);
      return true;
    }});
    EXPECT_EQ(Real.PickFromShelf(Shelf), std::optional<size_t>(2)) << "the best time first";
  }
  {
    // 次の問題 from the best time first (C): the next not solved in that
    // order, B, whose size is C's.
    TDriver Driver({[&](QWidget& W) {
      if (!Table(W)) return false;
      Table(W)->sortByColumn(2, Qt::AscendingOrder);
      Table(W)->selectRow(0);
      for (QPushButton* B : W.findChildren<QPushButton*>())
        if (B->text() == QStringLiteral("次の問題")) QTest::mouseClick(B, Qt::LeftButton);
      return true;
    }});
    EXPECT_EQ(Real.PickFromShelf(Shelf), std::optional<size_t>(1));
  }
  {
    TDriver Driver({[&](QWidget& W) {
      if (!Table(W)) return false;
      QTest::keyClick(&W, Qt::Key_Escape);
      return true;
    }});
    EXPECT_FALSE(Real.PickFromShelf(Shelf).has_value());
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
      [&] { Real.PickFromShelf({}); },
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
