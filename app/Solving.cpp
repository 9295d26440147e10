// The solver in the window: the editor's check and new puzzles, the player's
// hints, redo, and the marks they leave on the board.
#include <QRandomGenerator>
#include <algorithm>
#include <cmath>

#include "app/VelutorimU.h"
#include "solve/Generate.h"

namespace velutorim {

namespace {

// Runs the check, the making of puzzles and the hints as jobs on Worker, and shows what they found
// in message boxes, a hint label and coloured frames on the board. Each button handler copies what
// its job needs out of Game, starts the job with a budget and a stop flag, and changes the window
// only in the second callback, which does nothing after a cancel. Results are framed on the
// olMarks overlay, refused clicks on olFlash, so one can be cleared without the other. Generating
// and hinting share SolutionPuzzle_ and SolutionCache_, a solution kept with its puzzle for the
// next hint.
std::vector<TCellFrame> Frames(const std::vector<TCellRef>& Cells, TColor Color) {
  std::vector<TCellFrame> Result;
  Result.reserve(Cells.size());
  for (const TCellRef& C : Cells) Result.push_back(TCellFrame{C.Row, C.Col, Color});
  return Result;
}

// What the solver knows from the player's marks: a lamp is Lamp, a cross
// NoLamp, anything else Unknown.
TMarks MarksFromGame(const TGame& Game) {
  TMarks M;
  M.reserve(static_cast<size_t>(Game.Rows) * static_cast<size_t>(Game.Cols));
  // The marks go row by row, so the cell at row r, column c lands at index (r - 1) * Cols + (c -
  // 1): with 5 columns, row 2 column 3 is index 7.
  for (int r = 1; r <= Game.Rows; ++r) {
    for (int c = 1; c <= Game.Cols; ++c) {
      const TCell& Cell = Game.Board(r, c);
      // The kind is tested before the mark, so a cell that is not white is Unknown whatever mark
      // it holds.
      M.push_back(Cell.Kind != ckWhite   ? TKnown::Unknown
                  : Cell.Mark == mkLamp  ? TKnown::Lamp
                  : Cell.Mark == mkCross ? TKnown::NoLamp
                                         : TKnown::Unknown);
    }
  }
  return M;
}

int LampCount(const TLamps& Lamps) {
  return static_cast<int>(std::count(Lamps.begin(), Lamps.end(), uint8_t{1}));
}

// One sentence for each rule: what the player can see once the marked cells
// are looked at.
QString Reason(const TDeduction& D) {
  switch (D.Rule) {
    case TRule::rlNumberFull:
      return QStringLiteral(
          "この数字のまわりにはもう●がそろっているので，ほかの空きマスには●を置けません．");
    case TRule::rlNumberNeedsAll:
      return QStringLiteral("この数字のまわりの空きマスはすべて●になります．");
    case TRule::rlOnlyLighter:
      return QStringLiteral("印のマスを照らせるのはここだけです．");
    case TRule::rlNumberPattern:
      return QStringLiteral("この数字の●の置き方をすべて考えると，どれもここは同じになります．");
    case TRule::rlWouldDarken:
      return QStringLiteral("ここに●を置くと，印のマスを照らせる場所がなくなります．");
    case TRule::rlWouldStarve:
      return QStringLiteral("ここに●を置くと，印の数字のまわりに●が足りなくなります．");
    case TRule::rlLampContradiction:
      return QStringLiteral("ここに●を置いて考え進めると，印のところで矛盾が起きます．");
    case TRule::rlEmptyContradiction:
      return QStringLiteral("ここを空けたまま考え進めると，印のところで矛盾が起きます．");
    case TRule::rlFromSolution:
      break;
  }
  // Reached for rlFromSolution, and also for a rule value that has no case above.
  return QStringLiteral("ここは論理だけでは決まりません．正解の配置から答えを示します．");
}

}  // namespace

// The product wraps modulo 2^64, and the counter keeps two calls within one millisecond apart:
// their seeds differ by 1.
uint64_t TFormMain::NextSeed() {
  // Each new puzzle its own seed; the clock seam keeps tests repeatable.
  return static_cast<uint64_t>(Clock_->Now().toMSecsSinceEpoch()) * 0x9E3779B97F4A7C15ull +
         ++Seeds_;
}

// For a change of puzzle. ClearMarks alone leaves HintUsed as ShowHint set it, so clearing the
// frames does not undo the fact that a hint was taken.
void TFormMain::ForgetHints() {
  ClearMarks();
  HintUsed = false;
}

void TFormMain::ClearMarks() {
  View.ClearFrames(TOverlay::olMarks);
  LabelHint->hide();
}

void TFormMain::ButtonKenshoClick() {
  ClearMarks();
  // A copy, so that the job does not read Game while it runs.
  const TPuzzle Puzzle = Game->Puzzle(false);
  Worker.Start<TCheck>(
      QStringLiteral("問題を検証しています…"),
      [Puzzle, Seconds = CheckSeconds](const std::atomic<bool>& Stop) {
        // Seconds was copied into the capture when the job started, so the job does not reach into
        // the form, and a later change of CheckSeconds does not affect it.
        return CheckPuzzle(Puzzle, TBudget{Seconds, UINT64_MAX, &Stop});
      },
      [this](TCheck Check) {
        Guard([&] {
          if (Worker.Cancelled()) return;  // the board stays as it was, unmarked
          switch (Check.Verdict) {
            case TVerdict::vdUnique: {
              QString Grade;
              // A guess is claimed only when neither flag is set, so that a grading that ran out
              // of time is not reported as one.
              if (Check.Grade.LogicOnly)
                Grade = QStringLiteral("論理だけで解けます（難易度 %1）").arg(Check.Grade.Level);
              else if (Check.Grade.OutOfBudget)
                Grade = QStringLiteral("難易度は時間内に判定できませんでした");
              else
                Grade = QStringLiteral("推測が必要です");
              Dialogs_->ShowResult(QStringLiteral("検証：唯一解"),
                                   QStringLiteral("この問題の解はひとつです．\n%1\n電灯の数：%2 個")
                                       .arg(Grade)
                                       .arg(LampCount(Check.Solution)));
              break;
            }
            case TVerdict::vdMultiple:
              Dialogs_->ShowResult(
                  QStringLiteral("検証：複数解"),
                  QStringLiteral("この問題には解が複数あります．\n"
                                 "解によって●が入ったり入らなかったりするマス（%1 個）に"
                                 "青い枠を付けます．%2")
                      .arg(Check.Ambiguous.size())
                      .arg(Check.AmbiguousComplete
                               ? QString()
                               : QStringLiteral("\n（時間内に調べきれなかったマスがあります）")));
              // The text counts the same list that is framed here, so the two agree even when
              // AmbiguousComplete is false and some cells were not examined.
              View.SetFrames(TOverlay::olMarks, Frames(Check.Ambiguous, clCheckMark));
              break;
            case TVerdict::vdNone:
              Dialogs_->ShowResult(
                  QStringLiteral("検証：解なし"),
                  Check.Culprits.empty()
                      ? QStringLiteral("この問題には解がありません．\n"
                                       "原因のマスは特定できませんでした．")
                      : QStringLiteral("この問題には解がありません．\n"
                                       "原因になっている数字やマスに青い枠を付けます．"));
              View.SetFrames(TOverlay::olMarks, Frames(Check.Culprits, clCheckMark));
              break;
            case TVerdict::vdUndecided:
              Dialogs_->ShowResult(QStringLiteral("検証：未決定"),
                                   QStringLiteral("時間内に解の数を判定できませんでした．"));
              break;
          }
        });
      });
}

void TFormMain::ButtonJidoSakuseiClick() {
  ShowChooser(RadioGroupNanido);
}

// A new puzzle of the board's size at the chosen difficulty, treated as a new
// puzzle: the question about unsaved work first, then the new board.
void TFormMain::RadioGroupNanidoClick(int Index) {
  RadioGroupNanido->hide();
  RadioGroupNanido->SetItemIndex(-1);  // the choice is not remembered
  // The indexes 0 to 2 become the levels 1 to 3 in the request; any other index, such as -1, ends
  // here.
  if (Index < 0 || Index > 2) return;
  if (Modified &&
      !Dialogs_->AskYesCancel(QStringLiteral("保存してませんが，新しい問題を作りますか ? ")))
    return;
  ClearMarks();
  // The seed is drawn before the job starts, so Clock_ and Seeds_ are not touched from the job.
  const TGenerateRequest Request{Game->Rows, Game->Cols, Index + 1, NextSeed()};
  Worker.Start<std::optional<TGenerated>>(
      QStringLiteral("問題を作っています…"),
      [Request, Seconds = GenerateSeconds](const std::atomic<bool>& Stop) {
        return GeneratePuzzle(Request, TBudget{Seconds, UINT64_MAX, &Stop});
      },
      [this](std::optional<TGenerated> Made) {
        Guard([&] {
          // Tested before the empty result, so that a cancel does not bring up the message about
          // running out of time.
          if (Worker.Cancelled()) return;
          if (!Made) {
            Dialogs_->ShowMessage(
                QStringLiteral("この大きさと難易度の問題を時間内に作れませんでした．"));
            return;
          }
          PutPuzzle(Made->Puzzle);
          // The puzzle and its solution are replaced as a pair: ButtonHintClick uses the solution
          // only while the board's puzzle equals this one.
          SolutionPuzzle_ = Made->Puzzle;
          SolutionCache_ = Made->Solution;
        });
      });
}

// Puts a new puzzle on the board as a load does, under the name of a new
// puzzle of its size.
void TFormMain::PutPuzzle(const TPuzzle& Puzzle) {
  HideChoosers();
  ForgetHints();
  LoadMondai(Puzzle);
  SetMondaiName(NewPuzzleName(Puzzle.Rows, Puzzle.Cols));
  Modified = true;
}

void TFormMain::ButtonHintClick() {
  ClearMarks();
  const TPuzzle Puzzle = Game->Puzzle(false);
  const TMarks Marks = MarksFromGame(*Game);
  // Without a matching puzzle Known stays empty and FindHint gets a null pointer. The test for an
  // empty cache covers the time before any solution was kept.
  const std::optional<TLamps> Known = Puzzle == SolutionPuzzle_ && !SolutionCache_.empty()
                                          ? std::optional(SolutionCache_)
                                          : std::nullopt;
  Worker.Start<THint>(
      QStringLiteral("ヒントを探しています…"),
      [Puzzle, Marks, Known, Seconds = HintSeconds](const std::atomic<bool>& Stop) {
        // The pointer leads into the job's own capture, so it stays valid during the call even if
        // SolutionCache_ is replaced.
        return FindHint(Puzzle, Marks, Known ? &*Known : nullptr,
                        TBudget{Seconds, UINT64_MAX, &Stop});
      },
      [this, Puzzle](THint Hint) {
        Guard([&] {
          if (Worker.Cancelled()) return;
          // The solution is stored with the puzzle the job was started for, not with whatever the
          // board holds now. ShowHint does not read Hint.Solution, so it can be moved out first.
          if (!Hint.Solution.empty()) {
            SolutionPuzzle_ = Puzzle;
            SolutionCache_ = std::move(Hint.Solution);
          }
          ShowHint(Hint);
        });
      });
}

void TFormMain::ShowHint(const THint& Hint) {
  // Set before the kind is looked at, so even hkUndecided or hkNothing counts as a used hint.
  HintUsed = true;
  std::vector<TCellFrame> Marks;
  QString Text;
  // Rows count from 1, so row 0 means that the hint names no cell, and the scrolling below is
  // skipped.
  TCellRef Target{};
  switch (Hint.Kind) {
    case THint::TKind::hkDeduction: {
      const TDeduction& D = Hint.Deduction;
      Target = D.Cell;
      Marks.push_back({D.Cell.Row, D.Cell.Col, D.Lamp ? clHintLamp : clHintNoLamp});
      for (const TCellRef& C : D.Because) Marks.push_back({C.Row, C.Col, clHintReason});
      Text = (D.Lamp ? QStringLiteral("青い枠のマスには●が入ります．\n")
                     : QStringLiteral("オレンジの枠のマスには●を置けません．\n")) +
             Reason(D);
      break;
    }
    case THint::TKind::hkWrongLamp:
      Target = Hint.Cell;
      Marks.push_back({Hint.Cell.Row, Hint.Cell.Col, clHintWrong});
      Text = QStringLiteral("紫の枠の●は正解の配置にありません．");
      break;
    case THint::TKind::hkWrongCross:
      Target = Hint.Cell;
      Marks.push_back({Hint.Cell.Row, Hint.Cell.Col, clHintWrong});
      Text = QStringLiteral("紫の枠の×のマスには，正解では●が入ります．");
      break;
    case THint::TKind::hkNoSolution:
      Text = QStringLiteral("この問題には解がありません．");
      break;
    case THint::TKind::hkMultiple:
      Text = QStringLiteral("この問題には解が複数あるので，ヒントを出せません．");
      break;
    case THint::TKind::hkUndecided:
      Text = QStringLiteral("時間内にヒントを見つけられませんでした．");
      break;
    case THint::TKind::hkNothing:
      Text = QStringLiteral("もう決まっていないマスはありません．");
      break;
  }
  View.SetFrames(TOverlay::olMarks, std::move(Marks));
  // The cell the hint is about comes into view.
  if (Target.Row > 0 && Image) {
    int32_t X, Y;
    // World coordinates have 0 at the board's centre and give a cell the width 2. With 10 columns,
    // the centre of column 1 is at -9 and that of column 10 at 9.
    Image->WorldToScreen(2 * Target.Col - 1 - Game->Cols, 2 * Target.Row - 1 - Game->Rows, X, Y);
    const int Half = Image->UnitLen;
    // The view is narrowed by UnitLen on each side, so a cell close to the edge is brought to the
    // centre too.
    if (!Image->rect().adjusted(Half, Half, -Half, -Half).contains(X, Y)) {
      MoveCenter(2 * Target.Col - 1 - Game->Cols, 2 * Target.Row - 1 - Game->Rows);
      DrawBoard();
    }
  }
  // The order matters: PlaceHintBox needs the label's final size, gives up while the label is
  // hidden, and reads the frames and the view position set above.
  LabelHint->setText(Text);
  LabelHint->adjustSize();
  LabelHint->show();
  LabelHint->raise();
  PlaceHintBox();
}

// Beside the marked cells, below them if there is room, else above, right,
// left, or in a corner of the board area that none of them covers.
void TFormMain::PlaceHintBox() {
  if (!Image || LabelHint->isHidden()) return;
  const QRect Area = ImageHost->geometry();
  // WorldToScreen answers in Image's own coordinates; Offset turns them into those of PanelImage.
  const QPoint Offset = Image->mapTo(PanelImage, QPoint(0, 0));
  std::vector<QRect> Cells;
  QRect Union;
  for (const TCellFrame& C : View.Frames(TOverlay::olMarks)) {
    int32_t X1, Y1, X2, Y2;
    // The cell's two opposite corners, each one unit from its centre: with 10 columns, column 1
    // runs from -10 to -8.
    Image->WorldToScreen(2 * C.Col - 2 - Game->Cols, 2 * C.Row - 2 - Game->Rows, X1, Y1);
    Image->WorldToScreen(2 * C.Col - Game->Cols, 2 * C.Row - Game->Rows, X2, Y2);
    const QRect R = QRect(QPoint(X1, Y1), QPoint(X2, Y2)).translated(Offset);
    Cells.push_back(R);
    Union |= R;
  }
  const QSize Size = LabelHint->size();
  const int Gap = 6;
  std::vector<QPoint> Tries;
  // A hint without frames has no cells to stand beside, so only the corners are tried.
  if (!Union.isEmpty()) {
    Tries = {{Union.left(), Union.bottom() + Gap},
             {Union.left(), Union.top() - Gap - Size.height()},
             {Union.right() + Gap, Union.top()},
             {Union.left() - Gap - Size.width(), Union.top()}};
  }
  for (const QPoint& Corner :
       {Area.topLeft() + QPoint(Gap, Gap),
        QPoint(Area.right() - Gap - Size.width(), Area.top() + Gap),
        QPoint(Area.left() + Gap, Area.bottom() - Gap - Size.height()),
        QPoint(Area.right() - Gap - Size.width(), Area.bottom() - Gap - Size.height())})
    Tries.push_back(Corner);
  for (QPoint P : Tries) {
    // The inner max keeps the upper bound from falling below the lower one when the label is
    // larger than the area; std::clamp is undefined for such bounds.
    P.setX(std::clamp(P.x(), Area.left(), std::max(Area.left(), Area.right() - Size.width())));
    P.setY(std::clamp(P.y(), Area.top(), std::max(Area.top(), Area.bottom() - Size.height())));
    const QRect Box(P, Size);
    // Tested after the clamping, which can push a spot back over the cells. Each cell is tested by
    // itself, so the label may stand between cells that lie far apart.
    if (std::none_of(Cells.begin(), Cells.end(),
                     [&](const QRect& C) { return C.intersects(Box); })) {
      LabelHint->move(P);
      return;
    }
  }
  // No spot is free, so the label covers some marked cells rather than staying away.
  LabelHint->move(Area.topLeft());
}

void TFormMain::RedoClick() {
  if (Mode != mdPlay || !Timer->isActive()) return;
  const int Count = Game->RedoCount();
  if (Count == 0) return;
  ClearMarks();
  // Read before RedoMove, while NKifu + 1 still names the move about to be redone.
  const TMove Next = Game->Kifu(Game->NKifu + 1);
  if (Game->RedoMove() == TMoveResult::mrLogged && Next.Action == acLamp) CheckSolved();
}

// A lamp click that changes nothing shows why for a moment: the lamps that
// light the cell, or the numbers next to it that have all their lamps.
void TFormMain::FlashTimerTimer() {
  View.ClearFrames(TOverlay::olFlash);
}

void TFormMain::FlashRefusal(int16_t Row, int16_t Col) {
  const TGame::TPlaces By = Game->LampRefusedBy(Row, Col);
  // Nothing refuses a lamp here, so a flash that is still showing is left to its timer.
  if (By.Count == 0) return;
  std::vector<TCellFrame> Frames;
  for (int i = 0; i < By.Count; ++i)
    Frames.push_back(TCellFrame{By.Cells[static_cast<size_t>(i)][0],
                                By.Cells[static_cast<size_t>(i)][1], clRefused});
  View.SetFrames(TOverlay::olFlash, std::move(Frames));
  // Starting a running timer begins its interval anew, so a second refused click gets the full
  // FlashMs.
  FlashTimer.start(FlashMs);
}

}  // namespace velutorim
