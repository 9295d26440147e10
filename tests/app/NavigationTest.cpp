// SPDX-License-Identifier: MIT
// Fitting, zooming and panning the board view.
#include <QApplication>
#include <QWheelEvent>
#include <algorithm>
#include <cmath>

#include "tests/app/FormFixture.h"
#include "view/BoardColors.h"

namespace velutorim::test {
namespace {

using Navigation = FormTest;

// A new empty board of any size, as 新規 その他… makes it.
void EmptyBoard(TFormMain& F, TFakeDialogs& Dialogs, int Rows, int Cols) {
  Dialogs.Texts.push_back(QStringLiteral("%1 %2").arg(Rows).arg(Cols));
  F.Desk().NewBoard(TFileCommands::NewSizeCount());
  ASSERT_EQ(F.Game().Rows, Rows);
}

struct FitCase {
  int ViewW, ViewH, Rows, Cols, Zoom;
};

TEST_F(Navigation, FitBoardPicksTheLargestZoomThatFitsWithinTheTrackBar) {
  const FitCase Cases[] = {
      {800, 600, 17, 17, 16},                             // 600 div 36
      {800, 600, 50, 64, 5},   {1800, 1000, 10, 10, 40},  // 45, limited by the track bar
      {1800, 1000, 1, 1, 40},                             // a quotient of 250 does not overflow
      {800, 600, 252, 252, 3},                            // 1, raised to the minimum
  };
  for (const FitCase& C : Cases) {
    Form->resize(C.ViewW + 186, C.ViewH + 19);
    ASSERT_EQ(Image()->size(), QSize(C.ViewW, C.ViewH));
    Form->Navigator().MoveCenter(3, 4);
    EmptyBoard(*Form, Dialogs, C.Rows, C.Cols);
    EXPECT_EQ(Zoom()->value(), C.Zoom) << C.Rows << "x" << C.Cols;
    EXPECT_EQ(Image()->UnitLen, C.Zoom);
    EXPECT_EQ(Image()->Canvas().Font().pointSize(), C.Zoom) << "the font follows the zoom";
    EXPECT_EQ(Image()->Origin, QPoint(C.ViewW / 2, C.ViewH / 2)) << "centred on the board";
    EXPECT_EQ(Bar("ScrollBarTate")->value(), 0);
    EXPECT_EQ(Bar("ScrollBarYoko")->value(), 0);
    EXPECT_EQ(Bar("ScrollBarTate")->minimum(), -C.Rows);
    EXPECT_EQ(Bar("ScrollBarYoko")->maximum(), C.Cols);
  }
}

TEST_F(Navigation, ZoomAndResizeKeepTheWorldPointAtTheCentre) {
  Form->Navigator().MoveCenter(3, -2);
  Form->View().DrawBoard();
  Zoom()->triggerAction(QAbstractSlider::SliderPageStepAdd);
  EXPECT_EQ(Image()->UnitLen, 25);
  double x, y;
  Image()->ScreenToWorld(Image()->width() / 2, Image()->height() / 2, x, y);
  // An odd view height puts the centre half a pixel off at each step.
  EXPECT_NEAR(x, 3, 0.1);
  EXPECT_NEAR(y, -2, 0.1);
  EXPECT_EQ(Bar("ScrollBarYoko")->value(), 3);
  EXPECT_EQ(Bar("ScrollBarTate")->value(), -2);

  Form->resize(1000, 700);
  Image()->ScreenToWorld(Image()->width() / 2, Image()->height() / 2, x, y);
  EXPECT_NEAR(x, 3, 0.1);
  EXPECT_NEAR(y, -2, 0.15);
}

TEST_F(Navigation, BarsSetFromTheProgramDoNotMoveTheView) {
  Form->Navigator().MoveCenter(2.6, -1.4);  // the bars show 3 and -1
  ASSERT_EQ(Bar("ScrollBarYoko")->value(), 3);
  Zoom()->triggerAction(QAbstractSlider::SliderSingleStepAdd);
  EXPECT_NEAR(Form->Navigator().CenterX(), 2.6, 0.05) << "not snapped to the bar's 3";
  EXPECT_NEAR(Form->Navigator().CenterY(), -1.4, 0.1);
}

TEST_F(Navigation, ScrollBarsPanTheViewBetweenTheBoardEdges) {
  Bar("ScrollBarTate")->triggerAction(QAbstractSlider::SliderToMinimum);
  EXPECT_EQ(Bar("ScrollBarTate")->value(), -17);
  EXPECT_NEAR(Form->Navigator().CenterY(), -17, 0.1) << "the board's top edge at the centre";
  int32_t X, Y;
  Image()->WorldToScreen(0, -17, X, Y);
  EXPECT_EQ(Y, Image()->height() / 2);

  Bar("ScrollBarTate")->triggerAction(QAbstractSlider::SliderToMaximum);
  Image()->WorldToScreen(0, 17, X, Y);
  EXPECT_EQ(Y, Image()->height() / 2) << "the bottom edge at the centre";
  Bar("ScrollBarTate")->triggerAction(QAbstractSlider::SliderToMinimum);

  // Dragging the thumb: the view follows the slider position.
  Bar("ScrollBarYoko")->setSliderDown(true);
  Bar("ScrollBarYoko")->setSliderPosition(-5);
  EXPECT_NEAR(Form->Navigator().CenterX(), -5, 0.1);
  Bar("ScrollBarYoko")->setSliderDown(false);

  Bar("ScrollBarYoko")->triggerAction(QAbstractSlider::SliderSingleStepAdd);
  EXPECT_EQ(Bar("ScrollBarYoko")->value(), -4);
  EXPECT_NEAR(Form->Navigator().CenterX(), -4, 0.1);
  EXPECT_EQ(Bar("ScrollBarTate")->value(), -17) << "the other bar is read as it stands";
}

// The picture now, against a full redraw of the view as it stands.
bool WholeBoardDrawn(TFormMain& F) {
  const QImage Now = F.Image()->Canvas().Bitmap().copy();
  F.View().DrawBoard();
  return F.Image()->Canvas().Bitmap() == Now;
}

TEST_F(Navigation, ArrowKeysMoveByCellsUpToTheEdgeShowingTheWholeBoard) {
  ChooseMenu(1);
  ClickButton("ButtonStart");
  ClickCell(2, 1);  // a lamp, so that the picture has lamps and light
  for (int i = 0; i < 12; ++i) {
    QTest::keyPress(Form.get(), Qt::Key_Left);  // held: no release between the steps
    ASSERT_TRUE(WholeBoardDrawn(*Form)) << "step " << i;
  }
  EXPECT_DOUBLE_EQ(Form->Navigator().CenterX(), -17) << "limited by the board's left edge";
  const QPoint Pillar = CellCentre(1, 2) + QPoint(-15, -15);
  EXPECT_EQ(Image()->Canvas().Pixel(Pillar.x(), Pillar.y()), clBlack) << "pillars in sight";
  QTest::keyRelease(Form.get(), Qt::Key_Left);

  QTest::keyClick(Form.get(), Qt::Key_Down, Qt::ShiftModifier);
  EXPECT_NEAR(Form->Navigator().CenterY(), 17, 0.05) << "Shift: ten cells, limited by the edge";
  QTest::keyClick(Form.get(), Qt::Key_Up);
  EXPECT_NEAR(Form->Navigator().CenterY(), 15, 0.1);
  QTest::keyClick(Form.get(), Qt::Key_Right, Qt::ShiftModifier);
  EXPECT_NEAR(Form->Navigator().CenterX(), 3, 0.05);
}

TEST_F(Navigation, CtrlDragShowsTheWholeBoardAndPlaysNothing) {
  ChooseMenu(1);
  ClickButton("ButtonStart");
  ClickCell(2, 1);
  ClickCell(4, 2, Qt::RightButton);
  ASSERT_EQ(Game().NKifu, 2);
  const QPoint From = CellCentre(9, 9);
  QTest::mousePress(Image(), Qt::LeftButton, Qt::ControlModifier, From);
  EXPECT_TRUE(Form->Navigator().Dragging());
  auto MoveTo = [&](QPoint To) {
    QMouseEvent Move(QEvent::MouseMove, QPointF(To), Image()->mapToGlobal(QPointF(To)),
                     Qt::NoButton, Qt::LeftButton, Qt::ControlModifier);
    QApplication::sendEvent(Image(), &Move);
  };
  MoveTo(From + QPoint(42, 21));
  EXPECT_NEAR(Form->Navigator().CenterX(), -2, 0.05) << "the board follows the pointer";
  EXPECT_NEAR(Form->Navigator().CenterY(), -1, 0.1);
  // Every step of the drag shows what a full redraw shows: lamps, light,
  // crosses, pillars and their numbers, and the view's edges beyond the board.
  for (const QPoint Step : {QPoint(300, -50), QPoint(-700, 400), QPoint(5, 3)}) {
    MoveTo(From + Step);
    ASSERT_TRUE(Form->Navigator().Dragging());
    EXPECT_TRUE(WholeBoardDrawn(*Form)) << Step.x() << "," << Step.y();
  }
  MoveTo(From + QPoint(42, 21));
  QTest::mouseRelease(Image(), Qt::LeftButton, Qt::ControlModifier, From + QPoint(42, 21));
  EXPECT_FALSE(Form->Navigator().Dragging());
  EXPECT_EQ(Game().NKifu, 2) << "a release that ends a drag plays no move";

  // A Ctrl click without movement only redraws, in every mode.
  Click(CellCentre(2, 3), Qt::LeftButton, Qt::ControlModifier);
  EXPECT_EQ(Game().NKifu, 2);
}

// Each notch of the wheel is one small step of a scroll bar, through the bar
// as a click on its arrow would take it; with Ctrl it is one step of the zoom.
TEST_F(Navigation, TheWheelScrollsAndZooms) {
  auto Wheel = [&](int Delta, Qt::KeyboardModifiers Mods) {
    const QPointF At(100, 100);
    QWheelEvent E(At, Image()->mapToGlobal(At), QPoint(), QPoint(0, Delta), Qt::NoButton, Mods,
                  Qt::NoScrollPhase, false);
    QApplication::sendEvent(Image(), &E);
  };
  const int Unit = Image()->UnitLen;
  Wheel(-120, Qt::NoModifier);  // down: the board moves up, the view down
  EXPECT_EQ(Bar("ScrollBarTate")->value(), 1);
  EXPECT_NEAR(Form->Navigator().CenterY(), 1, 0.1);
  Wheel(-240, Qt::NoModifier);
  EXPECT_EQ(Bar("ScrollBarTate")->value(), 3) << "two notches in one event";
  Wheel(120, Qt::ShiftModifier);
  EXPECT_EQ(Bar("ScrollBarYoko")->value(), -1);
  EXPECT_NEAR(Form->Navigator().CenterX(), -1, 0.1);
  for (int i = 0; i < 4; ++i) Wheel(30, Qt::NoModifier);  // a fine wheel: four quarters
  EXPECT_EQ(Bar("ScrollBarTate")->value(), 2);

  Wheel(120, Qt::ControlModifier);
  EXPECT_EQ(Zoom()->value(), Unit + 1);
  EXPECT_EQ(Image()->UnitLen, Unit + 1) << "the zoom steps ran";
  Wheel(-360, Qt::ControlModifier);
  EXPECT_EQ(Image()->UnitLen, Unit - 2);
  EXPECT_EQ(Zoom()->value(), Unit - 2);

  for (int i = 0; i < 40; ++i) Wheel(-120, Qt::NoModifier);
  EXPECT_EQ(Bar("ScrollBarTate")->value(), 17) << "the bar stops at the board's edge";
  EXPECT_NEAR(Form->Navigator().CenterY(), 17, 0.1);
}

// Ctrl+wheel zooms about the pointer: the world point under it stays under
// it (to the pixel), so its cell does too, at any zoom and scroll position,
// as long as the board's limits on the centre leave room.
TEST_F(Navigation, CtrlWheelKeepsTheCellUnderThePointer) {
  EmptyBoard(*Form, Dialogs, 50, 64);
  struct Case {
    int Zoom;
    QPointF Centre;  // the view's centre, in world units
    int Notches;
  };
  const Case Cases[] = {
      {3, {0, 0}, 1},     {3, {-20, 10}, 5},     {10, {30, -25}, -2}, {10, {-40, 20}, 3},
      {20, {0, 0}, -1},   {25, {50, 40}, 1},     {39, {-10, -10}, 1}, {40, {5, 5}, -3},
      {17, {-63, 0}, -4}, {8, {12.5, -7.25}, 2},
  };
  const QPoint Pointers[] = {{37, 41}, {503, 288}, {900, 650}, {1000, 20}};
  for (const Case& C : Cases) {
    for (const QPoint P : Pointers) {
      Zoom()->setValue(C.Zoom);
      Form->Navigator().MoveCenter(C.Centre.x(), C.Centre.y());
      double x0, y0;
      Image()->ScreenToWorld(P.x(), P.y(), x0, y0);
      const std::optional<TCellRef> Before = Form->View().CellAt(P);
      QWheelEvent E(P, Image()->mapToGlobal(P), QPoint(), QPoint(0, 120 * C.Notches), Qt::NoButton,
                    Qt::ControlModifier, Qt::NoScrollPhase, false);
      QApplication::sendEvent(Image(), &E);
      const int After = std::clamp(C.Zoom + C.Notches, 3, 40);
      ASSERT_EQ(Image()->UnitLen, After);
      EXPECT_EQ(Zoom()->value(), After) << "the slider follows";
      EXPECT_EQ(Bar("ScrollBarYoko")->value(), std::nearbyint(Form->Navigator().CenterX()));
      // Where the board's edge stops the centre, the point may not stay.
      const double Limit = std::max(std::abs(Form->Navigator().CenterX()) - 64,
                                    std::abs(Form->Navigator().CenterY()) - 50);
      if (Limit > -1e-9) continue;
      int32_t X, Y;
      Image()->WorldToScreen(x0, y0, X, Y);
      EXPECT_LE(std::abs(X - P.x()), 1) << C.Zoom << "+" << C.Notches << " at " << P.x();
      EXPECT_LE(std::abs(Y - P.y()), 1) << C.Zoom << "+" << C.Notches << " at " << P.y();
      // A point within a pixel of a grid line may go either way.
      const double Px = 1.0 / std::min(C.Zoom, After);
      const bool NearLine =
          std::abs(std::remainder(x0 - 64, 2)) < Px || std::abs(std::remainder(y0 - 50, 2)) < Px;
      if (!NearLine) {
        EXPECT_EQ(Form->View().CellAt(P), Before) << C.Zoom << " at " << P.x() << "," << P.y();
      }
    }
  }
}

}  // namespace
}  // namespace velutorim::test
