// The main window: its controls, their layout and the handlers their events
// run. The window owns the parts and delegates: the session keeps the game's
// state and the enabled buttons, the navigator moves the view, the file and
// solver commands do the work; the handlers are short and the window shows
// what they give. Each handler runs inside one guard that reports a failure
// in an error box and then shows the session's state.
#pragma once

#include <QButtonGroup>
#include <QComboBox>
#include <QFrame>
#include <QGroupBox>
#include <QLabel>
#include <QMenu>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollBar>
#include <QSettings>
#include <QSlider>
#include <QTimer>
#include <QWheelEvent>
#include <QWidget>
#include <array>
#include <functional>
#include <memory>

#include "app/FileCommands.h"
#include "app/Navigator.h"
#include "app/PuzzleEditor.h"
#include "app/Publish.h"
#include "app/Seams.h"
#include "app/Session.h"
#include "app/SolverCommands.h"
#include "board/Game.h"
#include "files/HelpedGames.h"
#include "files/Journal.h"
#include "plot/MyImageU.h"
#include "view/BoardColors.h"
#include "view/BoardView.h"

namespace velutorim {

// A radio group: a captioned box of radio buttons in columns, which reports a
// click on an item as its index and can show no item selected.
class TRadioGroup : public QGroupBox {
  Q_OBJECT

 public:
  TRadioGroup(const QString& Caption, const QStringList& Items, int Columns, QWidget* Parent);
  int ItemIndex() const { return Group_.checkedId(); }
  void SetItemIndex(int Index);  // -1 selects none
  QRadioButton* Item(int Index) const;
  std::function<void(int)> OnClick;

 protected:
  void resizeEvent(QResizeEvent* Event) override;
  void paintEvent(QPaintEvent* Event) override;

 private:
  QButtonGroup Group_;
  int Columns_;
};

struct TSeams {
  TClock* Clock = nullptr;  // null: the real ones
  TDialogs* Dialogs = nullptr;
  TPointer* Pointer = nullptr;
  // Where the program keeps what must outlive a run (the games saved after a
  // hint); empty: the platform's application data folder.
  QString DataFolder;
  // The file of the user's settings (the symmetry chosen); empty: the
  // platform's settings store.
  QString SettingsFile;
};

class TFormMain : public QWidget {
 public:
  explicit TFormMain(TSeams Seams = {});
  ~TFormMain() override;

  // The parts the window delegates to, for tests to drive and read.
  TSession& Session() { return Session_; }
  const TGame& Game() const { return *Game_; }
  TNavigator& Navigator() { return Navigator_; }
  TFileCommands& Files() { return Files_; }
  TSolverCommands& Solver() { return Solver_; }
  const TBoardView& View() const { return View_; }
  TMyImage* Image() const { return Image_; }
  // Called before the window is made, with the size it will first show at:
  // its board's bitmap is made on another thread meanwhile.
  static void PrepareBoard(QSize Window);

  // Handlers, named after their control and event. Controls that share a
  // handler are told apart by their "Tag" property (1 problem, 2 game).
  void FormResize();
  void ButtonCloseClick();
  void ButtonSetsumeiMouseDown();
  void ButtonSetsumeiMouseUp();
  void RadioGroupMenuClick(int Index);
  void ButtonStartClick();
  void ButtonPauseClick();
  void ButtonContinueClick();
  void ButtonUndoClick();
  void TimerTimer();
  void TrackBarUnitChange();
  void ScrollBarTateScroll();
  void ImageMouseDown(Qt::MouseButton Button, Qt::KeyboardModifiers Shift, int X, int Y);
  void ImageMouseMove(Qt::KeyboardModifiers Shift, int X, int Y);
  void ImageMouseUp(Qt::MouseButton Button, Qt::KeyboardModifiers Shift, int X, int Y);
  void ImageMouseWheel(const QWheelEvent& Event);
  void FormKeyDown(int Key, Qt::KeyboardModifiers Shift);
  void FormKeyUp(int Key, Qt::KeyboardModifiers Shift);
  void RadioGroupHasiraClick(int Index);
  void ButtonNewClick();
  void RadioGroupSizeClick(int Index);
  void ButtonOpenClick(QPushButton* Sender);
  void ButtonSaveClick(QPushButton* Sender);
  void ButtonKenshoClick();
  void ButtonJidoSakuseiClick();
  void RadioGroupNanidoClick(int Index);
  void ComboBoxTaishoChange(int Index);
  // Ctrl+Z and Ctrl+Y in the editor: a change to the puzzle taken back, or
  // played again.
  void EditUndoClick();
  void EditRedoClick();
  void ButtonHintClick();
  // Ctrl+Y and Ctrl+Shift+Z: the last move taken back, played again.
  void RedoClick();
  // The end of a refused lamp's flash.
  void FlashTimerTimer();

  static constexpr int FlashMs = 1000;  // how long a refused lamp's reason stays framed

