// SPDX-License-Identifier: MIT
// Start-up, the help text and closing.
#include <QFile>
#include <QFileInfo>
#include <QImage>
#include <QTextBlock>
#include <QTextCursor>
#include <QWheelEvent>
#include <functional>

#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QRadioButton>
#include <QScrollBar>

#include "app/Texts.h"
#include "tests/app/DeskFixture.h"
#include "tests/app/FormFixture.h"
#include "view/BoardColors.h"

namespace velutorim::test {
namespace {

// The window, in the language asked for through 設定.
class StartUp : public FormTest {
 protected:
  void Speak(TLanguage Language) {
    Dialogs.SettingsAnswers = {TSettingsChoice{Language, 0, 0}};
    ClickButton("ButtonSettei");
  }
};
using StartUpDesk = DeskTest;

TEST_F(StartUpDesk, TheBuiltInPuzzleWithNoModeChosen) {
  EXPECT_EQ(Desk->Title(), QStringLiteral("ヌアラパズル　ベルトリム　　　Velutorim000　記録なし"));
  EXPECT_EQ(Session().Phase(), TPhase::phStartUp);
  EXPECT_TRUE(Enabled(bnOpen) && Enabled(bnNew) && Enabled(bnStart) && Enabled(bnOpenAll));
  EXPECT_FALSE(Enabled(bnSave) || Enabled(bnSaveAll) || Enabled(bnPause) || Enabled(bnUndo));
  EXPECT_EQ(Desk->Menu(), -1);
  EXPECT_EQ(Desk->Mode(), mdIdle);
  EXPECT_FALSE(Modified());
  EXPECT_EQ(Records().MondaiName, QStringLiteral("Velutorim000"));
  EXPECT_FALSE(QFileInfo::exists("RecVelutorim.txt"))
      << "start-up writes nothing: the first solve that keeps a time makes the records file";
  EXPECT_EQ(Game().Rows, 17);
  EXPECT_EQ(Game().Board(1, 2).Ok, 1) << "Ok is kept by the rules, drawn or not";
  EXPECT_TRUE(Listener.Told & chBoard) << "the window was told to fit the board";

  // No mode: clicks on the board do nothing.
  Play(1, 1);
  Cross(1, 4);
  EXPECT_FALSE(Edit(1, 1, 2));
  EXPECT_EQ(Game().NKifu, 0);
  EXPECT_EQ(Game().Board(1, 1).Mark, mkNone);
  EXPECT_FALSE(Modified());
}

// A click that does nothing says why under the board, until the next thing
// done; where a click does something, it says nothing.
TEST_F(StartUpDesk, AnIdleClickSaysWhyNothingHappens) {
  const std::pair<std::function<void()>, const char*> Steps[] = {
      {[] {}, "パズル実行を選び，開始を押すと●を置けます"},
      {[&] { Menu(1); }, "開始を押すと時計が動き，●を置けます"},
      {[&] {
         Desk->Start();
         Cross(1, 1);
         Desk->Pause();
       },
       "続行を押すと時計が動き，続きから●を置けます"},
  };
  for (const auto& [Step, Why] : Steps) {
    Step();
    EXPECT_TRUE(Desk->Strip().isEmpty()) << Why << ": gone with what was done";
    Listener.Take();
    Desk->IdleClick();
    EXPECT_EQ(Desk->Strip(), QString::fromUtf8(Why));
    EXPECT_TRUE(Listener.Take() & chStrip);
  }
  Desk->Continue();
  EXPECT_TRUE(Desk->Strip().isEmpty());
  Desk->IdleClick();  // the clock runs: a click plays, and needs no words
  EXPECT_TRUE(Desk->Strip().isEmpty());
}

TEST_F(StartUp, ShowsTheBuiltInPuzzleFitted) {
  EXPECT_EQ(Form->windowTitle(), Form->Desk().Title());
  EXPECT_EQ(Radio("RadioGroupMenu")->ItemIndex(), -1);
  EXPECT_TRUE(Find<QFrame>("PanelMondai")->isHidden());
  EXPECT_TRUE(Find<QFrame>("PanelPuzzle")->isHidden());
  EXPECT_EQ(Image()->size(), QSize(1200 - 186, 800 - 19));
  EXPECT_EQ(Zoom()->value(), 21) << "781 div 36";
  EXPECT_EQ(Image()->UnitLen, 21);
  EXPECT_EQ(Image()->Origin, QPoint(507, 390));
  EXPECT_EQ(Image()->Canvas().Pixel(5, 5), clMaroon);
  EXPECT_EQ(Image()->Canvas().Pixel(CellCentre(1, 1).x(), CellCentre(1, 1).y()), clPaleCyan);
  EXPECT_EQ(Label("PanelNKifu")->text(), QStringLiteral("0手"));
  EXPECT_EQ(Label("PanelTime")->text(), QStringLiteral("   0分 0秒"));
  // No mode: a click opens nothing, and the strip under the board says why,
  // the zoom and the top-left cell as they were.
  const int Zoom = Image()->UnitLen;
  const QPoint TopLeft = CellCentre(1, 1);
  ClickCell(1, 1);
  EXPECT_FALSE(Shown("RadioGroupHasira"));
  ASSERT_TRUE(Shown("LabelHint"));
  EXPECT_EQ(StripText(), QStringLiteral("パズル実行を選び，開始を押すと●を置けます"));
  EXPECT_EQ(Image()->UnitLen, Zoom);
  EXPECT_EQ(CellCentre(1, 1), TopLeft);
  ChooseMenu(1);
  EXPECT_FALSE(Shown("LabelHint")) << "gone with the next thing done";
}

// The parts of the window stand apart: the board area on the left with the
// zoom slider, the scroll bars and the view between them; the menu on the
// right; in each panel every control whole and over no other; at the size
// the window is designed for and at a larger one.
TEST_F(StartUp, NoControlStandsOverAnotherAtEitherSize) {
  // In Japanese, and in English where the system or 設定 asks for it.
  for (const TLanguage Language : {TLanguage::Japanese, TLanguage::English}) {
    Speak(Language);
    const auto Apart = [&](const char* Where) {
      const QRect Window = Form->rect();
      const QRect Main = Find<QFrame>("PanelMain")->geometry();
      const QRect Board = Find<QFrame>("PanelImage")->geometry();
      EXPECT_EQ(Main.right(), Window.right()) << Where;
      EXPECT_EQ(Main.height(), Window.height()) << Where;
      EXPECT_EQ(Board.left(), 0) << Where;
      EXPECT_EQ(Board.right() + 1, Main.left()) << Where << ": side by side";
      const QRect Slider = Zoom()->geometry();
      const QRect Yoko = Bar("ScrollBarYoko")->geometry();
      const QRect Tate = Bar("ScrollBarTate")->geometry();
      const QRect View = Find<QWidget>("ImageHost")->geometry();
      for (const QRect& R : {Slider, Yoko, Tate, View})
        EXPECT_TRUE(QRect(QPoint(), Board.size()).contains(R)) << Where;
      for (const QRect& R : {Slider, Yoko, Tate})
        EXPECT_FALSE(R.intersects(View)) << Where << ": the view is never covered";
      EXPECT_EQ(View.left(), Slider.right() + 1) << Where;
      EXPECT_EQ(View.right() + 1, Tate.left()) << Where;
      EXPECT_EQ(View.bottom() + 1, Yoko.top()) << Where;
      EXPECT_EQ(Image()->size(), View.size()) << Where << ": the board view fills its place";
      // Within each panel of the menu, what shows stands whole and apart; a
      // command panel's caption is its title strip, the first button's top
      // edge standing on its last pixels.
      for (const char* Panel : {"PanelMain", "PanelMondai", "PanelPuzzle", "PanelClose"}) {
        const QWidget* P = Find<QWidget>(Panel);
        if (!P->isVisible()) continue;
        std::vector<const QWidget*> Shown;
        for (const QObject* O : P->children())
          if (const auto* W = qobject_cast<const QWidget*>(O);
              W && W->isVisible() && !W->objectName().startsWith(QLatin1String("LabelCaption")))
            Shown.push_back(W);
        for (size_t i = 0; i < Shown.size(); ++i) {
          EXPECT_TRUE(P->rect().contains(Shown[i]->geometry()))
              << Where << " " << Panel << " " << Shown[i]->objectName().toStdString();
          for (size_t j = i + 1; j < Shown.size(); ++j)
            EXPECT_FALSE(Shown[i]->geometry().intersects(Shown[j]->geometry()))
                << Where << " " << Panel << " " << Shown[i]->objectName().toStdString() << " "
                << Shown[j]->objectName().toStdString();
        }
      }
    };
    for (const QSize Size : {QSize(1200, 800), QSize(926, 544)}) {
      Form->resize(Size);
      const std::string Where = std::to_string(Size.width()) + "x" + std::to_string(Size.height());
      Apart((Where + " start").c_str());
      ChooseMenu(0);
      Apart((Where + " editor").c_str());
      EXPECT_EQ(Find<QFrame>("PanelMondai")->y(), Radio("RadioGroupMenu")->geometry().bottom() + 1)
          << "right under the menu";
      ChooseMenu(1);
      Apart((Where + " play").c_str());
      EXPECT_EQ(Find<QFrame>("PanelPuzzle")->y(), Radio("RadioGroupMenu")->geometry().bottom() + 1);
    }
  }
}

TEST_F(StartUp, ControlsAreTheOnesTheWindowDescribes) {
  EXPECT_EQ(Zoom()->minimum(), 3);
  EXPECT_EQ(Zoom()->maximum(), 40);
  EXPECT_TRUE(Zoom()->invertedAppearance()) << "minimum at the top";
  EXPECT_EQ(Bar("ScrollBarYoko")->height(), 17);
  EXPECT_EQ(Bar("ScrollBarTate")->width(), 17);
  EXPECT_EQ(Find<QFrame>("PanelMain")->width(), 134);
  EXPECT_EQ(Button("ButtonClose")->text(), QStringLiteral("終了 (&X)"));
  EXPECT_EQ(Button("ButtonOpen")->property("Tag").toInt(), 1);
  EXPECT_EQ(Button("ButtonSaveAll")->property("Tag").toInt(), 2);
  EXPECT_EQ(Find<QTimer>("Timer")->interval(), 1000);
  EXPECT_FALSE(Find<QTimer>("Timer")->isActive());

  // The choosers of 新規 and 自動作成 stand beside their button: at the right
  // edge of the board area, level with it, inside the area, one at a time.
  for (const QSize Size : {QSize(1200, 800), QSize(926, 544)}) {
    Form->resize(Size);
    ChooseMenu(0);
    const QRect Area = Find<QWidget>("ImageHost")->geometry();
    for (const auto& [Button, Chooser] : std::initializer_list<std::pair<const char*, const char*>>{
             {"ButtonNew", "RadioGroupSize"}, {"ButtonJidoSakusei", "RadioGroupNanido"}}) {
      ClickButton(Button);
      const QRect Box = Radio(Chooser)->geometry();
      const int ButtonTop = this->Button(Button)->mapTo(Form.get(), QPoint(0, 0)).y() -
                            Find<QFrame>("PanelImage")->y();
      EXPECT_TRUE(Area.contains(Box)) << Chooser;
      EXPECT_LE(Area.right() - Box.right(), 8) << Chooser << ": at the edge beside the panel";
      EXPECT_EQ(Box.top(), std::min(ButtonTop, Area.bottom() + 1 - Box.height())) << Chooser;
    }
    EXPECT_FALSE(Shown("RadioGroupSize")) << "one chooser at a time";
    QTest::keyClick(Form.get(), Qt::Key_Escape);
  }

  // The buttons beyond the first ones, in the same style, and when they work.
  for (const auto& [Name, Caption, Like] :
       std::initializer_list<std::tuple<const char*, const char*, const char*>>{
           {"ButtonKensho", "検証", "ButtonSave"},
           {"ButtonJidoSakusei", "自動作成", "ButtonSave"},
           {"ButtonHint", "ヒント", "ButtonSaveAll"}}) {
    EXPECT_EQ(Button(Name)->text(), QString::fromUtf8(Caption));
    EXPECT_EQ(Button(Name)->font(), Button(Like)->font()) << Caption;
    EXPECT_EQ(Button(Name)->size(), Button(Like)->size()) << Caption;
  }
  // The check and the generator go with 保存 of the editor, the hint with 中断.
  const auto Follow = [&](const char* Where) {
    EXPECT_EQ(Button("ButtonKensho")->isEnabled(), Button("ButtonSave")->isEnabled()) << Where;
    EXPECT_EQ(Button("ButtonJidoSakusei")->isEnabled(), Button("ButtonSave")->isEnabled()) << Where;
    EXPECT_EQ(Button("ButtonHint")->isEnabled(), Button("ButtonPause")->isEnabled()) << Where;
  };
  Follow("editor");
  EXPECT_TRUE(Button("ButtonKensho")->isEnabled());
  ChooseMenu(1);
  Follow("play");
  ClickButton("ButtonStart");
  EXPECT_TRUE(Button("ButtonHint")->isEnabled());
  Follow("running");
  ClickButton("ButtonPause");
  Follow("paused");
}

// Why the text of a control does not show whole; empty when it does.
std::string Cut(const QWidget& W) {
  const QFontMetrics Metrics(W.font());
  const auto Wide = [&](const QString& Text, int Room) {
    return Metrics.horizontalAdvance(QString(Text).remove(u'&')) > Room;
  };
  if (const auto* Combo = qobject_cast<const QComboBox*>(&W)) {
    if (Combo->sizeHint().width() > Combo->width()) return "a choice is wider than the box";
  } else if (const auto* Check = qobject_cast<const QAbstractButton*>(&W);
             Check &&
             (qobject_cast<const QRadioButton*>(&W) || qobject_cast<const QCheckBox*>(&W))) {
    if (Check->sizeHint().width() > Check->width()) return "the caption is wider than the item";
  } else if (const auto* Button = qobject_cast<const QPushButton*>(&W)) {
    if (Wide(Button->text(), Button->width() - 4)) return "the caption is wider than the button";
  } else if (const auto* Label = qobject_cast<const QLabel*>(&W)) {
    const QRect Room = Label->contentsRect();
    if (Label->text().isEmpty()) return {};
    if (Label->wordWrap()) {
      if (Label->heightForWidth(Label->width()) > Label->height()) return "the lines are taller";
    } else if (Wide(Label->text(), Room.width()) || Metrics.height() > Room.height()) {
      return "the text is larger than the label";
    }
  } else if (const auto* Box = qobject_cast<const QGroupBox*>(&W)) {
    if (Wide(Box->title(), Box->width() - 16)) return "the caption is wider than the box";
  }
  return {};
}

// Every caption, label, choice and item of the window shows whole at the
// size the window is designed for and on a large screen, in every mode.
TEST_F(StartUp, EveryTextShowsWhole) {
  // In Japanese, and in English where the system or 設定 asks for it.
  for (const TLanguage Language : {TLanguage::Japanese, TLanguage::English}) {
    Speak(Language);
    const auto Whole = [&](const char* Where) {
      for (const QSize Size : {QSize(926, 544), QSize(1600, 1000)}) {
        Form->resize(Size);
        int Seen = 0;
        for (const QWidget* W : Form->findChildren<QWidget*>()) {
          if (!W->isVisibleTo(Form.get())) continue;
          ++Seen;
          const std::string Why = Cut(*W);
          EXPECT_TRUE(Why.empty()) << Size.width() << "x" << Size.height() << " " << Where << " "
                                   << W->objectName().toStdString() << " "
                                   << W->metaObject()->className() << ": " << Why;
        }
        EXPECT_GT(Seen, 10) << Where;
      }
    };
    Whole("start");
    ChooseMenu(0);
    Whole("editor");
    for (const char* Chooser : {"ButtonNew", "ButtonJidoSakusei"}) {
      ClickButton(Chooser);
      ASSERT_TRUE(Shown(Chooser == std::string("ButtonNew") ? "RadioGroupSize" : "RadioGroupNanido"));
      Whole(Chooser);
      QTest::keyClick(Form.get(), Qt::Key_Escape);
    }
    ClickCell(1, 1);
    ASSERT_TRUE(Shown("RadioGroupHasira"));
    Whole("pillar chooser");
    QTest::keyClick(Form.get(), Qt::Key_Escape);
    ChooseMenu(1);
    Whole("play");
    ClickButton("ButtonStart");
    ClickButton("ButtonHint");
    Form->Desk().Solver().Finish();
    ASSERT_TRUE(Shown("LabelHint"));
    Whole("a hint");
    ClickButton("ButtonPause");
    Whole("paused");
  }
}

// 設定 shows the choices as they stand; what is chosen applies at once (the
// captions, the title, the board's colours, the editor's symmetry) and a
// window opened later starts with it; キャンセル changes nothing.
TEST_F(StartUp, SettingsApplyAtOnceAndAreKept) {
  ChooseMenu(0);
  const QImage Before = Image()->grab().toImage();
  Dialogs.SettingsAnswers = {std::nullopt};
  ClickButton("ButtonSettei");
  ASSERT_EQ(Dialogs.SettingsShown.size(), 1u);
  EXPECT_EQ(Dialogs.SettingsShown[0], (TSettingsChoice{TLanguage::System, 0, 0}));
  EXPECT_EQ(Button("ButtonStart")->text(), QStringLiteral("開始")) << "キャンセル: as it was";

  Dialogs.SettingsAnswers = {TSettingsChoice{TLanguage::English, 1, 2}};
  ClickButton("ButtonSettei");
  EXPECT_EQ(Button("ButtonStart")->text(), QStringLiteral("Start"));
  EXPECT_EQ(Label("LabelCaptionMondai")->text(), QStringLiteral("Edit puzzle"));
  EXPECT_TRUE(Form->windowTitle().startsWith(QStringLiteral("Nuara Puzzle Velutorim")));
  EXPECT_EQ(Form->Desk().Symmetry(), TSymmetry(2));
  EXPECT_EQ(PaletteKind(), pkColourBlind);
  EXPECT_NE(Image()->grab().toImage(), Before) << "the board drawn in the new colours";
  EXPECT_EQ(Button("ButtonStart")->shortcut(), QKeySequence(Qt::Key_F5)) << "keys kept";

  // Opened again with the same settings: as they were left.
  Form.reset();
  Open(1200, 800);
  EXPECT_EQ(Button("ButtonStart")->text(), QStringLiteral("Start"));
  EXPECT_EQ(PaletteKind(), pkColourBlind);
  ClickButton("ButtonSettei");
  EXPECT_EQ(Dialogs.SettingsShown.back(), (TSettingsChoice{TLanguage::English, 1, 2}));

  Dialogs.SettingsAnswers = {TSettingsChoice{TLanguage::Japanese, 0, 2}};
  ClickButton("ButtonSettei");
  EXPECT_EQ(Button("ButtonStart")->text(), QStringLiteral("開始"));
  EXPECT_EQ(Button("ButtonClose")->text(), QStringLiteral("終了 (&X)"));
  EXPECT_EQ(PaletteKind(), pkDefault);
}

TEST_F(StartUp, HelpShowsWhileItsButtonIsHeldWithAnyMouseButton) {
  EXPECT_FALSE(Shown("MemoSetsumei"));
  for (Qt::MouseButton B : {Qt::LeftButton, Qt::RightButton, Qt::MiddleButton}) {
    QTest::mousePress(Button("ButtonSetsumei"), B);
    EXPECT_TRUE(Shown("MemoSetsumei")) << B;
    EXPECT_EQ(Find<QPlainTextEdit>("MemoSetsumei")->document()->blockCount(),
              texts::HelpLines().size());
    EXPECT_EQ(Find<QPlainTextEdit>("MemoSetsumei")->document()->findBlockByNumber(1).text(),
              QStringLiteral("    ヌアラパズル　ベルトリム"));
    // The lines do not fit its 519 pixels: a scroll bar says there are more.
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

// The help opens at its first line each time, and while it shows the wheel
// scrolls it to its last line, at the size the window is designed for.
TEST_F(StartUp, TheWheelScrollsTheHelpToItsLastLine) {
  Form->resize(926, 544);
  auto* Help = [&] {
    QTest::mousePress(Button("ButtonSetsumei"), Qt::LeftButton);
    return Find<QPlainTextEdit>("MemoSetsumei");
  }();
  const auto LastLineShows = [&] {
    const QTextBlock Last = Help->document()->lastBlock();
    QTextCursor Cursor(Last);
    return Help->viewport()->rect().contains(Help->cursorRect(Cursor));
  };
  EXPECT_EQ(Help->verticalScrollBar()->value(), 0);
  EXPECT_FALSE(LastLineShows());
  for (int i = 0; i < 40 && !LastLineShows(); ++i) {
    // The wheel turned over the button held down, as the user does.
    const QPointF At(10, 10);
    QWheelEvent Wheel(At, Button("ButtonSetsumei")->mapToGlobal(At), QPoint(), QPoint(0, -120),
                      Qt::LeftButton, Qt::NoModifier, Qt::NoScrollPhase, false);
    QApplication::sendEvent(Button("ButtonSetsumei"), &Wheel);
  }
  EXPECT_TRUE(LastLineShows()) << Help->verticalScrollBar()->value() << " of "
                               << Help->verticalScrollBar()->maximum();
  QTest::mouseRelease(Button("ButtonSetsumei"), Qt::LeftButton);
  QTest::mousePress(Button("ButtonSetsumei"), Qt::LeftButton);
  EXPECT_EQ(Help->verticalScrollBar()->value(), 0) << "opened again at its first line";
  QTest::mouseRelease(Button("ButtonSetsumei"), Qt::LeftButton);
}

TEST_F(StartUp, ClosingAsksOnlyWithUnsavedChanges) {
  ClickButton("ButtonClose");
  EXPECT_TRUE(Dialogs.Asked.empty());
  EXPECT_FALSE(Form->isVisible());

  Form->show();
  ChooseMenu(0);
  ClickCell(2, 2);
  Choose("RadioGroupHasira", 3);  // an edit not saved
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
