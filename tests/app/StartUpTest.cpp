// Start-up, the help text and closing.
#include <QFile>
#include <QFileInfo>
#include <QImage>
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
  EXPECT_EQ(Radio("RadioGroupMenu")->ItemIndex(), -1);
  EXPECT_TRUE(Find<QFrame>("PanelMondai")->isHidden());
  EXPECT_TRUE(Find<QFrame>("PanelPuzzle")->isHidden());
  EXPECT_EQ(Session().Mode(), mdIdle);
  EXPECT_FALSE(Modified());
  EXPECT_EQ(Records().MondaiName, QStringLiteral("Velutorim000"));
  EXPECT_TRUE(QFileInfo::exists("RecVelutorim.txt")) << "an empty records file is created";

  EXPECT_EQ(Game().Rows, 17);
  EXPECT_EQ(Image()->size(), QSize(1200 - 186, 800 - 19));
  EXPECT_EQ(Zoom()->value(), 21) << "781 div 36";
  EXPECT_EQ(Image()->UnitLen, 21);
  EXPECT_EQ(Image()->Origin, QPoint(507, 390));
  EXPECT_EQ(Image()->Canvas().Pixel(5, 5), clMaroon);
  EXPECT_EQ(Image()->Canvas().Pixel(CellCentre(1, 1).x(), CellCentre(1, 1).y()), clPaleCyan);
  EXPECT_EQ(Game().Board(1, 2).Ok, 1) << "cells were drawn, so Ok was computed";
  EXPECT_EQ(Label("PanelNKifu")->text(), QStringLiteral("0手"));
  EXPECT_EQ(Label("PanelTime")->text(), QStringLiteral("   0分 0秒"));

  // No mode: clicks on the board do nothing.
  ClickCell(1, 1);
  ClickCell(1, 4, Qt::RightButton);
  EXPECT_EQ(Game().NKifu, 0);
  EXPECT_FALSE(Shown("RadioGroupHasira"));
  EXPECT_EQ(Game().Board(1, 1).Mark, mkNone);
}

TEST_F(StartUp, ControlsStandWhereTheLayoutPutsThem) {
  EXPECT_EQ(Find<QFrame>("PanelMain")->geometry(), QRect(1200 - 134, 0, 134, 800));
  EXPECT_EQ(Zoom()->geometry(), QRect(1, 1, 33, 798));
  EXPECT_EQ(Zoom()->minimum(), 3);
  EXPECT_EQ(Zoom()->maximum(), 40);
  EXPECT_TRUE(Zoom()->invertedAppearance()) << "minimum at the top";
  EXPECT_EQ(Bar("ScrollBarYoko")->height(), 17);
  EXPECT_EQ(Bar("ScrollBarTate")->width(), 17);
  EXPECT_EQ(Button("ButtonOpenAll")->geometry(), QRect(8, 31, 120, 28));
  EXPECT_EQ(Button("ButtonOpen")->geometry(), QRect(8, 26, 120, 29));
  EXPECT_EQ(Label("PanelTime")->geometry(), QRect(7, 265, 120, 28));
  EXPECT_EQ(Button("ButtonClose")->text(), QStringLiteral("終了 (&X)"));
  EXPECT_EQ(Button("ButtonOpen")->property("Tag").toInt(), 1);
  EXPECT_EQ(Button("ButtonSaveAll")->property("Tag").toInt(), 2);
  EXPECT_EQ(Find<QTimer>("Timer")->interval(), 1000);
  EXPECT_FALSE(Find<QTimer>("Timer")->isActive());

  ChooseMenu(1);
  EXPECT_EQ(Find<QFrame>("PanelPuzzle")->geometry(), QRect(1, 66, 132, 328))
      << "right under the menu";
  ChooseMenu(0);
  EXPECT_EQ(Find<QFrame>("PanelMondai")->geometry(), QRect(1, 66, 132, 265))
      << "grown for 検証, 自動作成, the symmetry chooser and 印刷・出力";
  // The choosers over the board, as they show.
  ClickButton("ButtonNew");
  EXPECT_EQ(Radio("RadioGroupSize")->geometry(), QRect(512, 112, 185, 158));
  ClickButton("ButtonJidoSakusei");
  EXPECT_EQ(Radio("RadioGroupNanido")->geometry(), QRect(512, 112, 185, 105));
  EXPECT_FALSE(Shown("RadioGroupSize")) << "one chooser at a time";
  QTest::keyClick(Form.get(), Qt::Key_Escape);
  ClickCell(1, 1);
  EXPECT_EQ(Radio("RadioGroupHasira")->size(), QSize(97, 121));
  QTest::keyClick(Form.get(), Qt::Key_Escape);

  // The buttons beyond the first ones, in the same style, and when they work.
  const std::tuple<QPushButton*, const char*, QRect> Added[] = {
      {Button("ButtonKensho"), "検証", QRect(8, 128, 120, 29)},
      {Button("ButtonJidoSakusei"), "自動作成", QRect(8, 162, 120, 29)},
      {Button("ButtonHint"), "ヒント", QRect(8, 298, 120, 28)},
  };
  for (const auto& [B, Caption, Place] : Added) {
    EXPECT_EQ(B->text(), QString::fromUtf8(Caption));
    EXPECT_EQ(B->geometry(), Place) << Caption;
    EXPECT_EQ(B->font(), Button("ButtonSave")->font()) << Caption;
  }
  // The check and the generator go with 保存 of the editor, the hint with 中断.
  const auto Follow = [&](const char* Where) {
    EXPECT_EQ(Button("ButtonKensho")->isEnabled(), Button("ButtonSave")->isEnabled()) << Where;
    EXPECT_EQ(Button("ButtonJidoSakusei")->isEnabled(), Button("ButtonSave")->isEnabled()) << Where;
    EXPECT_EQ(Button("ButtonHint")->isEnabled(), Button("ButtonPause")->isEnabled()) << Where;
  };
  Follow("start-up");
  ChooseMenu(0);
  EXPECT_TRUE(Button("ButtonKensho")->isEnabled());
  Follow("editor");
  ChooseMenu(1);
  Follow("play");
  ClickButton("ButtonStart");
  EXPECT_TRUE(Button("ButtonHint")->isEnabled());
  Follow("running");
  ClickButton("ButtonPause");
  Follow("paused");
}