  // The author's tools: the items of 印刷・出力's menu. The puzzle, or its
  // solution, written as PNG, SVG or PDF for paper; the puzzle printed; a
  // choice of puzzle files printed, several to a page.
  void ExportProblemClick();
  void ExportAnswerClick();
  void PrintClick();
  void PrintManyClick();

 protected:
  void resizeEvent(QResizeEvent* Event) override;
  void closeEvent(QCloseEvent* Event) override;
  void changeEvent(QEvent* Event) override;
  bool eventFilter(QObject* Watched, QEvent* Event) override;

 private:
  // Puts a puzzle on the game in one step and draws the board once; a game's
  // moves are replayed by the rules. Leaves Mode, the name and the records alone.
  void LoadMondai(const TPuzzle& Puzzle);
  // The built-in puzzle, under its name, with no record looked up.
  void LoadSample();
  void SetMondaiName(const QString& FileName);
  void FitBoard() { Navigator_.FitBoard(); }
  // The window's title: the puzzle's name and its best time.
  void ShowTitle();
  // The journal follows the unsaved work: begun with the whole game or
  // puzzle when there is some, retired when it is saved, finished or left.
  void SyncJournal();
  void Journal(const TJournalEntry& Entry);
  void RetireJournal();
  QString JournalFolder() const;
  // At start-up: the journal of a window that is gone is offered back.
  void OfferJournal();
  void ResumeJournal(const TJournal& Journal);
  void SelectMenu(int Index);
  // The board, and the hint's box following its cells.
  void DrawBoard();
  // A move of the player or of the log, and the congratulation of a solve.
  void AfterMove(const TSession::TMoveOutcome& Outcome);
  void CheckSolved();
  // The session's state on the controls: the enabled buttons, the move
  // counter, the clock and its timer.
  void ShowState();
  // The marks of a check or a hint, and the hint's box, taken off the board.
  void ClearMarks();
  // The same, and a new attempt that no hint has helped yet.
  void ForgetHints();
  bool EndGameForEditor();
  void HideChoosers();
  void ShowPillarChooser(int16_t Row, int16_t Col);
  // The keys of the open pillar chooser; false for a key it does not take.
  bool ChooserKey(int Key, Qt::KeyboardModifiers Shift);
  // The key table's other parts, each false for a key it does not take: the
  // size and difficulty choosers, the cell cursor, the zoom keys (with
  // Ctrl), the window's keys without Ctrl or Alt.
  bool ListChooserKey(int Key, Qt::KeyboardModifiers Shift);
  bool CursorKey(int Key, Qt::KeyboardModifiers Shift);
  bool ZoomKey(int Key);
  bool WindowKey(int Key);
  // A click on a cell, from the mouse or from the cursor's keys.
  void CellClick(int16_t Row, int16_t Col, Qt::MouseButton Button);
  // A puzzle on the board without touching the history: the board, its name, the title.
  void PutBoard(const TNamedPuzzle& Board);
  TNamedPuzzle BoardAsItStands() const;
  // An editor step's cells written to the journal as they now stand.
  void JournalCells(const std::vector<TCellChange>& Cells, bool After);
  void AfterEditStep(const std::optional<TEditStep>& Step, bool Redo);
  // 新規 その他…: rows and columns typed by the user.
  std::optional<TFileCommands::TNewSize> AskBoardSize();
  void ShowChooser(TRadioGroup* Chooser);
  // The check's box and marks: a solution, or two in turn, as light marks;
  // the suggested numbers framed and offered as buttons.
  void ShowCheck(const TSolverCommands::TCheckResult& Result);
  void ShowLampGhosts(const TLamps& Lamps, const std::vector<TClueChange>& Suggested);
  void ApplySuggestion(const TClueChange& Change);
  // The cell size for paper, asked with the last one offered; nothing on
  // Cancel or a size out of range (which is said).
  std::optional<double> AskPaperCell(bool Millimetres);
  void ExportPaperFile(const QString& Title, const TLamps* Solution);
  void PrintItems(const std::vector<TPrintItem>& Items);
  void ShowHint(const THint& Hint);
  // A "what if" hint, shown one step per press of ヒント.
  void ShowChain();
  // The words of a hint or a check's marks in the strip under the board
  // view, never over a cell; the view keeps its zoom and top-left cell.
  void ShowStrip(const QString& Text);
  void HideStrip();
  void FlashRefusal(int16_t Row, int16_t Col);
  void PutPuzzle(const TPuzzle& Puzzle);
  void FormCreate();
  void CreateControls();
  void CreateBoardArea();
  void CreateMenu();
  // What stands over the board is made the first time it is needed (see
  // FormLayout.cpp); each returns its control, made and laid out.
  TRadioGroup* HasiraChooser();
  TRadioGroup* SizeChooser();
  TRadioGroup* NanidoChooser();
  QLabel* PauseCover();
  QLabel* HintStrip();
  QPlainTextEdit* HelpText();
  void MakeEditorChoosers();
  void NameControls();
  void LayoutControls();
  static QSize ViewSize(QSize Window);
  void CollectButtons();
  void CreateImage();
  void ConnectHandlers();
  // Runs a handler; a failure is shown in an error box and the program goes
  // on; then the controls show the session's state.
  template <typename F>
  void Guard(F&& Handler);
  // Runs a command of the user, unless long work holds a copy of the board.
  template <typename F>
  void Command(F&& Handler) {
    if (!Solver_.Busy()) Guard(std::forward<F>(Handler));
  }

