// SPDX-License-Identifier: MIT
// The solver's use cases on the desk: the editor's check and new puzzles,
// hints with their marks and reasons, redo, the refused lamp, long work
// refusing commands and cancelled. In the window: the marks drawn in their
// colours, the strip under the view, the choosers, the progress box, the
// redo keys and the flash.
#include <QProgressDialog>
#include <QTest>
#include <algorithm>
#include <set>

#include "app/Texts.h"
#include "solve/Solver.h"
#include "tests/app/DeskFixture.h"
#include "tests/app/FormFixture.h"
#include "tests/board/BoardFixture.h"
#include "view/BoardColors.h"

namespace velutorim::test {
namespace {

// The four sides each have one white cell, which the 4 lights.
const std::string Four = "   3   3\r\n...\r\n.4.\r\n...\r\n";
// One solution: lamps on (1,3) and (2,1).
const std::string OneTwo = "   2   3\r\n.1.\r\n..5\r\n";
const std::string TwoWhite = "   1   2\r\n..\r\n";                // two solutions
const std::string Impossible = "   1   3\r\n.3.\r\n";             // a 3 with two neighbours
const std::string Blocked = "   3   3\r\n...\r\n.1.\r\n...\r\n";  // no solution either
// Two solutions differ in every cell of a row without pillars.
const std::string OpenRow = "   2   3\r\n...\r\n555\r\n";

// Once the crosses below are on it, only trials settle a cell. The
// shortest chain: a lamp at (3,4) leaves the 2 only (1,3) besides, then
// (4,2) is the only cell left to light a cell, it fills the 1, and the
// corner (5,1) can no longer be lit.
const std::string Trial = "   5   5\r\n55.2.\r\n55...\r\n.....\r\n...55\r\n.1.05\r\n";
// The marks the player puts on Trial before its hint is a "what if".
const std::pair<int, int> TrialCrosses[] = {{2, 3}, {2, 5}, {3, 3}, {4, 1}, {5, 3}};

// The largest empty board: its check, with many solutions, outlasts the
// delay before the progress shows.
std::string BigEmpty() {
  std::string Big = " 252 252\r\n";
  for (int r = 0; r < 252; ++r) Big += std::string(252, '.') + "\r\n";
  return Big;
}

using Frame = std::tuple<int, int, TFrameKind>;
constexpr auto fkLamp = TFrameKind::fkLamp;
constexpr auto fkNoLamp = TFrameKind::fkNoLamp;
constexpr auto fkReason = TFrameKind::fkReason;
constexpr auto fkWrong = TFrameKind::fkWrong;
constexpr auto fkCheck = TFrameKind::fkCheck;

class Solving : public DeskTest {
 protected:
  // Opens a puzzle text through the open command of the mode's panel; work
  // on the board before is dropped (Yes to the questions).
  void OpenPuzzle(const std::string& Text, bool Play) {
    Write("VelutorimT5.txt", Text);
    if (!Play && Session().EditorDropsMoves()) Dialogs.Answers.push_back(true);
    Menu(Play ? 1 : 0);
    if (Modified()) Dialogs.Answers.push_back(true);
    OpenFile("VelutorimT5.txt", Play);
    ASSERT_TRUE(Dialogs.Errors.empty()) << Dialogs.Errors[0].toStdString();
    ASSERT_TRUE(Dialogs.Answers.empty()) << "every question asked";
  }
  // A new game of a puzzle; a game running before is paused and dropped.
  void StartPlay(const std::string& Text) {
    if (Enabled(bnPause)) Desk->Pause();
    OpenPuzzle(Text, true);
    Desk->Start();
  }
  void Check() {
    Desk->Check();
    Finish();
  }
  void Hint() {
    Desk->Hint();
    Finish();
  }
  // The desk's frames, in order of their cells.
  std::vector<Frame> Marks() const {
    std::vector<Frame> Result;
    for (const TFrameMark& F : Desk->Frames()) Result.emplace_back(F.Row, F.Col, F.Kind);
    std::sort(Result.begin(), Result.end());
    return Result;
  }
  bool StripSays(const char* Words) const {
    return Desk->Strip().contains(QString::fromUtf8(Words));
  }
};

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

