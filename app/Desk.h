// SPDX-License-Identifier: MIT
// The desk: every use case of the game in one place without a widget. It owns
// the game, the session (mode, clock, phase, unsaved flag), the puzzle editor
// and its history, the file and solver commands, the helped-games list, the
// journal of unsaved work and the marks a check or a hint leaves. Each use
// case is one call; the desk notes what changed and tells its listener (the
// window) in one call at the end, and before every question, so that what a
// box stands over is already on screen. What must be kept follows from the
// desk's own changes in one place (Keep): the journal hears every change of
// the game as it happens, the records hear every solve.
#pragma once

#include <QSettings>
#include <QString>
#include <cstdint>
#include <memory>
#include <optional>
#include <set>
#include <vector>

#include "app/FileCommands.h"
#include "app/PuzzleEditor.h"
#include "app/Seams.h"
#include "app/Session.h"
#include "app/SolverCommands.h"
#include "board/Game.h"
#include "files/HelpedGames.h"
#include "files/Journal.h"
#include "files/Records.h"

namespace velutorim {

struct TPrintItem;

// What a frame on the board means; the window gives each its colour.
enum class TFrameKind : uint8_t {
  fkLamp,    // a lamp must stand here
  fkNoLamp,  // no lamp can stand here
  fkReason,  // what a hint rests on, or where a "what if" breaks
  fkWrong,   // a lamp or cross of the player's that the solution has not
  fkCheck,   // a cell the check names (no solution, or several)
};
struct TFrameMark {
  int16_t Row, Col;
  TFrameKind Kind;
  bool operator==(const TFrameMark&) const = default;
};

// A light mark: something shown without being played. A lamp or an empty
// cell of a "what if" step (Label: its number) or of a solution, or a number
// a pillar would carry.
enum class TLightKind : uint8_t { lkLamp, lkEmpty, lkNumber };
struct TLightMark {
  int16_t Row, Col;
  TLightKind Kind;
  uint16_t Label;  // a step's number, or the pillar's number
  bool Chain;      // a step of a "what if", else a solution or a suggestion
  bool operator==(const TLightMark&) const = default;
};

// What changed since the listener last heard, one bit each. The state
// (buttons, counter, clock, cover) is told every time.
enum : uint32_t {
  chMenu = 1 << 0,       // the mode selector and its panels
  chFrames = 1 << 1,     // the frames of a hint or a check
  chLights = 1 << 2,     // the light marks
  chStrip = 1 << 3,      // the words under the board
  chBoard = 1 << 4,      // a whole new board: the view fits it (and draws it)
  chCells = 1 << 5,      // every cell may have changed: the board is drawn
  chFocus = 1 << 6,      // cells to bring into view
  chTitle = 1 << 7,      // the window's title
  chState = 1 << 8,      // enabled buttons, the move counter, the clock, the cover
  chFlash = 1 << 9,      // a refused lamp's reason, framed for a moment
  chChoosers = 1 << 10,  // what stands over the board goes (a new board, a change of it)
};

class TDeskListener {
 public:
  virtual void Show(uint32_t Changed) = 0;

 protected:
  ~TDeskListener() = default;
};

class TDesk final : private TGameObserver {
 public:
  struct TSeams {
    TClock& Clock;
    TDialogs& Dialogs;
    TProgressView* Progress = nullptr;
    // Where what must outlive a run is kept (journals, the helped games);
    // empty: the platform's application data folder.
    QString DataFolder;
    // The user's settings (the symmetry chosen); empty: the platform's store.
    QString SettingsFile;
  };
  explicit TDesk(const TSeams& Seams);
  ~TDesk();
  TDesk(const TDesk&) = delete;
  TDesk& operator=(const TDesk&) = delete;

  void SetListener(TDeskListener* Listener) { Listener_ = Listener; }
  // The view that draws every cell the game changes.
  void SetCellObserver(TCellObserver* View) { Game_.SetCellObserver(View); }

  // What the window shows.
  const TGame& Game() const { return Game_; }
  const TSession& Session() const { return Session_; }
  const TFileCommands& Files() const { return Files_; }
  uint16_t Buttons() const { return Session_.Buttons(); }
  uint8_t Mode() const { return Session_.Mode(); }
  bool ClockRunning() const { return Session_.ClockRunning(); }
  bool Modified() const { return Session_.Modified(); }
  // The mode selector's item: -1 none yet, 0 問題編集, 1 パズル実行.
  int Menu() const { return Menu_; }
  const QString& Title() const { return Title_; }
  const QString& Strip() const { return Strip_; }
  const std::vector<TFrameMark>& Frames() const { return Frames_; }
  const std::vector<TLightMark>& Lights() const { return Lights_; }
  // The cells the last hint, "what if" step or check cites, the one it is
  // about first: the view moves only as far as needed to show them.
  const std::vector<TCellRef>& Focus() const { return Focus_; }
  const std::vector<TCellRef>& Flash() const { return Flash_; }
  TSymmetry Symmetry() const { return Editor_.Symmetry; }
  // Whether long work holds a copy of the board, or a solve waits for the
  // records: no command runs meanwhile.
  bool Busy() const { return Worker_.Busy(); }
  // Whether a solve's time or answer waits to be written (a full disk,
  // another window holding the records too long).
  bool SolvePending() const { return !Unwritten_.empty(); }
  // The solver's commands, for tests to set budgets and wait for a result.
  TSolverCommands& Solver() { return Solver_; }
  // The journal being written, if any.
  QString JournalFile() const { return Journal_ ? Journal_->File() : QString(); }

