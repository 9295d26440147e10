// Fitting, zooming and panning the board view.
#include <QApplication>
#include <QWheelEvent>

#include "tests/app/FormFixture.h"
#include "view/BoardColors.h"

namespace velutorim::test {
namespace {

using Navigation = FormTest;

void NewBoard(TFormMain& F, int Rows, int Cols) {
  F.Session().Game().Load(
      TPuzzle(static_cast<int16_t>(Rows), static_cast<int16_t>(Cols),
              std::vector<uint8_t>(static_cast<size_t>(Rows * Cols), TPuzzle::White)));
  F.Navigator().FitBoard();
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
    NewBoard(*Form, C.Rows, C.Cols);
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
  Form->Navigator().DrawBoard();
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

TEST_F(Navigation, ArrowKeysMoveByCellsUpToTheEdgeAndRedrawAtTheRelease) {
  for (int i = 0; i < 12; ++i) QTest::keyPress(Form.get(), Qt::Key_Left);
  EXPECT_DOUBLE_EQ(Form->Navigator().CenterX(), -17) << "limited by the board's left edge";
  const QPoint Pillar = CellCentre(1, 2) + QPoint(-15, -15);
  EXPECT_NE(Image()->Canvas().Pixel(Pillar.x(), Pillar.y()), clBlack)
      << "only the grid while moving";
  QTest::keyRelease(Form.get(), Qt::Key_Left);
  EXPECT_EQ(Image()->Canvas().Pixel(Pillar.x(), Pillar.y()), clBlack)
      << "cells back at the release";

  QTest::keyClick(Form.get(), Qt::Key_Down, Qt::ShiftModifier);
  EXPECT_NEAR(Form->Navigator().CenterY(), 17, 0.05) << "Shift: ten cells, limited by the edge";
  QTest::keyClick(Form.get(), Qt::Key_Up);
  EXPECT_NEAR(Form->Navigator().CenterY(), 15, 0.1);
  QTest::keyClick(Form.get(), Qt::Key_Right, Qt::ShiftModifier);
  EXPECT_NEAR(Form->Navigator().CenterX(), 3, 0.05);
}

TEST_F(Navigation, CtrlDragShowsTheGridAndDrawsTheBoardAtTheRelease) {
  ChooseMenu(1);
  ClickButton("ButtonStart");
  const QPoint From = CellCentre(9, 9);
  QTest::mousePress(Image(), Qt::LeftButton, Qt::ControlModifier, From);
  EXPECT_TRUE(Form->Navigator().Dragging());
  QMouseEvent Move(QEvent::MouseMove, QPointF(From + QPoint(42, 21)),
                   Image()->mapToGlobal(QPointF(From + QPoint(42, 21))), Qt::NoButton,
                   Qt::LeftButton, Qt::ControlModifier);
  QApplication::sendEvent(Image(), &Move);
  EXPECT_NEAR(Form->Navigator().CenterX(), -2, 0.05) << "the board follows the pointer";
  EXPECT_NEAR(Form->Navigator().CenterY(), -1, 0.1);
  QTest::mouseRelease(Image(), Qt::LeftButton, Qt::ControlModifier, From + QPoint(42, 21));
  EXPECT_FALSE(Form->Navigator().Dragging());
  EXPECT_EQ(Game().NKifu, 0) << "a release that ends a drag plays no move";

  // A Ctrl click without movement only redraws, in every mode.
  Click(CellCentre(9, 9), Qt::LeftButton, Qt::ControlModifier);
  EXPECT_EQ(Game().NKifu, 0);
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
  EXPECT_EQ(Bar("ScrollBarTate")->value(), 2) << "zooming keeps the centre";

  for (int i = 0; i < 40; ++i) Wheel(-120, Qt::NoModifier);
  EXPECT_EQ(Bar("ScrollBarTate")->value(), 17) << "the bar stops at the board's edge";
  EXPECT_NEAR(Form->Navigator().CenterY(), 17, 0.1);
}

}  // namespace
}  // namespace velutorim::test
