// Start-up, closing, the help text, the modes, the command buttons, the clock,
// the moves, the clicks on the board and the marks the solver's answers leave.
#include <QApplication>
#include <QCloseEvent>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QPrinter>
#include <QScreen>
#include <QStandardPaths>
#include <QWheelEvent>
#include <QWindow>
#include <algorithm>
#include <utility>
#include <optional>

#include "app/QtSeams.h"
#include "app/Texts.h"
#include "app/VelutorimU.h"
#include "files/FileError.h"
#include "files/Mondai.h"
#include "files/Sample.h"
#include "view/BoardColors.h"

namespace velutorim {

namespace {

// The step of an arrow key in rows and columns, or nothing for other keys.
std::optional<std::pair<int, int>> ArrowStep(int Key) {
  switch (Key) {
    case Qt::Key_Left:
      return std::pair{0, -1};
    case Qt::Key_Right:
      return std::pair{0, 1};
    case Qt::Key_Up:
      return std::pair{-1, 0};
    case Qt::Key_Down:
      return std::pair{1, 0};
    default:
      return std::nullopt;
  }
}

int Tag(const QPushButton* Sender) {
  return Sender ? Sender->property("Tag").toInt() : 0;
}

std::vector<TCellFrame> Frames(const std::vector<TCellRef>& Cells, TColor Color) {
  std::vector<TCellFrame> Result;
  Result.reserve(Cells.size());
  for (const TCellRef& C : Cells) Result.push_back(TCellFrame{C.Row, C.Col, Color});
  return Result;
}

}  // namespace

TFormMain::TFormMain(TSeams Seams)
    : OwnClock_(Seams.Clock ? nullptr : std::make_unique<TSystemClock>()),
      OwnDialogs_(Seams.Dialogs ? nullptr : std::make_unique<TQtDialogs>(this)),
      OwnPointer_(Seams.Pointer ? nullptr : std::make_unique<TQtPointer>()),
      Clock_(Seams.Clock ? Seams.Clock : OwnClock_.get()),
      Dialogs_(Seams.Dialogs ? Seams.Dialogs : OwnDialogs_.get()),
      Pointer_(Seams.Pointer ? Seams.Pointer : OwnPointer_.get()),
      Session_(*Game_, *Clock_),
      Navigator_(*Game_, View_),
      Files_(*Dialogs_),
      DataFolder_(Seams.DataFolder.isEmpty()
                      ? QStandardPaths::writableLocation(QStandardPaths::AppDataLocation)
                      : Seams.DataFolder),
      Helped_(DataFolder_ + QStringLiteral("/helped.txt")),
      Settings_(Seams.SettingsFile.isEmpty()
                    ? std::make_unique<QSettings>(QSettings::NativeFormat, QSettings::UserScope,
                                                  QStringLiteral("velutorim"),
                                                  QStringLiteral("velutorim"))
                    : std::make_unique<QSettings>(Seams.SettingsFile, QSettings::IniFormat)) {
  setWindowTitle(texts::AppTitle());
  CreateControls();
  CreateImage();
  Navigator_.Attach(TrackBarUnit, ScrollBarYoko, ScrollBarTate);
  Navigator_.DrawBoard = [this] { DrawBoard(); };
  resize(926, 544);
  if (const QScreen* Screen = QGuiApplication::primaryScreen())
    move(Screen->availableGeometry().center() - rect().center());
  DesignGeometry_ = geometry();
  Game_->SetCellObserver(&View_);
  // The symmetry chosen last time.
  Editor_.Symmetry = static_cast<TSymmetry>(
      std::clamp(Settings_->value(QStringLiteral("editor/symmetry"), 0).toInt(), 0, 3));
  ConnectHandlers();
  qApp->installEventFilter(this);  // key preview, and the help button's presses
  FormCreate();
}

TFormMain::~TFormMain() {
  qApp->removeEventFilter(this);
  Game_->SetCellObserver(nullptr);
}

void TFormMain::ConnectHandlers() {
  connect(TrackBarUnit, &QSlider::valueChanged, this,
          [this] { Guard([this] { TrackBarUnitChange(); }); });
  for (QScrollBar* Bar : {ScrollBarYoko, ScrollBarTate})
    connect(Bar, &QScrollBar::actionTriggered, this,
            [this] { Guard([this] { ScrollBarTateScroll(); }); });
  // While long work runs on a copy of the board, nothing may change the board.
  RadioGroupMenu->OnClick = [this](int i) { Guard([=, this] { RadioGroupMenuClick(i); }); };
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
  connect(FlashTimer, &QTimer::timeout, this, [this] { Guard([this] { FlashTimerTimer(); }); });
  connect(Timer, &QTimer::timeout, this, [this] { Guard([this] { TimerTimer(); }); });
}

void TFormMain::FormCreate() {
  Game_->Rows = 10;
  Game_->Cols = 10;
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
  if (BoardReady_) {
    Navigator_.Resized();
    return;
  }
  // The board is set up and fitted once the window shows with its real size:
  // under a window manager the size notifications before that come with a
  // size the manager then changes (a maximised window loses its title bar).
  if (!windowHandle() || !windowHandle()->isExposed()) return;
  BoardReady_ = true;
  TCanvas::ForgetPrepared();  // made for another size than the window showed at
  Session_.StartUp();
  // A records file that cannot be read is reported; the built-in puzzle is
  // still put on the board so the window is usable.
  Guard([this] { Files_.LoadRecords(); });
  LoadSample();
  // Once the window stands: work a crash left behind is offered back.
  QTimer::singleShot(0, this, [this] { Guard([this] { OfferJournal(); }); });
}

// The board view is made with the other controls, so that it shows with the
// window in its first paint; one made at the first expose would be painted a
// second time when its own showing is processed.
void TFormMain::CreateImage() {
  Image_ = new TMyImage(ImageHost);
  Image_->setObjectName(QStringLiteral("Image"));
  View_.SetImage(Image_);
  Image_->Clear(clMaroon);
  Image_->SetUnit(20);
  Image_->ScaleAxes(1, -1);
  Image_->OnMouseDown = [this](Qt::MouseButton B, Qt::KeyboardModifiers S, int X, int Y) {
    Guard([=, this] { ImageMouseDown(B, S, X, Y); });
  };
  Image_->OnMouseMove = [this](Qt::KeyboardModifiers S, int X, int Y) {
    Guard([=, this] { ImageMouseMove(S, X, Y); });
  };
  Image_->OnMouseUp = [this](Qt::MouseButton B, Qt::KeyboardModifiers S, int X, int Y) {
    Guard([=, this] { ImageMouseUp(B, S, X, Y); });
  };
  // The board font must render ●, ×, the box-drawing lines and the digits.
  Image_->Canvas().SetFontFamily(QStringLiteral("IPAGothic"));
  Image_->SetFontStyle(fsBold);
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
  if (Session_.Modified() && !Dialogs_->AskYesCancel(texts::AskQuitUnsaved())) {
    Event->ignore();
    return;
  }
  Timer->stop();
  Solver_.Abandon();  // a check or a new puzzle still running is dropped
  RetireJournal();    // the unsaved work was let go, after the question
  Event->accept();
}

void TFormMain::ButtonCloseClick() {
  close();
}

void TFormMain::ButtonSetsumeiMouseDown() {
  HelpText()->raise();
  HelpText()->show();
}

void TFormMain::ButtonSetsumeiMouseUp() {
  if (MemoSetsumei) MemoSetsumei->hide();
}

bool TFormMain::eventFilter(QObject* Watched, QEvent* Event) {
  const QEvent::Type Type = Event->type();
  if (Type == QEvent::Expose && !BoardReady_ && Watched == windowHandle() &&
      windowHandle()->isExposed()) {
    Guard([this] { FormResize(); });
    return false;
  }
  if (Type == QEvent::Wheel && Image_ && Watched == Image_) {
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

void TFormMain::ShowState() {
  const uint16_t Enabled = Session_.Buttons();
  for (size_t i = 0; i < Buttons.size(); ++i)
    if (Buttons[i]) Buttons[i]->setEnabled((Enabled >> i) & 1);
  if (Session_.Phase() != TPhase::phNone) {
    PanelNKifu->setText(texts::MovesText(Game_->NKifu));
    PanelTime->setText(texts::TimeText(Game_->ElapsedSec));
  }
  // While 中断 holds the clock the board is covered, so thinking time counts.
  if (Session_.Phase() == TPhase::phPaused) {
    PauseCover()->show();
    LabelPause->raise();
  } else if (LabelPause) {
    LabelPause->hide();
  }
  if (Session_.ClockRunning() && !Timer->isActive()) Timer->start();
  if (!Session_.ClockRunning() && Timer->isActive()) Timer->stop();
}

void TFormMain::RadioGroupMenuClick(int Index) {
  if (Index == MenuIndex_) return;  // the item already selected reports nothing
  if (Solver_.Busy() || (Index == 0 && !EndGameForEditor())) {
    RadioGroupMenu->SetItemIndex(MenuIndex_);
    return;
  }
  MenuIndex_ = Index;
  HideChoosers();
  ClearMarks();
  if (Index == 0) MakeEditorChoosers();
  PanelMondai->setVisible(Index == 0);
  PanelPuzzle->setVisible(Index == 1);
  LayoutControls();
  if (Index == 0) {
    Session_.EnterEditor();
    DrawBoard();  // the game's lamps and crosses are gone
  } else {
    Session_.EnterPlayMenu();
  }
}

// Unsaved moves are not dropped for the editor without a question.
bool TFormMain::EndGameForEditor() {
  return !Session_.EditorDropsMoves() || Dialogs_->AskYesCancel(texts::AskLeaveGameForEditor());
}

void TFormMain::HideChoosers() {
  for (TRadioGroup* Chooser : {RadioGroupHasira, RadioGroupSize, RadioGroupNanido})
    if (Chooser) Chooser->hide();
}

// The size chooser and the difficulty chooser stand in one place, one at a
// time; either shows with no item selected, so that any click reports.
void TFormMain::ShowChooser(TRadioGroup* Chooser) {
  for (TRadioGroup* Other : {RadioGroupSize, RadioGroupNanido})
    if (Other && Other != Chooser) Other->hide();
  Chooser->SetItemIndex(-1);
  Chooser->show();
  Chooser->raise();
}

void TFormMain::ButtonStartClick() {
  if (Session_.StartClearsMoves() && !Dialogs_->AskYesCancel(texts::AskRestart())) return;
  ClearMarks();
  Session_.Start();
  Journal({TJournalEntry::jeStart});
  DrawBoard();
}

void TFormMain::ButtonPauseClick() {
  ClearMarks();
  Session_.Pause();
  Journal({TJournalEntry::jeTime, Game_->ElapsedSec});
}

void TFormMain::ButtonContinueClick() {
  Session_.Continue();
}

void TFormMain::TimerTimer() {
  Session_.Tick();
  PanelTime->setText(texts::TimeText(Game_->ElapsedSec));
  Journal({TJournalEntry::jeTime, Game_->ElapsedSec});
  if (Journal_) Journal_->Sync();  // once a second onto the disk
}

void TFormMain::ButtonUndoClick() {
  if (Game_->NKifu == 0) return;
  ClearMarks();
  const uint16_t Before = Game_->NKifu;
  const TSession::TMoveOutcome Outcome = Session_.Undo();
  if (Game_->NKifu != Before) Journal({TJournalEntry::jeUndo});
  AfterMove(Outcome);
}

void TFormMain::RedoClick() {
  if (!Session_.CanRedo()) return;
  ClearMarks();
  const TSession::TMoveOutcome Outcome = Session_.Redo();
  if (Outcome.Result == TMoveResult::mrLogged) Journal({TJournalEntry::jeRedo});
  AfterMove(Outcome);
}

void TFormMain::AfterMove(const TSession::TMoveOutcome& Outcome) {
  if (Outcome.Result == TMoveResult::mrLogged) ClearMarks();
  if (Outcome.Solved) CheckSolved();
}

// The session has ended the attempt: the congratulation, then the records.
void TFormMain::CheckSolved() {
  ShowState();  // the clock stops and the buttons change under the congratulation
  const int32_t Sec = Game_->ElapsedSec;
  const bool Helped = Session_.HintUsed();
  // A time as good as the best is kept, when the puzzle has a record line and
  // the player solved it without a hint.
  const bool Unnamed = TRecords::IsPattern(Files_.Records().MondaiName);
  // A time as good as the best is kept, when the puzzle has a record line and
  // the player solved it without a hint; the records file is read again for
  // it, since another window may have recorded meanwhile.
  const bool NewBest = !Helped && Files_.KeepsTime(Sec);
  Dialogs_->ShowMessage(texts::Congratulation(Sec, NewBest, Helped, Unnamed));
  // The answer file holds the whole game, so a recorded solve leaves nothing unsaved.
  if (Files_.RecordSolve(*Game_, Clock_->Now().date(), !Helped).Written)
    Session_.SetModified(false);
  ShowTitle();  // the new best time shows at once
}

void TFormMain::SetMondaiName(const QString& FileName) {
  Files_.SetMondaiName(FileName);
  ShowTitle();
}

void TFormMain::ShowTitle() {
  setWindowTitle(Files_.Title());
}

void TFormMain::DrawBoard() {
  View_.DrawBoard();
}

void TFormMain::TrackBarUnitChange() {
  Navigator_.ZoomChanged();
}

void TFormMain::ScrollBarTateScroll() {
  Navigator_.Scrolled();
}

void TFormMain::ImageMouseDown(Qt::MouseButton, Qt::KeyboardModifiers Shift, int X, int Y) {
  Navigator_.MouseDown(Shift, X, Y);
}

void TFormMain::ImageMouseMove(Qt::KeyboardModifiers, int X, int Y) {
  Navigator_.MouseMove(X, Y);
}

void TFormMain::ImageMouseWheel(const QWheelEvent& Event) {
  Navigator_.Wheel(Event);
}

// The window sees every key first and hands it on in one order: an open
// chooser takes its keys; then, while the cell cursor shows, the cursor's
// keys; then the window's own: the zoom keys, Ctrl+Z and Ctrl+Y (in the
// editor for the puzzle, in play for the moves), the modes, the help, Enter
// for the cursor, and the arrows move the view. The command buttons'
// shortcuts (Ctrl or a function key) reach their buttons before any of this.
void TFormMain::FormKeyDown(int Key, Qt::KeyboardModifiers Shift) {
  if (RadioGroupHasira && RadioGroupHasira->isVisible() && ChooserKey(Key, Shift)) return;
  if (ListChooserKey(Key, Shift)) return;
  if (Navigator_.Cursor() && CursorKey(Key, Shift)) return;
  if (Key == Qt::Key_Escape) {  // closes a chooser without a choice
    HideChoosers();
    return;
  }
  if ((Shift & Qt::ControlModifier) && ZoomKey(Key)) return;
  if (Shift & Qt::ControlModifier) {
    if (Solver_.Busy()) return;
    const bool Redo = Key == Qt::Key_Y || (Key == Qt::Key_Z && (Shift & Qt::ShiftModifier));
    if (Session_.Mode() == mdEdit) {
      if (Redo) EditRedoClick();
      if (Key == Qt::Key_Z && !Redo) EditUndoClick();
      return;
    }
    if (Redo) {
      RedoClick();
      return;
    }
    if (Key == Qt::Key_Z) {  // what 一手戻る does, where it can be clicked
      if (Session_.Buttons() & bnUndo) ButtonUndoClick();
      return;
    }
  }
  if (!(Shift & (Qt::ControlModifier | Qt::AltModifier)) && WindowKey(Key)) return;
  Navigator_.KeyDown(Key, Shift);
}

// 0-4 a numbered pillar, N or Space one without a number, Delete or Backspace
// a white cell, Escape no change; an arrow moves the chooser to the
// neighbouring cell, bringing it into view.
bool TFormMain::ChooserKey(int Key, Qt::KeyboardModifiers Shift) {
  if (Shift & (Qt::ControlModifier | Qt::AltModifier)) return false;
  int Choice = -1;
  if (Key >= Qt::Key_0 && Key <= Qt::Key_4) Choice = Key - Qt::Key_0;
  if (Key == Qt::Key_N || Key == Qt::Key_Space) Choice = 5;
  if (Key == Qt::Key_Delete || Key == Qt::Key_Backspace) Choice = 6;
  if (Choice >= 0) {
    RadioGroupHasira->SetItemIndex(Choice);
    RadioGroupHasiraClick(Choice);
    // The cursor moves on to the right as the mouse pointer does.
    if (Navigator_.Cursor()) Navigator_.MoveCursor(0, 1);
    return true;
  }
  if (Key == Qt::Key_Escape) {
    RadioGroupHasira->hide();
    return true;
  }
  const auto Step = ArrowStep(Key);
  if (!Step) return false;
  const int r = std::clamp(HasiraRow + Step->first, 1, static_cast<int>(Game_->Rows));
  const int c = std::clamp(HasiraCol + Step->second, 1, static_cast<int>(Game_->Cols));
  const TCellRef To{static_cast<int16_t>(r), static_cast<int16_t>(c)};
  if (Navigator_.Cursor())
    Navigator_.PutCursor(To);  // the cursor goes along, and the view follows it
  else
    Navigator_.ShowCell(To);
  ShowPillarChooser(To.Row, To.Col);
  return true;
}

void TFormMain::FormKeyUp(int Key, Qt::KeyboardModifiers) {
  if (Key == Qt::Key_F1) ButtonSetsumeiMouseUp();  // the help shows while F1 is held
  Navigator_.KeyUp();
}

void TFormMain::ImageMouseUp(Qt::MouseButton Button, Qt::KeyboardModifiers, int X, int Y) {
  if (Navigator_.MouseUp()) return;  // the end of a drag
  if (Solver_.Busy()) return;
  const std::optional<TCellRef> Cell = View_.CellAt(QPoint(X, Y));
  if (!Cell) return;
  if (Navigator_.Cursor()) Navigator_.PutCursor(*Cell);  // a shown cursor goes where the click went
  CellClick(Cell->Row, Cell->Col, Button);
}

// What a click on a cell does, from the mouse or from the cursor's keys.
void TFormMain::CellClick(int16_t r, int16_t c, Qt::MouseButton Button) {
  if (Solver_.Busy()) return;
  if (Session_.Mode() == mdPlay) {
    if (Game_->Board(r, c).Kind != ckWhite) return;
    if (Button != Qt::LeftButton && Button != Qt::RightButton) return;
    const uint8_t Action = Button == Qt::LeftButton ? acLamp : acCross;
    const TSession::TMoveOutcome Outcome = Session_.PlayMove(r, c, Action);
    if (Outcome.Result == TMoveResult::mrLogged) Journal({TJournalEntry::jeMove, r, c, Action});
    if (Outcome.Result == TMoveResult::mrUnchanged && Action == acLamp) FlashRefusal(r, c);
    AfterMove(Outcome);
  } else if (Session_.Mode() == mdEdit) {
    ClearMarks();  // the check's marks go with the next click
    ShowPillarChooser(r, c);
  }
}

// The chooser stands beside the clicked cell, never over it: to its right,
// else to its left, else below or above, centred on the cell along the other
// axis, and always inside the board area.
void TFormMain::ShowPillarChooser(int16_t Row, int16_t Col) {
  const QSize Size = HasiraChooser()->size();
  const QRect Area = ImageHost->geometry();
  const QRect Cell = View_.CellRect(Row, Col).translated(Image_->mapTo(PanelImage, QPoint(0, 0)));
  const int Gap = 2;
  const QPoint Centre = Cell.center();
  const QPoint Tries[] = {
      {Cell.right() + 1 + Gap, Centre.y() - Size.height() / 2},
      {Cell.left() - Gap - Size.width(), Centre.y() - Size.height() / 2},
      {Centre.x() - Size.width() / 2, Cell.bottom() + 1 + Gap},
      {Centre.x() - Size.width() / 2, Cell.top() - Gap - Size.height()},
  };
  const auto Inside = [&](QPoint P) {
    P.setX(std::clamp(P.x(), Area.left(), std::max(Area.left(), Area.right() + 1 - Size.width())));
    P.setY(std::clamp(P.y(), Area.top(), std::max(Area.top(), Area.bottom() + 1 - Size.height())));
    return P;
  };
  QPoint At = Inside(Tries[0]);
  for (const QPoint& P : Tries) {
    if (!QRect(Inside(P), Size).intersects(Cell)) {
      At = Inside(P);
      break;
    }
  }
  RadioGroupHasira->move(At);
  HasiraRow = Row;
  HasiraCol = Col;
  RadioGroupHasira->SetItemIndex(-1);
  RadioGroupHasira->show();
  RadioGroupHasira->raise();
  RadioGroupHasira->setFocus();
}

void TFormMain::RadioGroupHasiraClick(int Index) {
  if (RadioGroupHasira) RadioGroupHasira->hide();
  // Only the editor changes pillars, and only on the board as it is now.
  if (Session_.Mode() != mdEdit || HasiraRow < 1 || HasiraRow > Game_->Rows || HasiraCol < 1 ||
      HasiraCol > Game_->Cols)
    return;
  ClearMarks();
  // A choice of what the cell already is changes nothing, and is no step.
  JournalCells(Editor_.Choose({HasiraRow, HasiraCol}, Index), true);
  // The pointer moves on to the next cell to the right, so a row is entered click by click.
  Pointer_->MoveTo(Image_->mapToGlobal(View_.CellCentre(HasiraRow, HasiraCol + 1)));
}

void TFormMain::ButtonNewClick() {
  ShowChooser(SizeChooser());
}

// A new board is a new puzzle: unsaved work is not dropped without a
// question, and no move, time or change of the old puzzle stays with it.
void TFormMain::RadioGroupSizeClick(int Index) {
  if (Index < 0 || Index > TFileCommands::NewSizeCount()) return;
  if (RadioGroupSize) RadioGroupSize->hide();
  if (Session_.Modified() && !Dialogs_->AskYesCancel(texts::AskNewPuzzleUnsaved())) return;
  // The last item, その他…, asks for rows and columns.
  const std::optional<TFileCommands::TNewSize> Asked =
      Index < TFileCommands::NewSizeCount() ? TFileCommands::NewSize(Index) : AskBoardSize();
  if (!Asked) return;
  if (RadioGroupHasira) RadioGroupHasira->hide();
  ForgetHints();
  const TFileCommands::TNewSize Size = *Asked;
  LoadMondai(
      TPuzzle(Size.Rows, Size.Cols,
              std::vector<uint8_t>(static_cast<size_t>(Size.Rows * Size.Cols), TPuzzle::White)));
  SetMondaiName(TFileCommands::NewPuzzleName(Size.Rows, Size.Cols));
}

std::optional<TFileCommands::TNewSize> TFormMain::AskBoardSize() {
  const std::optional<QString> Text = Dialogs_->AskText(
      texts::AskBoardSize(MaxBoardSize), QStringLiteral("%1 %2").arg(Game_->Rows).arg(Game_->Cols));
  if (!Text) return std::nullopt;
  const std::optional<TFileCommands::TNewSize> Size = TFileCommands::ParseSize(*Text);
  if (!Size) Dialogs_->ShowError(texts::BadBoardSize(*Text, MaxBoardSize));
  return Size;
}

void TFormMain::ButtonOpenClick(QPushButton* Sender) {
  const std::optional<TFileCommands::TOpened> Opened =
      Files_.Open(Tag(Sender) == 2, Session_.Modified());
  if (!Opened) return;
  ForgetHints();
  LoadMondai(Opened->Puzzle);
  // A game saved after a hint stays helped.
  if (Opened->Puzzle.HasMoves && Helped_.Contains(Opened->Puzzle)) Session_.HintShown();
  SetMondaiName(Opened->File);
  if (RadioGroupHasira) RadioGroupHasira->hide();
}

void TFormMain::ButtonSaveClick(QPushButton* Sender) {
  const bool WithMoves = Tag(Sender) == 2;
  if (!Files_.Save(*Game_, WithMoves)) return;
  Session_.SetModified(false);
  ShowTitle();  // a problem saved takes the file's name
  // A game saved after a hint is noted, so that it opens helped again.
  if (WithMoves && Session_.HintUsed()) Helped_.Add(Game_->Puzzle(true));
}

void TFormMain::LoadMondai(const TPuzzle& Puzzle) {
  Game_->Load(Puzzle);
  FitBoard();  // draws the board
  Session_.Loaded(Puzzle.HasMoves);
}

void TFormMain::LoadSample() {
  Files_.SetSampleName();
  LoadMondai(SamplePuzzle());
}

void TFormMain::ButtonKenshoClick() {
  ClearMarks();
  // Suggestions mirror a new pillar as the editor would now.
  const TSymmetry Symmetry = Editor_.Symmetry;
  const int Rows = Game_->Rows, Cols = Game_->Cols;
  Solver_.Check(
      Game_->Puzzle(false),
      [=](TCellRef Cell) { return TPuzzleEditor::Partner(Cell, Rows, Cols, Symmetry); },
      [this](TSolverCommands::TCheckResult Result) { Guard([&] { ShowCheck(Result); }); });
}

// The marks stand on the board before the box opens, so that they show
// behind it; its buttons show solutions there, or put a number.
void TFormMain::ShowCheck(const TSolverCommands::TCheckResult& Result) {
  const TCheck& Check = Result.Check;
  const TSuggestions& Suggested = Result.Suggestions;
  const bool Multiple = Check.Verdict == TVerdict::vdMultiple;
  const texts::TVerdictText Verdict = texts::CheckVerdict(Check, Multiple ? &Suggested : nullptr);
  const std::vector<TCellRef>& Marked = Multiple ? Check.Ambiguous : Check.Culprits;
  if (Multiple || Check.Verdict == TVerdict::vdNone) {
    View_.SetFrames(TOverlay::olMarks, Frames(Marked, clMarkCheck));
    if (!Marked.empty()) ShowStrip(texts::CheckMarks(Check, !Suggested.Best.empty()));
  }
  if (Multiple) ShowLampGhosts({}, Suggested.Best);
  TResultBox Box{Verdict.Title, Verdict.Text, {}};
  const bool One = Check.Verdict == TVerdict::vdUnique && !Check.Solution.empty();
  const bool Two = Multiple && !Suggested.First.empty() && !Suggested.Second.empty();
  if (One) Box.Buttons.push_back({texts::ShowSolution(), false});
  if (Two) Box.Buttons.push_back({texts::ShowTwoSolutions(), true});
  for (const TClueChange& C : Suggested.Best)
    Box.Buttons.push_back({texts::SuggestionCaption(C), false});
  int Shown = -1;  // which of the two solutions shows
  Dialogs_->ShowResultBox(Box, [&](int Index) {
    if (One) {
      ShowLampGhosts(Check.Solution, {});
    } else if (Two && Index == 0) {
      Shown = (Shown + 1) % 2;
      ShowLampGhosts(Shown == 0 ? Suggested.First : Suggested.Second, Suggested.Best);
    } else if (const size_t i = static_cast<size_t>(Index - (Two ? 1 : 0));
               Index >= 0 && i < Suggested.Best.size()) {
      ApplySuggestion(Suggested.Best[i]);
    }
  });
}

void TFormMain::ButtonJidoSakuseiClick() {
  ShowChooser(NanidoChooser());
}

// A new puzzle of the board's size at the chosen difficulty, treated as a new
// puzzle: the question about unsaved work first, then the new board.
void TFormMain::RadioGroupNanidoClick(int Index) {
  if (RadioGroupNanido) {
    RadioGroupNanido->hide();
    RadioGroupNanido->SetItemIndex(-1);  // the choice is not remembered
  }
  if (Index < 0 || Index > 2) return;
  if (Session_.Modified() && !Dialogs_->AskYesCancel(texts::AskNewPuzzleUnsaved())) return;
  ClearMarks();
  Solver_.Generate(Game_->Rows, Game_->Cols, Index + 1, Solver_.NextSeed(Clock_->Now()),
                   [this](std::optional<TGenerated> Made) {
                     Guard([&] {
                       if (Made)
                         PutPuzzle(Made->Puzzle);
                       else
                         Dialogs_->ShowMessage(texts::GenerateFailed());
                     });
                   });
}

// Puts a new puzzle on the board as a load does, under a name of its own
// that no file of the working folder uses; it is an unsaved change.
void TFormMain::PutPuzzle(const TPuzzle& Puzzle) {
  HideChoosers();
  ForgetHints();
  TNamedPuzzle Made{Puzzle, Files_.GeneratedName(Puzzle.Rows, Puzzle.Cols), true};
  Editor_.NewBoard(BoardAsItStands(), Made);  // undo brings the board before back
  PutBoard(Made);
}

TNamedPuzzle TFormMain::BoardAsItStands() const {
  return {Game_->Puzzle(false), Files_.Records().MondaiName,
          Files_.Records().RecordIndex != TRecords::NoIndex};
}

void TFormMain::PutBoard(const TNamedPuzzle& Board) {
  Game_->Load(Board.Puzzle);
  FitBoard();
  Files_.RestoreName(Board.Name, Board.Recorded);
  ShowTitle();
  RetireJournal();  // a new whole puzzle: its journal begins again with it
}

void TFormMain::ComboBoxTaishoChange(int Index) {
  Editor_.Symmetry = static_cast<TSymmetry>(std::clamp(Index, 0, 3));
  Settings_->setValue(QStringLiteral("editor/symmetry"), Index);
}

void TFormMain::EditUndoClick() {
  if (Session_.Mode() != mdEdit) return;
  HideChoosers();
  ClearMarks();
  AfterEditStep(Editor_.Undo(), false);
}

void TFormMain::EditRedoClick() {
  if (Session_.Mode() != mdEdit) return;
  HideChoosers();
  ClearMarks();
  AfterEditStep(Editor_.Redo(), true);
}

// The cells of a step are on the board already; a whole puzzle is put there now.
void TFormMain::AfterEditStep(const std::optional<TEditStep>& Step, bool Redo) {
  if (!Step) return;
  if (const std::optional<TNamedPuzzle>& Board = Redo ? Step->BoardAfter : Step->BoardBefore) {
    ForgetHints();
    PutBoard(*Board);
  }
  JournalCells(Step->Cells, Redo);
}

void TFormMain::JournalCells(const std::vector<TCellChange>& Cells, bool After) {
  for (const TCellChange& C : Cells)
    Journal(
        {TJournalEntry::jeEdit, C.Row, C.Col, TPuzzleEditor::ChoiceOf(After ? C.After : C.Before)});
}

void TFormMain::ButtonHintClick() {
  // A "what if" still being followed goes one step further.
  if (Chain_ && ChainShown_ <= static_cast<int>(Chain_->Chain.size())) {
    ++ChainShown_;
    ShowChain();
    return;
  }
  ClearMarks();
  Solver_.Hint(Game_->Puzzle(false), MarksFromGame(*Game_),
               [this](THint Hint) { Guard([&] { ShowHint(Hint); }); });
}

void TFormMain::ForgetHints() {
  ClearMarks();
  Session_.NewPuzzle();
}

void TFormMain::ClearMarks() {
  Chain_.reset();
  ChainShown_ = 0;
  View_.ClearFrames(TOverlay::olMarks);
  View_.ClearGhosts();
  HideStrip();
}

void TFormMain::ShowStrip(const QString& Text) {
  HintStrip()->setText(texts::Breakable(Text));
  const bool Was = !LabelHint->isHidden();
  LabelHint->show();
  LayoutControls();
  if (!Was) Navigator_.Reframed();
}

void TFormMain::HideStrip() {
  if (!LabelHint || LabelHint->isHidden()) return;
  LabelHint->hide();
  LayoutControls();
  Navigator_.Reframed();
}

void TFormMain::ShowHint(const THint& Hint) {
  if (!Session_.HintUsed()) Journal({TJournalEntry::jeHint});
  Session_.HintShown();
  std::vector<TCellFrame> Marks;
  TCellRef Target{};
  switch (Hint.Kind) {
    case THint::TKind::hkDeduction: {
      const TDeduction& D = Hint.Deduction;
      if (!D.Chain.empty()) {
        Chain_ = D;
        ChainShown_ = 1;
        ShowChain();
        return;
      }
      Target = D.Cell;
      Marks.push_back({D.Cell.Row, D.Cell.Col, D.Lamp ? clMarkLamp : clMarkNoLamp});
      for (const TCellRef& C : D.Because) Marks.push_back({C.Row, C.Col, clMarkReason});
      break;
    }
    case THint::TKind::hkWrongLamp:
    case THint::TKind::hkWrongCross:
      Target = Hint.Cell;
      Marks.push_back({Hint.Cell.Row, Hint.Cell.Col, clMarkWrong});
      break;
    default:
      break;
  }
  View_.SetFrames(TOverlay::olMarks, std::move(Marks));
  ShowStrip(texts::HintText(Hint));
  if (Target.Row > 0) Navigator_.ShowCell(Target);  // the cell the hint is about comes into view
}

void TFormMain::ShowChain() {
  const TDeduction& D = *Chain_;
  const int Steps = static_cast<int>(D.Chain.size());
  std::vector<TCellFrame> Marks{{D.Cell.Row, D.Cell.Col, D.Lamp ? clMarkLamp : clMarkNoLamp}};
  std::vector<TGhost> Ghosts;
  for (int i = 0; i < std::min(ChainShown_, Steps); ++i) {
    const TChainStep& S = D.Chain[static_cast<size_t>(i)];
    Ghosts.push_back({S.Cell.Row, S.Cell.Col, S.Lamp ? TGhost::TKind::Lamp : TGhost::TKind::Empty,
                      static_cast<uint16_t>(i + 1), clGhostChain});
  }
  TCellRef Latest = D.Chain[static_cast<size_t>(std::min(ChainShown_, Steps) - 1)].Cell;
  if (ChainShown_ > Steps) {
    // Where it breaks: the place the contradiction shows, and what it rests on.
    if (D.BreakCell.Row > 0) {
      Marks.push_back({D.BreakCell.Row, D.BreakCell.Col, clMarkReason});
      Latest = D.BreakCell;
    }
    for (const TCellRef& C : D.Because)
      if (C != D.BreakCell) Marks.push_back({C.Row, C.Col, clMarkReason});
  }
  View_.SetFrames(TOverlay::olMarks, std::move(Marks));
  View_.SetGhosts(std::move(Ghosts));
  ShowStrip(texts::ChainText(D, ChainShown_));
  Navigator_.ShowCell(Latest);
}

// A lamp click that changes nothing shows why for a moment: the lamps that
// light the cell, or the numbers next to it that have all their lamps.
void TFormMain::FlashRefusal(int16_t Row, int16_t Col) {
  const TGame::TPlaces By = Game_->LampRefusedBy(Row, Col);
  if (By.Count == 0) return;
  std::vector<TCellFrame> Flash;
  for (int i = 0; i < By.Count; ++i)
    Flash.push_back(TCellFrame{By.Cells[static_cast<size_t>(i)][0],
                               By.Cells[static_cast<size_t>(i)][1], clMarkRefused});
  View_.SetFrames(TOverlay::olFlash, std::move(Flash));
  FlashTimer->start(FlashMs);
}

void TFormMain::FlashTimerTimer() {
  View_.ClearFrames(TOverlay::olFlash);
}

QString TFormMain::JournalFolder() const {
  return DataFolder_ + QStringLiteral("/journals");
}

void TFormMain::SyncJournal() {
  const TPhase Phase = Session_.Phase();
  const bool Editor = MenuIndex_ == 0;
  // A finished game has nothing left to lose; unsaved work of another kind
  // (a puzzle edited after its game was dropped) starts a journal of its own.
  const bool Wanted = Session_.Modified() && Phase != TPhase::phNone && Phase != TPhase::phSolved;
  if (Journal_ && (!Wanted || JournalEditor_ != Editor)) RetireJournal();
  if (!Wanted || Journal_ || JournalFailed_) return;
  TJournalHead Head;
  Head.Editor = Editor;
  Head.Name = Files_.Records().MondaiName;
  Head.Recorded = Files_.Records().RecordIndex != TRecords::NoIndex;
  Head.Folder = QDir::currentPath();
  Head.Puzzle = Game_->Puzzle(!Editor);
  Head.HintUsed = Session_.HintUsed();
  try {
    Journal_ = std::make_unique<TJournalWriter>(JournalFolder(), Head);
    JournalEditor_ = Editor;
  } catch (const std::exception& E) {
    JournalFailed_ = true;
    Dialogs_->ShowError(texts::JournalFailed(QString::fromUtf8(E.what())));
  }
}

void TFormMain::Journal(const TJournalEntry& Entry) {
  if (!Journal_) return;
  try {
    Journal_->Add(Entry);
  } catch (const std::exception& E) {
    Journal_.reset();  // kept on disk as it stands
    JournalFailed_ = true;
    Dialogs_->ShowError(texts::JournalFailed(QString::fromUtf8(E.what())));
  }
}

void TFormMain::RetireJournal() {
  if (!Journal_) return;
  Journal_->Retire();
  Journal_.reset();
}

void TFormMain::SelectMenu(int Index) {
  RadioGroupMenu->SetItemIndex(Index);
  RadioGroupMenuClick(Index);
}

// The newest journal whose window is gone is offered; older ones are set
// aside, and so is the offered one when the user declines or it cannot be read.
void TFormMain::OfferJournal() {
  const std::vector<QString> Orphans = OrphanJournals(JournalFolder());
  if (Orphans.empty()) return;
  for (size_t i = Orphans.size() - 1; i > 0; --i) SetJournalAside(Orphans[i]);
  const QString& Newest = Orphans.front();
  TJournal J;
  try {
    J = ReadJournal(Newest);
    const std::string Fault = PuzzleFault(J.Head.Puzzle);
    if (!Fault.empty()) throw TFormatError(Fault);
  } catch (const std::exception& E) {
    SetJournalAside(Newest);
    Dialogs_->ShowMessage(texts::JournalSetAside(QString::fromUtf8(E.what())));
    return;
  }
  if (!Dialogs_->AskYesCancel(J.Head.Editor ? texts::AskResumeEdit() : texts::AskResumeGame())) {
    SetJournalAside(Newest);
    return;
  }
  ResumeJournal(J);
  // The work goes on in this window's own journal before the old one goes.
  ShowState();
  SyncJournal();
  QFile::remove(Newest);
}

void TFormMain::ResumeJournal(const TJournal& J) {
  if (!J.Head.Folder.isEmpty() && QDir(J.Head.Folder).exists()) {
    QDir::setCurrent(J.Head.Folder);
    Guard([this] { Files_.LoadRecords(); });
  }
  HideChoosers();
  SelectMenu(J.Head.Editor ? 0 : 1);
  ForgetHints();
  const TJournalEnd End = ReplayJournal(J, *Game_);
  if (End.HintUsed) Session_.HintShown();
  Files_.RestoreName(J.Head.Name, J.Head.Recorded);
  ShowTitle();
  FitBoard();
  Session_.History().Clear();
  if (J.Head.Editor)
    Session_.History().MarkUnsaved();
  else
    Session_.ResumedPaused();
}

// The cell cursor's keys: the arrows move it (Shift: ten cells); in play
// Space is a left click on its cell (a lamp) and X or Delete a right click
// (a cross); in the editor Enter opens the pillar chooser there; Escape
// hides it. Keys with Ctrl or Alt are not the cursor's.
bool TFormMain::CursorKey(int Key, Qt::KeyboardModifiers Shift) {
  if (Shift & (Qt::ControlModifier | Qt::AltModifier)) return false;
  if (const auto Step = ArrowStep(Key)) {
    const int Times = (Shift & Qt::ShiftModifier) ? 10 : 1;
    Navigator_.MoveCursor(Step->first * Times, Step->second * Times);
    return true;
  }
  const TCellRef At = *Navigator_.Cursor();
  switch (Key) {
    case Qt::Key_Escape:
      Navigator_.HideCursor();
      return true;
    case Qt::Key_Space:
      if (Session_.Mode() == mdPlay) CellClick(At.Row, At.Col, Qt::LeftButton);
      return true;
    case Qt::Key_X:
    case Qt::Key_Delete:
      if (Session_.Mode() == mdPlay) CellClick(At.Row, At.Col, Qt::RightButton);
      return true;
    case Qt::Key_Return:
    case Qt::Key_Enter:
      if (Session_.Mode() == mdEdit) {
        Navigator_.FollowCell(At);
        CellClick(At.Row, At.Col, Qt::LeftButton);
      }
      return true;
    default:
      return false;
  }
}

// The size and difficulty choosers: 1 up to the number of items picks one,
// Escape closes it.
bool TFormMain::ListChooserKey(int Key, Qt::KeyboardModifiers Shift) {
  for (TRadioGroup* Chooser : {RadioGroupSize, RadioGroupNanido}) {
    if (!Chooser || !Chooser->isVisible()) continue;
    if (Key == Qt::Key_Escape) {
      Chooser->hide();
      return true;
    }
    if ((Shift & (Qt::ControlModifier | Qt::AltModifier)) || Key < Qt::Key_1 || Key > Qt::Key_9)
      return false;
    const int Index = Key - Qt::Key_1;
    if (!Chooser->Item(Index)) return false;
    if (Solver_.Busy()) return true;
    Chooser->SetItemIndex(Index);
    if (Chooser == RadioGroupSize)
      RadioGroupSizeClick(Index);
    else
      RadioGroupNanidoClick(Index);
    return true;
  }
  return false;
}

// Ctrl+plus (or Ctrl+=) and Ctrl+minus: one step of the zoom about the view's
// centre; Ctrl+0: the whole board fitted.
bool TFormMain::ZoomKey(int Key) {
  switch (Key) {
    case Qt::Key_Plus:
    case Qt::Key_Equal:
      Navigator_.ZoomStep(1);
      return true;
    case Qt::Key_Minus:
      Navigator_.ZoomStep(-1);
      return true;
    case Qt::Key_0:
      FitBoard();
      return true;
    default:
      return false;
  }
}

// Keys of the window without Ctrl or Alt: Enter shows the cell cursor, F2
// and F3 choose 問題編集 and パズル実行, F1 shows the help while held.
bool TFormMain::WindowKey(int Key) {
  switch (Key) {
    case Qt::Key_Return:
    case Qt::Key_Enter:
      Navigator_.ShowCursor();
      return true;
    case Qt::Key_F2:
    case Qt::Key_F3:
      SelectMenu(Key == Qt::Key_F2 ? 0 : 1);
      return true;
    case Qt::Key_F1:
      ButtonSetsumeiMouseDown();
      return true;
    default:
      return false;
  }
}

// The suggested numbers and the solution's lamps (none: no lamps) as light
// marks, a lamp winning a cell; the puzzle does not change.
void TFormMain::ShowLampGhosts(const TLamps& Lamps, const std::vector<TClueChange>& Suggested) {
  std::vector<TGhost> Ghosts;
  for (const TClueChange& C : Suggested)
    Ghosts.push_back({C.Cell.Row, C.Cell.Col, TGhost::TKind::Number, C.Number, clGhostSolution});
  if (Lamps.size() == static_cast<size_t>(Game_->Rows) * static_cast<size_t>(Game_->Cols))
    for (int16_t r = 1; r <= Game_->Rows; ++r)
      for (int16_t c = 1; c <= Game_->Cols; ++c)
        if (Lamps[static_cast<size_t>((r - 1) * Game_->Cols + (c - 1))])
          Ghosts.push_back({r, c, TGhost::TKind::Lamp, 0, clGhostSolution});
  View_.SetGhosts(std::move(Ghosts));
}

// A suggestion is put as the chooser would put it: one step to undo, with
// its partner under the symmetry.
void TFormMain::ApplySuggestion(const TClueChange& Change) {
  if (Session_.Mode() != mdEdit) return;
  HideChoosers();
  ClearMarks();
  JournalCells(Editor_.Choose(Change.Cell, Change.Number), true);
}

void TFormMain::ExportProblemClick() {
  ExportPaperFile(texts::ExportProblemTitle(), nullptr);
}

// The answer is the puzzle's one solution; without one there is none to write.
void TFormMain::ExportAnswerClick() {
  Solver_.Solve(Game_->Puzzle(false), [this](TSolutions Found) {
    Guard([&] {
      if (Found.Verdict != TVerdict::vdUnique)
        Dialogs_->ShowMessage(texts::NoAnswerToExport(Found.Verdict));
      else
        ExportPaperFile(texts::ExportAnswerTitle(), &Found.First);
    });
  });
}

// The file first (its type decides the unit of the size), then the size; the
// file is made whole in memory and written at once.
void TFormMain::ExportPaperFile(const QString& Title, const TLamps* Solution) {
  static const char* const Suffixes[] = {"png", "svg", "pdf"};
  PaperDialog_.Title = Title;
  PaperDialog_.Filters = texts::PaperFilters();
  PaperDialog_.Save = true;
  PaperDialog_.FilterIndex = std::clamp(PaperDialog_.FilterIndex, 0, 2);
  const QString Suffix = QString::fromLatin1(Suffixes[PaperDialog_.FilterIndex]);
  PaperDialog_.DefaultSuffix = Suffix;
  PaperDialog_.FileName = Files_.Records().MondaiName +
                          (Solution ? QStringLiteral("_Kotae.") : QStringLiteral(".")) + Suffix;
  const std::optional<QString> Picked = Dialogs_->PickFile(PaperDialog_);
  if (!Picked) return;
  QString File = *Picked;
  std::optional<TPaperFormat> Format = PaperFormatOf(File);
  if (!Format) {
    const int Index = std::clamp(PaperDialog_.FilterIndex, 0, 2);
    Format = static_cast<TPaperFormat>(Index);
    File += QLatin1Char('.') + QString::fromLatin1(Suffixes[Index]);
  }
  const std::optional<double> Cell = AskPaperCell(*Format == TPaperFormat::pfPdf);
  if (!Cell) return;
  ExportPaper(File, *Format, Game_->Puzzle(false), Solution, *Cell);
}

std::optional<double> TFormMain::AskPaperCell(bool Millimetres) {
  const std::optional<QString> Typed = Dialogs_->AskText(
      Millimetres ? texts::AskCellMm(MinCellMm, MaxCellMm) : texts::AskCellPx(MinCellPx, MaxCellPx),
      Millimetres ? QString::number(PaperCellMm_) : QString::number(PaperCellPx_));
  if (!Typed) return std::nullopt;
  // Full-width digits count as digits.
  const QString Text = Typed->normalized(QString::NormalizationForm_KC).trimmed();
  bool Ok = false;
  const double Size = Text.toDouble(&Ok);
  if (Millimetres && Ok && Size >= MinCellMm && Size <= MaxCellMm) return PaperCellMm_ = Size;
  const int Px = Text.toInt(&Ok);
  if (!Millimetres && Ok && Px >= MinCellPx && Px <= MaxCellPx) return PaperCellPx_ = Px;
  Dialogs_->ShowError(texts::BadCellSize(*Typed));
  return std::nullopt;
}

void TFormMain::PrintClick() {
  PrintItems({{Game_->Puzzle(false), Files_.Records().MondaiName}});
}

// Puzzle files picked together, each under its name; a file that cannot be
// read stops the print before anything is printed.
void TFormMain::PrintManyClick() {
  PrintDialog_.Title = texts::PrintManyTitle();
  PrintDialog_.Filters = Files_.OpenDialog().Filters;
  PrintDialog_.DefaultSuffix = QStringLiteral("txt");
  PrintDialog_.Save = false;
  const std::vector<QString> Picked = Dialogs_->PickFiles(PrintDialog_);
  std::vector<TPrintItem> Items;
  for (const QString& File : Picked)
    Items.push_back({ReadPuzzleFile(File, false), QFileInfo(File).completeBaseName()});
  PrintItems(Items);
}

void TFormMain::PrintItems(const std::vector<TPrintItem>& Items) {
  if (Items.empty()) return;
  const std::optional<double> Cell = AskPaperCell(true);
  if (!Cell) return;
  QPrinter Printer(QPrinter::HighResolution);
  Printer.setDocName(Items.size() == 1 ? Items.front().Name : texts::AppTitle());
  if (!Dialogs_->AskPrint(Printer)) return;
  PrintPuzzles(Printer, Items, *Cell);
}

}  // namespace velutorim
