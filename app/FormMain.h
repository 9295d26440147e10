// SPDX-License-Identifier: MIT
// The main window: its controls, their layout, the handlers their events run
// and the key table. Every use case is one call on the desk, which owns the
// game and all its state; the window shows what the desk reports (the board
// through the view, the marks, the strip under the board, the title, the
// enabled buttons, the clock) and keeps what is its own: where the choosers
// stand and whether they show, the cell cursor and the view's position.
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
#include <QSlider>
#include <QTimer>
#include <QWheelEvent>
#include <QWidget>
#include <array>
#include <functional>
#include <memory>

#include "app/Desk.h"
#include "app/Navigator.h"
#include "app/Seams.h"
#include "plot/MyImageU.h"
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
  void WidenToItems();
  // The caption and the items' texts, in order; widened to them.
  void SetTexts(const QString& Caption, const QStringList& Items);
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
  // Where the program keeps what must outlive a run (journals, the games
  // saved after a hint); empty: the platform's application data folder.
  QString DataFolder;
  // The file of the user's settings (the symmetry chosen); empty: the
  // platform's settings store.
  QString SettingsFile;
};

class TFormMain : public QWidget, private TDeskListener {
 public:
  explicit TFormMain(TSeams Seams = {});
  ~TFormMain() override;

  // The desk, the view and the navigator, for tests to drive and read.
  TDesk& Desk() { return Desk_; }
  const TGame& Game() const { return Desk_.Game(); }
  TNavigator& Navigator() { return Navigator_; }
  const TBoardView& View() const { return View_; }
  TBoardView& View() { return View_; }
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
  void ButtonStartClick() { Desk_.Start(); }
  void ButtonPauseClick() { Desk_.Pause(); }
  void ButtonContinueClick() { Desk_.Continue(); }
  void ButtonUndoClick() { Desk_.Undo(); }
  void TimerTimer() { Desk_.Tick(); }
  void TrackBarUnitChange() { Navigator_.ZoomChanged(); }
  void ScrollBarTateScroll() { Navigator_.Scrolled(); }
  void ImageMouseDown(Qt::MouseButton, Qt::KeyboardModifiers Shift, int X, int Y) {
    Navigator_.MouseDown(Shift, X, Y);
  }
  void ImageMouseMove(Qt::KeyboardModifiers, int X, int Y) { Navigator_.MouseMove(X, Y); }
  void ImageMouseUp(Qt::MouseButton Button, Qt::KeyboardModifiers Shift, int X, int Y);
  void ImageMouseWheel(const QWheelEvent& Event) { Navigator_.Wheel(Event); }
  void FormKeyDown(int Key, Qt::KeyboardModifiers Shift);
  void FormKeyUp(int Key, Qt::KeyboardModifiers Shift);
  void RadioGroupHasiraClick(int Index);
  void ButtonNewClick() { ShowChooser(SizeChooser(), ButtonNew); }
  void RadioGroupSizeClick(int Index);
  void ButtonOpenClick(QPushButton* Sender);
  void ButtonSaveClick(QPushButton* Sender);
  void ButtonKenshoClick() { Desk_.Check(); }
  void ButtonJidoSakuseiClick() { ShowChooser(NanidoChooser(), ButtonJidoSakusei); }
  void RadioGroupNanidoClick(int Index);
  void ComboBoxTaishoChange(int Index) { Desk_.SetSymmetry(Index); }
  // Ctrl+Z and Ctrl+Y in the editor: a change to the puzzle taken back, or
  // played again.
  void EditUndoClick();
  void EditRedoClick();
  void ButtonHintClick() { Desk_.Hint(); }
  void ButtonIchiranClick() { Desk_.Shelf(); }
  // Ctrl+Y and Ctrl+Shift+Z: the last move taken back, played again.
  void RedoClick() { Desk_.Redo(); }
  // The end of a refused lamp's flash.
  void FlashTimerTimer() { View_.ClearFrames(TOverlay::olFlash); }

  static constexpr int FlashMs = 1000;  // how long a refused lamp's reason stays framed

  // The author's tools: the items of 印刷・出力's menu. The puzzle, or its
  // solution, written as PNG, SVG or PDF for paper; the puzzle printed; a
  // choice of puzzle files printed, several to a page.
  void ExportProblemClick() { Desk_.ExportProblem(); }
  void ExportAnswerClick() { Desk_.ExportAnswer(); }
  void PrintClick() { Desk_.Print(); }
  void PrintManyClick() { Desk_.PrintMany(); }

 protected:
  void resizeEvent(QResizeEvent* Event) override;
  void closeEvent(QCloseEvent* Event) override;
  void changeEvent(QEvent* Event) override;
  bool eventFilter(QObject* Watched, QEvent* Event) override;

