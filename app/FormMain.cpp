// Start-up, closing, the help text, the modes, the command buttons, the clock,
// the moves and the clicks on the board.
#include <QApplication>
#include <QCloseEvent>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QScreen>
#include <QWheelEvent>
#include <QWindow>
#include <cmath>
#include <stdexcept>

#include "app/QtSeams.h"
#include "app/VelutorimU.h"
#include "board/RangeError.h"
#include "files/Sample.h"
#include "view/BoardColors.h"

namespace velutorim {

TFormMain::TFormMain(TSeams Seams) {
  if (!Seams.Clock) OwnClock_ = std::make_unique<TSystemClock>();
  if (!Seams.Dialogs) OwnDialogs_ = std::make_unique<TQtDialogs>(this);
  if (!Seams.Pointer) OwnPointer_ = std::make_unique<TQtPointer>();
  Clock_ = Seams.Clock ? Seams.Clock : OwnClock_.get();
  Dialogs_ = Seams.Dialogs ? Seams.Dialogs : OwnDialogs_.get();
  Pointer_ = Seams.Pointer ? Seams.Pointer : OwnPointer_.get();

  setWindowTitle(QStringLiteral("ヌアラパズル　ベルトリム"));
  CreateControls();
  resize(926, 544);
  if (const QScreen* Screen = QGuiApplication::primaryScreen())
    move(Screen->availableGeometry().center() - rect().center());
  DesignGeometry_ = geometry();

  Game->SetCellObserver(&View);
  Game->SetObserver(this);

  TrackBarUnit->connect(TrackBarUnit, &QSlider::valueChanged, this,
                        [this] { Guard([this] { TrackBarUnitChange(); }); });
  for (QScrollBar* Bar : {ScrollBarYoko, ScrollBarTate})
    Bar->connect(Bar, &QScrollBar::actionTriggered, this,
                 [this] { Guard([this] { ScrollBarTateScroll(); }); });
  // While long work runs on a copy of the board, nothing may change the board.
  RadioGroupMenu->OnClick = [this](int i) { Guard([=, this] { RadioGroupMenuClick(i); }); };
  RadioGroupHasira->OnClick = [this](int i) { Command([=, this] { RadioGroupHasiraClick(i); }); };
  RadioGroupSize->OnClick = [this](int i) { Command([=, this] { RadioGroupSizeClick(i); }); };
  RadioGroupNanido->OnClick = [this](int i) { Command([=, this] { RadioGroupNanidoClick(i); }); };
  auto Click = [this](QPushButton* B, void (TFormMain::*Handler)()) {
    connect(B, &QPushButton::clicked, this,
            [this, Handler] { Command([=, this] { (this->*Handler)(); }); });
  };
  Click(ButtonStart, &TFormMain::ButtonStartClick);
  Click(ButtonPause, &TFormMain::ButtonPauseClick);
  Click(ButtonContinue, &TFormMain::ButtonContinueClick);
  Click(ButtonUndo, &TFormMain::ButtonUndoClick);
  Click(ButtonNew, &TFormMain::ButtonNewClick);
  Click(ButtonKensho, &TFormMain::ButtonKenshoClick);
  Click(ButtonJidoSakusei, &TFormMain::ButtonJidoSakuseiClick);
  Click(ButtonHint, &TFormMain::ButtonHintClick);
  connect(ButtonClose, &QPushButton::clicked, this,
          [this] { Guard([this] { ButtonCloseClick(); }); });
  for (QPushButton* B : {ButtonOpen, ButtonOpenAll})
    connect(B, &QPushButton::clicked, this,
            [this, B] { Command([=, this] { ButtonOpenClick(B); }); });
  for (QPushButton* B : {ButtonSave, ButtonSaveAll})
    connect(B, &QPushButton::clicked, this,
            [this, B] { Command([=, this] { ButtonSaveClick(B); }); });
  FlashTimer.setSingleShot(true);
  connect(&FlashTimer, &QTimer::timeout, this, [this] { Guard([this] { FlashTimerTimer(); }); });
  connect(Timer, &QTimer::timeout, this, [this] { Guard([this] { TimerTimer(); }); });
  qApp->installEventFilter(this);  // key preview, and the help button's presses

  FormCreate();
}

TFormMain::~TFormMain() {
  qApp->removeEventFilter(this);
  Game->SetCellObserver(nullptr);
  Game->SetObserver(nullptr);
}

void TFormMain::FormCreate() {
  Game->Rows = 10;
  Game->Cols = 10;
  setWindowState(windowState() | Qt::WindowMaximized);
  CollectButtons();
}

void TFormMain::resizeEvent(QResizeEvent* Event) {
  QWidget::resizeEvent(Event);
  if (isVisible() && (windowState() & Qt::WindowMaximized)) ShownMaximized_ = true;
  LayoutControls();
  Guard([this] { FormResize(); });
}

void TFormMain::FormResize() {
  if (Image) {
    Recentre();
    UpdateCenter();
    DrawBoard();
    return;
  }
  // The board is set up and fitted once the window shows with its real size:
  // under a window manager the size notifications before that come with a
  // size the manager then changes (a maximised window loses its title bar).
  if (!windowHandle() || !windowHandle()->isExposed()) return;
  CreateImage();
  EnableButtons(MaskStartUp);
  // A records file that cannot be read is reported; the built-in puzzle is
  // still put on the board so the window is usable.
  Guard([this] { Records.LoadRecords(); });
  LoadSample();
}

void TFormMain::CreateImage() {
  Image = new TMyImage(ImageHost);
  Image->show();
  View.SetImage(Image);
  Image->Clear(clMaroon);
  Image->SetUnit(20);
  Image->ScaleAxes(1, -1);
  Image->OnMouseDown = [this](Qt::MouseButton B, Qt::KeyboardModifiers S, int X, int Y) {
    Guard([=, this] { ImageMouseDown(B, S, X, Y); });
  };
  Image->OnMouseMove = [this](Qt::KeyboardModifiers S, int X, int Y) {
    Guard([=, this] { ImageMouseMove(S, X, Y); });
  };
  Image->OnMouseUp = [this](Qt::MouseButton B, Qt::KeyboardModifiers S, int X, int Y) {
    Guard([=, this] { ImageMouseUp(B, S, X, Y); });
  };
  // The board font must render ●, ×, the box-drawing lines and the digits.
  Image->Canvas().SetFontFamily(QStringLiteral("IPAGothic"));
  Image->SetFontStyle(fsBold);
  RadioGroupHasira->raise();
  RadioGroupSize->raise();
  MemoSetsumei->raise();
}

void TFormMain::changeEvent(QEvent* Event) {
  QWidget::changeEvent(Event);
  if (Event->type() != QEvent::WindowStateChange) return;
  const auto Old = static_cast<QWindowStateChangeEvent*>(Event)->oldState();
  // Restoring the maximised window gives the design size, centred. Only a
  // window that was shown maximised is restored: a platform may pass through
  // the maximised state on its way to the first showing.
  if (isVisible() && ShownMaximized_ && (Old & Qt::WindowMaximized) &&
      windowState() == Qt::WindowNoState)
    QTimer::singleShot(0, this, [this] {
      if (windowState() == Qt::WindowNoState) setGeometry(DesignGeometry_);
    });
}

void TFormMain::closeEvent(QCloseEvent* Event) {
  // The close box and the system menu ask too: closing must not lose work silently.
  if (Modified && !Dialogs_->AskYesCancel(QStringLiteral("保存してませんが，終了しますか"))) {
    Event->ignore();
    return;
  }
  Timer->stop();
  Worker.Abandon();  // a check or a new puzzle still running is dropped
  Event->accept();
}

void TFormMain::ButtonCloseClick() {
  close();
}

void TFormMain::ButtonSetsumeiMouseDown() {
  MemoSetsumei->raise();
  MemoSetsumei->show();
}

void TFormMain::ButtonSetsumeiMouseUp() {
  MemoSetsumei->hide();
}

bool TFormMain::eventFilter(QObject* Watched, QEvent* Event) {
  const QEvent::Type Type = Event->type();
  if (Type == QEvent::Expose && !Image && Watched == windowHandle() &&
      windowHandle()->isExposed()) {
    Guard([this] { FormResize(); });
    return false;
  }
  if (Type == QEvent::Wheel && Image && Watched == Image) {
    Guard([=, this] { ImageMouseWheel(*static_cast<QWheelEvent*>(Event)); });
    return true;
  }
  if (Watched == ButtonSetsumei) {
    // The second press of a double click arrives as a double-click event.
    if (Type == QEvent::MouseButtonPress || Type == QEvent::MouseButtonDblClick)
      ButtonSetsumeiMouseDown();
    if (Type == QEvent::MouseButtonRelease) ButtonSetsumeiMouseUp();
    return false;
  }
  if (Type == QEvent::KeyPress || Type == QEvent::KeyRelease) {
    auto* Target = qobject_cast<QWidget*>(Watched);
    if (Target && Target->window() == this) {
      auto* Key = static_cast<QKeyEvent*>(Event);
      if (Type == QEvent::KeyPress)
        Guard([=, this] { FormKeyDown(Key->key(), Key->modifiers()); });
      else if (!Key->isAutoRepeat())  // a held key repeats presses; only its real release counts
        Guard([=, this] { FormKeyUp(Key->key(), Key->modifiers()); });
      return true;  // every key is the window's: no control receives it
    }
  }
  return QWidget::eventFilter(Watched, Event);
}

void TFormMain::EnableButtons(uint16_t Mask) {
  for (size_t i = 0; i < Buttons.size(); ++i) Buttons[i]->setEnabled((Mask >> i) & 1);
  // The check and the generator go with 保存 of the editor, the hint with 中断.
  ButtonKensho->setEnabled(ButtonSave->isEnabled());
  ButtonJidoSakusei->setEnabled(ButtonSave->isEnabled());
  ButtonHint->setEnabled(ButtonPause->isEnabled());
}

void TFormMain::RadioGroupMenuClick(int Index) {
  if (Index == MenuIndex_) return;  // the item already selected reports nothing
  if (Worker.Busy() || (Index == 0 && !EndGameForEditor())) {
    RadioGroupMenu->SetItemIndex(MenuIndex_);
    return;
  }
  MenuIndex_ = Index;
  HideChoosers();
  ClearMarks();
  PanelMondai->setVisible(Index == 0);
  PanelPuzzle->setVisible(Index == 1);
  LayoutControls();
  if (Index == 0) {
    EnableButtons(MaskEdit);
    Mode = mdEdit;
  } else {
    EnableButtons(MaskPlayMenu);
    Mode = mdIdle;
  }
}

// The editor shows the puzzle alone: the game on the board ends, its clock
// stopped as a pause stops it, so that a later start counts on from the time
// already spent. Unsaved moves are not dropped without a question.
bool TFormMain::EndGameForEditor() {
  if (Game->NKifu > 0 && Modified &&
      !Dialogs_->AskYesCancel(QStringLiteral("途中のゲームを消して問題編集に移りますか ? ")))
    return false;
  Timer->stop();
  Game->BaseSec = Game->ElapsedSec;
  Game->ResetPlay();
  ForgetHints();
  DrawBoard();
  return true;
}

void TFormMain::HideChoosers() {
  RadioGroupHasira->hide();
  RadioGroupSize->hide();
  RadioGroupNanido->hide();
}

void TFormMain::ButtonStartClick() {
  if (Game->NKifu > 0 &&
      !Dialogs_->AskYesCancel(QStringLiteral("途中ですが，最初からやり直しますか ? ")))
    return;
  Game->ResetPlay();
  ForgetHints();  // a new attempt
  DrawBoard();
  Mode = mdPlay;
  StartTime = Clock_->Now();
  // Until the first tick the time shown is BaseSec; a pause within that
  // second must keep that time, not one left from an earlier attempt.
  Game->ElapsedSec = Game->BaseSec;
  Timer->start();
  EnableButtons(MaskRunning);
}

void TFormMain::ButtonPauseClick() {
  ClearMarks();
  Mode = mdIdle;
  Timer->stop();
  Game->BaseSec = Game->ElapsedSec;
  EnableButtons(MaskPaused);
}

void TFormMain::ButtonContinueClick() {
  Mode = mdPlay;
  StartTime = Clock_->Now();
  Timer->start();
  EnableButtons(MaskRunning);
  ButtonUndo->setEnabled(Game->NKifu > 0);
}

void TFormMain::TimerTimer() {
  const double Seconds = static_cast<double>(StartTime.msecsTo(Clock_->Now())) / 1000.0;
  const int64_t d = static_cast<int64_t>(std::nearbyint(Seconds));
  const int64_t Sum = int64_t{Game->BaseSec} + d;
  if (Sum < INT32_MIN || Sum > INT32_MAX) throw std::overflow_error("経過時間があふれました");
  Game->ElapsedSec = static_cast<int32_t>(Sum);
  PanelTime->setText(TimeText(Game->ElapsedSec));
}

QString TFormMain::TimeText(int32_t Sec) {
  return QString::asprintf("%4d分%2d秒", Sec / 60, Sec % 60);
}

void TFormMain::ShowNKifu(uint16_t NKifu) {
  PanelNKifu->setText(QString::number(NKifu) + QStringLiteral("手"));
}

void TFormMain::ShowTime(int32_t Sec) {
  PanelTime->setText(TimeText(Sec));
}

void TFormMain::EnableUndo(bool Enabled) {
  ButtonUndo->setEnabled(Enabled);
}

TMoveResult TFormMain::PlayMove(int16_t Row, int16_t Col, uint8_t Action) {
  const TMoveResult Result = Game->PlayMove(Row, Col, Action);
  if (Result == TMoveResult::mrLogFull)
    throw TRangeError("手順の記録がいっぱいです（" + std::to_string(MaxKifu) +
                      " 手）。これ以上の手は打てません。");
  if (Result == TMoveResult::mrLogged) ClearMarks();
  if (Result == TMoveResult::mrLogged && Action == acLamp) CheckSolved();
  return Result;
}

void TFormMain::ButtonUndoClick() {
  if (Game->NKifu == 0) return;
  ClearMarks();
  const TMove Last = Game->Kifu(Game->NKifu);
  if (Game->UndoMove() == TMoveResult::mrLogged && Last.Action == acLamp) CheckSolved();
}

void TFormMain::CheckSolved() {
  if (!Game->Solved()) return;
  Timer->stop();
  ClearMarks();
  // A time as good as the best is kept, when the puzzle has a record line and
  // the player solved it without a hint.
  const bool NewBest = !HintUsed && Records.KeepsTime(Game->ElapsedSec);
  const int32_t Sec = Game->ElapsedSec;
  Dialogs_->ShowMessage(
      QStringLiteral("　　お　め　で　と　う　　\n時間　") +
      QString::asprintf("%d分%2d秒", Sec / 60, Sec % 60) +
      (NewBest ? QStringLiteral("　新記録") : QString()) +
      (HintUsed ? QStringLiteral("\nヒントを使ったので記録は残りません") : QString()));
  EnableButtons(MaskSolved);
  Mode = mdIdle;
  // The answer file holds the whole game, so a recorded solve leaves nothing unsaved.
  if (Records.RecordSolve(Game->Puzzle(true), TRecords::ShortDate(Clock_->Now().date()), !HintUsed))
    Modified = false;
}

void TFormMain::SetMondaiName(const QString& FileName) {
  Records.SetMondaiName(FileName);
  setWindowTitle(Records.Title());
}

void TFormMain::ImageMouseUp(Qt::MouseButton Button, Qt::KeyboardModifiers, int X, int Y) {
  if (Dragging) {
    Dragging = false;
    DrawBoard();
    return;
  }
  if (Worker.Busy()) return;
  double x, y;
  Image->ScreenToWorld(X, Y, x, y);
  const double Row = std::nearbyint((Game->Rows + y + 1) / 2);
  const double Col = std::nearbyint((Game->Cols + x + 1) / 2);
  if (Row < 1 || Row > Game->Rows || Col < 1 || Col > Game->Cols) return;
  const auto r = static_cast<int16_t>(Row);
  const auto c = static_cast<int16_t>(Col);

  if (Mode == mdPlay) {
    if (Game->Board(r, c).Kind != ckWhite) return;
    if (Button == Qt::LeftButton && PlayMove(r, c, acLamp) == TMoveResult::mrUnchanged)
      FlashRefusal(r, c);
    if (Button == Qt::RightButton) PlayMove(r, c, acCross);
  } else if (Mode == mdEdit) {
    ClearMarks();  // the check's marks go with the next click
    // The chooser is centred on the middle of the right neighbour at the
    // height of the clicked cell's lower edge, in board view pixels taken as
    // PanelImage positions, then pushed back inside the board area.
    int32_t XX, YY;
    Image->WorldToScreen(2 * c + 1 - Game->Cols, 2 * r - Game->Rows, XX, YY);
    const int W = RadioGroupHasira->width();
    const int H = RadioGroupHasira->height();
    int Left = XX - W / 2;
    int Top = YY - H / 2;
    if (Left < 0) Left = 0;
    const int Right = TrackBarUnit->width() + ImageWidth() - W;
    if (Left > Right) Left = Right;
    if (Top < 0) Top = 0;
    if (Top > ImageHeight() - H) Top = ImageHeight() - H;
    RadioGroupHasira->move(Left, Top);
    HasiraRow = r;
    HasiraCol = c;
    RadioGroupHasira->SetItemIndex(-1);
    RadioGroupHasira->show();
    RadioGroupHasira->raise();
    RadioGroupHasira->setFocus();
  }
}

void TFormMain::RadioGroupHasiraClick(int Index) {
  RadioGroupHasira->hide();
  // Only the editor changes pillars, and only on the board as it is now.
  if (Mode != mdEdit || HasiraRow < 1 || HasiraRow > Game->Rows || HasiraCol < 1 ||
      HasiraCol > Game->Cols)
    return;
  ClearMarks();
  Game->SetHasira(HasiraRow, HasiraCol, static_cast<uint8_t>(Index));
  int32_t X, Y;
  Image->WorldToScreen(2 * HasiraCol + 1 - Game->Cols, 2 * HasiraRow - 1 - Game->Rows, X, Y);
  Pointer_->MoveTo(Image->mapToGlobal(QPoint(X, Y)));
  Modified = true;
}

}  // namespace velutorim
