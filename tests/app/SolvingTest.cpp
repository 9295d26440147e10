// The solver in the window: the editor's check and new puzzles, hints with
// their marks and reasons, redo, and the flash of a refused lamp.
#include <QProgressDialog>
#include <QTest>
#include <algorithm>

#include "solve/Solver.h"
#include "tests/app/FormFixture.h"
#include "tests/board/BoardFixture.h"
#include "view/BoardColors.h"

namespace velutorim::test {
namespace {

class Solving : public FormTest {
 protected:
  // Opens a puzzle text through the open command of the mode's panel.
  void OpenPuzzle(const std::string& Text, bool Play) {
    Write("VelutorimT5.txt", Text);
    ChooseMenu(Play ? 1 : 0);
    OpenFile("VelutorimT5.txt", Play ? "ButtonOpenAll" : "ButtonOpen");
    ASSERT_TRUE(Dialogs.Errors.empty()) << Dialogs.Errors[0].toStdString();
  }
  // A new game of a puzzle; a game running before is paused and dropped.
  void StartPlay(const std::string& Text) {
    if (Button("ButtonPause")->isEnabled()) ClickButton("ButtonPause");
    Session().SetModified(false);
    OpenPuzzle(Text, true);
    ClickButton("ButtonStart");
  }
  // Runs the work a button started to its end, as its result event would.
  void Finish() { Form->Desk().Solver().Finish(); }
  void Check() {
    ClickButton("ButtonKensho");
    Finish();
  }
  void Hint() {
    ClickButton("ButtonHint");
    Finish();
  }
  std::vector<std::tuple<int, int, TColor>> Marks(TOverlay Layer = TOverlay::olMarks) const {
    std::vector<std::tuple<int, int, TColor>> Result;
    for (const TCellFrame& F : Form->View().Frames(Layer))
      Result.emplace_back(F.Row, F.Col, F.Color);
    std::sort(Result.begin(), Result.end());
    return Result;
  }
  // The pixel rectangle of a cell, in the coordinates of the board area.
  QRect CellInPanel(int r, int c) const {
    return Form->View().CellRect(r, c).translated(
        Image()->mapTo(Find<QFrame>("PanelImage"), QPoint(0, 0)));
  }
};

// The four sides each have one white cell, which the 4 lights.
const std::string Four = "   3   3\r\n...\r\n.4.\r\n...\r\n";
// One solution: lamps on (1,3) and (2,1).
const std::string OneTwo = "   2   3\r\n.1.\r\n..5\r\n";
const std::string TwoWhite = "   1   2\r\n..\r\n";                // two solutions
const std::string Impossible = "   1   3\r\n.3.\r\n";             // a 3 with two neighbours
const std::string Blocked = "   3   3\r\n...\r\n.1.\r\n...\r\n";  // no solution either

TEST_F(Solving, TheCheckNamesTheVerdictInItsTitleAndChangesNothing) {
  struct Case {
    const std::string* Text;
    const char* Title;
    const char* Says;
  };
  const Case Cases[] = {
      {&Four, "検証：唯一解", "難易度：かんたん"},
      {&OneTwo, "検証：唯一解", "電灯の数：2 個"},
      {&TwoWhite, "検証：複数解", "解が複数"},
      {&Impossible, "検証：解なし", "解がありません"},
  };
  for (const Case& C : Cases) {
    OpenPuzzle(*C.Text, false);
    const auto Before = Snapshot(Game());
    Dialogs.Results.clear();
    Check();
    ASSERT_EQ(Dialogs.Results.size(), 1u) << C.Title;
    EXPECT_EQ(Dialogs.Results[0].first, QString::fromUtf8(C.Title));
    EXPECT_TRUE(Dialogs.Results[0].second.contains(QString::fromUtf8(C.Says)))
        << Dialogs.Results[0].second.toStdString();
    EXPECT_TRUE(SameCells(Snapshot(Game()), Before)) << C.Title;
    EXPECT_FALSE(Modified()) << C.Title;
  }

  Form->Desk().Solver().SetBudgets({.Check = 0});  // no time at all: the budget runs out first
  Dialogs.Results.clear();
  Check();
  ASSERT_EQ(Dialogs.Results.size(), 1u);
  EXPECT_EQ(Dialogs.Results[0].first, QStringLiteral("検証：未決定"));
}

TEST_F(Solving, TheCheckMarksWhereSolutionsDifferUntilTheNextClickEditOrModeChange) {
  // Two solutions differ in every cell of a row without pillars.
  OpenPuzzle("   2   3\r\n...\r\n555\r\n", false);
  Check();
  EXPECT_EQ(Marks(), (std::vector<std::tuple<int, int, TColor>>{
                         {1, 1, clMarkCheck}, {1, 2, clMarkCheck}, {1, 3, clMarkCheck}}));
  const QRect Cell =
      CellInPanel(1, 2).translated(-Image()->mapTo(Find<QFrame>("PanelImage"), QPoint()));
  EXPECT_EQ(Image()->Canvas().Pixel(Cell.left() + 2, Cell.center().y()), clMarkCheck)
      << "a frame inside the cell";
  ClickCell(2, 2);  // the next click on the board
  EXPECT_TRUE(Marks().empty());

  QTest::keyClick(Radio("RadioGroupHasira"), Qt::Key_Escape);
  Check();
  ASSERT_FALSE(Marks().empty());
  ClickCell(2, 2);
  QTest::mouseClick(Radio("RadioGroupHasira")->Item(5), Qt::LeftButton);
  EXPECT_TRUE(Marks().empty()) << "an edit";

  OpenPuzzle(TwoWhite, false);
  Check();
  ASSERT_FALSE(Marks().empty());
  ChooseMenu(1);
  EXPECT_TRUE(Marks().empty()) << "a change of mode";

  // An impossible number is marked as the cause.
  OpenPuzzle(Impossible, false);
  Check();
  const auto Culprits = Marks();
  EXPECT_NE(
      std::find(Culprits.begin(), Culprits.end(), std::tuple<int, int, TColor>{1, 2, clMarkCheck}),
      Culprits.end());
}

TEST_F(Solving, ANewPuzzleOfTheBoardsSizeAtEachDifficulty) {
  ChooseMenu(0);
  ClickButton("ButtonNew");
  QTest::mouseClick(Radio("RadioGroupSize")->Item(0), Qt::LeftButton);  // 10 x 10
  ClickCell(1, 1);
  QTest::mouseClick(Radio("RadioGroupHasira")->Item(2), Qt::LeftButton);
  ASSERT_TRUE(Modified());

  ClickButton("ButtonJidoSakusei");
  EXPECT_TRUE(Shown("RadioGroupNanido"));
  EXPECT_FALSE(Shown("RadioGroupSize"));
  ClickButton("ButtonNew");
  EXPECT_FALSE(Shown("RadioGroupNanido")) << "one chooser at a time";
  QTest::keyClick(Radio("RadioGroupSize"), Qt::Key_Escape);

  Dialogs.Answers = {false};
  ClickButton("ButtonJidoSakusei");
  QTest::mouseClick(Radio("RadioGroupNanido")->Item(0), Qt::LeftButton);
  EXPECT_FALSE(Form->Desk().Solver().Busy()) << "Cancel to the question: nothing is made";
  EXPECT_EQ(Game().Board(1, 1).Number, 2);
  ASSERT_EQ(Dialogs.Asked.size(), 1u);
  EXPECT_EQ(Dialogs.Asked[0], QStringLiteral("保存してませんが，新しい問題を作りますか ? "));

  for (int Level = 1; Level <= 3; ++Level) {
    Dialogs.Answers = {true};
    ClickButton("ButtonJidoSakusei");
    QTest::mouseClick(Radio("RadioGroupNanido")->Item(Level - 1), Qt::LeftButton);
    Finish();
    EXPECT_EQ(Radio("RadioGroupNanido")->ItemIndex(), -1) << "the choice is not remembered";
    ASSERT_TRUE(Dialogs.Messages.empty()) << Dialogs.Messages[0].toStdString();
    const TPuzzle P = Game().Puzzle(false);
    EXPECT_EQ(P.Rows, 10);
    EXPECT_EQ(P.Cols, 10);
    EXPECT_EQ(CountSolutions(P, TBudget{}).Verdict, TVerdict::vdUnique) << Level;
    const TGrade G = GradePuzzle(P, TBudget{});
    EXPECT_TRUE(G.LogicOnly) << Level;
    EXPECT_EQ(G.Level, Level);
    for (int r = 1; r <= 10; ++r)
      for (int c = 1; c <= 10; ++c)
        EXPECT_EQ(P.At(r, c) == TPuzzle::White, P.At(11 - r, 11 - c) == TPuzzle::White)
            << "pillars symmetric: " << r << "," << c;
    EXPECT_EQ(Records().MondaiName,
              QStringLiteral("Velutorim%1").arg(Level, 2, 10, QLatin1Char('0')))
        << "a name of its own, the next number of its size's series";
    EXPECT_TRUE(Form->windowTitle().contains(Records().MondaiName));
    EXPECT_TRUE(Modified()) << "a new puzzle is unsaved";
    EXPECT_EQ(Game().NKifu, 0);
  }
}

TEST_F(Solving, CancellingLongWorkLeavesTheBoardAsItWas) {
  // A check of the largest empty board with many solutions outlasts the delay.
  std::string Big = " 252 252\r\n";
  for (int r = 0; r < 252; ++r) Big += std::string(252, '.') + "\r\n";
  OpenPuzzle(Big, false);
  const auto Before = Snapshot(Game());
  ClickButton("ButtonKensho");
  ASSERT_TRUE(Form->Desk().Solver().Busy());
  ClickCell(1, 1);
  EXPECT_FALSE(Shown("RadioGroupHasira")) << "no edit while the check runs";
  QProgressDialog* Progress = nullptr;
  EXPECT_TRUE(QTest::qWaitFor(
      [&] { return (Progress = Form->findChild<QProgressDialog*>()) && Progress->isVisible(); },
      10000))
      << "the progress box with 中止 shows after half a second";
  ASSERT_NE(Progress, nullptr);
  EXPECT_EQ(Progress->findChild<QPushButton*>()->text(), QStringLiteral("中止"));
  QTest::mouseClick(Progress->findChild<QPushButton*>(), Qt::LeftButton);
  EXPECT_TRUE(QTest::qWaitFor([&] { return !Form->Desk().Solver().Busy(); }, 10000));
  EXPECT_TRUE(Dialogs.Results.empty()) << "a cancelled check says nothing";
  EXPECT_TRUE(Marks().empty());
  EXPECT_TRUE(SameCells(Snapshot(Game()), Before));
  EXPECT_FALSE(Modified());
}

TEST_F(Solving, TheCheckAndTheGeneratorReportHowFarTheyAre) {
  ChooseMenu(0);
  ClickButton("ButtonKensho");
  Finish();
  EXPECT_EQ(Form->Desk().Solver().Worker().Reported(), 1000) << "the check's bar ends full";
  ClickButton("ButtonJidoSakusei");
  Choose("RadioGroupNanido", 0);
  Finish();
  EXPECT_EQ(Form->Desk().Solver().Worker().Reported(), 1000) << "the generator's bar ends full";
}

TEST_F(Solving, AHintFramesTheCellAndItsReasonsAndSaysWhy) {
  struct Case {
    const std::string* Text;
    std::vector<std::pair<int, int>> Lamps;  // placed by the player first
    std::vector<std::tuple<int, int, TColor>> Frames;
    const char* Says;
  };
  const Case Cases[] = {
      {&Four,
       {},
       {{1, 2, clMarkLamp}, {2, 2, clMarkReason}},
       "灰色の枠の数字のまわりで●を置けるマスは足りない数だけしか残っていない"},
      // The cell to light is the hinted cell itself: it is not sent to look for another.
      {&OneTwo, {}, {{1, 3, clMarkLamp}}, "このマスを照らせるのは，ここに置く●だけです"},
      // The 1 has its lamp: no word of a count "already complete" that a 0 could not have.
      {&OneTwo,
       {{1, 3}},
       {{1, 1, clMarkNoLamp}, {1, 2, clMarkReason}},
       "灰色の枠の数字のまわりにはこれ以上●を置けないので，ここには●が入りません"},
  };
  for (const Case& C : Cases) {
    StartPlay(*C.Text);
    for (const auto& [r, c] : C.Lamps) ClickCell(r, c);
    Hint();
    auto Got = Marks();
    // The cell a lamp must light may be marked as a reason of its own.
    Got.erase(std::remove_if(Got.begin(), Got.end(),
                             [&](const auto& F) {
                               return std::get<2>(F) == clMarkReason &&
                                      std::find(C.Frames.begin(), C.Frames.end(), F) ==
                                          C.Frames.end() &&
                                      std::get<0>(F) == std::get<0>(C.Frames[0]) &&
                                      std::get<1>(F) == std::get<1>(C.Frames[0]);
                             }),
              Got.end());
    EXPECT_EQ(Got, C.Frames) << C.Says;
    ASSERT_TRUE(Shown("LabelHint")) << C.Says;
    EXPECT_TRUE(StripText().contains(QString::fromUtf8(C.Says))) << StripText().toStdString();
    for (const auto& [r, c, Color] : Got)
      EXPECT_FALSE(Label("LabelHint")->geometry().intersects(CellInPanel(r, c)))
          << "the box leaves cell " << r << "," << c << " visible";
    EXPECT_EQ(Game().NKifu, C.Lamps.size()) << "a hint is not a move";
    ClickButton("ButtonPause");
    EXPECT_TRUE(Marks().empty()) << "a pause takes the hint away";
    EXPECT_FALSE(Shown("LabelHint"));
    Session().SetModified(false);
  }
}

// Only trials settle (1,2) and (6,1). The shortest chain: a lamp at (6,1)
// makes the 1 at (1,2)'s left take (1,2), that lamp makes the 1 at (2,5)
// take (2,6), and the 3 at (5,5) is left with two cells for its lamps.
const std::string Trial =
    "   6   6\r\n......\r\n.3.11.\r\n......\r\n......\r\n.05.3.\r\n......\r\n";

TEST_F(Solving, AWhatIfHintShowsItsChainOneStepAPress) {
  StartPlay(Trial);
  for (const auto& [r, c] : {std::pair{2, 3}, {3, 2}, {4, 5}, {5, 4}}) ClickCell(r, c);
  for (const auto& [r, c] : {std::pair{1, 1},
                             {1, 3},
                             {1, 4},
                             {1, 6},
                             {3, 1},
                             {3, 3},
                             {3, 4},
                             {3, 5},
                             {3, 6},
                             {4, 1},
                             {4, 2},
                             {4, 3},
                             {4, 4},
                             {4, 6},
                             {5, 1},
                             {6, 2},
                             {6, 4},
                             {6, 6}})
    ClickCell(r, c, Qt::RightButton);
  const size_t Moves = Game().NKifu;
  struct Step {
    int Row, Col;
    bool Lamp;
    const char* Says;
  };
  // The assumption, then each consequence with its rule.
  const Step Chain[] = {{6, 1, true, "仮に，ここに●を置いたとして（紫の丸の①），考えを進めます"},
                        {1, 2, true, "②　1行2列に●が入ります"},
                        {2, 6, true, "③　2行6列に●が入ります"}};
  const auto Ghosts = [&] {
    std::vector<std::tuple<int, int, bool, int>> Result;
    for (const TGhost& G : Form->View().Ghosts()) {
      EXPECT_EQ(G.Color, clGhostChain);
      Result.emplace_back(G.Row, G.Col, G.Kind == TGhost::TKind::Lamp, G.Label);
    }
    std::sort(Result.begin(), Result.end(),
              [](const auto& A, const auto& B) { return std::get<3>(A) < std::get<3>(B); });
    return Result;
  };
  for (int Round = 0; Round < 2; ++Round) {  // after the end, the next press starts again
    std::vector<std::tuple<int, int, bool, int>> Expected;
    for (int k = 0; k < 3; ++k) {
      Hint();
      Expected.emplace_back(Chain[k].Row, Chain[k].Col, Chain[k].Lamp, k + 1);
      EXPECT_EQ(Ghosts(), Expected) << "stage " << k + 1;
      EXPECT_EQ(Marks(), (std::vector<std::tuple<int, int, TColor>>{{6, 1, clMarkNoLamp}}));
      EXPECT_TRUE(StripText().contains(QString::fromUtf8(Chain[k].Says)))
          << StripText().toStdString();
      EXPECT_TRUE(StripText().contains(QStringLiteral("%1／4").arg(k + 1)))
          << StripText().toStdString();
    }
    Hint();  // where it breaks
    EXPECT_EQ(Ghosts().size(), 3u);
    const auto Last = Marks();
    EXPECT_NE(std::find(Last.begin(), Last.end(), std::tuple<int, int, TColor>{5, 5, clMarkReason}),
              Last.end())
        << "the 3 left without room for its lamps";
    EXPECT_TRUE(StripText().contains(QStringLiteral("数字のまわりに●が足りなくなります")))
        << StripText().toStdString();
    EXPECT_TRUE(StripText().contains(QStringLiteral("ここには●を置けません．")))
        << StripText().toStdString();
  }
  EXPECT_EQ(Game().NKifu, Moves) << "a chain places nothing";

  // It vanishes like any hint: a move, an undo, a pause.
  Hint();
  ClickCell(6, 1, Qt::RightButton);
  EXPECT_TRUE(Form->View().Ghosts().empty()) << "a move";
  EXPECT_FALSE(Shown("LabelHint"));
  Hint();
  ClickButton("ButtonUndo");
  EXPECT_TRUE(Form->View().Ghosts().empty()) << "an undo";
  Hint();
  Hint();
  ASSERT_EQ(Ghosts().size(), 2u) << "a new hint starts from the assumption";
  ClickButton("ButtonPause");
  EXPECT_TRUE(Form->View().Ghosts().empty()) << "a pause";
}

TEST_F(Solving, AHintReportsWrongMarksAndBoardsWithoutOneAnswer) {
  StartPlay(Four);
  ClickCell(1, 1);  // not in the solution
  Hint();
  EXPECT_EQ(Marks(), (std::vector<std::tuple<int, int, TColor>>{{1, 1, clMarkWrong}}));
  EXPECT_TRUE(StripText().contains(QStringLiteral("正解の配置にありません")));
  ClickCell(1, 1);
  EXPECT_TRUE(Marks().empty()) << "the next move takes the hint away";

  ClickCell(1, 2, Qt::RightButton);  // a cross where a lamp belongs
  Hint();
  EXPECT_EQ(Marks(), (std::vector<std::tuple<int, int, TColor>>{{1, 2, clMarkWrong}}));

  const std::pair<const std::string*, const char*> Boards[] = {{&TwoWhite, "解が複数"},
                                                               {&Blocked, "解がありません"}};
  for (const auto& [Text, Says] : Boards) {
    Session().SetModified(false);
    StartPlay(*Text);
    Hint();
    EXPECT_TRUE(Marks().empty()) << Says;
    EXPECT_TRUE(StripText().contains(QString::fromUtf8(Says))) << StripText().toStdString();
  }
}

TEST_F(Solving, TheViewScrollsToTheCellAHintIsAbout) {
  ChooseMenu(1);
  ClickButton("ButtonStart");  // the built-in puzzle
  Zoom()->setValue(40);
  Bar("ScrollBarTate")->triggerAction(QAbstractSlider::SliderToMaximum);
  Bar("ScrollBarYoko")->triggerAction(QAbstractSlider::SliderToMaximum);
  Hint();
  const auto Framed = Marks();
  ASSERT_FALSE(Framed.empty());
  const auto& [Row, Col, Color] = Framed.front();
  const QRect Area(Image()->mapTo(Find<QFrame>("PanelImage"), QPoint()), Image()->size());
  EXPECT_TRUE(Area.contains(CellInPanel(Row, Col))) << Row << "," << Col;
  EXPECT_EQ(Image()->UnitLen, 40) << "the zoom stays";
}

// The hint's words stand in a strip under the board view, across its width:
// at every zoom no cell lies under it, and the view keeps its zoom and its
// top-left cell as the strip comes and goes.
TEST_F(Solving, TheHintsStripNeverCoversACellAndLeavesTheViewInPlace) {
  for (const QSize Window : {QSize(926, 544), QSize(1600, 1000)}) {
    Form.reset();
    Open(Window.width(), Window.height());
    StartPlay(OneTwo);
    for (int Unit = 3; Unit <= 40; Unit += Unit < 10 ? 1 : 6) {
      Zoom()->setValue(Unit);
      double X0, Y0;
      Image()->ScreenToWorld(0, 0, X0, Y0);
      Hint();
      QLabel* Strip = Label("LabelHint");
      ASSERT_TRUE(Strip->isVisible());
      const QRect View(Image()->mapTo(Find<QFrame>("PanelImage"), QPoint()), Image()->size());
      EXPECT_FALSE(Strip->geometry().intersects(View)) << Unit;
      EXPECT_EQ(Strip->geometry().top(), View.bottom() + 1) << "directly under the view";
      EXPECT_EQ(Strip->geometry().left(), View.left());
      EXPECT_EQ(Strip->geometry().width(), View.width()) << "across its width";
      EXPECT_GE(Strip->height(), Strip->heightForWidth(Strip->width()))
          << Window.width() << ": every line of the words shows";
      double X1, Y1;
      Image()->ScreenToWorld(0, 0, X1, Y1);
      EXPECT_EQ(Image()->UnitLen, Unit);
      EXPECT_EQ(std::pair(X1, Y1), std::pair(X0, Y0)) << "the same top-left point";
      ClickCell(2, 2, Qt::RightButton);  // a move: the hint goes
      ClickCell(2, 2, Qt::RightButton);
      EXPECT_FALSE(Strip->isVisible());
      double X2, Y2;
      Image()->ScreenToWorld(0, 0, X2, Y2);
      EXPECT_EQ(std::pair(X2, Y2), std::pair(X0, Y0));
    }
  }
}

// A solve with a hint is congratulated and its answer file written, but its
// time is kept nowhere; a restart is still helped, the puzzle opened again is not.
TEST_F(Solving, AHelpedSolveKeepsNoTime) {
  StartPlay(OneTwo);
  Hint();
  Clock.Advance(20);
  Form->TimerTimer();
  ClickCell(1, 3);
  ClickCell(2, 1);
  ASSERT_EQ(Dialogs.Messages.size(), 1u);
  EXPECT_EQ(Dialogs.Messages[0],
            QStringLiteral(
                "　　お　め　で　と　う　　\n時間　0分20秒\nヒントを使ったので記録は残りません"));
  EXPECT_EQ(Read("RecVelutorim.txt"), "") << "no time kept";
  EXPECT_EQ(Records().BestSec, TRecords::NoRecord);
  EXPECT_NE(Read("VelutorimT5_Kotae.txt"), "<missing>") << "the answer file is written";
  EXPECT_FALSE(Button("ButtonHint")->isEnabled()) << "no hint past completion";

  Dialogs.Answers = {true};
  ClickButton("ButtonStart");  // the board cleared, but the hint was seen
  ClickCell(1, 3);
  ClickCell(2, 1);
  EXPECT_TRUE(Dialogs.Messages.back().endsWith(QStringLiteral("記録は残りません")));
  EXPECT_EQ(Read("RecVelutorim.txt"), "");

  StartPlay(OneTwo);  // the puzzle opened again: a fresh start
  ClickCell(1, 3);
  ClickCell(2, 1);
  EXPECT_TRUE(Dialogs.Messages.back().endsWith(QStringLiteral("新記録")));
  EXPECT_NE(Read("RecVelutorim.txt"), "");
}

TEST_F(Solving, RedoPlaysAgainWhatWasTakenBackAndCanCompleteThePuzzle) {
  StartPlay(OneTwo);
  ClickCell(1, 3);
  ClickCell(2, 2, Qt::RightButton);
  QTest::keyClick(Form.get(), Qt::Key_Z, Qt::ControlModifier);
  QTest::keyClick(Form.get(), Qt::Key_Z, Qt::ControlModifier);
  EXPECT_EQ(Game().NKifu, 0);
  EXPECT_FALSE(Button("ButtonUndo")->isEnabled());
  QTest::keyClick(Form.get(), Qt::Key_Z, Qt::ControlModifier);  // nothing left: no error
  QTest::keyClick(Form.get(), Qt::Key_Y, Qt::ControlModifier);
  EXPECT_EQ(Game().Board(1, 3).Mark, mkLamp);
  EXPECT_EQ(Label("PanelNKifu")->text(), QStringLiteral("1手"));
  EXPECT_TRUE(Button("ButtonUndo")->isEnabled());
  QTest::keyClick(Form.get(), Qt::Key_Z, Qt::ControlModifier | Qt::ShiftModifier);
  EXPECT_EQ(Game().Board(2, 2).Mark, mkCross);
  EXPECT_EQ(Game().NKifu, 2);

  // A new move after an undo ends the redo.
  ClickButton("ButtonUndo");
  ClickCell(1, 1, Qt::RightButton);
  QTest::keyClick(Form.get(), Qt::Key_Y, Qt::ControlModifier);
  EXPECT_EQ(Game().Board(2, 2).Mark, mkNone);
  EXPECT_EQ(Game().NKifu, 2);

  // Redo works only while the clock runs; the arrows still move the view.
  ClickButton("ButtonUndo");  // the cross on (1,1) is taken back
  ClickButton("ButtonPause");
  QTest::keyClick(Form.get(), Qt::Key_Y, Qt::ControlModifier);
  EXPECT_EQ(Game().NKifu, 1) << "paused: no redo";
  ClickButton("ButtonContinue");
  const double Centre = Form->Navigator().CenterX();
  QTest::keyClick(Form.get(), Qt::Key_Left);
  EXPECT_LT(Form->Navigator().CenterX(), Centre) << "arrow keys still move the view";
  QTest::keyClick(Form.get(), Qt::Key_Y, Qt::ControlModifier);
  EXPECT_EQ(Game().Board(1, 1).Mark, mkCross);
  EXPECT_EQ(Game().NKifu, 2);

  // A game whose saved moves complete the puzzle (opening them sets nothing
  // off): the last lamp taken back and played again is a solve.
  ClickButton("ButtonPause");
  Session().SetModified(false);
  Write("VelutorimT5_a.txt", OneTwo + "   2 30\r\n   1   3   0\r\n   2   1   0\r\n");
  OpenFile("VelutorimT5_a.txt", "ButtonOpenAll");
  ClickButton("ButtonContinue");
  QTest::keyClick(Form.get(), Qt::Key_Z, Qt::ControlModifier);
  EXPECT_TRUE(Dialogs.Messages.empty());
  QTest::keyClick(Form.get(), Qt::Key_Y, Qt::ControlModifier);
  ASSERT_EQ(Dialogs.Messages.size(), 1u) << "the redo solved it";
  EXPECT_EQ(Session().Mode(), mdIdle);
  EXPECT_EQ(Mask(), MaskSolved);
}

// A lamp click that changes nothing frames, for a moment, what refuses it.
TEST_F(Solving, ARefusedLampFlashesWhatRefusesIt) {
  StartPlay(OneTwo);
  ClickCell(1, 3);
  ClickCell(1, 1);  // next to the 1 that has its lamp
  EXPECT_EQ(Marks(TOverlay::olFlash),
            (std::vector<std::tuple<int, int, TColor>>{{1, 2, clMarkRefused}}));
  EXPECT_TRUE(Find<QTimer>("FlashTimer")->isActive());
  EXPECT_EQ(Find<QTimer>("FlashTimer")->interval(), TFormMain::FlashMs);
  EXPECT_EQ(Game().NKifu, 1);
  Form->FlashTimerTimer();
  EXPECT_TRUE(Marks(TOverlay::olFlash).empty());

  StartPlay(Four);
  ClickCell(1, 2);
  ClickCell(1, 1);  // lit by the lamp on (1,2)
  EXPECT_EQ(Marks(TOverlay::olFlash),
            (std::vector<std::tuple<int, int, TColor>>{{1, 2, clMarkRefused}}));
  ClickCell(1, 1, Qt::RightButton);
  EXPECT_EQ(Marks(TOverlay::olFlash).size(), 1u) << "a cross is no refused lamp";
}

}  // namespace
}  // namespace velutorim::test
