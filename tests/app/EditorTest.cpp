// The author's editor: undo and redo of every change to the puzzle, symmetry,
// the pillar chooser's keys and boards of any size.
#include <QComboBox>

#include "app/EditHistory.h"
#include "files/Journal.h"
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

class Editor : public FormTest {
 protected:
  // A new empty board in the editor.
  void NewBoard(int SizeItem) {
    ChooseMenu(0);
    ClickButton("ButtonNew");
    Choose("RadioGroupSize", SizeItem);
  }
  void SetSymmetry(int Index) {
    auto* Combo = Find<QComboBox>("ComboBoxTaisho");
    Combo->setCurrentIndex(Index);
    emit Combo->activated(Index);
  }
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
  NewBoard(0);     // 10 x 10
  SetSymmetry(1);  // 点対称
  Pillar(2, 3, Qt::Key_2);
  EXPECT_EQ(At(2, 3), 2);
  EXPECT_EQ(At(9, 8), 5) << "the partner becomes a pillar without a number";
  EXPECT_TRUE(Modified());
  Key(Qt::Key_Z, Qt::ControlModifier);
  EXPECT_EQ(At(2, 3), W);
  EXPECT_EQ(At(9, 8), W) << "one step takes both back";
  EXPECT_FALSE(Modified()) << "back to the board as it was made";
  Key(Qt::Key_Y, Qt::ControlModifier);
  EXPECT_EQ(At(2, 3), 2);
  EXPECT_EQ(At(9, 8), 5);
  Key(Qt::Key_Z, Qt::ControlModifier | Qt::ShiftModifier);  // also redo: nothing left
  EXPECT_EQ(At(9, 8), 5);

  Pillar(9, 8, Qt::Key_3);  // the partner numbered by hand
  EXPECT_EQ(At(2, 3), 2) << "a pillar partner keeps its own number";
  Pillar(2, 3, Qt::Key_1);
  EXPECT_EQ(At(9, 8), 3) << "and keeps it when its partner changes";
  Pillar(2, 3, Qt::Key_Delete);
  EXPECT_EQ(At(9, 8), W) << "a white cell makes its partner white";

  SetSymmetry(2);  // 左右対称
  Pillar(4, 1, Qt::Key_N);
  EXPECT_EQ(At(4, 10), 5);
  SetSymmetry(3);  // 上下対称
  Pillar(1, 6, Qt::Key_0);
  EXPECT_EQ(At(10, 6), 5);
  SetSymmetry(0);  // なし
  Pillar(5, 5, Qt::Key_4);
  EXPECT_EQ(At(6, 6), W);
}

TEST_F(Editor, TheSymmetryChosenIsRememberedBetweenRuns) {
  ChooseMenu(0);
  SetSymmetry(2);
  Form.reset();
  Open(1200, 800);
  ChooseMenu(0);
  EXPECT_EQ(Find<QComboBox>("ComboBoxTaisho")->currentIndex(), 2);
  EXPECT_EQ(Find<QComboBox>("ComboBoxTaisho")->currentText(), QStringLiteral("左右対称"));
}

TEST_F(Editor, UndoBringsTheBoardAndNameBeforeAGenerationBack) {
  Write(
      "VelutorimT1.txt", "  10  10\r\n" + [] {
        std::string Rows;
        for (int r = 0; r < 10; ++r) Rows += r == 1 ? "....1.....\r\n" : "..........\r\n";
        return Rows;
      }());
  ChooseMenu(0);
  OpenFile("VelutorimT1.txt", "ButtonOpen");
  const TPuzzle Before = Game().Puzzle(false);
  ClickButton("ButtonJidoSakusei");
  Choose("RadioGroupNanido", 0);
  Form->Desk().Solver().Finish();
  const TPuzzle Made = Game().Puzzle(false);
  const QString MadeName = Records().MondaiName;
  ASSERT_NE(Made, Before);
  EXPECT_TRUE(Modified());
  Key(Qt::Key_Z, Qt::ControlModifier);
  EXPECT_EQ(Game().Puzzle(false), Before);
  EXPECT_EQ(Records().MondaiName, QStringLiteral("VelutorimT1"));
  EXPECT_TRUE(Form->windowTitle().contains(QStringLiteral("VelutorimT1")));
  EXPECT_FALSE(Modified()) << "the puzzle as it was opened";
  Key(Qt::Key_Y, Qt::ControlModifier);
  EXPECT_EQ(Game().Puzzle(false), Made);
  EXPECT_EQ(Records().MondaiName, MadeName);
  EXPECT_TRUE(Modified());

  // Opening a puzzle starts a new history.
  Dialogs.Answers = {true};
  OpenFile("VelutorimT1.txt", "ButtonOpen");
  Key(Qt::Key_Z, Qt::ControlModifier);
  EXPECT_EQ(Game().Puzzle(false), Before) << "nothing to take back";
}

TEST_F(Editor, UndoingBackToTheSavedStateLeavesNothingUnsaved) {
  NewBoard(0);
  Pillar(1, 1, Qt::Key_1);
  Dialogs.Files = {Path("VelutorimE1.txt")};
  ClickButton("ButtonSave");
  EXPECT_FALSE(Modified());
  Pillar(2, 2, Qt::Key_2);
  EXPECT_TRUE(Modified());
  Key(Qt::Key_Z, Qt::ControlModifier);
  EXPECT_FALSE(Modified()) << "as saved";
  Key(Qt::Key_Z, Qt::ControlModifier);
  EXPECT_TRUE(Modified()) << "before the save: not what the file holds";
  EXPECT_EQ(At(1, 1), W);
}

TEST_F(Editor, TheChooserTakesItsKeysFirst) {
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

TEST_F(Editor, BoardsOfAnySizeAndEverythingElseRefused) {
  ChooseMenu(0);
  const auto Other = [&](const char* Typed) {
    ClickButton("ButtonNew");
    Dialogs.Texts = {QString::fromUtf8(Typed)};
    Choose("RadioGroupSize", 4);  // その他…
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
  ClickButton("ButtonNew");
  Dialogs.Texts = {std::nullopt};  // Cancel
  Choose("RadioGroupSize", 4);
  EXPECT_EQ(Game().Rows, 7);
}

// Every undo and redo is an edit for the journal: what a crash leaves gives
// back the board as it stood.
TEST_F(Editor, UndoAndRedoReachTheJournal) {
  NewBoard(0);
  SetSymmetry(1);
  Pillar(2, 2, Qt::Key_2);
  Pillar(3, 5, Qt::Key_1);
  Key(Qt::Key_Z, Qt::ControlModifier);
  Key(Qt::Key_Z, Qt::ControlModifier);
  Key(Qt::Key_Y, Qt::ControlModifier);
  const TPuzzle Stands = Game().Puzzle(false);
  Form.reset();  // as a crash leaves it
  const std::vector<QString> Left = OrphanJournals(Path("data/journals"));
  ASSERT_EQ(Left.size(), 1u);
  auto G = std::make_unique<TGame>();
  ReplayJournal(ReadJournal(Left[0]), *G);
  EXPECT_EQ(G->Puzzle(false), Stands);
}

}  // namespace
}  // namespace velutorim::test
