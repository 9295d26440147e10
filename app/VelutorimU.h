// The main window: every control and all state of the game, and the handlers
// that the controls' events run. Handlers are named after their control and
// event; each runs inside one guard that reports a failure in an error box.
#pragma once

#include <QButtonGroup>
#include <QFrame>
#include <QGroupBox>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollBar>
#include <QSlider>
#include <QTimer>
#include <QWheelEvent>
#include <QWidget>
#include <array>
#include <memory>

#include "app/Seams.h"
#include "app/Worker.h"
#include "board/Game.h"
#include "files/Records.h"
#include "plot/MyImageU.h"
#include "solve/Solver.h"
#include "view/BoardColors.h"
#include "view/BoardView.h"

namespace velutorim {

enum : uint8_t { mdIdle = 0, mdEdit = 1, mdPlay = 2 };

// The button masks, bit i for Buttons[i].
inline constexpr uint16_t MaskEdit = 7;
inline constexpr uint16_t MaskRunning = 32;
inline constexpr uint16_t MaskStartUp = 267;
inline constexpr uint16_t MaskPlayMenu = 392;
inline constexpr uint16_t MaskSolved = 395;
inline constexpr uint16_t MaskPaused = 459;
// A loaded text with a moves section: the game can be started or continued.
inline constexpr uint16_t MaskGameLoaded = 331;

// A radio group: a captioned box of radio buttons in columns, which reports a
// click on an item as its index and can show no item selected.
class TRadioGroup : public QGroupBox {
 public:
  TRadioGroup(const QString& Caption, const QStringList& Items, int Columns, QWidget* Parent);
  int ItemIndex() const { return Group_.checkedId(); }
  void SetItemIndex(int Index);  // -1 selects none
  QRadioButton* Item(int Index) const;
  std::function<void(int)> OnClick;

 protected:
  void resizeEvent(QResizeEvent* Event) override;

 private:
  QButtonGroup Group_;
  int Columns_;
};

struct TSeams {
  TClock* Clock = nullptr;  // null: the real ones
  TDialogs* Dialogs = nullptr;
  TPointer* Pointer = nullptr;
};

class TFormMain : public QWidget, private TGameObserver {
 public:
  explicit TFormMain(TSeams Seams = {});
  ~TFormMain() override;

  // Controls, as the window's layout gives them.
  QFrame* PanelImage;
  QSlider* TrackBarUnit;
  QScrollBar* ScrollBarYoko;
  QScrollBar* ScrollBarTate;
  QWidget* ImageHost;         // the area of PanelImage that the board view fills
  TMyImage* Image = nullptr;  // created at the first size notification
  TRadioGroup* RadioGroupHasira;
  TRadioGroup* RadioGroupSize;
  QPlainTextEdit* MemoSetsumei;
  QFrame* PanelMain;
  TRadioGroup* RadioGroupMenu;
  QFrame* PanelMondai;
  QLabel* LabelMondai;
  QPushButton* ButtonOpen;
  QPushButton* ButtonNew;
  QPushButton* ButtonSave;
  QPushButton* ButtonKensho;       // 検証: the check of the puzzle being edited
  QPushButton* ButtonJidoSakusei;  // 自動作成: a new puzzle at a chosen difficulty
  TRadioGroup* RadioGroupNanido;   // 難易度: the difficulty chooser of 自動作成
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
  QLabel* LabelHint;        // the reason of a hint
  QFrame* PanelClose;
  QPushButton* ButtonSetsumei;
  QPushButton* ButtonClose;
  QTimer* Timer;
  TFileDialogState OpenDialog;
  TFileDialogState SaveDialog;
  std::array<QPushButton*, 9> Buttons{};

  // State.
  std::unique_ptr<TGame> Game = std::make_unique<TGame>();
  TBoardView View{*Game};
  TRecords Records;
  uint8_t Mode = mdIdle;
  bool Modified = false;
  QDateTime StartTime;
  int16_t HasiraRow = 0;
  int16_t HasiraCol = 0;
  double CenterX = 0;
  double CenterY = 0;
  bool Dragging = false;
  int32_t DragX = 0;
  int32_t DragY = 0;
  bool KeyMoved = false;
  TWorker Worker{this};   // the check, a new puzzle and hints run on it
  bool HintUsed = false;  // a hint was shown in this attempt: its time is not kept
  // Frame colours of the marks: the editor's check, the hint's cells, a refused lamp.
  static constexpr TColor clCheckMark = RGB(0, 128, 255);
  static constexpr TColor clHintLamp = clBlue;
  static constexpr TColor clHintNoLamp = RGB(255, 128, 0);
  static constexpr TColor clHintReason = RGB(128, 128, 255);
  static constexpr TColor clHintWrong = RGB(160, 0, 255);
  static constexpr TColor clRefused = RGB(255, 176, 0);
  static constexpr int FlashMs = 1000;  // how long a refused lamp's reason stays framed
  QTimer FlashTimer;
  // Budgets of the long work, in seconds; the progress box can cancel sooner.
  double CheckSeconds = 30;
  double GenerateSeconds = 120;
  double HintSeconds = 30;

