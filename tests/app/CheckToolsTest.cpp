// SPDX-License-Identifier: MIT
// The author's tools on the desk: the check's box with its solution marks
// and suggested numbers, its words for the difficulty, and publishing (files
// for paper and printing through the print dialog). In the window: the
// items of 印刷・出力's menu run them.
#include <QAction>
#include <QProcess>
#include <QRegularExpression>

#include "app/Publish.h"
#include "app/Texts.h"
#include "solve/RuleText.h"
#include "tests/app/DeskFixture.h"
#include "tests/app/FormFixture.h"
#include "tests/board/BoardFixture.h"

namespace velutorim::test {
namespace {

// One solution: lamps on (1,3) and (2,1).
const std::string OneTwo = "   2   3\r\n.1.\r\n..5\r\n";
// Two solutions: a lamp on either cell.
const std::string TwoWhite = "   1   2\r\n..\r\n";
// Four solutions; with left-right symmetry a 1 on the second cell (its
// partner a pillar) leaves one.
const std::string FourWhite = "   1   4\r\n....\r\n";

// A light mark as (row, col, kind, label).
using L = std::tuple<int, int, TLightKind, int>;
constexpr auto Lamp = TLightKind::lkLamp;
constexpr auto Number = TLightKind::lkNumber;

class CheckTools : public DeskTest {
 protected:
  // Opens a puzzle text in the editor; unsaved work before is dropped.
  void OpenPuzzle(const std::string& Text) {
    Write("VelutorimT5.txt", Text);
    Menu(0);
    if (Modified()) Dialogs.Answers.push_back(true);
    OpenFile("VelutorimT5.txt");
    ASSERT_TRUE(Dialogs.Errors.empty()) << Dialogs.Errors[0].toStdString();
  }
  void Check() {
    Desk->Check();
    Finish();
  }
  // The light marks, none of them a step of a "what if".
  std::vector<L> Lights() const {
    std::vector<L> Result;
    for (const TLightMark& M : Desk->Lights()) {
      EXPECT_FALSE(M.Chain);
      Result.emplace_back(M.Row, M.Col, M.Kind, M.Label);
    }
    return Result;
  }
  QStringList Captions(const TResultBox& Box) const {
    QStringList C;
    for (const TResultBox::TButton& B : Box.Buttons) C << B.Caption;
    return C;
  }
};

TEST_F(CheckTools, OneSolutionShowsAsLightMarksUntilTheNextClickEditOrModeChange) {
  OpenPuzzle(OneTwo);
  const auto Before = Snapshot(Game());
  Dialogs.Presses.push_back({0});
  Check();
  ASSERT_EQ(Dialogs.Boxes.size(), 1u);
  EXPECT_EQ(Captions(Dialogs.Boxes[0]), QStringList{QStringLiteral("解を表示")});
  EXPECT_EQ(Lights(), (std::vector<L>{{1, 3, Lamp, 0}, {2, 1, Lamp, 0}}));
  EXPECT_TRUE(SameCells(Snapshot(Game()), Before)) << "the puzzle does not change";
  EXPECT_FALSE(Modified());
  Desk->ForgetMarks();  // the next click on the board
  EXPECT_TRUE(Lights().empty()) << "a click";

  Dialogs.Presses.push_back({0});
  Check();
  ASSERT_FALSE(Lights().empty());
  ASSERT_TRUE(Edit(2, 2, 5));
  EXPECT_TRUE(Lights().empty()) << "an edit";
  Desk->EditUndo();

  Dialogs.Presses.push_back({0});
  Check();
  ASSERT_FALSE(Lights().empty());
  Menu(1);
  EXPECT_TRUE(Lights().empty()) << "a change of mode";

  Menu(0);
  Check();  // closed with OK: nothing shows
  EXPECT_TRUE(Lights().empty());
}

TEST_F(CheckTools, TwoSolutionsShowInTurnWithTheDifferingCellsFramed) {
  OpenPuzzle(TwoWhite);
  std::vector<std::vector<L>> Seen;
  Dialogs.OnPress = [&](int) {
    std::vector<L> Lamps;
    for (const L& X : Lights())
      if (std::get<2>(X) == Lamp) Lamps.push_back(X);
    Seen.push_back(Lamps);
  };
  Dialogs.Presses.push_back({0, 0, 0});
  Check();
  ASSERT_EQ(Dialogs.Boxes.size(), 1u);
  EXPECT_EQ(Captions(Dialogs.Boxes[0]).value(0), QStringLiteral("2つの解を表示"));
  EXPECT_TRUE(Dialogs.Boxes[0].Buttons[0].Stays);
  ASSERT_EQ(Seen.size(), 3u);
  ASSERT_EQ(Seen[0].size(), 1u);
  ASSERT_EQ(Seen[1].size(), 1u);
  EXPECT_NE(Seen[0], Seen[1]) << "two solutions that differ";
  EXPECT_EQ(Seen[2], Seen[0]) << "the same button switches back";
  EXPECT_EQ(Desk->Frames(),
            (std::vector<TFrameMark>{{1, 1, TFrameKind::fkCheck}, {1, 2, TFrameKind::fkCheck}}))
      << "the differing cells framed";
  EXPECT_FALSE(Modified());
}

// Each suggestion is framed with its number, listed as a button, and put as
// one step of the editor's history; with symmetry its partner becomes a
// pillar in the same step.
TEST_F(CheckTools, ASuggestedNumberIsFramedListedAndPutAsOneUndoableEdit) {
  struct TCase {
    const std::string* Text;
    int Symmetry;
    const char* Button;
    L Mark;
    std::vector<std::pair<TCellRef, uint8_t>> After;  // (cell, 0..4 or 5 pillar)
  };
  const TCase Cases[] = {
      {&TwoWhite, 0, "1行1列に１", {1, 1, Number, 1}, {{{1, 1}, 1}}},
      {&FourWhite, 2, "1行2列に１", {1, 2, Number, 1}, {{{1, 2}, 1}, {{1, 3}, 5}}},
  };
  for (const TCase& C : Cases) {
    SCOPED_TRACE(C.Button);
    Desk->SetSymmetry(C.Symmetry);
    OpenPuzzle(*C.Text);
    const auto Before = Snapshot(Game());
    const TPuzzle Puzzle = Game().Puzzle(false);
    Dialogs.Boxes.clear();
    Dialogs.Presses.push_back({});
    Check();
    ASSERT_EQ(Dialogs.Boxes.size(), 1u);
    const QStringList Buttons = Captions(Dialogs.Boxes[0]);
    const int Index = static_cast<int>(Buttons.indexOf(QString::fromUtf8(C.Button)));
    ASSERT_GE(Index, 1) << Buttons.join(u' ').toStdString();
    EXPECT_TRUE(Dialogs.Boxes[0].Text.contains(QStringLiteral("解がひとつに")));
    const std::vector<L> Marks = Lights();
    EXPECT_NE(std::find(Marks.begin(), Marks.end(), C.Mark), Marks.end())
        << "framed with the number it would carry";
    EXPECT_TRUE(SameCells(Snapshot(Game()), Before));

    Dialogs.Presses.push_back({Index});
    Listener.Take();
    Check();
    EXPECT_TRUE(Lights().empty());
    EXPECT_TRUE(Desk->Frames().empty());
    EXPECT_TRUE(Listener.Take() & chChoosers) << "what stands over the board goes";
    for (const auto& [Cell, Value] : C.After) {
      EXPECT_EQ(Game().Board(Cell.Row, Cell.Col).Kind, ckHasira);
      EXPECT_EQ(Game().Board(Cell.Row, Cell.Col).Number, Value);
    }
    EXPECT_TRUE(Modified());
    Dialogs.Results.clear();
    Check();
    EXPECT_EQ(Dialogs.Results.back().first, QStringLiteral("検証：唯一解"));
    Desk->EditUndo();
    EXPECT_TRUE(Game().Puzzle(false) == Puzzle) << "one step takes it all back";
    EXPECT_FALSE(Modified());
  }
}

// The check says the level's word and the hardest technique used.
TEST_F(CheckTools, TheCheckSaysTheLevelInWords) {
  struct TCase {
    bool LogicOnly;
    int Level;
    TRule Hardest;
    const char* Says;
  };
  const TCase Cases[] = {
      {true, 1, TRule::rlNumberFull,
       "難易度：かんたん（いちばん難しい手筋：「数字のまわりが満杯」）"},
      {true, 2, TRule::rlNumberPair,
       "難易度：ふつう（いちばん難しい手筋：「二つの数字を合わせて考える」）"},
      {true, 3, TRule::rlLampContradiction,
       "難易度：むずかしい（いちばん難しい手筋：「仮に●を置くと矛盾」）"},
      {false, 3, TRule::rlLampContradiction, "難易度：推測が必要です"},
  };
  for (const TCase& C : Cases) {
    TCheck Check;
    Check.Verdict = TVerdict::vdUnique;
    Check.Solution = {1};
    Check.Grade.LogicOnly = C.LogicOnly;
    Check.Grade.Level = C.Level;
    Check.Grade.Hardest = C.Hardest;
    const QString Text = texts::CheckVerdict(Check).Text;
    EXPECT_TRUE(Text.contains(QString::fromUtf8(C.Says))) << Text.toStdString();
    EXPECT_FALSE(Text.contains(QStringLiteral("論理だけで解けます（難易度")));
  }
  // Through the check: a puzzle of the first level.
  OpenPuzzle("   3   3\r\n...\r\n.4.\r\n...\r\n");
  Check();
  EXPECT_TRUE(Dialogs.Results.back().second.contains(QStringLiteral("難易度：かんたん（")));
}

TEST_F(CheckTools, ThePuzzleAndItsAnswerAreWrittenForPaper) {
  OpenPuzzle(OneTwo);
  const TPuzzle Puzzle = Game().Puzzle(false);
  Dialogs.Files.push_back(Path("puzzle.png"));
  Dialogs.Texts.push_back(QStringLiteral("２０"));  // full-width digits count
  Desk->ExportProblem();
  ASSERT_TRUE(Dialogs.Errors.empty()) << Dialogs.Errors[0].toStdString();
  EXPECT_EQ(Dialogs.Shown.back().Title, QStringLiteral("問題を書き出す"));
  EXPECT_EQ(QImage(Path("puzzle.png")).convertToFormat(QImage::Format_RGB32),
            PaperImage(Puzzle, nullptr, 20));

  Dialogs.Files.push_back(Path("answer"));  // no extension: the file type's
  Dialogs.Texts.push_back(QStringLiteral("20"));
  Desk->ExportAnswer();
  Finish();
  ASSERT_TRUE(Dialogs.Errors.empty()) << Dialogs.Errors[0].toStdString();
  const TLamps Solution = {0, 0, 1, 1, 0, 0};
  EXPECT_EQ(QImage(Path("answer.png")).convertToFormat(QImage::Format_RGB32),
            PaperImage(Puzzle, &Solution, 20));

  // What cannot be: a size out of range, a folder that is a file.
  Dialogs.Files.push_back(Path("big.png"));
  Dialogs.Texts.push_back(QStringLiteral("1000"));
  Dialogs.Offered.clear();
  Desk->ExportProblem();  // refused, asked again, then cancelled
  ASSERT_EQ(Dialogs.Errors.size(), 1u);
  EXPECT_TRUE(Dialogs.Errors[0].contains(QStringLiteral("「1000」はマスの大きさになりません")));
  ASSERT_EQ(Dialogs.Offered.size(), 2u);
  EXPECT_EQ(Dialogs.Offered[1], QStringLiteral("1000")) << "asked again with what was typed";
  EXPECT_FALSE(QFile::exists(Path("big.png")));
  Dialogs.Files.push_back(Path("puzzle.png/x.svg"));
  Dialogs.Texts.push_back(QStringLiteral("20"));
  Desk->ExportProblem();
  ASSERT_EQ(Dialogs.Errors.size(), 2u);
  EXPECT_TRUE(Dialogs.Errors[1].contains(QStringLiteral("x.svg")))
      << Dialogs.Errors[1].toStdString();

  // No answer for a puzzle without exactly one solution.
  Dialogs.Errors.clear();
  OpenPuzzle(TwoWhite);
  Desk->ExportAnswer();
  Finish();
  EXPECT_EQ(Dialogs.Messages.back(),
            QStringLiteral("この問題には解が複数あるので，解答を書き出せません．"));
  EXPECT_FALSE(Modified());
}

TEST_F(CheckTools, PrintingGoesThroughThePrintDialog) {
  OpenPuzzle(OneTwo);
  Dialogs.Texts.push_back(QStringLiteral("7"));
  Desk->Print();
  EXPECT_EQ(Dialogs.PrintAsked, 1) << "Cancel in the print dialog prints nothing";

  Dialogs.PrintTo = Path("one.pdf");
  Dialogs.Texts.push_back(QStringLiteral("7"));
  Desk->Print();
  ASSERT_TRUE(Dialogs.Errors.empty()) << Dialogs.Errors[0].toStdString();
  EXPECT_TRUE(QFile::exists(Path("one.pdf")));

  // Several files, several to a page.
  for (int i = 0; i < 5; ++i) Write(QStringLiteral("VelutorimP%1.txt").arg(i), OneTwo);
  Write(QStringLiteral("VelutorimBad.txt"), "not a puzzle");
  Dialogs.FileLists.push_back({});
  for (int i = 0; i < 5; ++i)
    Dialogs.FileLists.back().push_back(Path(QStringLiteral("VelutorimP%1.txt").arg(i)));
  Dialogs.PrintTo = Path("many.pdf");
  Dialogs.Texts.push_back(QStringLiteral("7"));
  Desk->PrintMany();
  ASSERT_TRUE(Dialogs.Errors.empty()) << Dialogs.Errors[0].toStdString();
  QProcess Info;
  Info.start(QStringLiteral("pdfinfo"), {Path("many.pdf")});
  ASSERT_TRUE(Info.waitForFinished(30000));
  EXPECT_TRUE(QString::fromUtf8(Info.readAllStandardOutput())
                  .contains(QRegularExpression(QStringLiteral("Pages:\\s+1\\n"))));

  Dialogs.FileLists.push_back({Path("VelutorimP0.txt"), Path("VelutorimBad.txt")});
  Dialogs.PrintTo = Path("bad.pdf");
  Desk->PrintMany();
  ASSERT_EQ(Dialogs.Errors.size(), 1u) << "a file that is no puzzle";
  EXPECT_TRUE(Dialogs.Errors[0].contains(QStringLiteral("VelutorimBad.txt")));
  EXPECT_FALSE(QFile::exists(Path("bad.pdf")));
}

// ---------------------------------------------------------------------------
// The window.

using CheckToolsWindow = FormTest;

// Each item of 印刷・出力's menu runs its tool: the file or the cell size is
// asked for under the tool's own title.
TEST_F(CheckToolsWindow, TheMenuItemsRunTheTools) {
  Write("VelutorimT5.txt", OneTwo);
  ChooseMenu(0);
  OpenFile("VelutorimT5.txt", "ButtonOpen");
  ASSERT_TRUE(Dialogs.Errors.empty()) << Dialogs.Errors[0].toStdString();
  Dialogs.Shown.clear();  // the open dialog
  const auto Trigger = [&](const char* Action) {
    QAction* A = Form->findChild<QAction*>(QString::fromLatin1(Action));
    ASSERT_NE(A, nullptr) << Action;
    A->trigger();
    Form->Desk().Solver().Finish();
  };
  // Each dialog answers Cancel.
  Trigger("ActionExportProblem");
  ASSERT_EQ(Dialogs.Shown.size(), 1u);
  EXPECT_EQ(Dialogs.Shown.back().Title, QStringLiteral("問題を書き出す"));
  Trigger("ActionExportAnswer");
  ASSERT_EQ(Dialogs.Shown.size(), 2u);
  EXPECT_EQ(Dialogs.Shown.back().Title, QStringLiteral("解答を書き出す"));
  Trigger("ActionPrint");
  EXPECT_EQ(Dialogs.Shown.size(), 2u) << "the puzzle on the board: no file asked";
  EXPECT_EQ(Dialogs.Prompts.size(), 1u) << "the cell size asked";
  Trigger("ActionPrintMany");
  ASSERT_EQ(Dialogs.Shown.size(), 3u);
  EXPECT_EQ(Dialogs.Shown.back().Title, QStringLiteral("印刷する問題を選ぶ"));
  EXPECT_TRUE(Dialogs.Errors.empty());
}

}  // namespace
}  // namespace velutorim::test