TEST_F(StartUp, HelpShowsWhileItsButtonIsHeldWithAnyMouseButton) {
  EXPECT_FALSE(Shown("MemoSetsumei"));
  for (Qt::MouseButton B : {Qt::LeftButton, Qt::RightButton, Qt::MiddleButton}) {
    QTest::mousePress(Button("ButtonSetsumei"), B);
    EXPECT_TRUE(Shown("MemoSetsumei")) << B;
    EXPECT_EQ(Find<QPlainTextEdit>("MemoSetsumei")->document()->blockCount(), 40);
    EXPECT_EQ(Find<QPlainTextEdit>("MemoSetsumei")->document()->findBlockByNumber(1).text(),
              QStringLiteral("    ヌアラパズル　ベルトリム"));
    // Forty lines do not fit its 519 pixels: a scroll bar says there are more.
    EXPECT_TRUE(Find<QPlainTextEdit>("MemoSetsumei")->verticalScrollBar()->isVisible()) << B;
    QTest::mouseRelease(Button("ButtonSetsumei"), B);
    EXPECT_FALSE(Shown("MemoSetsumei")) << B;
  }
  QTest::mouseDClick(Button("ButtonSetsumei"), Qt::LeftButton);  // press, release, press, release
  QMouseEvent Second(QEvent::MouseButtonDblClick, QPointF(5, 5),
                     Button("ButtonSetsumei")->mapToGlobal(QPointF(5, 5)), Qt::LeftButton,
                     Qt::LeftButton, Qt::NoModifier);
  QApplication::sendEvent(Button("ButtonSetsumei"), &Second);
  EXPECT_TRUE(Shown("MemoSetsumei")) << "the second press of a double click";
  QTest::mouseRelease(Button("ButtonSetsumei"), Qt::LeftButton);
  EXPECT_FALSE(Shown("MemoSetsumei"));
}

TEST_F(StartUp, ClosingAsksOnlyWithUnsavedChanges) {
  ClickButton("ButtonClose");
  EXPECT_TRUE(Dialogs.Asked.empty());
  EXPECT_FALSE(Form->isVisible());

  Form->show();
  Session().SetModified(true);
  Dialogs.Answers = {false};
  ClickButton("ButtonClose");
  ASSERT_EQ(Dialogs.Asked.size(), 1u);
  EXPECT_EQ(Dialogs.Asked[0], QStringLiteral("保存してませんが，終了しますか"));
  EXPECT_TRUE(Form->isVisible()) << "Cancel keeps the window";
  EXPECT_TRUE(Modified());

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
  ASSERT_TRUE(Button("ButtonStart")->isEnabled());
  Button("ButtonStart")->setFocus();
  QTest::keyClick(Button("ButtonStart"), Qt::Key_Space);
  QTest::keyClick(Button("ButtonStart"), Qt::Key_Return);
  EXPECT_EQ(Session().Mode(), mdIdle) << "keys never press a button";
  // Shortcuts are matched before keys are delivered, so the filter that takes
  // every key leaves Alt+X to the button (the real-window test presses it).
  EXPECT_EQ(Button("ButtonClose")->shortcut(), QKeySequence(Qt::ALT | Qt::Key_X));
}

// The window icon is kept as plain pixels so that start-up decodes no PNG:
// they must stay the pixels of the menu's 48-pixel icon.
TEST(WindowIcon, ItsPixelsAreTheMenuIconsPixels) {
  QImage Png(QStringLiteral(DESKTOP_FOLDER "/velutorim-48.png"));
  ASSERT_EQ(Png.size(), QSize(48, 48));
  Png = Png.convertToFormat(QImage::Format_RGBA8888);
  QFile Raw(QStringLiteral(DESKTOP_FOLDER "/velutorim-48.rgba"));
  ASSERT_TRUE(Raw.open(QIODevice::ReadOnly));
  const QByteArray Pixels = Raw.readAll();
  ASSERT_EQ(Pixels.size(), 48 * 48 * 4);
  for (int y = 0; y < 48; ++y)
    ASSERT_EQ(QByteArray(reinterpret_cast<const char*>(Png.constScanLine(y)), 48 * 4),
              Pixels.mid(y * 48 * 4, 48 * 4))
        << "row " << y;
}

}  // namespace
}  // namespace velutorim::test
