// SPDX-License-Identifier: MIT
// The window's keys in their order of precedence: an open chooser, the cell
// cursor while it shows, then the window's own keys; and the command
// buttons' shortcuts.
#include <QAccessible>
#include <QApplication>
#include <QSignalSpy>

#include "tests/app/FormFixture.h"
#include "view/BoardColors.h"

namespace velutorim::test {
namespace {

class Keys : public FormTest {
 protected:
  // Shortcuts answer in the active window only.
  void SetUp() override {
    FormTest::SetUp();
    Form->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(Form.get()));
  }
  void Key(int Code, Qt::KeyboardModifiers Mods = Qt::NoModifier) {
    QTest::keyClick(Form.get(), static_cast<Qt::Key>(Code), Mods);
  }
  std::optional<TCellRef> Cursor() const { return Form->View().Cursor(); }
  // A pixel of the cursor's frame, over the cell's top-left corner.
  TColor FramePixel(int r, int c) const {
    const QPoint P = Form->View().CellRect(r, c).topLeft();
    return Image()->Canvas().Pixel(P.x(), P.y());
  }
  // The picture as a full redraw leaves it.
  bool SameAsFullRedraw() {
    const QImage Now = Image()->Canvas().Bitmap().copy();
    Form->View().DrawBoard();
    return Image()->Canvas().Bitmap() == Now;
  }
  void Start() {
    ChooseMenu(1);
    ClickButton("ButtonStart");
  }
};

// The built-in 17 x 17 puzzle: (9, 9) is its centre cell; (2, 1) and (2, 2)
// are white and free, (3, 3) is white.
TEST_F(Keys, TheCursorPlaysLampsAndCrossesAsClicksDo) {
  Start();
  Key(Qt::Key_Return);
  ASSERT_EQ(Cursor(), (TCellRef{9, 9})) << "at the cell nearest the view's centre";
  EXPECT_EQ(FramePixel(9, 9), clCursor);
  EXPECT_TRUE(SameAsFullRedraw()) << "the frame is part of the picture";

  const double X = Form->Navigator().CenterX();
  Key(Qt::Key_Left);
  Key(Qt::Key_Up, Qt::ShiftModifier);  // ten rows, held at the edge
  EXPECT_EQ(Cursor(), (TCellRef{1, 8}));
  Key(Qt::Key_Left, Qt::ShiftModifier);
  EXPECT_EQ(Cursor(), (TCellRef{1, 1}));
  EXPECT_NE(FramePixel(9, 9), clCursor) << "the frame left (9, 9)";
  EXPECT_TRUE(SameAsFullRedraw()) << "the cells it left have their picture back";
  EXPECT_EQ(Form->Navigator().CenterX(), X) << "the cell in sight: the view stays";

  Key(Qt::Key_Down);
  Key(Qt::Key_Space);
  EXPECT_EQ(Game().Board(2, 1).Mark, mkLamp);
  EXPECT_EQ(Game().NKifu, 1);
  EXPECT_TRUE(Modified());
  EXPECT_TRUE(Button("ButtonUndo")->isEnabled());
  EXPECT_TRUE(SameAsFullRedraw()) << "the lamp's cells drawn, the frame kept";
  Key(Qt::Key_Z, Qt::ControlModifier);  // Ctrl keys are not the cursor's
  EXPECT_EQ(Game().Board(2, 1).Mark, mkNone);
  Key(Qt::Key_Right);
  Key(Qt::Key_X);
  EXPECT_EQ(Game().Board(2, 2).Mark, mkCross);
  Key(Qt::Key_Delete);
  EXPECT_EQ(Game().Board(2, 2).Mark, mkNone) << "a second cross takes it off";
  EXPECT_EQ(Game().NKifu, 2);

  // A lamp on a lit cell is refused and flashes its reason, as a click does.
  Key(Qt::Key_Left);
  Key(Qt::Key_Space);
  Key(Qt::Key_Right);
  Key(Qt::Key_Space);
  EXPECT_EQ(Game().Board(2, 2).Mark, mkNone);
  EXPECT_FALSE(Form->View().Frames(TOverlay::olFlash).empty());

  // A click moves the shown cursor; Escape hides it; the arrows move the view again.
  ClickCell(3, 3, Qt::RightButton);
  EXPECT_EQ(Cursor(), (TCellRef{3, 3}));
  EXPECT_EQ(Game().Board(3, 3).Mark, mkCross);
  Key(Qt::Key_Escape);
  EXPECT_FALSE(Cursor().has_value());
  EXPECT_NE(FramePixel(3, 3), clCursor);
  EXPECT_TRUE(SameAsFullRedraw());
  Key(Qt::Key_Space);
  EXPECT_EQ(Game().Board(3, 3).Mark, mkCross) << "no cursor: Space is nobody's";
  Key(Qt::Key_Left);
  EXPECT_LT(Form->Navigator().CenterX(), X);
}

// Assistive technology hears the board through Qt's accessibility
// interfaces: the cell under the cursor (row, column, what stands there,
// lit or not) as the cursor moves and the cell changes, and the hint's words
// when they show; every control of the menu has a name and a description.
TEST_F(Keys, TheBoardTellsTheCellUnderTheCursorAndTheHint) {
  Start();
  QAccessibleInterface* Board = QAccessible::queryAccessibleInterface(Image());
  ASSERT_NE(Board, nullptr);
  EXPECT_EQ(Board->text(QAccessible::Name), QStringLiteral("盤"));
  EXPECT_FALSE(Board->text(QAccessible::Description).isEmpty()) << "how the board is played";
  Key(Qt::Key_Return);
  Key(Qt::Key_Up, Qt::ShiftModifier);
  Key(Qt::Key_Left, Qt::ShiftModifier);
  Key(Qt::Key_Up);
  Key(Qt::Key_Left);
  ASSERT_EQ(Cursor(), (TCellRef{1, 1}));
  const std::pair<int, const char*> Steps[] = {
      {Qt::Key_Right, "盤：1行2列，柱，数字 0"},
      {Qt::Key_Left, "盤：1行1列，白マス，照らされていない"},
      {Qt::Key_Down, "盤：2行1列，白マス，照らされていない"},
      {Qt::Key_Space, "盤：2行1列，白マス，●あり，照らされている"},
      {Qt::Key_Right, "盤：2行2列，白マス，照らされている"},
      {Qt::Key_Down, "盤：3行2列，白マス，照らされていない"},
      {Qt::Key_X, "盤：3行2列，白マス，×あり，照らされていない"},
  };
  for (const auto& [Code, Said] : Steps) {
    Key(Code);
    EXPECT_EQ(Board->text(QAccessible::Name).toStdString(), std::string(Said));
  }
  ClickButton("ButtonHint");
  Form->Desk().Solver().Finish();
  ASSERT_FALSE(Form->Desk().Strip().isEmpty());
  EXPECT_EQ(Board->text(QAccessible::Description), Form->Desk().Strip());

  Dialogs.Answers = {true};  // the game is left for the editor
  ChooseMenu(0);
  ASSERT_EQ(Form->Desk().Menu(), 0);
  for (QAbstractButton* B : Find<QWidget>("PanelMain")->findChildren<QAbstractButton*>()) {
    if (!B->isVisible()) continue;
    QAccessibleInterface* I = QAccessible::queryAccessibleInterface(B);
    EXPECT_FALSE(I->text(QAccessible::Name).isEmpty()) << B->objectName().toStdString();
    if (qobject_cast<QPushButton*>(B)) {
      EXPECT_FALSE(I->text(QAccessible::Description).isEmpty())
          << B->objectName().toStdString() << " " << B->text().toStdString();
    }
  }
  // Controls without a caption of their own are named for it.
  for (const char* Name : {"ComboBoxTaisho", "TrackBarUnit", "ScrollBarYoko", "ScrollBarTate"}) {
    QAccessibleInterface* I = QAccessible::queryAccessibleInterface(Find<QWidget>(Name));
    EXPECT_FALSE(I->text(QAccessible::Name).isEmpty()) << Name;
    EXPECT_FALSE(I->text(QAccessible::Description).isEmpty()) << Name;
  }
  EXPECT_FALSE(QAccessible::queryAccessibleInterface(Find<QWidget>("RadioGroupMenu"))
                   ->text(QAccessible::Description)
                   .isEmpty());
}

TEST_F(Keys, TheCursorOpensThePillarChooserInTheEditor) {
  ChooseMenu(0);
  Key(Qt::Key_Enter);  // the keypad's Enter as well
  ASSERT_EQ(Cursor(), (TCellRef{9, 9}));
  const TCell Before = Game().Board(9, 9);
  Key(Qt::Key_Space);
  Key(Qt::Key_X);
  EXPECT_EQ(Game().Board(9, 9).Kind, Before.Kind) << "no moves in the editor";
  EXPECT_FALSE(Shown("RadioGroupHasira"));

  Key(Qt::Key_Down);
  Key(Qt::Key_Return);
  ASSERT_TRUE(Shown("RadioGroupHasira")) << "at the cursor's cell";
  // The chooser takes its keys first: the arrows move it, and the cursor with it.
  Key(Qt::Key_Left);
  EXPECT_EQ(Cursor(), (TCellRef{10, 8}));
  Key(Qt::Key_3);
  EXPECT_EQ(Game().Board(10, 8).Kind, ckHasira);
  EXPECT_EQ(Game().Board(10, 8).Number, 3);
  EXPECT_FALSE(Shown("RadioGroupHasira"));
  EXPECT_EQ(Cursor(), (TCellRef{10, 9})) << "on to the next cell, as the pointer goes";
  EXPECT_TRUE(Modified());

  Key(Qt::Key_Return);
  Key(Qt::Key_Escape);
  EXPECT_FALSE(Shown("RadioGroupHasira")) << "the first Escape is the chooser's";
  EXPECT_TRUE(Cursor().has_value());
  Key(Qt::Key_Escape);
  EXPECT_FALSE(Cursor().has_value()) << "the second the cursor's";
  Key(Qt::Key_Return);
  EXPECT_FALSE(Shown("RadioGroupHasira")) << "Enter without a cursor shows it";
  EXPECT_TRUE(Cursor().has_value());

  // The size chooser also comes before the cursor.
  Key(Qt::Key_Down, Qt::ShiftModifier);
  Key(Qt::Key_Right, Qt::ShiftModifier);
  ASSERT_EQ(Cursor(), (TCellRef{17, 17}));
  ClickButton("ButtonNew");
  Dialogs.Answers.push_back(true);  // unsaved: the question is answered Yes
  Key(Qt::Key_1);
  EXPECT_FALSE(Shown("RadioGroupSize"));
  EXPECT_EQ(Game().Rows, 10) << "小 10 x 10";
  EXPECT_EQ(Cursor(), (TCellRef{10, 10})) << "kept on the new board";
  EXPECT_EQ(FramePixel(10, 10), clCursor);
}

// Without Ctrl or Alt only: the chooser's and the cursor's keys leave Ctrl
// combinations to the window.
TEST_F(Keys, ACursorOutsidePlayTakesItsKeysAndDoesNothingWithThem) {
  Key(Qt::Key_Return);  // no mode chosen yet
  ASSERT_TRUE(Cursor().has_value());
  Key(Qt::Key_Space);
  EXPECT_EQ(Game().Board(9, 9).Mark, mkNone);
  const int Zoom = Image()->UnitLen;
  Key(Qt::Key_Minus, Qt::ControlModifier);
  EXPECT_EQ(Image()->UnitLen, Zoom - 1) << "the zoom keys work with the cursor shown";
  EXPECT_EQ(FramePixel(9, 9), clCursor);
}

// The view follows the cursor: the cell and the one beyond it stay in sight.
TEST_F(Keys, TheViewFollowsTheCursor) {
  ChooseMenu(0);
  NewBoard(3);  // 特大 50 x 64
  Zoom()->setValue(30);
  Key(Qt::Key_Return);
  const QRect View = Image()->rect();
  for (int i = 0; i < 40; ++i) {
    Key(i < 10   ? Qt::Key_Right
        : i < 20 ? Qt::Key_Down
        : i < 30 ? Qt::Key_Left
                 : Qt::Key_Up,
        Qt::ShiftModifier);
    const TCellRef C = *Cursor();
    EXPECT_TRUE(View.contains(Form->View().CellRect(C.Row, C.Col))) << C.Row << "," << C.Col;
    ASSERT_EQ(FramePixel(C.Row, C.Col), clCursor);
  }
  EXPECT_EQ(Cursor(), (TCellRef{1, 1})) << "limited by the board's edges";
  EXPECT_TRUE(SameAsFullRedraw());
}

TEST_F(Keys, ZoomKeysStepAboutTheCentreAndFit) {
  Form->Navigator().MoveCenter(5, -3);
  const int Fitted = Image()->UnitLen;
  Key(Qt::Key_Plus, Qt::ControlModifier);
  Key(Qt::Key_Equal, Qt::ControlModifier);  // the same key without Shift
  EXPECT_EQ(Image()->UnitLen, Fitted + 2);
  EXPECT_EQ(Zoom()->value(), Fitted + 2) << "the slider follows";
  // Each step may leave the centre half a pixel off.
  EXPECT_NEAR(Form->Navigator().CenterX(), 5, 0.2) << "about the view's centre";
  EXPECT_NEAR(Form->Navigator().CenterY(), -3, 0.2);
  Key(Qt::Key_Minus, Qt::ControlModifier);
  EXPECT_EQ(Image()->UnitLen, Fitted + 1);
  Key(Qt::Key_0, Qt::ControlModifier);
  EXPECT_EQ(Image()->UnitLen, Fitted);
  EXPECT_EQ(Image()->Origin, QPoint(Image()->width() / 2, Image()->height() / 2));
}

// Each command button's key clicks it while its panel is in sight and it is
// enabled, and never otherwise.
TEST_F(Keys, EveryCommandButtonHasAKey) {
  struct Case {
    const char* Button;
    QKeyCombination Key;
  };
  const Case Edit[] = {
      {"ButtonOpen", Qt::CTRL | Qt::Key_O},        {"ButtonNew", Qt::CTRL | Qt::Key_N},
      {"ButtonSave", Qt::CTRL | Qt::Key_S},        {"ButtonKensho", Qt::CTRL | Qt::Key_K},
      {"ButtonJidoSakusei", Qt::CTRL | Qt::Key_G},
  };
  const Case Play[] = {
      {"ButtonOpenAll", Qt::CTRL | Qt::Key_O},      {"ButtonStart", QKeyCombination(Qt::Key_F5)},
      {"ButtonPause", QKeyCombination(Qt::Key_F6)}, {"ButtonContinue", QKeyCombination(Qt::Key_F6)},
      {"ButtonSaveAll", Qt::CTRL | Qt::Key_S},      {"ButtonHint", Qt::CTRL | Qt::Key_H},
      {"ButtonIchiran", Qt::CTRL | Qt::Key_L},
  };
  auto Press = [&](QKeyCombination K) { Key(K.key(), K.keyboardModifiers()); };
  auto Clicks = [&](const Case& C) {
    QSignalSpy Spy(Button(C.Button), &QPushButton::clicked);
    Press(C.Key);
    // A shortcut shows the button pressed for a moment before it clicks.
    if (Button(C.Button)->isDown()) Spy.wait(1000);
    // What the click began ends: a chooser is closed, a check or hint ends.
    Key(Qt::Key_Escape);
    EXPECT_TRUE(QTest::qWaitFor([&] { return !Form->Desk().Solver().Busy(); }, 10000));
    return Spy.count();
  };

  for (const Case& C : Edit) EXPECT_EQ(Clicks(C), 0) << C.Button << ": no mode, no panel";
  Key(Qt::Key_F2);
  ASSERT_TRUE(Find("PanelMondai")->isVisible()) << "F2: 問題編集";
  for (const Case& C : Edit) {
    ASSERT_TRUE(Button(C.Button)->isEnabled()) << C.Button;
    EXPECT_EQ(Clicks(C), 1) << C.Button;
  }
  for (const Case& C : Play) EXPECT_EQ(Clicks(C), 0) << C.Button << ": its panel is hidden";

  Key(Qt::Key_F3);
  ASSERT_TRUE(Find("PanelPuzzle")->isVisible()) << "F3: パズル実行";
  const auto& [OpenAll, StartKey, Pause, Continue, SaveAll, Hint, Ichiran] = Play;
  EXPECT_EQ(Clicks(StartKey), 1) << "F5: 開始";
  ASSERT_EQ(Session().Mode(), mdPlay);
  for (const Case& C : {OpenAll, StartKey, SaveAll, Ichiran}) EXPECT_EQ(Clicks(C), 0) << C.Button;
  EXPECT_EQ(Clicks(Hint), 1);
  EXPECT_EQ(Clicks(Pause), 1) << "F6: 中断 or 続行, whichever is enabled";
  EXPECT_EQ(Session().Phase(), TPhase::phPaused);
  EXPECT_EQ(Clicks(Continue), 1);
  EXPECT_EQ(Session().Mode(), mdPlay);
  EXPECT_EQ(Clicks(Pause), 1);
  for (const Case& C : {OpenAll, SaveAll, Ichiran})
    EXPECT_EQ(Clicks(C), 1) << C.Button << " paused";
  EXPECT_EQ(Button("ButtonUndo")->toolTip(),
            QKeySequence(Qt::CTRL | Qt::Key_Z).toString(QKeySequence::NativeText));

  // F1 shows the help while it is held.
  QTest::keyPress(Form.get(), Qt::Key_F1);
  EXPECT_TRUE(Shown("MemoSetsumei"));
  QTest::keyRelease(Form.get(), Qt::Key_F1);
  EXPECT_FALSE(Shown("MemoSetsumei"));

  // Tab moves no focus and does nothing else.
  QWidget* Focus = QApplication::focusWidget();
  const QImage Picture = Image()->Canvas().Bitmap().copy();
  Key(Qt::Key_Tab);
  EXPECT_EQ(QApplication::focusWidget(), Focus);
  EXPECT_EQ(Image()->Canvas().Bitmap(), Picture);

  Key(Qt::Key_X, Qt::AltModifier);
  EXPECT_TRUE(QTest::qWaitFor([&] { return !Form->isVisible(); }, 1000)) << "Alt+X: 終了";
}

}  // namespace
}  // namespace velutorim::test
