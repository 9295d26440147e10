// Modes, buttons, the clock, moves by clicks and the pillar chooser.
#include "app/Texts.h"
#include "tests/app/FormFixture.h"
#include "tests/board/BoardFixture.h"
#include "view/BoardColors.h"

namespace velutorim::test {
namespace {

using Play = FormTest;

TEST(Clock, TimeTexts) {
  const std::pair<int, const char*> Cases[] = {
      {0, "   0分 0秒"},    {59, "   0分59秒"},      {65, "   1分 5秒"},
      {6000, " 100分 0秒"}, {600000, "10000分 0秒"}, {-65, "  -1分-5秒"},
  };
  for (const auto& [Sec, Text] : Cases) EXPECT_EQ(texts::TimeText(Sec), QString::fromUtf8(Text));
}

TEST_F(Play, ModesAndButtonMasks) {
  ChooseMenu(0);
  EXPECT_EQ(Mask(), MaskEdit);
  EXPECT_EQ(Session().Mode(), mdEdit);
  EXPECT_TRUE(Find<QFrame>("PanelMondai")->isVisible());
  EXPECT_FALSE(Find<QFrame>("PanelPuzzle")->isVisible());

  ChooseMenu(1);
  EXPECT_EQ(Mask(), MaskPlayMenu);
  EXPECT_EQ(Session().Mode(), mdIdle);
  EXPECT_FALSE(Find<QFrame>("PanelMondai")->isVisible());
  EXPECT_TRUE(Find<QFrame>("PanelPuzzle")->isVisible());

  ClickButton("ButtonStart");
  EXPECT_EQ(Mask(), MaskRunning);
  EXPECT_EQ(Session().Mode(), mdPlay);
  EXPECT_TRUE(Find<QTimer>("Timer")->isActive());

  ClickCell(2, 1);
  EXPECT_EQ(Mask(), MaskRunning | 16) << "a move enables Undo";
  ClickButton("ButtonPause");
  EXPECT_EQ(Mask(), MaskPaused);
  EXPECT_EQ(Session().Mode(), mdIdle);
  EXPECT_FALSE(Find<QTimer>("Timer")->isActive());
  ClickButton("ButtonContinue");
  EXPECT_EQ(Mask(), MaskRunning | 16) << "Continue enables Undo while there are moves";

  // The editor ends the game; Yes to its question (unsaved moves) is tested below.
  Dialogs.Answers = {true};
  ChooseMenu(0);
  EXPECT_EQ(Session().Mode(), mdEdit);
  ChooseMenu(0);
  EXPECT_EQ(Mask(), MaskEdit) << "the selected item reports nothing";
  ChooseMenu(1);
  EXPECT_EQ(Mask(), MaskPlayMenu);
}

// The editor shows the puzzle alone: the game on the board ends and its clock
// stops as a pause stops it; a later start counts on from the time spent.
TEST_F(Play, TheEditorEndsTheGameAndStopsTheClock) {
  ChooseMenu(1);
  ClickButton("ButtonStart");
  Clock.Advance(50);
  Form->TimerTimer();
  ClickCell(2, 1);
  ClickCell(4, 2, Qt::RightButton);
  const auto Played = Snapshot(Game());

  Dialogs.Answers = {false};
  ChooseMenu(0);
  ASSERT_EQ(Dialogs.Asked.size(), 1u);
  EXPECT_EQ(Dialogs.Asked[0], QStringLiteral("途中のゲームを消して問題編集に移りますか ? "));
  EXPECT_EQ(Radio("RadioGroupMenu")->ItemIndex(), 1) << "Cancel stays in play";
  EXPECT_EQ(Session().Mode(), mdPlay);
  EXPECT_TRUE(Find<QTimer>("Timer")->isActive());
  EXPECT_TRUE(SameCells(Snapshot(Game()), Played));
  EXPECT_TRUE(Find<QFrame>("PanelPuzzle")->isVisible());

  Clock.Advance(10);
  Form->TimerTimer();
  Dialogs.Answers = {true};
  ChooseMenu(0);
  EXPECT_EQ(Session().Mode(), mdEdit);
  EXPECT_FALSE(Find<QTimer>("Timer")->isActive());
  EXPECT_EQ(Game().BaseSec, 60);
  EXPECT_EQ(Game().NKifu, 0);
  EXPECT_EQ(Game().Board(2, 1).Mark, mkNone);
  EXPECT_EQ(Game().Board(4, 2).Mark, mkNone);
  EXPECT_EQ(Game().Board(3, 1).Light, 0) << "no light is left to run through new pillars";
  EXPECT_EQ(Image()->Canvas().Pixel(CellCentre(3, 1).x() + 3, CellCentre(3, 1).y() + 3),
            clPaleCyan);

  Clock.Advance(600);  // nothing counts while the editor is shown
  ChooseMenu(1);
  EXPECT_EQ(Mask(), MaskPlayMenu);
  ClickButton("ButtonStart");
  EXPECT_TRUE(Dialogs.Asked.size() == 2u) << "no moves left: the start asks nothing";
  EXPECT_EQ(Label("PanelTime")->text(), QStringLiteral("   1分 0秒"));
  Clock.Advance(5);
  Form->TimerTimer();
  EXPECT_EQ(Game().ElapsedSec, 65);

  // A game without unsaved moves ends without a question.
  ClickCell(2, 1);
  Session().SetModified(false);
  ChooseMenu(0);
  EXPECT_EQ(Dialogs.Asked.size(), 2u);
  EXPECT_EQ(Game().NKifu, 0);
}

// The pillar chooser changes the board only in the editor, and only cells of
// the board as it is now; it closes with a mode change, a new board or Escape.
TEST_F(Play, ThePillarChooserNeverChangesTheBoardOutsideTheEditor) {
  ChooseMenu(0);
  ClickCell(3, 3);
  ASSERT_TRUE(Shown("RadioGroupHasira"));
  ChooseMenu(1);
  EXPECT_FALSE(Shown("RadioGroupHasira")) << "a mode change closes it";
  ClickButton("ButtonStart");
  ClickCell(3, 3);
  ASSERT_EQ(Game().Board(3, 3).Mark, mkLamp);
  const auto Played = Snapshot(Game());
  Form->RadioGroupHasiraClick(2);  // a late choice, however it arrives
  EXPECT_TRUE(SameCells(Snapshot(Game()), Played));
  ClickButton("ButtonUndo");
  EXPECT_TRUE(Dialogs.Errors.empty());
  EXPECT_EQ(Game().Board(3, 3).Mark, mkNone);

  // A cell remembered from a larger board is outside a new smaller one.
  Dialogs.Answers = {true};
  ChooseMenu(0);
  ClickCell(11, 5);  // on the frame of the 10 x 10 board to come
  ClickButton("ButtonNew");
  QTest::mouseClick(Radio("RadioGroupSize")->Item(0), Qt::LeftButton);
  EXPECT_FALSE(Shown("RadioGroupHasira")) << "a new board closes it";
  Form->RadioGroupHasiraClick(6);
  EXPECT_EQ(Game().Board(11, 5).Kind, ckFrame) << "the frame stays a frame";

  ClickCell(2, 2);
  ASSERT_TRUE(Shown("RadioGroupHasira"));
  QTest::keyClick(Radio("RadioGroupHasira"), Qt::Key_Escape);
  EXPECT_FALSE(Shown("RadioGroupHasira")) << "Escape closes it without a choice";
  EXPECT_EQ(Game().Board(2, 2).Kind, ckWhite);
  ClickButton("ButtonNew");
  QTest::keyClick(Radio("RadioGroupSize"), Qt::Key_Escape);
  EXPECT_FALSE(Shown("RadioGroupSize"));
  EXPECT_TRUE(Dialogs.Errors.empty());
}

TEST_F(Play, ClockCountsFromBaseSecAcrossPauses) {
  ChooseMenu(1);
  ClickButton("ButtonStart");
  EXPECT_EQ(Label("PanelTime")->text(), QStringLiteral("   0分 0秒"));
  Clock.Advance(70);
  Form->TimerTimer();
  EXPECT_EQ(Label("PanelTime")->text(), QStringLiteral("   1分10秒"));
  ClickButton("ButtonPause");
  EXPECT_EQ(Game().BaseSec, 70);
  Clock.Advance(500);          // paused time does not count
  ClickButton("ButtonStart");  // no moves: no question
  EXPECT_TRUE(Dialogs.Asked.empty());
  EXPECT_EQ(Label("PanelTime")->text(), QStringLiteral("   1分10秒"));
  Clock.Advance(5);
  Form->TimerTimer();
  EXPECT_EQ(Game().ElapsedSec, 75);

  // A pause right after a start keeps BaseSec, not a time from before.
  ClickButton("ButtonPause");
  Session().Game().BaseSec = 10;
  ClickButton("ButtonStart");
  ClickButton("ButtonPause");
  EXPECT_EQ(Game().BaseSec, 10);
}

// After a solve, 開始 goes on from the time spent, for a game opened from a
// save as for a plain puzzle.
TEST_F(Play, AStartAfterASolveGoesOnFromTheTimeSpent) {
  Write("VelutorimT1_a.txt", "   2   3\r\n.1.\r\n...\r\n   1 100\r\n   1   1   0\r\n");
  Write("VelutorimT1.txt", "   2   3\r\n.1.\r\n...\r\n");
  ChooseMenu(1);
  OpenFile("VelutorimT1_a.txt", "ButtonOpenAll");
  ClickButton("ButtonContinue");
  Tick(75);
  ClickCell(2, 3);
  ASSERT_EQ(Dialogs.Messages.size(), 1u);
  EXPECT_EQ(Label("PanelTime")->text(), QStringLiteral("   2分55秒"));
  Dialogs.Answers = {true};
  ClickButton("ButtonStart");
  EXPECT_EQ(Label("PanelTime")->text(), QStringLiteral("   2分55秒")) << "not the 1分40秒 opened";
  Tick(5);
  EXPECT_EQ(Game().ElapsedSec, 180);

  ClickButton("ButtonPause");
  OpenFile("VelutorimT1.txt", "ButtonOpenAll");
  ClickButton("ButtonStart");
  Tick(24);
  ClickCell(1, 1);
  ClickCell(2, 3);
  Dialogs.Answers = {true};
  ClickButton("ButtonStart");
  EXPECT_EQ(Label("PanelTime")->text(), QStringLiteral("   0分24秒")) << "not back to zero";
}

// While 中断 holds the clock, a plain cover hides the board; 続行 takes it
// away. The editor is never covered.
TEST_F(Play, APausedBoardIsCovered) {
  ChooseMenu(1);
  ClickButton("ButtonStart");
  EXPECT_FALSE(Shown("LabelPause"));
  ClickButton("ButtonPause");
  ASSERT_TRUE(Shown("LabelPause"));
  QLabel* Cover = Label("LabelPause");
  EXPECT_EQ(Cover->text(), QStringLiteral("中断中"));
  const QRect Board =
      QRect(Image()->mapTo(Find<QFrame>("PanelImage"), QPoint(0, 0)), Image()->size());
  EXPECT_TRUE(Cover->geometry().contains(Board)) << "every cell is hidden";
  QCoreApplication::processEvents();
  EXPECT_EQ(Form->grab(Board.translated(Find<QFrame>("PanelImage")->pos()))
                .toImage()
                .pixelColor(Board.width() / 4, Board.height() / 4),
            Cover->palette().color(QPalette::Window))
      << "the cover is what shows";
  ClickButton("ButtonContinue");
  EXPECT_FALSE(Cover->isVisible());
  ClickButton("ButtonPause");
  ChooseMenu(0);
  EXPECT_FALSE(Cover->isVisible()) << "the editor shows the puzzle";
}

TEST_F(Play, RestartAsksAndCancelKeepsEverything) {
  ChooseMenu(1);
  ClickButton("ButtonStart");
  ClickCell(2, 1);
  ClickCell(2, 2, Qt::RightButton);
  Clock.Advance(30);
  Form->TimerTimer();
  ClickButton("ButtonPause");
  Dialogs.Answers = {false};
  ClickButton("ButtonStart");
  ASSERT_EQ(Dialogs.Asked.size(), 1u);
  EXPECT_EQ(Dialogs.Asked[0], QStringLiteral("途中ですが，最初からやり直しますか ? "));
  EXPECT_EQ(Game().NKifu, 2);
  EXPECT_EQ(Game().Board(2, 1).Mark, mkLamp);
  EXPECT_FALSE(Find<QTimer>("Timer")->isActive()) << "the clock stays as it was";
  EXPECT_EQ(Game().BaseSec, 30);
  EXPECT_EQ(Mask(), MaskPaused);

  Dialogs.Answers = {true};
  ClickButton("ButtonStart");
  EXPECT_EQ(Game().NKifu, 0);
  EXPECT_EQ(Label("PanelNKifu")->text(), QStringLiteral("0手"));
  EXPECT_EQ(Game().Board(2, 1).Mark, mkNone);
}

TEST_F(Play, LampCrossAndUndoByClicks) {
  ChooseMenu(1);
  ClickButton("ButtonStart");
  ClickCell(2, 1);
  EXPECT_EQ(Game().Board(2, 1).Mark, mkLamp);
  EXPECT_EQ(Label("PanelNKifu")->text(), QStringLiteral("1手"));
  EXPECT_TRUE(Modified());
  ClickCell(3, 1, Qt::RightButton);
  EXPECT_EQ(Game().Board(3, 1).Mark, mkCross) << "a cross on a lit cell";
  ClickCell(4, 1, Qt::MiddleButton);
  ClickCell(1, 2);                   // a pillar
  ClickCell(1, 3, Qt::RightButton);  // a pillar
  EXPECT_EQ(Game().NKifu, 2);

  ClickButton("ButtonUndo");
  EXPECT_EQ(Game().Board(3, 1).Mark, mkNone);
  EXPECT_EQ(Label("PanelNKifu")->text(), QStringLiteral("1手"));
  EXPECT_TRUE(Button("ButtonUndo")->isEnabled());
  ClickButton("ButtonUndo");
  EXPECT_EQ(Game().Board(2, 1).Mark, mkNone);
  EXPECT_EQ(Game().Board(3, 1).Light, 0);
  EXPECT_FALSE(Button("ButtonUndo")->isEnabled());
}

TEST_F(Play, PixelsOnGridLinesGoToTheEvenRowAndColumn) {
  ChooseMenu(0);
  // Built-in puzzle, 17 x 17 at zoom 21 with the origin at (507, 390): the
  // line between rows 3 and 4 lies at world y 2*3-17 = -11, pixel 390-231.
  const std::pair<QPoint, std::pair<int, int>> Cases[] = {
      {{517, 159}, {4, 9}},  // on rows 3|4
      {{517, 201}, {4, 9}},  // on rows 4|5
      {{444, 395}, {9, 8}},  // on columns 7|8 (world x -3)
      {{486, 395}, {9, 8}},  // on columns 8|9 (world x -1)
  };
  for (const auto& [Pixel, Cell] : Cases) {
    Click(Pixel);
    Choose("RadioGroupHasira", 3);
    EXPECT_EQ(Game().Board(Cell.first, Cell.second).Number, 3) << Pixel.x() << "," << Pixel.y();
  }
}

TEST_F(Play, ClicksOffTheCellsDoNothingInAnyMode) {
  int32_t X, Y;
  Image()->WorldToScreen(-17.5, 0, X, Y);  // the frame ring, left of column 1
  const QPoint Ring(X, Y);
  for (int Menu : {0, 1}) {
    ChooseMenu(Menu);
    if (Menu == 1) ClickButton("ButtonStart");
    for (QPoint P : {QPoint(3, 3), Ring, QPoint(Image()->width() - 3, 200)}) {
      Click(P);
      Click(P, Qt::RightButton);
    }
    Click(CellCentre(5, 5), Qt::LeftButton, Qt::ControlModifier);  // a ctrl click only redraws
    EXPECT_FALSE(Shown("RadioGroupHasira")) << Menu;
    EXPECT_EQ(Game().NKifu, 0) << Menu;
  }
}

// The chooser opens beside the clicked cell, never over it, and always inside
// the board area, wherever the cell stands in the view.
TEST_F(Play, ChooserStandsBesideTheCellAndStaysInsideTheArea) {
  ChooseMenu(0);
  const QRect Area = Find<QWidget>("ImageHost")->geometry();
  const auto CellInPanel = [&](int r, int c) {
    return Form->View().CellRect(r, c).translated(
        Image()->mapTo(Find<QFrame>("PanelImage"), QPoint(0, 0)));
  };
  ClickCell(5, 5);
  const QRect Chooser = Radio("RadioGroupHasira")->geometry();
  EXPECT_TRUE(Shown("RadioGroupHasira"));
  EXPECT_EQ(Radio("RadioGroupHasira")->ItemIndex(), -1) << "no item selected";
  EXPECT_EQ(Chooser.left(), CellInPanel(5, 5).right() + 3) << "just right of the cell";
  EXPECT_EQ(Chooser.center().y(), CellInPanel(5, 5).center().y()) << "level with it";

  // A wide board panned so its cells reach every edge of the view.
  Session().Game().Load(TPuzzle(50, 64, std::vector<uint8_t>(50 * 64, TPuzzle::White)));
  Form->Navigator().FitBoard();
  const int W = Image()->width(), H = Image()->height();
  const std::pair<QPointF, QPoint> Edges[] = {
      {{64, 0}, {4, H / 2}},      {{-64, 0}, {W - 4, H / 2}}, {{0, 50}, {W / 2, 4}},
      {{0, -50}, {W / 2, H - 4}}, {{64, 50}, {4, 4}},         {{-64, -50}, {W - 4, H - 4}},
  };
  for (const auto& [Centre, Pixel] : Edges) {
    Form->Navigator().MoveCenter(Centre.x(), Centre.y());
    Click(Pixel);
    ASSERT_TRUE(Shown("RadioGroupHasira"));
    const QRect Box = Radio("RadioGroupHasira")->geometry();
    const std::optional<TCellRef> Cell = Form->View().CellAt(Pixel);
    ASSERT_TRUE(Cell.has_value());
    EXPECT_TRUE(Area.contains(Box)) << Pixel.x() << "," << Pixel.y();
    EXPECT_FALSE(Box.intersects(CellInPanel(Cell->Row, Cell->Col)))
        << Pixel.x() << "," << Pixel.y();
  }
}

TEST_F(Play, AChoiceSetsTheCellAndMovesThePointerToTheNextCell) {
  ChooseMenu(0);
  ClickCell(5, 5, Qt::RightButton);  // any button opens the chooser
  QTest::mouseClick(Radio("RadioGroupHasira")->Item(2), Qt::LeftButton);
  EXPECT_EQ(Game().Board(5, 5).Kind, ckHasira);
  EXPECT_EQ(Game().Board(5, 5).Number, 2);
  EXPECT_FALSE(Shown("RadioGroupHasira"));
  EXPECT_TRUE(Modified());
  ASSERT_EQ(Pointer.Moves.size(), 1u);
  EXPECT_EQ(Pointer.Moves[0], Image()->mapToGlobal(CellCentre(5, 6)));

  ClickCell(1, 2);  // a pillar can be renumbered or cleared
  QTest::mouseClick(Radio("RadioGroupHasira")->Item(6), Qt::LeftButton);
  EXPECT_EQ(Game().Board(1, 2).Kind, ckWhite);

  Pointer.Allowed = false;  // a system that refuses to move the pointer
  ClickCell(6, 6);
  QTest::mouseClick(Radio("RadioGroupHasira")->Item(2), Qt::LeftButton);
  EXPECT_EQ(Game().Board(6, 6).Number, 2) << "same item as before still applies";
  EXPECT_TRUE(Dialogs.Errors.empty());
}

TEST_F(Play, AChoiceInTheLastColumnLeavesThePointerOnTheFrame) {
  ChooseMenu(0);
  ClickCell(4, 17);
  QTest::mouseClick(Radio("RadioGroupHasira")->Item(5), Qt::LeftButton);
  ASSERT_EQ(Pointer.Moves.size(), 1u);
  const QPoint Frame = Image()->mapFromGlobal(Pointer.Moves[0]);
  EXPECT_EQ(Frame, CellCentre(4, 18));
  Click(Frame);
  EXPECT_FALSE(Shown("RadioGroupHasira")) << "a click on the frame does nothing";
}

TEST_F(Play, AFullMoveLogIsReported) {
  ChooseMenu(1);
  ClickButton("ButtonStart");
  for (int i = 0; i < MaxKifu; ++i) Session().Game().PlayMove(4, 4, acCross);
  ClickCell(2, 1);
  ASSERT_EQ(Dialogs.Errors.size(), 1u);
  EXPECT_TRUE(Dialogs.Errors[0].contains(QStringLiteral("65535")))
      << Dialogs.Errors[0].toStdString();
  EXPECT_EQ(Game().Board(2, 1).Mark, mkNone);
  ClickButton("ButtonUndo");
  EXPECT_EQ(Game().NKifu, MaxKifu - 1);
}

}  // namespace
}  // namespace velutorim::test