  Desk->Solver().SetBudgets({.Check = 0});  // no time at all: the budget runs out first
  Dialogs.Results.clear();
  Check();
  ASSERT_EQ(Dialogs.Results.size(), 1u);
  EXPECT_EQ(Dialogs.Results[0].first, QStringLiteral("検証：未決定"));
}

TEST_F(Solving, TheCheckMarksWhereSolutionsDifferUntilTheNextClickEditOrModeChange) {
  OpenPuzzle(OpenRow, false);
  Check();
  EXPECT_EQ(Marks(), (std::vector<Frame>{{1, 1, fkCheck}, {1, 2, fkCheck}, {1, 3, fkCheck}}));
  EXPECT_TRUE(StripSays("（3 個）")) << "the strip counts them: " << Desk->Strip().toStdString();
  Desk->ForgetMarks();  // the next click on the board
  EXPECT_TRUE(Marks().empty());
  EXPECT_TRUE(Desk->Strip().isEmpty());

  Check();
  ASSERT_FALSE(Marks().empty());
  ASSERT_TRUE(Edit(2, 2, 0));
  EXPECT_TRUE(Marks().empty()) << "an edit";
  EXPECT_TRUE(Desk->Strip().isEmpty());

  OpenPuzzle(TwoWhite, false);
  Check();
  ASSERT_FALSE(Marks().empty());
  Menu(1);
  EXPECT_TRUE(Marks().empty()) << "a change of mode";
  EXPECT_TRUE(Desk->Strip().isEmpty());

  // An impossible number is marked as the cause.
  OpenPuzzle(Impossible, false);
  Check();
  const auto Culprits = Marks();
  EXPECT_NE(std::find(Culprits.begin(), Culprits.end(), Frame{1, 2, fkCheck}), Culprits.end());
}

TEST_F(Solving, ANewPuzzleOfTheBoardsSizeAtEachDifficulty) {
  Menu(0);
  Desk->NewBoard(0);  // 10 x 10
  ASSERT_TRUE(Edit(1, 1, 2));
  ASSERT_TRUE(Modified());

  Dialogs.Answers = {false};
  Desk->Generate(0);
  EXPECT_FALSE(Desk->Busy()) << "Cancel to the question: nothing is made";
  EXPECT_EQ(Game().Board(1, 1).Number, 2);
  ASSERT_EQ(Dialogs.Asked.size(), 1u);
  EXPECT_EQ(Dialogs.Asked[0], QStringLiteral("保存してませんが，新しい問題を作りますか ? "));

  for (int Level = 1; Level <= 3; ++Level) {
    Dialogs.Answers = {true};
    Listener.Take();
    Desk->Generate(Level - 1);
    Finish();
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
    EXPECT_TRUE(Desk->Title().contains(Records().MondaiName));
    const uint32_t Told = Listener.Take();
    EXPECT_TRUE(Told & chBoard) << "the view fits the new board";
    EXPECT_TRUE(Told & chTitle);
    EXPECT_TRUE(Modified()) << "a new puzzle is unsaved";
    EXPECT_EQ(Game().NKifu, 0);
  }
}

// While long work holds a copy of the board, the commands that would change
// it do nothing; its progress shows after a moment, and 中止 leaves the board
// as it was.
TEST_F(Solving, LongWorkRefusesCommandsAndCancellingLeavesTheBoardAsItWas) {
  OpenPuzzle(BigEmpty(), false);
  const auto Before = Snapshot(Game());
  Desk->Check();
  ASSERT_TRUE(Desk->Busy());
  EXPECT_FALSE(Edit(1, 1, 2)) << "no edit while the check runs";
  EXPECT_FALSE(Desk->ChooseMenu(1)) << "no change of mode";
  EXPECT_EQ(Desk->Menu(), 0);
  Desk->NewBoard(0);
  Desk->Generate(0);
  EXPECT_EQ(Game().Rows, 252) << "no new board";
  EXPECT_TRUE(SameCells(Snapshot(Game()), Before));
  EXPECT_TRUE(Dialogs.Asked.empty());

  EXPECT_TRUE(QTest::qWaitFor([&] { return Progress.Open; }, 10000))
      << "the progress shows after half a second";
  EXPECT_EQ(Progress.Label, texts::Checking());
  ASSERT_TRUE(Progress.Cancel);
  Progress.Cancel();  // 中止
  EXPECT_TRUE(QTest::qWaitFor([&] { return !Desk->Busy(); }, 10000));
  EXPECT_FALSE(Progress.Open) << "the progress goes with the work";
  EXPECT_TRUE(Dialogs.Results.empty()) << "a cancelled check says nothing";
  EXPECT_TRUE(Marks().empty());
  EXPECT_TRUE(Desk->Strip().isEmpty());
  EXPECT_TRUE(SameCells(Snapshot(Game()), Before));
  EXPECT_FALSE(Modified());
  ASSERT_TRUE(Edit(1, 1, 2)) << "the editor takes choices again";
  EXPECT_EQ(Game().Board(1, 1).Number, 2);
}

TEST_F(Solving, TheCheckAndTheGeneratorReportHowFarTheyAre) {
  Menu(0);
  Check();
  EXPECT_EQ(Desk->Solver().Worker().Reported(), 1000) << "the check's bar ends full";
  Desk->Generate(0);
  Finish();
  EXPECT_EQ(Desk->Solver().Worker().Reported(), 1000) << "the generator's bar ends full";
}

TEST_F(Solving, AHintFramesTheCellAndItsReasonsAndSaysWhy) {
  struct Case {
    const std::string* Text;
    std::vector<std::pair<int, int>> Lamps;  // placed by the player first
    std::vector<Frame> Frames;               // the hinted cell first
    const char* Says;
  };
  const Case Cases[] = {
      {&Four,
       {},
       {{1, 2, fkLamp}, {2, 2, fkReason}},
       "灰色の枠の数字のまわりで●を置けるマスは足りない数だけしか残っていない"},
      // The cell to light is the hinted cell itself: it is not sent to look for another.
      {&OneTwo, {}, {{1, 3, fkLamp}}, "このマスを照らせるのは，ここに置く●だけです"},
      // The 1 has its lamp: no word of a count "already complete" that a 0 could not have.
      {&OneTwo,
       {{1, 3}},
       {{1, 1, fkNoLamp}, {1, 2, fkReason}},
       "灰色の枠の数字のまわりにはこれ以上●を置けないので，ここには●が入りません"},
  };
  for (const Case& C : Cases) {
    SCOPED_TRACE(C.Says);
    StartPlay(*C.Text);
    for (const auto& [r, c] : C.Lamps) Play(r, c);
    Listener.Take();
    Hint();
    const int Row = std::get<0>(C.Frames[0]), Col = std::get<1>(C.Frames[0]);
    auto Got = Marks();
    // The cell a lamp must light may be marked as a reason of its own.
    Got.erase(std::remove_if(Got.begin(), Got.end(),
                             [&](const Frame& F) {
                               return F == Frame{Row, Col, fkReason} &&
                                      std::find(C.Frames.begin(), C.Frames.end(), F) ==
                                          C.Frames.end();
                             }),
              Got.end());
    auto Want = C.Frames;
    std::sort(Want.begin(), Want.end());
    EXPECT_EQ(Got, Want);
    EXPECT_TRUE(StripSays(C.Says)) << Desk->Strip().toStdString();
    ASSERT_FALSE(Desk->Focus().empty());
    EXPECT_EQ(Desk->Focus().front(),
              (TCellRef{static_cast<int16_t>(Row), static_cast<int16_t>(Col)}))
        << "the hinted cell is brought into view first";
    for (const auto& [r, c, Kind] : Got)
      EXPECT_NE(std::find(Desk->Focus().begin(), Desk->Focus().end(),
                          TCellRef{static_cast<int16_t>(r), static_cast<int16_t>(c)}),
                Desk->Focus().end())
          << "and every cell it cites, as they fit: " << r << "," << c;
    const uint32_t Told = Listener.Take();
    EXPECT_EQ(Told & (chFrames | chStrip | chFocus), chFrames | chStrip | chFocus);
    EXPECT_EQ(Game().NKifu, C.Lamps.size()) << "a hint is not a move";
    EXPECT_TRUE(Session().HintUsed());
    Desk->Pause();
    EXPECT_TRUE(Marks().empty()) << "a pause takes the hint away";
    EXPECT_TRUE(Desk->Strip().isEmpty());
  }
}

TEST_F(Solving, AWhatIfHintShowsItsChainOneStepAPress) {
  StartPlay(Trial);
  for (const auto& [r, c] : TrialCrosses) Cross(r, c);
  const size_t Moves = Game().NKifu;
  struct Step {
    int Row, Col;
    bool Lamp;
    const char* Says;
  };
  // The assumption, then each consequence with its rule.
  const Step Chain[] = {{3, 4, true, "仮に，ここに●を置いたとして（紫の丸の①），考えを進めます"},
                        {1, 3, true, "②　1行3列に●が入ります"},
                        {4, 2, true, "③　4行2列に●が入ります"},
                        {5, 1, false, "④　5行1列には●を置けません"}};
  // The light marks as (row, col, a lamp, step), each a step of the chain.
  const auto Steps = [&] {
    std::vector<std::tuple<int, int, bool, int>> Result;
    for (const TLightMark& L : Desk->Lights()) {
      EXPECT_TRUE(L.Chain);
      Result.emplace_back(L.Row, L.Col, L.Kind == TLightKind::lkLamp, L.Label);
    }
    std::sort(Result.begin(), Result.end(),
              [](const auto& A, const auto& B) { return std::get<3>(A) < std::get<3>(B); });
    return Result;
  };
  for (int Round = 0; Round < 2; ++Round) {  // after the end, the next press starts again
    std::vector<std::tuple<int, int, bool, int>> Expected;
    for (int k = 0; k < 4; ++k) {
      Hint();
      Expected.emplace_back(Chain[k].Row, Chain[k].Col, Chain[k].Lamp, k + 1);
      EXPECT_EQ(Steps(), Expected) << "stage " << k + 1;
      EXPECT_EQ(Marks(), (std::vector<Frame>{{3, 4, fkNoLamp}}));
      EXPECT_TRUE(StripSays(Chain[k].Says)) << Desk->Strip().toStdString();
      EXPECT_TRUE(Desk->Strip().contains(QStringLiteral("%1／5").arg(k + 1)))
          << Desk->Strip().toStdString();
      ASSERT_FALSE(Desk->Focus().empty());
      EXPECT_EQ(Desk->Focus().front(),
                (TCellRef{static_cast<int16_t>(Chain[k].Row), static_cast<int16_t>(Chain[k].Col)}))
          << "the newest step comes into view first";
      for (const TLightMark& L : Desk->Lights())
        EXPECT_NE(std::find(Desk->Focus().begin(), Desk->Focus().end(), TCellRef{L.Row, L.Col}),
                  Desk->Focus().end())
            << "the earlier steps too, as they fit: " << L.Row << "," << L.Col;
    }
    Hint();  // where it breaks
    EXPECT_EQ(Steps().size(), 4u);
    const auto Last = Marks();
    EXPECT_NE(std::find(Last.begin(), Last.end(), Frame{5, 1, fkReason}), Last.end())
        << "the corner left with nothing to light it";
    EXPECT_TRUE(StripSays("灰色の枠のマスはどこからも照らせなくなります"))
        << Desk->Strip().toStdString();
    EXPECT_TRUE(StripSays("ここには●を置けません．")) << Desk->Strip().toStdString();
  }
  EXPECT_EQ(Game().NKifu, Moves) << "a chain places nothing";

  // It vanishes like any hint: a move, an undo, a pause.
  Hint();
  Cross(3, 4);
  EXPECT_TRUE(Desk->Lights().empty()) << "a move";
  EXPECT_TRUE(Desk->Strip().isEmpty());
  Hint();
  Desk->Undo();
  EXPECT_TRUE(Desk->Lights().empty()) << "an undo";
  Hint();
  Hint();
  ASSERT_EQ(Steps().size(), 2u) << "a new hint starts from the assumption";
  Desk->Pause();
  EXPECT_TRUE(Desk->Lights().empty()) << "a pause";
  EXPECT_TRUE(Marks().empty());
}

TEST_F(Solving, AHintReportsWrongMarksAndBoardsWithoutOneAnswer) {
  StartPlay(Four);
  Play(1, 1);  // not in the solution
  Hint();
  EXPECT_EQ(Marks(), (std::vector<Frame>{{1, 1, fkWrong}}));
  EXPECT_TRUE(StripSays("正解の配置にありません")) << Desk->Strip().toStdString();
  Play(1, 1);
  EXPECT_TRUE(Marks().empty()) << "the next move takes the hint away";

  Cross(1, 2);  // a cross where a lamp belongs
  Hint();
  EXPECT_EQ(Marks(), (std::vector<Frame>{{1, 2, fkWrong}}));

  const std::pair<const std::string*, const char*> Boards[] = {{&TwoWhite, "解が複数"},
                                                               {&Blocked, "解がありません"}};
  for (const auto& [Text, Says] : Boards) {
    StartPlay(*Text);
    Hint();
    EXPECT_TRUE(Marks().empty()) << Says;
    EXPECT_TRUE(StripSays(Says)) << Desk->Strip().toStdString();
  }
}

// A solve with a hint is congratulated and its answer file written, but its
// time is kept nowhere; a restart is still helped, the puzzle opened again is not.
TEST_F(Solving, AHelpedSolveKeepsNoTime) {
  StartPlay(OneTwo);
  Hint();
  Tick(20);
  Play(1, 3);
  Play(2, 1);
  ASSERT_EQ(Dialogs.Messages.size(), 1u);
  EXPECT_EQ(
      Dialogs.Messages[0],
      QStringLiteral("　　お　め　で　と　う　　\n時間　0分20秒\n解答を「VelutorimT5_Kotae.txt」に"
                     "保存しました\nヒントを使ったので記録は残りません"));
  EXPECT_FALSE(QFileInfo::exists("RecVelutorim.txt")) << "no time kept";
  EXPECT_EQ(Records().BestSec, TRecords::NoRecord);
  EXPECT_NE(Read("VelutorimT5_Kotae.txt"), "<missing>") << "the answer file is written";
  EXPECT_FALSE(Enabled(bnHint)) << "no hint past completion";

  Dialogs.Answers = {true};
  Desk->Start();  // the board cleared, but the hint was seen
  Play(1, 3);
  Play(2, 1);
  EXPECT_TRUE(Dialogs.Messages.back().endsWith(QStringLiteral("記録は残りません")));
  EXPECT_FALSE(QFileInfo::exists("RecVelutorim.txt"));

  StartPlay(OneTwo);  // the puzzle opened again: a fresh start
  Play(1, 3);
  Play(2, 1);
  EXPECT_TRUE(Dialogs.Messages.back().contains(QStringLiteral("　新記録")));
  EXPECT_EQ(Read("RecVelutorim.txt").substr(0, 20), "VelutorimT5         ");
}

TEST_F(Solving, RedoPlaysAgainWhatWasTakenBackAndCanCompleteThePuzzle) {
  StartPlay(OneTwo);
  Play(1, 3);
  Cross(2, 2);
  Desk->Undo();
  Desk->Undo();
  EXPECT_EQ(Game().NKifu, 0);
  EXPECT_FALSE(Enabled(bnUndo));
  Desk->Undo();  // nothing left: no error
  EXPECT_TRUE(Dialogs.Errors.empty());
  Desk->Redo();
  EXPECT_EQ(Game().Board(1, 3).Mark, mkLamp);
  EXPECT_EQ(Game().NKifu, 1);
  EXPECT_TRUE(Enabled(bnUndo));
  Desk->Redo();
  EXPECT_EQ(Game().Board(2, 2).Mark, mkCross);
  EXPECT_EQ(Game().NKifu, 2);

  // A new move after an undo ends the redo.
  Desk->Undo();
  Cross(1, 1);
  Desk->Redo();
  EXPECT_EQ(Game().Board(2, 2).Mark, mkNone);
  EXPECT_EQ(Game().NKifu, 2);

  // Redo works only while the clock runs.
  Desk->Undo();  // the cross on (1,1) is taken back
  Desk->Pause();
  Desk->Redo();
  EXPECT_EQ(Game().NKifu, 1) << "paused: no redo";
  Desk->Continue();
  Desk->Redo();
  EXPECT_EQ(Game().Board(1, 1).Mark, mkCross);
  EXPECT_EQ(Game().NKifu, 2);

  // A game whose saved moves complete the puzzle (opening them sets nothing
  // off): the last lamp taken back and played again is a solve.
  Desk->Pause();
  Write("VelutorimT5_a.txt", OneTwo + "   2 30\r\n   1   3   0\r\n   2   1   0\r\n");
  ASSERT_TRUE(Modified());
  Dialogs.Answers = {true};  // the moves before are dropped
  OpenFile("VelutorimT5_a.txt", true);
  ASSERT_TRUE(Dialogs.Errors.empty()) << Dialogs.Errors[0].toStdString();
  Desk->Continue();
  Desk->Undo();
  EXPECT_TRUE(Dialogs.Messages.empty());
  Desk->Redo();
  ASSERT_EQ(Dialogs.Messages.size(), 1u) << "the redo solved it";
  EXPECT_EQ(Session().Mode(), mdIdle);
  EXPECT_EQ(Session().Phase(), TPhase::phSolved);
  EXPECT_TRUE(Enabled(bnStart) && Enabled(bnSaveAll) && Enabled(bnOpenAll))
      << "solved: a new attempt, a save or another game";
  EXPECT_FALSE(Enabled(bnContinue) || Enabled(bnPause) || Enabled(bnUndo) || Enabled(bnHint))
      << "nothing goes on past the solve";
}

// A lamp click that changes nothing reports, for a moment, what refuses it.
TEST_F(Solving, ARefusedLampFlashesWhatRefusesIt) {
  StartPlay(OneTwo);
  Listener.Take();
  Play(1, 3);
  EXPECT_FALSE(Listener.Take() & chFlash) << "a lamp put is not refused";
  Play(1, 1);  // next to the 1 that has its lamp
  EXPECT_TRUE(Listener.Take() & chFlash);
  EXPECT_EQ(Desk->Flash(), (std::vector<TCellRef>{{1, 2}}));
  EXPECT_EQ(Game().NKifu, 1);

  StartPlay(Four);
  Play(1, 2);
  Listener.Take();
  Play(1, 1);  // lit by the lamp on (1,2)
  EXPECT_TRUE(Listener.Take() & chFlash);
  EXPECT_EQ(Desk->Flash(), (std::vector<TCellRef>{{1, 2}}));
  Cross(1, 1);
  EXPECT_FALSE(Listener.Take() & chFlash) << "a cross is no refused lamp";
  EXPECT_EQ(Game().Board(1, 1).Mark, mkCross);
}

// ---------------------------------------------------------------------------
// The window.

class SolvingWindow : public FormTest {
 protected:
  // Opens a puzzle text through the open command of the mode's panel; work
  // on the board before is dropped.
  void OpenPuzzle(const std::string& Text, bool Play) {
    Write("VelutorimT5.txt", Text);
    ChooseMenu(Play ? 1 : 0);
    if (Modified()) Dialogs.Answers.push_back(true);
    OpenFile("VelutorimT5.txt", Play ? "ButtonOpenAll" : "ButtonOpen");
    ASSERT_TRUE(Dialogs.Errors.empty()) << Dialogs.Errors[0].toStdString();
  }
  void StartPlay(const std::string& Text) {
    if (Button("ButtonPause")->isEnabled()) ClickButton("ButtonPause");
    OpenPuzzle(Text, true);
    ClickButton("ButtonStart");
  }
  // Runs the work a button started to its end, as its result event would.
  void Finish() { Form->Desk().Solver().Finish(); }
  void Hint() {
    ClickButton("ButtonHint");
    Finish();
  }
  void Key(int K, Qt::KeyboardModifiers Mods = Qt::NoModifier) {
    QTest::keyClick(Form.get(), static_cast<Qt::Key>(K), Mods);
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
  QRect ViewInPanel() const {
    return QRect(Image()->mapTo(Find<QFrame>("PanelImage"), QPoint()), Image()->size());
  }
};

// The colour each kind of frame is drawn in.
const std::pair<TFrameKind, TColor> FrameColours[] = {
    {fkLamp, clMarkLamp},   {fkNoLamp, clMarkNoLamp}, {fkReason, clMarkReason},
    {fkWrong, clMarkWrong}, {fkCheck, clMarkCheck},
};
TColor ColourOf(TFrameKind Kind) {
  for (const auto& [K, Colour] : FrameColours)
    if (K == Kind) return Colour;
  ADD_FAILURE() << "no colour for a frame kind";
  return clBlack;
}

// Every mark the desk reports is on the board: each frame in the colour of
// its kind, the steps of a "what if" in the chain's colour and solutions and
// suggested numbers in theirs; the desk's words in the strip. A click in the
// editor takes them away.
TEST_F(SolvingWindow, TheMarksAreDrawnInTheirColours) {
  std::set<TFrameKind> FramesSeen;
  std::set<std::pair<TGhost::TKind, TColor>> LightsSeen;
  const auto ShowsTheDesk = [&](const char* Where) {
    SCOPED_TRACE(Where);
    const TDesk& Desk = Form->Desk();
    std::vector<std::tuple<int, int, TColor>> Frames;
    for (const TFrameMark& F : Desk.Frames()) {
      Frames.emplace_back(F.Row, F.Col, ColourOf(F.Kind));
      FramesSeen.insert(F.Kind);
    }
    std::sort(Frames.begin(), Frames.end());
    EXPECT_EQ(Marks(), Frames);
    std::vector<std::tuple<int, int, TGhost::TKind, int, TColor>> Want, Got;
    for (const TLightMark& L : Desk.Lights()) {
      const TGhost::TKind Kind = L.Kind == TLightKind::lkLamp    ? TGhost::TKind::Lamp
                                 : L.Kind == TLightKind::lkEmpty ? TGhost::TKind::Empty
                                                                 : TGhost::TKind::Number;
      const TColor Colour = L.Chain ? clGhostChain : clGhostSolution;
      Want.emplace_back(L.Row, L.Col, Kind, L.Label, Colour);
      LightsSeen.insert({Kind, Colour});
    }
    for (const TGhost& G : Form->View().Ghosts())
      Got.emplace_back(G.Row, G.Col, G.Kind, G.Label, G.Color);
    std::sort(Want.begin(), Want.end());
    std::sort(Got.begin(), Got.end());
    EXPECT_EQ(Got, Want);
    EXPECT_EQ(Shown("LabelHint"), !Desk.Strip().isEmpty());
    if (!Desk.Strip().isEmpty()) {
      EXPECT_EQ(StripText(), Desk.Strip());
    }
  };

  // The check's frames, and the numbers that would help.
  OpenPuzzle(OpenRow, false);
  ClickButton("ButtonKensho");
  Finish();
  ASSERT_EQ(Form->Desk().Frames().size(), 3u);
  ShowsTheDesk("the check");
  const QRect Cell = Form->View().CellRect(1, 2);
  EXPECT_EQ(Image()->Canvas().Pixel(Cell.left() + 2, Cell.center().y()), clMarkCheck)
      << "a frame inside the cell";
  ClickCell(2, 2);  // the next click on the board
  EXPECT_TRUE(Marks().empty());
  EXPECT_TRUE(Form->View().Ghosts().empty());
  EXPECT_FALSE(Shown("LabelHint"));
  EXPECT_NE(Image()->Canvas().Pixel(Cell.left() + 2, Cell.center().y()), clMarkCheck)
      << "the frame is gone from the pixels";
  QTest::keyClick(Radio("RadioGroupHasira"), Qt::Key_Escape);

  // A solution of the check.
  OpenPuzzle(OneTwo, false);
  Dialogs.Presses.push_back({0});
  ClickButton("ButtonKensho");
  Finish();
  ASSERT_FALSE(Form->Desk().Lights().empty());
  ShowsTheDesk("a solution");
  ClickCell(1, 1);
  EXPECT_TRUE(Form->View().Ghosts().empty()) << "a click";
  QTest::keyClick(Radio("RadioGroupHasira"), Qt::Key_Escape);

  // Hints: a lamp and its reason, a wrong lamp, a cell without a lamp.
  StartPlay(Four);
  Hint();
  ShowsTheDesk("a lamp's hint");
  ClickCell(1, 1);
  Hint();
  ShowsTheDesk("a wrong lamp");
  StartPlay(OneTwo);
  ClickCell(1, 3);
  Hint();
  ShowsTheDesk("no lamp");

  // A "what if", step by step to where it breaks.
  StartPlay(Trial);
  for (const auto& [r, c] : TrialCrosses) ClickCell(r, c, Qt::RightButton);
  for (int Step = 1; Step <= 5; ++Step) {
    Hint();
    ShowsTheDesk("a what if");
  }
  ClickButton("ButtonPause");
  ShowsTheDesk("a pause");

  EXPECT_EQ(FramesSeen.size(), std::size(FrameColours)) << "every kind of frame was drawn";
  for (const auto& Light : {std::pair{TGhost::TKind::Lamp, clGhostChain},
                            std::pair{TGhost::TKind::Lamp, clGhostSolution},
                            std::pair{TGhost::TKind::Number, clGhostSolution}})
    EXPECT_TRUE(LightsSeen.contains(Light))
        << static_cast<int>(Light.first) << " in " << Light.second;
}

TEST_F(SolvingWindow, TheDifficultyChooserStandsAloneAndForgetsItsChoice) {
  ChooseMenu(0);
  NewBoard(0);  // 10 x 10
  ClickButton("ButtonJidoSakusei");
  EXPECT_TRUE(Shown("RadioGroupNanido"));
  EXPECT_FALSE(Shown("RadioGroupSize"));
  ClickButton("ButtonNew");
  EXPECT_FALSE(Shown("RadioGroupNanido")) << "one chooser at a time";
  EXPECT_TRUE(Shown("RadioGroupSize"));
  QTest::keyClick(Radio("RadioGroupSize"), Qt::Key_Escape);

  ClickButton("ButtonJidoSakusei");
  Choose("RadioGroupNanido", 0);
  EXPECT_FALSE(Shown("RadioGroupNanido"));
  Finish();
  ASSERT_TRUE(Dialogs.Messages.empty()) << Dialogs.Messages[0].toStdString();
  EXPECT_EQ(Radio("RadioGroupNanido")->ItemIndex(), -1) << "the choice is not remembered";
  EXPECT_TRUE(Form->windowTitle().contains(Records().MondaiName)) << "the new puzzle's name";
  EXPECT_EQ(Form->windowTitle(), Form->Desk().Title());
}

// The progress box with 中止 shows over the window while a check runs; no
// click reaches the board meanwhile, and 中止 ends the work.
TEST_F(SolvingWindow, TheProgressBoxShowsAndItsButtonCancels) {
  OpenPuzzle(BigEmpty(), false);
  const auto Before = Snapshot(Game());
  ClickButton("ButtonKensho");
  ASSERT_TRUE(Form->Desk().Busy());
  ClickCell(1, 1);
  EXPECT_FALSE(Shown("RadioGroupHasira")) << "no edit while the check runs";
  QProgressDialog* Progress = nullptr;
  EXPECT_TRUE(QTest::qWaitFor(
      [&] { return (Progress = Form->findChild<QProgressDialog*>()) && Progress->isVisible(); },
      10000))
      << "the progress box with 中止 shows after half a second";
  ASSERT_NE(Progress, nullptr);
  EXPECT_EQ(Progress->labelText(), texts::Checking());
  EXPECT_EQ(Progress->findChild<QPushButton*>()->text(), QStringLiteral("中止"));
  QTest::mouseClick(Progress->findChild<QPushButton*>(), Qt::LeftButton);
  EXPECT_TRUE(QTest::qWaitFor([&] { return !Form->Desk().Busy(); }, 10000));
  EXPECT_TRUE(Dialogs.Results.empty()) << "a cancelled check says nothing";
  EXPECT_TRUE(Marks().empty());
  EXPECT_TRUE(SameCells(Snapshot(Game()), Before));
  EXPECT_TRUE(QTest::qWaitFor([&] { return !Form->findChild<QProgressDialog*>(); }, 5000))
      << "the box goes";
}

// A hint moves the view only as far as needed to show the cells it cites
// (all of them when they fit, the hinted cell first), at its zoom, and not
// at all when they show already; the strip under the view moves it by at
// most its own height. On fitted and zoomed boards, in corners and edges.
TEST_F(SolvingWindow, HintsNeverSwingTheBoardAway) {
  const auto Shown = [&](const std::vector<TCellRef>& Cells) {
    for (const TCellRef& C : Cells)
      if (!ViewInPanel().contains(CellInPanel(C.Row, C.Col))) return false;
    return true;
  };
  struct TCase {
    QSize Window;
    int Zoom;      // 0: fitted
    int Row, Col;  // the cell the view is parked on, at a corner or an edge
  };
  const TCase Cases[] = {
      {{1200, 800}, 0, 1, 1},   {{926, 544}, 0, 17, 17},  {{926, 544}, 40, 1, 1},
      {{926, 544}, 40, 17, 17}, {{1200, 800}, 40, 1, 17}, {{1200, 800}, 40, 17, 1},
      {{926, 544}, 25, 9, 17},
  };
  for (const TCase& C : Cases) {
    SCOPED_TRACE(std::to_string(C.Window.width()) + " zoom " + std::to_string(C.Zoom) + " at " +
                 std::to_string(C.Row) + "," + std::to_string(C.Col));
    Form.reset();
    Open(C.Window.width(), C.Window.height());
    ChooseMenu(1);
    ClickButton("ButtonStart");  // the built-in puzzle
    if (C.Zoom) {
      Zoom()->setValue(C.Zoom);
      Form->Navigator().MoveCenter(Form->View().ColWorld(C.Col), Form->View().RowWorld(C.Row));
    }
    const int Unit = Image()->UnitLen;
    const QPoint Before = CellInPanel(1, 1).topLeft();
    Hint();
    const std::vector<TCellRef> Cited = Form->Desk().Focus();
    ASSERT_FALSE(Cited.empty());
    EXPECT_EQ(Image()->UnitLen, Unit) << "the zoom stays";
    QRect All;
    for (const TCellRef& Cell : Cited) All |= CellInPanel(Cell.Row, Cell.Col);
    const bool Fit = All.width() <= ViewInPanel().width() && All.height() <= ViewInPanel().height();
    EXPECT_TRUE(Fit ? Shown(Cited) : Shown({Cited.front()})) << "what it cites shows";
    const QPoint Moved = CellInPanel(1, 1).topLeft() - Before;
    if (!C.Zoom) {
      // The whole board showed: only the strip can hide a cited cell, and
      // the view moves up by no more than the strip's height.
      EXPECT_EQ(Moved.x(), 0);
      EXPECT_LE(-Moved.y(), Label("LabelHint")->height());
      EXPECT_LE(Moved.y(), 0);
    } else if (Moved != QPoint()) {
      // No further than needed: what was brought in touches the edge it
      // came in from.
      const QRect Want = Fit ? All : CellInPanel(Cited.front().Row, Cited.front().Col);
      const QRect View = ViewInPanel();
      if (Moved.x() < 0) {
        EXPECT_EQ(Want.right(), View.right());
      }
      if (Moved.x() > 0) {
        EXPECT_EQ(Want.left(), View.left());
      }
      if (Moved.y() < 0) {
        EXPECT_EQ(Want.bottom(), View.bottom());
      }
      if (Moved.y() > 0) {
        EXPECT_EQ(Want.top(), View.top());
      }
    }
    // The same hint again: everything it cites shows, and the view stays.
    const QPoint Now = CellInPanel(1, 1).topLeft();
    Hint();
    EXPECT_EQ(CellInPanel(1, 1).topLeft(), Now) << "no move when all shows";
  }
}

// The hint's words stand in a strip under the board view, across its width:
// at every zoom no cell lies under it, and the view keeps its zoom and its
// top-left cell as the strip comes and goes.
TEST_F(SolvingWindow, TheHintsStripNeverCoversACellAndLeavesTheViewInPlace) {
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
      const QRect View = ViewInPanel();
      EXPECT_FALSE(Strip->geometry().intersects(View)) << Unit;
      EXPECT_EQ(Strip->geometry().top(), View.bottom() + 1) << "directly under the view";
      EXPECT_EQ(Strip->geometry().left(), View.left());
      EXPECT_EQ(Strip->geometry().width(), View.width()) << "across its width";
      EXPECT_GE(Strip->height(), Strip->heightForWidth(Strip->width()))
          << Window.width() << ": every line of the words shows";
      for (const auto& [r, c, Colour] : Marks())
        EXPECT_FALSE(Strip->geometry().intersects(CellInPanel(r, c)))
            << "the strip leaves cell " << r << "," << c << " visible";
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

// Ctrl+Z takes a move back; Ctrl+Y and Ctrl+Shift+Z play it again while the
// clock runs; the counter and 一手戻る follow; the arrows still move the view.
TEST_F(SolvingWindow, TheRedoKeysPlayAgainWhatWasTakenBack) {
  StartPlay(OneTwo);
  ClickCell(1, 3);
  ClickCell(2, 2, Qt::RightButton);
  Key(Qt::Key_Z, Qt::ControlModifier);
  Key(Qt::Key_Z, Qt::ControlModifier);
  EXPECT_EQ(Game().NKifu, 0);
  EXPECT_FALSE(Button("ButtonUndo")->isEnabled());
  Key(Qt::Key_Z, Qt::ControlModifier);  // nothing left: no error
  EXPECT_TRUE(Dialogs.Errors.empty());
  Key(Qt::Key_Y, Qt::ControlModifier);
  EXPECT_EQ(Game().Board(1, 3).Mark, mkLamp);
  EXPECT_EQ(Label("PanelNKifu")->text(), QStringLiteral("1手"));
  EXPECT_TRUE(Button("ButtonUndo")->isEnabled());
  Key(Qt::Key_Z, Qt::ControlModifier | Qt::ShiftModifier);
  EXPECT_EQ(Game().Board(2, 2).Mark, mkCross);
  EXPECT_EQ(Game().NKifu, 2);

  ClickButton("ButtonUndo");
  ClickButton("ButtonPause");
  Key(Qt::Key_Y, Qt::ControlModifier);
  EXPECT_EQ(Game().NKifu, 1) << "paused: no redo";
  ClickButton("ButtonContinue");
  const double Centre = Form->Navigator().CenterX();
  Key(Qt::Key_Left);
  EXPECT_LT(Form->Navigator().CenterX(), Centre) << "arrow keys still move the view";
  Key(Qt::Key_Y, Qt::ControlModifier);
  EXPECT_EQ(Game().Board(2, 2).Mark, mkCross);
  EXPECT_EQ(Game().NKifu, 2);
}

// What refuses a lamp is framed in its colour for a moment, then goes.
TEST_F(SolvingWindow, ARefusedLampFlashesForAMoment) {
  StartPlay(OneTwo);
  ClickCell(1, 3);
  ClickCell(1, 1);  // next to the 1 that has its lamp
  EXPECT_EQ(Marks(TOverlay::olFlash),
            (std::vector<std::tuple<int, int, TColor>>{{1, 2, clMarkRefused}}));
  EXPECT_TRUE(Marks().empty()) << "no mark of a hint";
  EXPECT_TRUE(Find<QTimer>("FlashTimer")->isActive());
  EXPECT_EQ(Find<QTimer>("FlashTimer")->interval(), TFormMain::FlashMs);
  EXPECT_EQ(Game().NKifu, 1);
  Form->FlashTimerTimer();
  EXPECT_TRUE(Marks(TOverlay::olFlash).empty());
  ClickCell(1, 1, Qt::RightButton);
  EXPECT_TRUE(Marks(TOverlay::olFlash).empty()) << "a cross flashes nothing";
}

}  // namespace
}  // namespace velutorim::test