 private:
  // What the desk reports, on the controls and the board.
  void Show(uint32_t Changed) override;
  void ShowMenu();
  void ShowMarks();
  // The session's state on the controls: the enabled buttons, the move
  // counter, the clock and its timer, the pause cover.
  void ShowState();
  // The words of a hint or a check's marks in the strip under the board
  // view, never over a cell; the view keeps its zoom and top-left cell.
  void ShowStrip(const QString& Text);
  void HideStrip();
  void FlashCells(const std::vector<TCellRef>& Cells);

  void HideChoosers();
  // The size or difficulty chooser, beside the button that opens it.
  void ShowChooser(TRadioGroup* Chooser, const QWidget* Beside);
  void ShowPillarChooser(int16_t Row, int16_t Col);
  void SelectMenu(int Index);
  // A click on a cell, from the mouse or from the cursor's keys.
  void CellClick(int16_t Row, int16_t Col, Qt::MouseButton Button);
  // The key table's parts (FormKeys.cpp), each false for a key it does not
  // take: the pillar chooser, the size and difficulty choosers, the cell
  // cursor, the zoom keys (with Ctrl), the window's keys without Ctrl or Alt.
  bool ChooserKey(int Key, Qt::KeyboardModifiers Shift);
  bool ListChooserKey(int Key, Qt::KeyboardModifiers Shift);
  bool CursorKey(int Key, Qt::KeyboardModifiers Shift);
  bool ZoomKey(int Key);
  bool WindowKey(int Key);

  void CreateControls();
  void CreateBoardArea();
  void CreateMenu();
  void SetCaptions();
  void SetButtonKeys();
  void TellBoard();
  // 設定, and what it changes: the language the window speaks and the
  // board's palette, at once.
  void ButtonSetteiClick();
  void ApplyLanguage(TLanguage Language);
  void ApplyPalette(int Kind);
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
  // Runs a handler of the window's own (the view's moves, the choosers); a
  // failure is shown in an error box and the program goes on.
  template <typename F>
  void Guard(F&& Handler);

  // Seams.
  std::unique_ptr<TClock> OwnClock_;
  std::unique_ptr<TDialogs> OwnDialogs_;
  std::unique_ptr<TPointer> OwnPointer_;
  std::unique_ptr<TProgressView> Progress_;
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
  QPushButton* ButtonKensho;                // 検証: the check of the puzzle being edited
  QPushButton* ButtonJidoSakusei;           // 自動作成: a new puzzle at a chosen difficulty
  TRadioGroup* RadioGroupNanido = nullptr;  // 難易度: the difficulty chooser of 自動作成
  QLabel* LabelTaisho;
  QComboBox* ComboBoxTaisho = nullptr;  // 対称: how a pillar made by hand is mirrored
  QPushButton* ButtonInsatsu;           // 印刷・出力: opens MenuInsatsu
  QPushButton* ButtonEditUndo;          // 元に戻す: the editor's Ctrl+Z
  QPushButton* ButtonEditRedo;          // やり直し: the editor's Ctrl+Y
  QMenu* MenuInsatsu = nullptr;         // with ComboBoxTaisho, made when the editor first shows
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
  QPushButton* ButtonHint;       // ヒント
  QPushButton* ButtonIchiran;    // 問題一覧
  QLabel* LabelHint = nullptr;   // the strip under the board view: a hint's words
  QLabel* LabelPause = nullptr;  // covers the board while the clock is paused
  QFrame* PanelClose;
  QPushButton* ButtonSetsumei;
  QPushButton* ButtonSettei;
  QPushButton* ButtonClose;
  QTimer* Timer;
  QTimer* FlashTimer;  // how long a refused lamp's reason stays framed
  // The command buttons, each with its bit of the desk's enabled buttons.
  std::array<std::pair<uint16_t, QPushButton*>, 15> Buttons{};

  // The parts: the desk owns the game, the view draws it, the navigator moves it.
  TDesk Desk_;
  TBoardView View_{Desk_.Game()};
  TNavigator Navigator_{Desk_.Game(), View_};

  // The pillar chooser's cell.
  int16_t HasiraRow = 0;
  int16_t HasiraCol = 0;
  QRect DesignGeometry_;         // 926 x 544, centred on the screen
  bool ShownMaximized_ = false;  // the window has had a maximised size on screen
  bool BoardReady_ = false;      // the board set up, at the window's first expose
  bool HelpWheel_ = false;       // a wheel event on its way to the help text
};

template <typename F>
void TFormMain::Guard(F&& Handler) {
  try {
    Handler();
  } catch (const std::exception& E) {
    Dialogs_->ShowError(QString::fromUtf8(E.what()));
  }
}

}  // namespace velutorim
