// SPDX-License-Identifier: MIT
// Start-up, closing, the help text, the handlers of the controls and the
// board, and what the desk reports shown on them.
#include "app/FormMain.h"

#include <QApplication>
#include <QCloseEvent>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QScreen>
#include <QScrollBar>
#include <QWheelEvent>
#include <QWindow>
#include <algorithm>

#include "app/QtSeams.h"
#include "app/Texts.h"
#include "view/BoardColors.h"

namespace velutorim {

namespace {

int Tag(const QPushButton* Sender) {
  return Sender ? Sender->property("Tag").toInt() : 0;
}

// The colour of each kind of frame the desk reports, and of its light marks,
// in the current palette.
TColor FrameColor(TFrameKind Kind) {
  switch (Kind) {
    case TFrameKind::fkLamp:
      return Palette().MarkLamp.Color;
    case TFrameKind::fkNoLamp:
      return Palette().MarkNoLamp.Color;
    case TFrameKind::fkReason:
      return Palette().MarkReason.Color;
    case TFrameKind::fkWrong:
      return Palette().MarkWrong.Color;
    case TFrameKind::fkCheck:
      break;
  }
  return Palette().MarkCheck.Color;
}

TGhost Ghost(const TLightMark& L) {
  const TGhost::TKind Kind = L.Kind == TLightKind::lkLamp    ? TGhost::TKind::Lamp
                             : L.Kind == TLightKind::lkEmpty ? TGhost::TKind::Empty
                                                             : TGhost::TKind::Number;
  return {L.Row, L.Col, Kind, L.Label, L.Chain ? Palette().GhostChain : Palette().GhostSolution};
}

}  // namespace

TFormMain::TFormMain(TSeams Seams)
    : OwnClock_(Seams.Clock ? nullptr : std::make_unique<TSystemClock>()),
      OwnDialogs_(Seams.Dialogs ? nullptr : std::make_unique<TQtDialogs>(this)),
      OwnPointer_(Seams.Pointer ? nullptr : std::make_unique<TQtPointer>()),
      Progress_(std::make_unique<TQtProgress>(this)),
      Dialogs_(Seams.Dialogs ? Seams.Dialogs : OwnDialogs_.get()),
      Pointer_(Seams.Pointer ? Seams.Pointer : OwnPointer_.get()),
      Desk_(TDesk::TSeams{Seams.Clock ? *Seams.Clock : *OwnClock_, *Dialogs_, Progress_.get(),
                          Seams.DataFolder, Seams.SettingsFile}) {
  // The language and the palette kept from last time, before anything is made.
  InstallLanguage(Desk_.Language());
  SetPalette(Desk_.Palette() == 1 ? pkColourBlind : pkDefault);
  Desk_.Retell();
  setWindowTitle(Desk_.Title());
  CreateControls();
  CreateImage();
  Navigator_.Attach(TrackBarUnit, ScrollBarYoko, ScrollBarTate);
  resize(926, 544);
  if (const QScreen* Screen = QGuiApplication::primaryScreen())
    move(Screen->availableGeometry().center() - rect().center());
  DesignGeometry_ = geometry();
  Desk_.SetCellObserver(&View_);
  Desk_.SetListener(this);
  ConnectHandlers();
  qApp->installEventFilter(this);  // key preview, and the help button's presses
  setWindowState(windowState() | Qt::WindowMaximized);
}

TFormMain::~TFormMain() {
  qApp->removeEventFilter(this);
  Desk_.SetListener(nullptr);
  Desk_.SetCellObserver(nullptr);
}

void TFormMain::ConnectHandlers() {
  connect(TrackBarUnit, &QSlider::valueChanged, this,
          [this] { Guard([this] { TrackBarUnitChange(); }); });
  for (QScrollBar* Bar : {ScrollBarYoko, ScrollBarTate})
    connect(Bar, &QScrollBar::actionTriggered, this,
            [this] { Guard([this] { ScrollBarTateScroll(); }); });
  RadioGroupMenu->OnClick = [this](int i) { RadioGroupMenuClick(i); };
  // While long work runs on a copy of the board, no command starts.
  auto Click = [this](QPushButton* B, std::function<void()> Handler) {
    connect(B, &QPushButton::clicked, this, [this, Handler = std::move(Handler)] {
      if (!Desk_.Busy()) Handler();
    });
  };
  Click(ButtonStart, [this] { ButtonStartClick(); });
  Click(ButtonPause, [this] { ButtonPauseClick(); });
  Click(ButtonContinue, [this] { ButtonContinueClick(); });
  Click(ButtonUndo, [this] { ButtonUndoClick(); });
  Click(ButtonNew, [this] { ButtonNewClick(); });
  Click(ButtonKensho, [this] { ButtonKenshoClick(); });
  Click(ButtonJidoSakusei, [this] { ButtonJidoSakuseiClick(); });
  Click(ButtonHint, [this] { ButtonHintClick(); });
  Click(ButtonIchiran, [this] { ButtonIchiranClick(); });
  Click(ButtonEditUndo, [this] { EditUndoClick(); });
  Click(ButtonEditRedo, [this] { EditRedoClick(); });
  for (QPushButton* B : {ButtonOpen, ButtonOpenAll}) Click(B, [this, B] { ButtonOpenClick(B); });
  for (QPushButton* B : {ButtonSave, ButtonSaveAll}) Click(B, [this, B] { ButtonSaveClick(B); });
  connect(ButtonClose, &QPushButton::clicked, this, [this] { ButtonCloseClick(); });
  connect(ButtonSettei, &QPushButton::clicked, this, [this] { ButtonSetteiClick(); });
  connect(FlashTimer, &QTimer::timeout, this, [this] { FlashTimerTimer(); });
  connect(Timer, &QTimer::timeout, this, [this] { TimerTimer(); });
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
  Desk_.StartUp();
  // Once the window stands: work a crash left behind is offered back.
  QTimer::singleShot(0, this, [this] { Desk_.OfferJournal(); });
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

// The close box and the system menu ask too: closing must not lose work silently.
void TFormMain::closeEvent(QCloseEvent* Event) {
  if (!Desk_.Quit()) {
    Event->ignore();
    return;
  }
  Timer->stop();
  Event->accept();
}

// 設定: what is chosen applies at once and is kept for the next start.
void TFormMain::ButtonSetteiClick() {
  if (Desk_.Busy()) return;
  const TSettingsChoice Now{Desk_.Language(), Desk_.Palette(), static_cast<int>(Desk_.Symmetry())};
  const std::optional<TSettingsChoice> Chosen = Dialogs_->AskSettings(Now);
  if (!Chosen) return;
  if (Chosen->Language != Now.Language) {
    Desk_.SetLanguage(Chosen->Language);
    ApplyLanguage(Chosen->Language);
  }
  if (Chosen->Palette != Now.Palette) {
    Desk_.SetPalette(Chosen->Palette);
    ApplyPalette(Chosen->Palette);
  }
  if (Chosen->Symmetry != Now.Symmetry) {
    Desk_.SetSymmetry(Chosen->Symmetry);
    if (ComboBoxTaisho) ComboBoxTaisho->setCurrentIndex(static_cast<int>(Desk_.Symmetry()));
  }
}

// Every text of the window in the language chosen: the captions now, the
// desk's title and state at once.
void TFormMain::ApplyLanguage(TLanguage Language) {
  InstallLanguage(Language);
  SetCaptions();
  LayoutControls();
  Desk_.Retell();
}

// The board in the palette chosen: its pictures drawn again, the marks on
// it in the new palette's colours.
void TFormMain::ApplyPalette(int Kind) {
  SetPalette(Kind == 1 ? pkColourBlind : pkDefault);
  View_.PaletteChanged();
}

void TFormMain::ButtonCloseClick() {
  close();
}

// The help shows from its first line each time.
void TFormMain::ButtonSetsumeiMouseDown() {
  HelpText()->raise();
  HelpText()->verticalScrollBar()->setValue(0);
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
  // While the help shows (its button or F1 held), the wheel scrolls it,
  // wherever the pointer is.
  if (Type == QEvent::Wheel && MemoSetsumei && MemoSetsumei->isVisible()) {
    // The wheel handed to the help goes its way (a wheel the help does not
    // take, at its end, goes up its parents unseen, not back to it).
    if (HelpWheel_) return false;
    HelpWheel_ = true;
    QApplication::sendEvent(MemoSetsumei->viewport(), Event);
    HelpWheel_ = false;
    return true;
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
      if (Type == QEvent::KeyPress) {
        Guard([=, this] { FormKeyDown(Key->key(), Key->modifiers()); });
        TellBoard();  // the cursor may have moved
      }
      else if (!Key->isAutoRepeat())  // a held key repeats presses; only its real release counts
        Guard([=, this] { FormKeyUp(Key->key(), Key->modifiers()); });
      return true;  // every key is the window's: no control receives it
    }
  }
  return QWidget::eventFilter(Watched, Event);
}

// What the desk changed, in an order that draws the board once: the panels,
// the marks and the strip (which resizes the view), then the board, the cell
// to bring into view, the title, the state.
void TFormMain::Show(uint32_t Changed) {
  if (Changed & chMenu) ShowMenu();
  if (Changed & chChoosers) HideChoosers();
  if (Changed & (chFrames | chLights)) ShowMarks();
  if (Changed & chStrip) {
    if (Desk_.Strip().isEmpty())
      HideStrip();
    else
      ShowStrip(Desk_.Strip());
  }
  if (Changed & chBoard)
    Navigator_.FitBoard();  // draws the board
  else if (Changed & chCells)
    View_.DrawBoard();
  if (Changed & chFocus) Navigator_.BringIntoView(Desk_.Focus());
  if (Changed & chTitle) setWindowTitle(Desk_.Title());
  if (Changed & chFlash) FlashCells(Desk_.Flash());
  ShowState();
  TellBoard();
}

// What the board tells assistive technology: the cell under the cursor as
// its name, the hint's words (or how the board is played) as its
// description; a change is an event a screen reader follows.
void TFormMain::TellBoard() {
  if (!Image_) return;
  QString Name = texts::BoardName();
  if (const std::optional<TCellRef> At = Navigator_.Cursor();
      At && At->Row >= 1 && At->Row <= Game().Rows && At->Col >= 1 && At->Col <= Game().Cols) {
    const TCell& C = Game().Board(At->Row, At->Col);
    Name = texts::BoardSpoken(At->Row, At->Col, C.Kind, C.Number, C.Mark, C.Light > 0);
  }
  const QString Description = Desk_.Strip().isEmpty() ? texts::BoardHelp() : Desk_.Strip();
  if (Image_->accessibleName() != Name) Image_->setAccessibleName(Name);
  if (Image_->accessibleDescription() != Description) Image_->setAccessibleDescription(Description);
}

void TFormMain::ShowMenu() {
  const int Index = Desk_.Menu();
  RadioGroupMenu->SetItemIndex(Index);
  HideChoosers();
  if (Index == 0) MakeEditorChoosers();
  PanelMondai->setVisible(Index == 0);
  PanelPuzzle->setVisible(Index == 1);
  LayoutControls();
}

void TFormMain::ShowMarks() {
  std::vector<TCellFrame> Frames;
  Frames.reserve(Desk_.Frames().size());
  for (const TFrameMark& F : Desk_.Frames()) Frames.push_back({F.Row, F.Col, FrameColor(F.Kind)});
  View_.SetFrames(TOverlay::olMarks, std::move(Frames));
  std::vector<TGhost> Ghosts;
  Ghosts.reserve(Desk_.Lights().size());
  for (const TLightMark& L : Desk_.Lights()) Ghosts.push_back(Ghost(L));
  View_.SetGhosts(std::move(Ghosts));
}

void TFormMain::ShowState() {
  const uint16_t Enabled = Desk_.Buttons();
  for (const auto& [Bit, B] : Buttons) B->setEnabled(Enabled & Bit);
  if (Desk_.Session().Phase() != TPhase::phNone) {
    PanelNKifu->setText(texts::MovesText(Desk_.Game().NKifu));
    PanelTime->setText(texts::TimeText(Desk_.Game().ElapsedSec));
  }
  // While 中断 holds the clock the board is covered, so thinking time counts.
  if (Desk_.Session().Phase() == TPhase::phPaused) {
    PauseCover()->show();
    LabelPause->raise();
  } else if (LabelPause) {
    LabelPause->hide();
  }
  if (Desk_.ClockRunning() && !Timer->isActive()) Timer->start();
  if (!Desk_.ClockRunning() && Timer->isActive()) Timer->stop();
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

// A refused lamp's reason stays framed for a moment.
void TFormMain::FlashCells(const std::vector<TCellRef>& Cells) {
  std::vector<TCellFrame> Flash;
  Flash.reserve(Cells.size());
  for (const TCellRef& C : Cells) Flash.push_back({C.Row, C.Col, Palette().MarkRefused.Color});
  View_.SetFrames(TOverlay::olFlash, std::move(Flash));
  FlashTimer->start(FlashMs);
}

void TFormMain::RadioGroupMenuClick(int Index) {
  // A refused choice puts the selector back.
  if (!Desk_.ChooseMenu(Index)) RadioGroupMenu->SetItemIndex(Desk_.Menu());
}

void TFormMain::SelectMenu(int Index) {
  RadioGroupMenuClick(Index);
}

void TFormMain::HideChoosers() {
  for (TRadioGroup* Chooser : {RadioGroupHasira, RadioGroupSize, RadioGroupNanido})
    if (Chooser) Chooser->hide();
}

// The size chooser and the difficulty chooser show one at a time, at the
// right edge of the board area beside the button pressed, level with it as
// far as the area allows; either shows with no item selected, so that any
// click reports.
void TFormMain::ShowChooser(TRadioGroup* Chooser, const QWidget* Beside) {
  for (TRadioGroup* Other : {RadioGroupSize, RadioGroupNanido})
    if (Other && Other != Chooser) Other->hide();
  const QRect Area = ImageHost->geometry();
  const int Top = Beside->mapTo(PanelImage->window(), QPoint(0, 0)).y() - PanelImage->y();
  Chooser->move(
      std::max(Area.left(), Area.right() + 1 - Chooser->width() - 4),
      std::clamp(Top, Area.top(), std::max(Area.top(), Area.bottom() + 1 - Chooser->height())));
  Chooser->SetItemIndex(-1);
  Chooser->show();
  Chooser->raise();
}

void TFormMain::ImageMouseUp(Qt::MouseButton Button, Qt::KeyboardModifiers, int X, int Y) {
  if (Navigator_.MouseUp()) return;  // the end of a drag
  if (Desk_.Busy()) return;
  const std::optional<TCellRef> Cell = View_.CellAt(QPoint(X, Y));
  if (!Cell) return;
  if (Navigator_.Cursor()) Navigator_.PutCursor(*Cell);  // a shown cursor goes where the click went
  CellClick(Cell->Row, Cell->Col, Button);
}

// What a click on a cell does, from the mouse or from the cursor's keys: in
// play a lamp (left) or a cross (right); in the editor the pillar chooser;
// anywhere else, words under the board that say why nothing happens.
void TFormMain::CellClick(int16_t r, int16_t c, Qt::MouseButton Button) {
  if (Desk_.Busy()) return;
  if (Desk_.Mode() == mdPlay) {
    if (Button == Qt::LeftButton || Button == Qt::RightButton)
      Desk_.PlayCell({r, c}, Button == Qt::LeftButton ? acLamp : acCross);
  } else if (Desk_.Mode() == mdEdit) {
    Desk_.ForgetMarks();  // the check's marks go with the next click
    ShowPillarChooser(r, c);
  } else {
    Desk_.IdleClick();  // the strip says why nothing happens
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
  // The pointer moves on to the next cell to the right, so a row is entered click by click.
  if (Desk_.Edit({HasiraRow, HasiraCol}, Index))
    Pointer_->MoveTo(Image_->mapToGlobal(View_.CellCentre(HasiraRow, HasiraCol + 1)));
}

void TFormMain::RadioGroupSizeClick(int Index) {
  if (RadioGroupSize) RadioGroupSize->hide();
  Desk_.NewBoard(Index);
}

void TFormMain::ButtonOpenClick(QPushButton* Sender) {
  Desk_.Open(Tag(Sender) == 2);
}

void TFormMain::ButtonSaveClick(QPushButton* Sender) {
  Desk_.Save(Tag(Sender) == 2);
}

// The difficulty chooser closes, its choice not remembered, and the new
// puzzle is made.
void TFormMain::RadioGroupNanidoClick(int Index) {
  if (RadioGroupNanido) {
    RadioGroupNanido->hide();
    RadioGroupNanido->SetItemIndex(-1);
  }
  Desk_.Generate(Index);
}

void TFormMain::EditUndoClick() {
  if (Desk_.Mode() != mdEdit) return;
  HideChoosers();
  Desk_.EditUndo();
}

void TFormMain::EditRedoClick() {
  if (Desk_.Mode() != mdEdit) return;
  HideChoosers();
  Desk_.EditRedo();
}

}  // namespace velutorim