  // Seams.
  std::unique_ptr<TClock> OwnClock_;
  std::unique_ptr<TDialogs> OwnDialogs_;
  std::unique_ptr<TPointer> OwnPointer_;
  TClock* Clock_;
  TDialogs* Dialogs_;
  TPointer* Pointer_;

  // Controls, as the window's layout gives them; each carries its name as
  // its object name.
  QFrame* PanelImage;
  QSlider* TrackBarUnit;
  QScrollBar* ScrollBarYoko;
  QScrollBar* ScrollBarTate;
  QWidget* ImageHost;          // the area of PanelImage that the board view fills
  TMyImage* Image_ = nullptr;  // the board view, made with the controls
  // Null until first needed.
  TRadioGroup* RadioGroupHasira = nullptr;
  TRadioGroup* RadioGroupSize = nullptr;
  QPlainTextEdit* MemoSetsumei = nullptr;
  QFrame* PanelMain;
  TRadioGroup* RadioGroupMenu;
  QFrame* PanelMondai;
  QLabel* LabelMondai;
  QPushButton* ButtonOpen;
  QPushButton* ButtonNew;
  QPushButton* ButtonSave;
  QPushButton* ButtonKensho;       // 検証: the check of the puzzle being edited
  QPushButton* ButtonJidoSakusei;  // 自動作成: a new puzzle at a chosen difficulty
  TRadioGroup* RadioGroupNanido = nullptr;  // 難易度: the difficulty chooser of 自動作成
  QLabel* LabelTaisho;
  QComboBox* ComboBoxTaisho = nullptr;  // 対称: how a pillar made by hand is mirrored
  QPushButton* ButtonInsatsu;  // 印刷・出力: opens MenuInsatsu
  QMenu* MenuInsatsu = nullptr;  // with ComboBoxTaisho, made when the editor first shows
  QFrame* PanelPuzzle;
  QLabel* LabelPuzzle;
  QPushButton* ButtonOpenAll;
  QPushButton* ButtonStart;
  QPushButton* ButtonContinue;
  QPushButton* ButtonUndo;
  QLabel* PanelNKifu;
  QPushButton* ButtonPause;
  QPushButton* ButtonSaveAll;
  QLabel* PanelTime;
  QPushButton* ButtonHint;  // ヒント
  QLabel* LabelHint = nullptr;   // the strip under the board view: a hint's words
  QLabel* LabelPause = nullptr;  // covers the board while the clock is paused
  QFrame* PanelClose;
  QPushButton* ButtonSetsumei;
  QPushButton* ButtonClose;
  QTimer* Timer;
  QTimer* FlashTimer;  // how long a refused lamp's reason stays framed
  // The command buttons in the order of the session's bn... bits.
  std::array<QPushButton*, 12> Buttons{};

  // The parts.
  std::unique_ptr<TGame> Game_ = std::make_unique<TGame>();
  // The "what if" hint on screen and how many of its stages show (0: none).
  std::optional<TDeduction> Chain_;
  int ChainShown_ = 0;
  TBoardView View_{*Game_};
  TSession Session_;
  TNavigator Navigator_;
  TFileCommands Files_;
  TSolverCommands Solver_{this};
  TPuzzleEditor Editor_{*Game_, Session_.History()};
  QString DataFolder_;
  THelpedGames Helped_;
  std::unique_ptr<QSettings> Settings_;
  // The journal of unsaved work, while there is some; a journal that could
  // not be written is reported once and not tried again.
  std::unique_ptr<TJournalWriter> Journal_;
  bool JournalEditor_ = false;
  bool JournalFailed_ = false;

  // The pillar chooser's cell, and the menu item chosen.
  int16_t HasiraRow = 0;
  int16_t HasiraCol = 0;
  int MenuIndex_ = -1;
  QRect DesignGeometry_;         // 926 x 544, centred on the screen
  bool ShownMaximized_ = false;  // the window has had a maximised size on screen
  bool BoardReady_ = false;      // the board set up, at the window's first expose

  // Publishing: the dialogs and the cell sizes offered, as picked last.
  TFileDialogState PaperDialog_;
  TFileDialogState PrintDialog_;
  int PaperCellPx_ = 32;
  double PaperCellMm_ = 7;
};

template <typename F>
void TFormMain::Guard(F&& Handler) {
  try {
    Handler();
  } catch (const std::exception& E) {
    Dialogs_->ShowError(QString::fromUtf8(E.what()));
  }
  ShowState();
  SyncJournal();
}

}  // namespace velutorim