  // Handlers.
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
  void FormKeyDown(int Key, Qt::KeyboardModifiers Shift);
  void FormKeyUp(int Key, Qt::KeyboardModifiers Shift);
  // The wheel scrolls the board, with Shift sideways; with Ctrl it zooms.
  void ImageMouseWheel(const QWheelEvent& Event);
  void RadioGroupHasiraClick(int Index);
  void ButtonNewClick();
  void RadioGroupSizeClick(int Index);
  void ButtonOpenClick(QPushButton* Sender);
  void ButtonSaveClick(QPushButton* Sender);
  void ButtonKenshoClick();
  void ButtonJidoSakuseiClick();
  void RadioGroupNanidoClick(int Index);
  void ButtonHintClick();
  // Ctrl+Y and Ctrl+Shift+Z: the last move taken back, played again.
  void RedoClick();
  // The end of a refused lamp's flash.
  void FlashTimerTimer();

  // Operations the handlers share.
  void EnableButtons(uint16_t Mask);
  TMoveResult PlayMove(int16_t Row, int16_t Col, uint8_t Action);
  void CheckSolved();
  void SetMondaiName(const QString& FileName);
  // Puts a puzzle on the game in one step and draws the board once; a game's
  // moves are replayed by the rules. Leaves Mode, the name and the records alone.
  void LoadMondai(const TPuzzle& Puzzle);
  // The built-in puzzle, under its name, with no record looked up.
  void LoadSample();
  // The board, and with WithMoves the move log and time, written to a file.
  void SaveMondai(const QString& FileName, bool WithMoves);
  void FitBoard();
  void UpdateCenter();
  void MoveCenter(double X, double Y);
  void DrawBoard();
  void DrawGrid() { View.DrawGrid(); }
  static QString TimeText(int32_t Sec);
  // The marks of a check or a hint, and the hint's box, taken off the board.
  void ClearMarks();
  // The same, and a new attempt that no hint has helped yet.
  void ForgetHints();
  // The name a new puzzle of this size takes.
  static QString NewPuzzleName(int Rows, int Cols);

 protected:
  void resizeEvent(QResizeEvent* Event) override;
  void closeEvent(QCloseEvent* Event) override;
  void changeEvent(QEvent* Event) override;
  bool eventFilter(QObject* Watched, QEvent* Event) override;

 private:
  // TGameObserver: what the rules report.
  void ShowNKifu(uint16_t NKifu) override;
  void ShowTime(int32_t Sec) override;
  void EnableUndo(bool Enabled) override;
  void SetModified() override { Modified = true; }

  bool EndGameForEditor();
  void HideChoosers();
  void ShowChooser(TRadioGroup* Chooser);
  void ShowHint(const THint& Hint);
  void PlaceHintBox();
  void FlashRefusal(int16_t Row, int16_t Col);
  void PutPuzzle(const TPuzzle& Puzzle);
  uint64_t NextSeed();
  void FormCreate();
  void CreateControls();
  void LayoutControls();
  void CollectButtons();
  void CreateImage();
  void Recentre();
  int ImageWidth() const;
  int ImageHeight() const;
  // Runs a handler; a failure is shown in an error box and the program goes on.
  template <typename F>
  void Guard(F&& Handler);
  // Runs a command of the user, unless long work holds a copy of the board.
  template <typename F>
  void Command(F&& Handler) {
    if (!Worker.Busy()) Guard(std::forward<F>(Handler));
  }

  std::unique_ptr<TClock> OwnClock_;
  std::unique_ptr<TDialogs> OwnDialogs_;
  std::unique_ptr<TPointer> OwnPointer_;
  TClock* Clock_;
  TDialogs* Dialogs_;
  TPointer* Pointer_;
  int MenuIndex_ = -1;
  int WheelRest_ = 0;       // wheel movement short of a whole notch
  TPuzzle SolutionPuzzle_;  // the puzzle SolutionCache_ solves
  TLamps SolutionCache_;
  uint64_t Seeds_ = 0;
  QRect DesignGeometry_;         // 926 x 544, centred on the screen
  bool ShownMaximized_ = false;  // the window has had a maximised size on screen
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
