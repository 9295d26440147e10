// Start-up, the help text and closing.
#include <QFileInfo>
#include <QTextBlock>

#include <QScrollBar>

#include "tests/app/FormFixture.h"
#include "view/BoardColors.h"

namespace velutorim::test {
namespace {

using StartUp = FormTest;

TEST_F(StartUp, ShowsTheBuiltInPuzzleFittedWithNoModeChosen) {
  EXPECT_EQ(Form->windowTitle(), QStringLiteral("ヌアラパズル　ベルトリム"));
  EXPECT_EQ(Mask(), MaskStartUp);
  EXPECT_EQ(Form->RadioGroupMenu->ItemIndex(), -1);
  EXPECT_TRUE(Form->PanelMondai->isHidden());
  EXPECT_TRUE(Form->PanelPuzzle->isHidden());
  EXPECT_EQ(Form->Mode, mdIdle);
  EXPECT_FALSE(Form->Modified);
  EXPECT_EQ(Form->Records.MondaiName, QStringLiteral("Velutorim000"));
  EXPECT_TRUE(QFileInfo::exists("RecVelutorim.txt")) << "an empty records file is created";

  EXPECT_EQ(Form->Game->Rows, 17);
  EXPECT_EQ(Form->Image->size(), QSize(1200 - 186, 800 - 19));
  EXPECT_EQ(Form->TrackBarUnit->value(), 21) << "781 div 36";
  EXPECT_EQ(Form->Image->UnitLen, 21);
  EXPECT_EQ(Form->Image->Origin, QPoint(507, 390));
  EXPECT_EQ(Form->Image->Canvas().Pixel(5, 5), clMaroon);
  EXPECT_EQ(Form->Image->Canvas().Pixel(CellCentre(1, 1).x(), CellCentre(1, 1).y()), clPaleCyan);
  EXPECT_EQ(Form->Game->Board(1, 2).Ok, 1) << "cells were drawn, so Ok was computed";
  EXPECT_EQ(Form->PanelNKifu->text(), QStringLiteral("0手"));
  EXPECT_EQ(Form->PanelTime->text(), QStringLiteral("   0分 0秒"));

  // No mode: clicks on the board do nothing.
  ClickCell(1, 1);
  ClickCell(1, 4, Qt::RightButton);
  EXPECT_EQ(Form->Game->NKifu, 0);
  EXPECT_TRUE(Form->RadioGroupHasira->isHidden());
  EXPECT_EQ(Form->Game->Board(1, 1).Mark, mkNone);
}

TEST_F(StartUp, ControlsStandWhereTheLayoutPutsThem) {
  EXPECT_EQ(Form->PanelMain->geometry(), QRect(1200 - 134, 0, 134, 800));
  EXPECT_EQ(Form->TrackBarUnit->geometry(), QRect(1, 1, 33, 798));
  EXPECT_EQ(Form->TrackBarUnit->minimum(), 3);
  EXPECT_EQ(Form->TrackBarUnit->maximum(), 40);
  EXPECT_TRUE(Form->TrackBarUnit->invertedAppearance()) << "minimum at the top";
  EXPECT_EQ(Form->ScrollBarYoko->height(), 17);
  EXPECT_EQ(Form->ScrollBarTate->width(), 17);
  EXPECT_EQ(Form->ButtonOpenAll->geometry(), QRect(8, 31, 120, 28));
  EXPECT_EQ(Form->ButtonOpen->geometry(), QRect(8, 26, 120, 29));
  EXPECT_EQ(Form->PanelTime->geometry(), QRect(7, 265, 120, 28));
  EXPECT_EQ(Form->ButtonClose->text(), QStringLiteral("終了 (&X)"));
  EXPECT_EQ(Form->ButtonOpen->property("Tag").toInt(), 1);
  EXPECT_EQ(Form->ButtonSaveAll->property("Tag").toInt(), 2);
  EXPECT_EQ(Form->RadioGroupHasira->size(), QSize(97, 121));
  EXPECT_EQ(Form->RadioGroupSize->geometry(), QRect(512, 112, 185, 129));
  EXPECT_EQ(Form->Timer->interval(), 1000);
  EXPECT_FALSE(Form->Timer->isActive());

  ChooseMenu(1);
  EXPECT_EQ(Form->PanelPuzzle->geometry(), QRect(1, 66, 132, 328)) << "right under the menu";
  ChooseMenu(0);
  EXPECT_EQ(Form->PanelMondai->geometry(), QRect(1, 66, 132, 211)) << "grown for two buttons";

  // The buttons beyond the first ones, in the same style, and when they work.
  const std::tuple<QPushButton*, const char*, QRect> Added[] = {
      {Form->ButtonKensho, "検証", QRect(8, 128, 120, 29)},
      {Form->ButtonJidoSakusei, "自動作成", QRect(8, 162, 120, 29)},
      {Form->ButtonHint, "ヒント", QRect(8, 298, 120, 28)},
  };
  for (const auto& [Button, Caption, Place] : Added) {
    EXPECT_EQ(Button->text(), QString::fromUtf8(Caption));
    EXPECT_EQ(Button->geometry(), Place) << Caption;
    EXPECT_EQ(Button->font(), Form->ButtonSave->font()) << Caption;
  }
  EXPECT_EQ(Form->RadioGroupNanido->geometry(), QRect(512, 112, 185, 105));
  for (uint16_t Mask :
       {MaskEdit, MaskRunning, MaskStartUp, MaskPlayMenu, MaskSolved, MaskPaused, MaskGameLoaded}) {
    Form->EnableButtons(Mask);
    EXPECT_EQ(Form->ButtonKensho->isEnabled(), Form->ButtonSave->isEnabled()) << Mask;
    EXPECT_EQ(Form->ButtonJidoSakusei->isEnabled(), Form->ButtonSave->isEnabled()) << Mask;
    EXPECT_EQ(Form->ButtonHint->isEnabled(), Form->ButtonPause->isEnabled()) << Mask;
  }
}

TEST_F(StartUp, HelpShowsWhileItsButtonIsHeldWithAnyMouseButton) {
  EXPECT_TRUE(Form->MemoSetsumei->isHidden());
  EXPECT_EQ(Form->MemoSetsumei->document()->blockCount(), 40);
  EXPECT_EQ(Form->MemoSetsumei->document()->findBlockByNumber(1).text(),
            QStringLiteral("    ヌアラパズル　ベルトリム"));
  for (Qt::MouseButton B : {Qt::LeftButton, Qt::RightButton, Qt::MiddleButton}) {
    QTest::mousePress(Form->ButtonSetsumei, B);
    EXPECT_TRUE(Form->MemoSetsumei->isVisible()) << B;
    // Forty lines do not fit its 519 pixels: a scroll bar says there are more.
    EXPECT_TRUE(Form->MemoSetsumei->verticalScrollBar()->isVisible()) << B;
    QTest::mouseRelease(Form->ButtonSetsumei, B);
    EXPECT_TRUE(Form->MemoSetsumei->isHidden()) << B;
  }
  QTest::mouseDClick(Form->ButtonSetsumei, Qt::LeftButton);  // press, release, press, release
  QMouseEvent Second(QEvent::MouseButtonDblClick, QPointF(5, 5),
                     Form->ButtonSetsumei->mapToGlobal(QPointF(5, 5)), Qt::LeftButton,
                     Qt::LeftButton, Qt::NoModifier);
  QApplication::sendEvent(Form->ButtonSetsumei, &Second);
  EXPECT_TRUE(Form->MemoSetsumei->isVisible()) << "the second press of a double click";
  QTest::mouseRelease(Form->ButtonSetsumei, Qt::LeftButton);
  EXPECT_TRUE(Form->MemoSetsumei->isHidden());
}

TEST_F(StartUp, ClosingAsksOnlyWithUnsavedChanges) {
  ClickButton(Form->ButtonClose);
  EXPECT_TRUE(Dialogs.Asked.empty());
  EXPECT_FALSE(Form->isVisible());

  Form->show();
  Form->Modified = true;
  Dialogs.Answers = {false};
  ClickButton(Form->ButtonClose);
  ASSERT_EQ(Dialogs.Asked.size(), 1u);
  EXPECT_EQ(Dialogs.Asked[0], QStringLiteral("保存してませんが，終了しますか"));
  EXPECT_TRUE(Form->isVisible()) << "Cancel keeps the window";
  EXPECT_TRUE(Form->Modified);

  Dialogs.Answers = {false};
  EXPECT_FALSE(Form->close()) << "the close box asks too";
  EXPECT_EQ(Dialogs.Asked.size(), 2u);
  EXPECT_TRUE(Form->isVisible());

  Dialogs.Answers = {true};
  EXPECT_TRUE(Form->close());
  EXPECT_FALSE(Form->isVisible());
}

TEST_F(StartUp, KeysReachNoControlButAltXStaysTheCloseButtonsKey) {
  ChooseMenu(1);
  ASSERT_TRUE(Form->ButtonStart->isEnabled());
  Form->ButtonStart->setFocus();
  QTest::keyClick(Form->ButtonStart, Qt::Key_Space);
  QTest::keyClick(Form->ButtonStart, Qt::Key_Return);
  EXPECT_EQ(Form->Mode, mdIdle) << "keys never press a button";
  // Shortcuts are matched before keys are delivered, so the filter that takes
  // every key leaves Alt+X to the button (the real-window test presses it).
  EXPECT_EQ(Form->ButtonClose->shortcut(), QKeySequence(Qt::ALT | Qt::Key_X));
}

}  // namespace
}  // namespace velutorim::test
