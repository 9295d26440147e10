// SPDX-License-Identifier: MIT
// The author's editor: undo and redo of every change to the puzzle, symmetry,
// the pillar chooser's keys and boards of any size.
#include <QComboBox>

#include "app/EditHistory.h"
#include "files/Journal.h"
#include "tests/app/DeskFixture.h"
#include "tests/app/FormFixture.h"
#include "tests/board/BoardFixture.h"

namespace velutorim::test {
namespace {

TEST(EditHistory, KnowsWhetherThePuzzleStandsWhereItWasSaved) {
  TEditHistory H;
  const TEditStep Step{{{1, 1, TPuzzle::White, 2}}, std::nullopt, std::nullopt};
  EXPECT_FALSE(H.Unsaved());
  H.Add(Step);
  EXPECT_TRUE(H.Unsaved());
  H.Undo();
  EXPECT_FALSE(H.Unsaved()) << "back where it was saved";
  H.Redo();
  H.MarkSaved();
  H.Add(Step);
  H.Undo();
  EXPECT_FALSE(H.Unsaved()) << "saving keeps the history";
  H.Undo();
  EXPECT_TRUE(H.Unsaved()) << "before the save is not the saved state";
  H.Add(Step);  // a new change ends what could be played again
  EXPECT_FALSE(H.CanRedo());
  H.Undo();
  EXPECT_TRUE(H.Unsaved()) << "the saved state is out of reach";

  TEditHistory Long;
  for (size_t i = 0; i < TEditHistory::MaxSteps + 5; ++i) Long.Add(Step);
  size_t Undone = 0;
  while (Long.CanUndo()) Long.Undo(), ++Undone;
  EXPECT_EQ(Undone, TEditHistory::MaxSteps) << "the oldest steps went";
  EXPECT_TRUE(Long.Unsaved()) << "and with them the state it was saved in";
}

// The editor on the desk: a new empty board, edits as the chooser makes them.
class Editor : public DeskTest {
 protected:
  void NewBoard(int SizeItem) {
    Menu(0);
    Desk->NewBoard(SizeItem);
  }
  uint8_t At(int r, int c) const { return Game().Puzzle(false).At(r, c); }
  static constexpr uint8_t W = TPuzzle::White;
};

// The editor's keys in the window: the chooser's, and Ctrl+Z and Ctrl+Y.
class EditorWindow : public FormTest {
 protected:
  void Key(int Key, Qt::KeyboardModifiers Mods = Qt::NoModifier) {
    QTest::keyClick(Form.get(), static_cast<Qt::Key>(Key), Mods);
  }
  // Clicks a cell and picks with a key.
  void Pillar(int r, int c, int KeyCode) {
    ClickCell(r, c);
    Key(KeyCode);
  }
  uint8_t At(int r, int c) const { return Game().Puzzle(false).At(r, c); }
  static constexpr uint8_t W = TPuzzle::White;
};

TEST_F(Editor, AnEditWithItsSymmetricPartnerIsOneStepToUndoAndRedo) {
  NewBoard(0);           // 10 x 10
  Desk->SetSymmetry(1);  // 点対称
  Edit(2, 3, 2);
  EXPECT_EQ(At(2, 3), 2);
  EXPECT_EQ(At(9, 8), 5) << "the partner becomes a pillar without a number";
  EXPECT_TRUE(Modified());
  Desk->EditUndo();
  EXPECT_EQ(At(2, 3), W);
  EXPECT_EQ(At(9, 8), W) << "one step takes both back";
  EXPECT_FALSE(Modified()) << "back to the board as it was made";
  Desk->EditRedo();
  EXPECT_EQ(At(2, 3), 2);
  EXPECT_EQ(At(9, 8), 5);
  Desk->EditRedo();  // nothing left
  EXPECT_EQ(At(9, 8), 5);
  EXPECT_TRUE(Enabled(bnEditUndo));
  EXPECT_FALSE(Enabled(bnEditRedo)) << "元に戻す and やり直し follow the history";

  Edit(9, 8, 3);  // the partner numbered by hand
  EXPECT_EQ(At(2, 3), 2) << "a pillar partner keeps its own number";
  Edit(2, 3, 1);
  EXPECT_EQ(At(9, 8), 3) << "and keeps it when its partner changes";
  Edit(2, 3, 6);
  EXPECT_EQ(At(9, 8), W) << "a white cell makes its partner white";

  Desk->SetSymmetry(2);  // 左右対称
  Edit(4, 1, 5);
  EXPECT_EQ(At(4, 10), 5);
  Desk->SetSymmetry(3);  // 上下対称
  Edit(1, 6, 0);
  EXPECT_EQ(At(10, 6), 5);
  Desk->SetSymmetry(0);  // なし
  Edit(5, 5, 4);
  EXPECT_EQ(At(6, 6), W);
}

// Only the editor edits, and only cells of the board.
TEST_F(Editor, EditsOutsideTheEditorOrTheBoardAreRefused) {
  EXPECT_FALSE(Edit(2, 2, 1)) << "no mode chosen";
  Menu(1);
  EXPECT_FALSE(Edit(2, 2, 1)) << "in play";
  Menu(0);
  for (const auto& [r, c] : {std::pair{0, 1}, {1, 0}, {18, 1}, {1, 18}})
    EXPECT_FALSE(Edit(r, c, 1)) << r << "," << c;
  EXPECT_FALSE(Modified());
  EXPECT_TRUE(Edit(17, 17, 1));
  EXPECT_TRUE(Modified());
  EXPECT_TRUE(Dialogs.Errors.empty());
}

TEST_F(Editor, TheSymmetryChosenIsRememberedBetweenRuns) {
  Desk->SetSymmetry(2);
  Restart();
  EXPECT_EQ(Desk->Symmetry(), TSymmetry::syLeftRight);
}

TEST_F(EditorWindow, TheSymmetryChooserShowsAndSetsTheDesksSymmetry) {
  Form->Desk().SetSymmetry(2);
  ChooseMenu(0);
  auto* Combo = Find<QComboBox>("ComboBoxTaisho");
  EXPECT_EQ(Combo->currentIndex(), 2);
  EXPECT_EQ(Combo->currentText(), QStringLiteral("左右対称"));
  Combo->setCurrentIndex(3);
  emit Combo->activated(3);
  EXPECT_EQ(Form->Desk().Symmetry(), TSymmetry::syUpDown);
}

TEST_F(Editor, UndoBringsTheBoardAndNameBeforeAGenerationBack) {
  Write(
      "VelutorimT1.txt", "  10  10\r\n" + [] {
        std::string Rows;
        for (int r = 0; r < 10; ++r) Rows += r == 1 ? "....1.....\r\n" : "..........\r\n";
        return Rows;
      }());
  Menu(0);
  OpenFile("VelutorimT1.txt");
  const TPuzzle Before = Game().Puzzle(false);
  Desk->Generate(0);
  Finish();
  const TPuzzle Made = Game().Puzzle(false);
  const QString MadeName = Records().MondaiName;
  ASSERT_NE(Made, Before);
  EXPECT_TRUE(Modified());
  Listener.Take();
  Desk->EditUndo();
  EXPECT_TRUE(Listener.Take() & chBoard) << "the board before is fitted as a new board";
  EXPECT_EQ(Game().Puzzle(false), Before);
  EXPECT_EQ(Records().MondaiName, QStringLiteral("VelutorimT1"));
  EXPECT_TRUE(Desk->Title().contains(QStringLiteral("VelutorimT1")));
  EXPECT_FALSE(Modified()) << "the puzzle as it was opened";
  Desk->EditRedo();
  EXPECT_EQ(Game().Puzzle(false), Made);
  EXPECT_EQ(Records().MondaiName, MadeName);
  EXPECT_TRUE(Modified());

  // Opening a puzzle starts a new history.
  Dialogs.Answers = {true};
  OpenFile("VelutorimT1.txt");
  Desk->EditUndo();
  EXPECT_EQ(Game().Puzzle(false), Before) << "nothing to take back";
}

TEST_F(Editor, UndoingBackToTheSavedStateLeavesNothingUnsaved) {
  NewBoard(0);
  Edit(1, 1, 1);
  SaveAs("VelutorimE1.txt");
  EXPECT_FALSE(Modified());
  Edit(2, 2, 2);
  EXPECT_TRUE(Modified());
  Desk->EditUndo();
  EXPECT_FALSE(Modified()) << "as saved";
  Desk->EditUndo();
  EXPECT_TRUE(Modified()) << "before the save: not what the file holds";
  EXPECT_EQ(At(1, 1), W);
}

TEST_F(EditorWindow, TheChooserTakesItsKeysFirst) {
  ChooseMenu(0);
  NewBoard(0);
  const std::pair<int, uint8_t> Keys[] = {
      {Qt::Key_0, 0},     {Qt::Key_1, 1},      {Qt::Key_2, 2},
      {Qt::Key_3, 3},     {Qt::Key_4, 4},      {Qt::Key_N, 5},
      {Qt::Key_Space, 5}, {Qt::Key_Delete, W}, {Qt::Key_Backspace, W},
  };
  for (const auto& [KeyCode, Value] : Keys) {
    Pillar(3, 3, Qt::Key_3);  // something else first
    Pillar(3, 3, KeyCode);
    EXPECT_EQ(At(3, 3), Value) << KeyCode;
    EXPECT_FALSE(Shown("RadioGroupHasira")) << KeyCode;
  }
  ClickCell(4, 4);
  Key(Qt::Key_Escape);
  EXPECT_FALSE(Shown("RadioGroupHasira"));
  EXPECT_EQ(At(4, 4), W) << "Escape changes nothing";

  // The arrows move the chooser to the neighbouring cell, not the view.
  const double X = Form->Navigator().CenterX();
  ClickCell(5, 5);
  Key(Qt::Key_Right);
  Key(Qt::Key_Down);
  ASSERT_TRUE(Shown("RadioGroupHasira")) << "it stays open there";
  Key(Qt::Key_2);
  EXPECT_EQ(At(6, 6), 2);
  EXPECT_EQ(At(5, 5), W);
  EXPECT_EQ(Form->Navigator().CenterX(), X);
  ClickCell(1, 1);
  Key(Qt::Key_Left);  // the edge: it stays on the board
  Key(Qt::Key_1);
  EXPECT_EQ(At(1, 1), 1);
  Key(Qt::Key_Left);  // the chooser is closed: the arrow moves the view again
  EXPECT_NE(Form->Navigator().CenterX(), X);
}

// Ctrl+Z takes an edit back and Ctrl+Y (or Ctrl+Shift+Z) plays it again, in
// the editor only; either closes an open chooser.
TEST_F(EditorWindow, CtrlZAndCtrlYTakeEditsBackAndPlayThemAgain) {
  ChooseMenu(0);
  Pillar(2, 3, Qt::Key_2);
  ASSERT_EQ(At(2, 3), 2);
  ClickCell(5, 5);
  ASSERT_TRUE(Shown("RadioGroupHasira"));
  Key(Qt::Key_Z, Qt::ControlModifier);
  EXPECT_EQ(At(2, 3), W);
  EXPECT_FALSE(Shown("RadioGroupHasira"));
  Key(Qt::Key_Y, Qt::ControlModifier);
  EXPECT_EQ(At(2, 3), 2);
  Key(Qt::Key_Z, Qt::ControlModifier);
  Key(Qt::Key_Z, Qt::ControlModifier | Qt::ShiftModifier);
  EXPECT_EQ(At(2, 3), 2) << "Ctrl+Shift+Z plays it again too";
  ChooseMenu(1);
  Key(Qt::Key_Z, Qt::ControlModifier);
  EXPECT_EQ(At(2, 3), 2) << "in play the editor's history is not touched";
}

// 元に戻す and やり直し do what Ctrl+Z and Ctrl+Y, side by side under
// 印刷・出力, enabled as the history allows, their keys in their tips.
TEST_F(EditorWindow, TheUndoAndRedoButtonsFollowTheHistory) {
  ChooseMenu(0);
  QPushButton* Undo = Button("ButtonEditUndo");
  QPushButton* Redo = Button("ButtonEditRedo");
  EXPECT_EQ(Undo->text(), QStringLiteral("元に戻す"));
  EXPECT_EQ(Redo->text(), QStringLiteral("やり直し"));
  EXPECT_EQ(Undo->toolTip(), QKeySequence(Qt::CTRL | Qt::Key_Z).toString(QKeySequence::NativeText));
  EXPECT_EQ(Redo->toolTip(), QKeySequence(Qt::CTRL | Qt::Key_Y).toString(QKeySequence::NativeText));
  EXPECT_EQ(Undo->y(), Redo->y());
  EXPECT_GT(Undo->y(), Button("ButtonInsatsu")->geometry().bottom()) << "under 印刷・出力";
  EXPECT_FALSE(Undo->isEnabled());
  EXPECT_FALSE(Redo->isEnabled());
  Pillar(2, 3, Qt::Key_2);
  EXPECT_TRUE(Undo->isEnabled());
  ClickButton(Undo);
  EXPECT_EQ(At(2, 3), W);
  EXPECT_FALSE(Undo->isEnabled());
  EXPECT_TRUE(Redo->isEnabled());
  ClickButton(Redo);
  EXPECT_EQ(At(2, 3), 2);
  ChooseMenu(1);
  EXPECT_FALSE(Undo->isEnabled()) << "the editor's alone";
}

TEST_F(Editor, BoardsOfAnySizeAndEverythingElseRefused) {
  Menu(0);
  const auto Other = [&](const char* Typed) {
    Dialogs.Texts = {QString::fromUtf8(Typed)};
    Desk->NewBoard(4);  // その他…
  };
  const std::pair<const char*, std::pair<int, int>> Good[] = {
      {"1 1", {1, 1}}, {"252 252", {252, 252}}, {"30x40", {30, 40}}, {"７×８", {7, 8}}};
  for (const auto& [Typed, Size] : Good) {
    Other(Typed);
    EXPECT_EQ(Game().Rows, Size.first) << Typed;
    EXPECT_EQ(Game().Cols, Size.second) << Typed;
    EXPECT_EQ(Records().MondaiName, QStringLiteral("Velutorim*")) << "a pattern until saved";
  }
  const size_t Errors = Dialogs.Errors.size();
  for (const char* Typed : {"0 5", "5 0", "253 10", "10 253", "abc", "", "10", "1 2 3", "-3 4"}) {
    Other(Typed);
    EXPECT_EQ(Game().Rows, 7) << Typed << ": the board stays";
    EXPECT_EQ(Game().Cols, 8) << Typed;
  }
  EXPECT_EQ(Dialogs.Errors.size(), Errors + 9) << "each refused with a message";
  EXPECT_TRUE(Dialogs.Errors.back().contains(QStringLiteral("1 から 252")));
  Dialogs.Texts = {std::nullopt};  // Cancel
  Desk->NewBoard(4);
  EXPECT_EQ(Game().Rows, 7);

  // A refused size is said and asked again with what was typed, to correct.
  Dialogs.Prompts.clear();
  Dialogs.Offered.clear();
  Dialogs.Texts = {QStringLiteral("30 300"), QStringLiteral("30 30")};
  Desk->NewBoard(4);
  ASSERT_EQ(Dialogs.Prompts.size(), 2u);
  EXPECT_EQ(Dialogs.Offered[0], QStringLiteral("7 8")) << "the board's size first";
  EXPECT_EQ(Dialogs.Offered[1], QStringLiteral("30 300")) << "then what was typed";
  EXPECT_EQ(Game().Cols, 30);
}

// Every edit, undo and redo reaches the journal: what a crash leaves gives
// back the board as it stood.
TEST_F(Editor, UndoAndRedoReachTheJournal) {
  NewBoard(0);
  Desk->SetSymmetry(1);
  Edit(2, 2, 2);
  Edit(3, 5, 1);
  Desk->EditUndo();
  Desk->EditUndo();
  Desk->EditRedo();
  const TPuzzle Stands = Game().Puzzle(false);
  Desk.reset();  // as a crash leaves it
  const std::vector<QString> Left = OrphanJournals(Path("data/journals"));
  ASSERT_EQ(Left.size(), 1u);
  auto G = std::make_unique<TGame>();
  ReplayJournal(ReadJournal(Left[0]), *G);
  EXPECT_EQ(G->Puzzle(false), Stands);
}

}  // namespace
}  // namespace velutorim::test
