// SPDX-License-Identifier: MIT
// Modes, buttons, the clock and moves on the desk; clicks, the pause cover
// and the pillar chooser in the window.
#include "app/Texts.h"
#include "tests/app/DeskFixture.h"
#include "tests/app/FormFixture.h"
#include "tests/board/BoardFixture.h"
#include "view/BoardColors.h"

namespace velutorim::test {
namespace {

using PlayDesk = DeskTest;
using PlayWindow = FormTest;

TEST(Clock, TimeTexts) {
  const std::pair<int, const char*> Cases[] = {
      {0, "   0分 0秒"},    {59, "   0分59秒"},      {65, "   1分 5秒"},
      {6000, " 100分 0秒"}, {600000, "10000分 0秒"}, {-65, "  -1分-5秒"},
  };
  for (const auto& [Sec, Text] : Cases) EXPECT_EQ(texts::TimeText(Sec), QString::fromUtf8(Text));
}

TEST_F(PlayDesk, EachModeOffersItsCommands) {
  Menu(0);
  EXPECT_EQ(Desk->Menu(), 0);
  EXPECT_EQ(Desk->Mode(), mdEdit);
  EXPECT_TRUE(Enabled(bnOpen) && Enabled(bnNew) && Enabled(bnSave) && Enabled(bnKensho));
  EXPECT_FALSE(Enabled(bnStart) || Enabled(bnOpenAll)) << "play's commands wait for play";

  Menu(1);
  EXPECT_EQ(Desk->Mode(), mdIdle) << "play chosen: clicks wait for 開始";
  EXPECT_TRUE(Enabled(bnStart) && Enabled(bnOpenAll) && Enabled(bnSaveAll));
  EXPECT_FALSE(Enabled(bnPause) || Enabled(bnContinue) || Enabled(bnUndo) || Enabled(bnHint));

  Desk->Start();
  EXPECT_EQ(Desk->Mode(), mdPlay);
  EXPECT_TRUE(Desk->ClockRunning());
  EXPECT_EQ(Desk->Buttons(), bnPause | bnHint) << "while the clock runs: only 中断 and the hint";
  Play(2, 1);
  EXPECT_TRUE(Enabled(bnUndo)) << "a move can be taken back";
  Desk->Pause();
  EXPECT_EQ(Desk->Mode(), mdIdle);
  EXPECT_FALSE(Desk->ClockRunning());
  EXPECT_TRUE(Enabled(bnContinue) && Enabled(bnSaveAll) && Enabled(bnStart));
  EXPECT_FALSE(Enabled(bnPause) || Enabled(bnUndo) || Enabled(bnHint));
  Desk->Continue();
  EXPECT_TRUE(Enabled(bnUndo)) << "続行 offers undo again while there are moves";

  // The editor ends the game; Yes to its question (unsaved moves) is tested below.
  Dialogs.Answers = {true};
  Menu(0);
  EXPECT_EQ(Desk->Mode(), mdEdit);
  Listener.Take();
  EXPECT_TRUE(Desk->ChooseMenu(0)) << "the item already chosen";
  EXPECT_FALSE(Listener.Take() & chMenu) << "reports nothing";
}

// The editor shows the puzzle alone: the game on the board ends and its clock
// stops as a pause stops it; a later start counts on from the time spent.
TEST_F(PlayDesk, TheEditorEndsTheGameAndStopsTheClock) {
  Menu(1);
  Desk->Start();
  Tick(50);
  Play(2, 1);
  Cross(4, 2);
  const auto Played = Snapshot(Game());

  Dialogs.Answers = {false};
  EXPECT_FALSE(Desk->ChooseMenu(0));
  ASSERT_EQ(Dialogs.Asked.size(), 1u);
  EXPECT_EQ(Dialogs.Asked[0], QStringLiteral("途中のゲームを消して問題編集に移りますか ? "));
  EXPECT_EQ(Desk->Menu(), 1) << "Cancel stays in play";
  EXPECT_EQ(Desk->Mode(), mdPlay);
  EXPECT_TRUE(Desk->ClockRunning());
  EXPECT_TRUE(SameCells(Snapshot(Game()), Played));

  Tick(10);
  Dialogs.Answers = {true};
  Listener.Take();
  Menu(0);
  EXPECT_TRUE(Listener.Take() & chCells) << "the board is drawn without the game";
  EXPECT_EQ(Desk->Mode(), mdEdit);
  EXPECT_FALSE(Desk->ClockRunning());
  EXPECT_EQ(Game().BaseSec, 60);
  EXPECT_EQ(Game().NKifu, 0);
  EXPECT_EQ(Game().Board(2, 1).Mark, mkNone);
  EXPECT_EQ(Game().Board(4, 2).Mark, mkNone);
  EXPECT_EQ(Game().Board(3, 1).Light, 0) << "no light is left to run through new pillars";

  Clock.Advance(600);  // nothing counts while the editor is shown
  Menu(1);
  Desk->Start();
  EXPECT_EQ(Dialogs.Asked.size(), 2u) << "no moves left: the start asks nothing";
  EXPECT_EQ(Game().ElapsedSec, 60);
  Tick(5);
  EXPECT_EQ(Game().ElapsedSec, 65);

  // A game saved has no unsaved moves: it ends without a question.
  Play(2, 1);
  Desk->Pause();
  SaveAs("Velutorim000_.txt", true);
  Menu(0);
  EXPECT_EQ(Dialogs.Asked.size(), 2u);
  EXPECT_EQ(Game().NKifu, 0);
}

TEST_F(PlayDesk, ClockCountsFromBaseSecAcrossPauses) {
  Menu(1);
  Desk->Start();
  EXPECT_EQ(Game().ElapsedSec, 0);
  Tick(70);
  EXPECT_EQ(Game().ElapsedSec, 70);
  Desk->Pause();
  EXPECT_EQ(Game().BaseSec, 70);
  Clock.Advance(500);  // paused time does not count
  Desk->Start();       // no moves: no question
  EXPECT_TRUE(Dialogs.Asked.empty());
  EXPECT_EQ(Game().ElapsedSec, 70) << "the clock shows BaseSec until its first tick";
  Tick(5);
  EXPECT_EQ(Game().ElapsedSec, 75);

  // A pause right after a start keeps the time the start showed.
  Desk->Pause();
  Desk->Start();
  Desk->Pause();
  EXPECT_EQ(Game().BaseSec, 75);
}

// A pause keeps the time of the last tick: the part of a second since it is
// not counted, so pausing and going on within a second keeps nothing of it.
TEST_F(PlayDesk, APauseKeepsTheLastTickOnly) {
  Menu(1);
  Desk->Start();
  Tick(1);
  Clock.Time = Clock.Time.addMSecs(900);
  Desk->Pause();
  EXPECT_EQ(Game().BaseSec, 1) << "the 0.9 s since the tick are not counted";
  Desk->Continue();
  Clock.Time = Clock.Time.addMSecs(700);
  Desk->Pause();
  EXPECT_EQ(Game().BaseSec, 1) << "a continue and a pause within a second keep nothing";
  Desk->Continue();
  Clock.Time = Clock.Time.addMSecs(1600);
  Desk->Tick();
  EXPECT_EQ(Game().ElapsedSec, 3) << "1.6 s round to 2";
}

// After a solve, 開始 goes on from the time spent, for a game opened from a
// save as for a plain puzzle.
TEST_F(PlayDesk, AStartAfterASolveGoesOnFromTheTimeSpent) {
  Write("VelutorimT1_a.txt", "   2   3\r\n.1.\r\n...\r\n   1 100\r\n   1   1   0\r\n");
  Write("VelutorimT1.txt", "   2   3\r\n.1.\r\n...\r\n");
  Menu(1);
  OpenFile("VelutorimT1_a.txt", true);
  Desk->Continue();
  Tick(75);
  Play(2, 3);
  ASSERT_EQ(Dialogs.Messages.size(), 1u);
  EXPECT_EQ(Game().ElapsedSec, 175);
  Dialogs.Answers = {true};
  Desk->Start();
  EXPECT_EQ(Game().ElapsedSec, 175) << "not the 1分40秒 opened";
  Tick(5);
  EXPECT_EQ(Game().ElapsedSec, 180);

  Desk->Pause();
  OpenFile("VelutorimT1.txt", true);
  Desk->Start();
  Tick(24);
  Play(1, 1);
  Play(2, 3);
  Dialogs.Answers = {true};
  Desk->Start();
  EXPECT_EQ(Game().ElapsedSec, 24) << "not back to zero";
}

TEST_F(PlayDesk, RestartAsksAndCancelKeepsEverything) {
  Menu(1);
  Desk->Start();
  Play(2, 1);
  Cross(2, 2);
  Tick(30);
  Desk->Pause();
  const uint16_t Paused = Desk->Buttons();
  Dialogs.Answers = {false};
  Desk->Start();
  ASSERT_EQ(Dialogs.Asked.size(), 1u);
  EXPECT_EQ(Dialogs.Asked[0], QStringLiteral("途中ですが，最初からやり直しますか ? "));
  EXPECT_EQ(Dialogs.AskedYesDefault, std::vector<bool>{false}) << "Enter keeps the game";
  EXPECT_EQ(Game().NKifu, 2);
  EXPECT_EQ(Game().Board(2, 1).Mark, mkLamp);
  EXPECT_FALSE(Desk->ClockRunning()) << "the clock stays as it was";
  EXPECT_EQ(Game().BaseSec, 30);
  EXPECT_EQ(Desk->Buttons(), Paused);

  Dialogs.Answers = {true};
  Listener.Take();
  Desk->Start();
  EXPECT_TRUE(Listener.Take() & chCells) << "the cleared board is drawn";
  EXPECT_EQ(Game().NKifu, 0);
  EXPECT_EQ(Game().Board(2, 1).Mark, mkNone);
}

TEST_F(PlayDesk, LampsCrossesAndUndo) {
  Menu(1);
  Play(2, 1);
  EXPECT_EQ(Game().NKifu, 0) << "no move before 開始";
  Desk->Start();
  Play(2, 1);
  EXPECT_EQ(Game().Board(2, 1).Mark, mkLamp);
  EXPECT_TRUE(Modified());
  Cross(3, 1);
  EXPECT_EQ(Game().Board(3, 1).Mark, mkCross) << "a cross on a lit cell";
  Play(1, 2);   // a pillar
  Cross(1, 3);  // a pillar
  EXPECT_EQ(Game().NKifu, 2);
  EXPECT_TRUE(Dialogs.Errors.empty());

  Desk->Undo();
  EXPECT_EQ(Game().Board(3, 1).Mark, mkNone);
  EXPECT_EQ(Game().NKifu, 1);
  EXPECT_TRUE(Enabled(bnUndo));
  Desk->Undo();
  EXPECT_EQ(Game().Board(2, 1).Mark, mkNone);
  EXPECT_EQ(Game().Board(3, 1).Light, 0);
  EXPECT_FALSE(Enabled(bnUndo));
  Desk->Undo();
  EXPECT_EQ(Game().NKifu, 0);
}

TEST_F(PlayDesk, AFullMoveLogIsReported) {
  Menu(1);
  Desk->Start();
  for (int i = 0; i < MaxKifu; ++i) Cross(4, 4);
  ASSERT_EQ(Game().NKifu, MaxKifu);
  Play(2, 1);
  ASSERT_EQ(Dialogs.Errors.size(), 1u);
  EXPECT_TRUE(Dialogs.Errors[0].contains(QStringLiteral("65535")))
      << Dialogs.Errors[0].toStdString();
  EXPECT_EQ(Game().Board(2, 1).Mark, mkNone);
  Desk->Undo();
  EXPECT_EQ(Game().NKifu, MaxKifu - 1);
}

// The controls show the desk's state: the panels of the mode chosen, the
// enabled buttons, the counter, the clock and its timer.
TEST_F(PlayWindow, TheControlsShowTheDesksState) {
  const auto ShowsTheDesk = [&](const char* Where) {
    for (const auto& [Name, Bit] : std::initializer_list<std::pair<const char*, uint16_t>>{
             {"ButtonOpen", bnOpen},
             {"ButtonNew", bnNew},
             {"ButtonSave", bnSave},
             {"ButtonStart", bnStart},
             {"ButtonUndo", bnUndo},
             {"ButtonPause", bnPause},
             {"ButtonContinue", bnContinue},
             {"ButtonSaveAll", bnSaveAll},
             {"ButtonOpenAll", bnOpenAll},
             {"ButtonKensho", bnKensho},
             {"ButtonJidoSakusei", bnJidoSakusei},
             {"ButtonHint", bnHint},
             {"ButtonEditUndo", bnEditUndo},
             {"ButtonEditRedo", bnEditRedo}})
      EXPECT_EQ(Button(Name)->isEnabled(), (Form->Desk().Buttons() & Bit) != 0) << Where << Name;
    EXPECT_EQ(Find<QTimer>("Timer")->isActive(), Form->Desk().ClockRunning()) << Where;
  };
  ShowsTheDesk("start-up");
  ChooseMenu(0);
  EXPECT_TRUE(Find<QFrame>("PanelMondai")->isVisible());
  EXPECT_FALSE(Find<QFrame>("PanelPuzzle")->isVisible());
  ShowsTheDesk("editor");
  ChooseMenu(1);
  EXPECT_FALSE(Find<QFrame>("PanelMondai")->isVisible());
  EXPECT_TRUE(Find<QFrame>("PanelPuzzle")->isVisible());
  ShowsTheDesk("play");
  ClickButton("ButtonStart");
  ShowsTheDesk("running");
  ClickCell(2, 1);
  ClickCell(3, 1, Qt::RightButton);
  ClickCell(4, 1, Qt::MiddleButton);
  EXPECT_EQ(Game().Board(2, 1).Mark, mkLamp) << "a left click is a lamp";
  EXPECT_EQ(Game().Board(3, 1).Mark, mkCross) << "a right click a cross";
  EXPECT_EQ(Game().NKifu, 2) << "another button nothing";
  EXPECT_EQ(Label("PanelNKifu")->text(), QStringLiteral("2手"));
  ShowsTheDesk("moves");
  Tick(70);
  EXPECT_EQ(Label("PanelTime")->text(), QStringLiteral("   1分10秒"));
  ClickButton("ButtonPause");
  ShowsTheDesk("paused");
  ClickButton("ButtonUndo");
  EXPECT_EQ(Game().NKifu, 2) << "a disabled button does nothing";

  // A refused choice of mode puts the selector back.
  Dialogs.Answers = {false};
  ChooseMenu(0);
  EXPECT_EQ(Radio("RadioGroupMenu")->ItemIndex(), 1);
  EXPECT_TRUE(Find<QFrame>("PanelPuzzle")->isVisible());
}

// The pillar chooser changes the board only in the editor, and only cells of
// the board as it is now; it closes with a mode change, a new board or Escape.
TEST_F(PlayWindow, ThePillarChooserNeverChangesTheBoardOutsideTheEditor) {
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

// While 中断 holds the clock, a plain cover hides the board; 続行 takes it
// away. The editor is never covered.
TEST_F(PlayWindow, APausedBoardIsCovered) {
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

TEST_F(PlayWindow, PixelsOnGridLinesGoToTheEvenRowAndColumn) {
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

TEST_F(PlayWindow, ClicksOffTheCellsDoNothingInAnyMode) {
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
TEST_F(PlayWindow, ChooserStandsBesideTheCellAndStaysInsideTheArea) {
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
  NewBoard(3);  // 特大 50 x 64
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

TEST_F(PlayWindow, AChoiceSetsTheCellAndMovesThePointerToTheNextCell) {
  ChooseMenu(0);
  const QPoint Corner = Form->View().CellRect(5, 5).topLeft() + QPoint(3, 3);
  const TColor White = Image()->Canvas().Pixel(Corner.x(), Corner.y());
  ClickCell(5, 5, Qt::RightButton);  // any button opens the chooser
  QTest::mouseClick(Radio("RadioGroupHasira")->Item(2), Qt::LeftButton);
  EXPECT_EQ(Game().Board(5, 5).Kind, ckHasira);
  EXPECT_EQ(Game().Board(5, 5).Number, 2);
  EXPECT_FALSE(Shown("RadioGroupHasira"));
  EXPECT_TRUE(Modified());
  EXPECT_NE(Image()->Canvas().Pixel(Corner.x(), Corner.y()), White) << "the pillar is drawn";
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

TEST_F(PlayWindow, AChoiceInTheLastColumnLeavesThePointerOnTheFrame) {
  ChooseMenu(0);
  ClickCell(4, 17);
  QTest::mouseClick(Radio("RadioGroupHasira")->Item(5), Qt::LeftButton);
  ASSERT_EQ(Pointer.Moves.size(), 1u);
  const QPoint Frame = Image()->mapFromGlobal(Pointer.Moves[0]);
  EXPECT_EQ(Frame, CellCentre(4, 18));
  Click(Frame);
  EXPECT_FALSE(Shown("RadioGroupHasira")) << "a click on the frame does nothing";
}

}  // namespace
}  // namespace velutorim::test
