// Fitting, zooming and panning the board view.
#include <QApplication>
#include <QWheelEvent>

#include "tests/app/FormFixture.h"
#include "view/BoardColors.h"

namespace velutorim::test {
namespace {

using Navigation = FormTest;

void NewBoard(TFormMain& F, int Rows, int Cols) {
  F.Game->Rows = static_cast<int16_t>(Rows);
  F.Game->Cols = static_cast<int16_t>(Cols);
  F.Game->InitBoard();
  F.FitBoard();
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
    ASSERT_EQ(Form->Image->size(), QSize(C.ViewW, C.ViewH));
    Form->MoveCenter(3, 4);
    NewBoard(*Form, C.Rows, C.Cols);
    EXPECT_EQ(Form->TrackBarUnit->value(), C.Zoom) << C.Rows << "x" << C.Cols;
    EXPECT_EQ(Form->Image->UnitLen, C.Zoom);
    EXPECT_EQ(Form->Image->Canvas().Font().pointSize(), C.Zoom) << "the font follows the zoom";
    EXPECT_EQ(Form->Image->Origin, QPoint(C.ViewW / 2, C.ViewH / 2)) << "centred on the board";
    EXPECT_EQ(Form->ScrollBarTate->value(), 0);
    EXPECT_EQ(Form->ScrollBarYoko->value(), 0);
    EXPECT_EQ(Form->ScrollBarTate->minimum(), -C.Rows);
    EXPECT_EQ(Form->ScrollBarYoko->maximum(), C.Cols);
  }
}

TEST_F(Navigation, ZoomAndResizeKeepTheWorldPointAtTheCentre) {
  Form->MoveCenter(3, -2);
  Form->DrawBoard();
  Form->TrackBarUnit->triggerAction(QAbstractSlider::SliderPageStepAdd);
  EXPECT_EQ(Form->Image->UnitLen, 25);
  double x, y;
  Form->Image->ScreenToWorld(Form->Image->width() / 2, Form->Image->height() / 2, x, y);
  // An odd view height puts the centre half a pixel off at each step.
  EXPECT_NEAR(x, 3, 0.1);
  EXPECT_NEAR(y, -2, 0.1);
  EXPECT_EQ(Form->ScrollBarYoko->value(), 3);
  EXPECT_EQ(Form->ScrollBarTate->value(), -2);

  Form->resize(1000, 700);
  Form->Image->ScreenToWorld(Form->Image->width() / 2, Form->Image->height() / 2, x, y);
  EXPECT_NEAR(x, 3, 0.1);
  EXPECT_NEAR(y, -2, 0.15);
}

TEST_F(Navigation, BarsSetFromTheProgramDoNotMoveTheView) {
  Form->MoveCenter(2.6, -1.4);  // the bars show 3 and -1
  ASSERT_EQ(Form->ScrollBarYoko->value(), 3);
  Form->TrackBarUnit->triggerAction(QAbstractSlider::SliderSingleStepAdd);
  EXPECT_NEAR(Form->CenterX, 2.6, 0.05) << "not snapped to the bar's 3";
  EXPECT_NEAR(Form->CenterY, -1.4, 0.1);
}

TEST_F(Navigation, ScrollBarsPanTheViewBetweenTheBoardEdges) {
  Form->ScrollBarTate->triggerAction(QAbstractSlider::SliderToMinimum);
  EXPECT_EQ(Form->ScrollBarTate->value(), -17);
  EXPECT_NEAR(Form->CenterY, -17, 0.1) << "the board's top edge at the centre";
  int32_t X, Y;
  Form->Image->WorldToScreen(0, -17, X, Y);
  EXPECT_EQ(Y, Form->Image->height() / 2);

  Form->ScrollBarTate->triggerAction(QAbstractSlider::SliderToMaximum);
  Form->Image->WorldToScreen(0, 17, X, Y);
  EXPECT_EQ(Y, Form->Image->height() / 2) << "the bottom edge at the centre";
  Form->ScrollBarTate->triggerAction(QAbstractSlider::SliderToMinimum);

  // Dragging the thumb: the view follows the slider position.
  Form->ScrollBarYoko->setSliderDown(true);
  Form->ScrollBarYoko->setSliderPosition(-5);
  EXPECT_NEAR(Form->CenterX, -5, 0.1);
  Form->ScrollBarYoko->setSliderDown(false);

  Form->ScrollBarYoko->triggerAction(QAbstractSlider::SliderSingleStepAdd);
  EXPECT_EQ(Form->ScrollBarYoko->value(), -4);
  EXPECT_NEAR(Form->CenterX, -4, 0.1);
  EXPECT_EQ(Form->ScrollBarTate->value(), -17) << "the other bar is read as it stands";
}

TEST_F(Navigation, ArrowKeysMoveByCellsUpToTheEdgeAndRedrawAtTheRelease) {
  for (int i = 0; i < 12; ++i) QTest::keyPress(Form.get(), Qt::Key_Left);
  EXPECT_DOUBLE_EQ(Form->CenterX, -17) << "limited by the board's left edge";
  EXPECT_TRUE(Form->KeyMoved);
  const QPoint Pillar = CellCentre(1, 2) + QPoint(-15, -15);
  EXPECT_NE(Form->Image->Canvas().Pixel(Pillar.x(), Pillar.y()), clBlack)
      << "only the grid while moving";
  QTest::keyRelease(Form.get(), Qt::Key_Left);
  EXPECT_FALSE(Form->KeyMoved);
  EXPECT_EQ(Form->Image->Canvas().Pixel(Pillar.x(), Pillar.y()), clBlack)
      << "cells back at the release";

  QTest::keyClick(Form.get(), Qt::Key_Down, Qt::ShiftModifier);
  EXPECT_NEAR(Form->CenterY, 17, 0.05) << "Shift: ten cells, limited by the edge";
  QTest::keyClick(Form.get(), Qt::Key_Up);
  EXPECT_NEAR(Form->CenterY, 15, 0.1);
  QTest::keyClick(Form.get(), Qt::Key_Right, Qt::ShiftModifier);
  EXPECT_NEAR(Form->CenterX, 3, 0.05);
}

TEST_F(Navigation, CtrlDragShowsTheGridAndDrawsTheBoardAtTheRelease) {
  ChooseMenu(1);
  ClickButton(Form->ButtonStart);
  const QPoint From = CellCentre(9, 9);
  QTest::mousePress(Form->Image, Qt::LeftButton, Qt::ControlModifier, From);
  EXPECT_TRUE(Form->Dragging);
  QMouseEvent Move(QEvent::MouseMove, QPointF(From + QPoint(42, 21)),
                   Form->Image->mapToGlobal(QPointF(From + QPoint(42, 21))), Qt::NoButton,
                   Qt::LeftButton, Qt::ControlModifier);
  QApplication::sendEvent(Form->Image, &Move);
  EXPECT_NEAR(Form->CenterX, -2, 0.05) << "the board follows the pointer";
  EXPECT_NEAR(Form->CenterY, -1, 0.1);
  QTest::mouseRelease(Form->Image, Qt::LeftButton, Qt::ControlModifier, From + QPoint(42, 21));
  EXPECT_FALSE(Form->Dragging);
  EXPECT_EQ(Form->Game->NKifu, 0) << "a release that ends a drag plays no move";

  // A Ctrl click without movement only redraws, in every mode.
  Click(CellCentre(9, 9), Qt::LeftButton, Qt::ControlModifier);
  EXPECT_EQ(Form->Game->NKifu, 0);
}

// Each notch of the wheel is one small step of a scroll bar, through the bar
// as a click on its arrow would take it; with Ctrl it is one step of the zoom.
TEST_F(Navigation, TheWheelScrollsAndZooms) {
  auto Wheel = [&](int Delta, Qt::KeyboardModifiers Mods) {
    const QPointF At(100, 100);
    QWheelEvent E(At, Form->Image->mapToGlobal(At), QPoint(), QPoint(0, Delta), Qt::NoButton, Mods,
                  Qt::NoScrollPhase, false);
    QApplication::sendEvent(Form->Image, &E);
  };
  const int Zoom = Form->Image->UnitLen;
  Wheel(-120, Qt::NoModifier);  // down: the board moves up, the view down
  EXPECT_EQ(Form->ScrollBarTate->value(), 1);
  EXPECT_NEAR(Form->CenterY, 1, 0.1);
  Wheel(-240, Qt::NoModifier);
  EXPECT_EQ(Form->ScrollBarTate->value(), 3) << "two notches in one event";
  Wheel(120, Qt::ShiftModifier);
  EXPECT_EQ(Form->ScrollBarYoko->value(), -1);
  EXPECT_NEAR(Form->CenterX, -1, 0.1);
  for (int i = 0; i < 4; ++i) Wheel(30, Qt::NoModifier);  // a fine wheel: four quarters
  EXPECT_EQ(Form->ScrollBarTate->value(), 2);

  Wheel(120, Qt::ControlModifier);
  EXPECT_EQ(Form->TrackBarUnit->value(), Zoom + 1);
  EXPECT_EQ(Form->Image->UnitLen, Zoom + 1) << "the zoom steps ran";
  Wheel(-360, Qt::ControlModifier);
  EXPECT_EQ(Form->Image->UnitLen, Zoom - 2);
  EXPECT_EQ(Form->ScrollBarTate->value(), 2) << "zooming keeps the centre";

  for (int i = 0; i < 40; ++i) Wheel(-120, Qt::NoModifier);
  EXPECT_EQ(Form->ScrollBarTate->value(), 17) << "the bar stops at the board's edge";
  EXPECT_NEAR(Form->CenterY, 17, 0.1);
}

}  // namespace
}  // namespace velutorim::test