  // The use cases. Each runs to its end; a failure is shown as an error and
  // the desk goes on. Commands do nothing while long work runs.
  //
  // The window stands: the records of the working folder and the built-in
  // puzzle; then work a crash left behind is offered back.
  void StartUp();
  void OfferJournal();
  // The mode selector; false when the choice is refused (long work runs, or
  // the user keeps a game the editor would drop).
  bool ChooseMenu(int Index);
  void Start();
  void Pause();
  void Continue();
  void Tick();
  // A lamp or a cross on a cell, in play.
  void PlayCell(TCellRef Cell, uint8_t Action);
  void Undo();
  void Redo();
  // 新規: the size chooser's item (the last asks for rows and columns).
  void NewBoard(int SizeIndex);
  void Open(bool WithMoves);
  // 問題一覧 (play): the shelf of the working folder, and the puzzle chosen
  // there opened.
  void Shelf();
  // 次の問題 (play, Ctrl+Shift+N): the next puzzle of the folder not solved yet.
  void NextPuzzle();
  // The seconds 問題一覧 grades each puzzle in at most: the command-line
  // checker's budget.
  static constexpr double ShelfGradeSeconds = 10;
  void Save(bool WithMoves);
  void Check();
  // 自動作成 at a difficulty 0..2.
  void Generate(int Level);
  // ヒント, or the next step of the "what if" on the board.
  void Hint();
  // The pillar chooser's choice for a cell; false when the editor takes no
  // choice there (not editing, or a cell off the board).
  bool Edit(TCellRef Cell, int Choice);
  void EditUndo();
  void EditRedo();
  void SetSymmetry(int Index);
  // The language and the palette chosen in 設定, kept with the symmetry in
  // the user's settings (System and 0, the default palette, when none).
  TLanguage Language() const;
  void SetLanguage(TLanguage Language);
  int Palette() const;
  void SetPalette(int Palette);
  // The texts the desk holds (the title) told again, after the language
  // changed; the strip keeps its words until the next use case.
  void Retell();
  // The marks of a check or a hint go (a click in the editor).
  void ForgetMarks();
  // A click on the board that plays nothing and edits nothing (no mode
  // chosen, or play chosen and the clock not running): the strip says why,
  // until the next use case.
  void IdleClick();
  // 印刷・出力.
  void ExportProblem();
  void ExportAnswer();
  void Print();
  void PrintMany();
  // Closing the window: asks before unsaved work is lost; true when the
  // window may close. The work let go leaves no journal behind.
  bool Quit();

 private:
  class TAsking;

  // Runs a use case: a failure is shown, then what must be kept is kept and
  // the listener hears what changed.
  template <typename F>
  void Run(F&& UseCase);
  template <typename F>
  void Command(F&& UseCase) {
    if (!Solver_.Busy()) Run(std::forward<F>(UseCase));
  }
  void Changed(uint32_t What) { Pending_ |= What; }
  // Tells the listener what changed, and the state.
  void Flush();
  // The funnel of what must be kept: a solve congratulated and recorded,
  // and the journal begun, written to or retired as the unsaved work stands.
  void Keep();

  // The game's record, as the game reports it: into the journal.
  void MoveLogged(const TMove& Move) override;
  void MoveTakenBack() override;
  void MovePlayedAgain() override;
  void PlayReset() override;
  void HasiraSet(int16_t Row, int16_t Col) override;
  void Loaded() override;

  bool SelectMenu(int Index);
  void TakeOpened(const TFileCommands::TOpened& Opened);
  void NewFromShelf(const QString& Folder, const TShelfChoice& Choice);
  static QString SaveNewPuzzle(const QString& Folder, const TRecords& Records,
                               const TPuzzle& Puzzle);
  TRecords FolderRecords() const;
  void LoadMondai(const TPuzzle& Puzzle);
  void LoadSample();
  void SetMondaiName(const QString& FileName);
  void ShowTitle();
  void AfterMove(const TSession::TMoveOutcome& Outcome);
  // A solve: its time and answer written first (waiting, with progress, for
  // another window that holds the records), its journal retired, then the
  // congratulation, which says what was written.
  struct TSolveToWrite {
    TRecords Records;  // as they stood at the solve
    TPuzzle Answer;
    QString AnswerFile;  // in the working folder of the solve
    std::string Date;
    bool Helped;
  };
  struct TSolveOutcome {
    bool Written = false;  // the answer file, and the time when it is a new best
    bool NewBest = false;
    bool Pending = false;    // to be written at the next chance
    bool NoRecords = false;  // the folder keeps none
  };
  void CongratulateAndRecord();
  TSolveOutcome WriteSolve(const TSolveToWrite& Solve, TRecordsLock* Lock);
  void Congratulate(const TSolveToWrite& Solve, const TSolveOutcome& Outcome);
  // The pending solves written when they can be, without a word when not yet.
  void RetryPending();
  void FlashRefusal(TCellRef Cell);
  std::optional<TFileCommands::TNewSize> AskBoardSize();
  void PutPuzzle(const TPuzzle& Puzzle);
  void PutBoard(const TNamedPuzzle& Board);
  TNamedPuzzle BoardAsItStands() const;
  void AfterEditStep(const std::optional<TEditStep>& Step, bool Redo);

  // The marks: set, cleared with the strip and the "what if", and with a new
  // attempt that no hint has helped yet.
  void SetMarks(std::vector<TFrameMark> Frames, std::vector<TLightMark> Lights);
  void SetStrip(const QString& Text);
  // Brings cells into view: the one the marks are about first, then the
  // others of Frames and Lights (the latest light first).
  void CiteCells(TCellRef Main, const std::vector<TFrameMark>& Frames,
                 const std::vector<TLightMark>& Lights);
  void ClearMarks();
  void ForgetHints();
  void ShowHint(const THint& Hint);
  void ShowChain();
  void ShowCheck(const TSolverCommands::TCheckResult& Result);
  void ShowSolutionMarks(const TLamps& Lamps, const std::vector<TClueChange>& Suggested);
  void ApplySuggestion(const TClueChange& Change);

  std::optional<double> AskPaperCell(bool Millimetres);
  void ExportPaperFile(const QString& Title, const TLamps* Solution);
  void PrintItems(const std::vector<TPrintItem>& Items);

  QString JournalFolder() const;
  void SyncJournal();
  void Journal(const TJournalEntry& Entry);
  void RetireJournal();
  void ResumeJournal(const TJournal& Journal);
  bool SetJournalAside(const QString& File, const QString& Why);
  // The size past which the journal begins again with the whole work.
  static constexpr int64_t MaxJournalBytes = 4 * 1024 * 1024;

  TClock& Clock_;
  std::unique_ptr<TAsking> Asking_;  // the dialogs, after the listener heard
  TDeskListener* Listener_ = nullptr;
  uint32_t Pending_ = 0;

  TGame Game_;
  TSession Session_{Game_, Clock_};
  TFileCommands Files_;
  TWorker Worker_;
  TSolverCommands Solver_{Worker_};
  TPuzzleEditor Editor_{Game_, Session_.History()};
  QString DataFolder_;
  THelpedGames Helped_;
  // The grades of 問題一覧, by the text's hash; shared with a search for
  // 次の問題 on the worker, which may outlive the members after it.
  std::shared_ptr<TGradeCache> Grades_;
  std::unique_ptr<QSettings> Settings_;  // none: a store that could not be read

  int Menu_ = -1;
  QString Title_;
  QString Strip_;
  std::vector<TFrameMark> Frames_;
  std::vector<TLightMark> Lights_;
  std::vector<TCellRef> Focus_;
  std::vector<TCellRef> Flash_;
  // The "what if" hint on screen and how many of its stages show (0: none).
  std::optional<TDeduction> Chain_;
  int ChainShown_ = 0;
  bool Notice_ = false;  // the strip says why a click did nothing

  // The journal of unsaved work, while there is some: whether it is the
  // editor's, the time and the hint it holds. One that could not be written
  // is reported once, written to no more and no other is begun, but it
  // still goes when the work is saved or left. Work let go on purpose (the
  // window closing) begins none.
  std::unique_ptr<TJournalWriter> Journal_;
  bool JournalEditor_ = false;
  int32_t JournaledSec_ = 0;
  bool JournaledHint_ = false;
  bool JournalFailed_ = false;
  bool LetGo_ = false;
  QString Adopted_;  // a resumed journal kept while this window has none of its own

  // The solves not written yet, oldest first; the records files already said
  // to keep no time; whether the window is closing (no box then).
  std::vector<TSolveToWrite> Unwritten_;
  bool Quitting_ = false;
  bool WaitingForRecords_ = false;  // the worker's job is a solve waiting for the records
  std::set<QString> NoRecordsIn_;

  // Publishing: the dialogs and the cell sizes offered, as picked last.
  TFileDialogState PaperDialog_;
  TFileDialogState PrintDialog_;
  int PaperCellPx_ = 32;
  double PaperCellMm_ = 7;
};

}  // namespace velutorim
