// SPDX-License-Identifier: MIT
#include "app/Desk.h"

#include <fcntl.h>
#include <unistd.h>

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QStandardPaths>
#include <QThread>
#include <algorithm>
#include <cerrno>
#include <climits>
#include <utility>

#include "app/Publish.h"
#include "app/Texts.h"
#include "files/FileError.h"
#include "files/FileLock.h"
#include "files/FileTexts.h"
#include "files/Mondai.h"
#include "files/Sample.h"

namespace velutorim {

// The dialogs as the desk and its parts use them: before any box opens, the
// listener hears what changed, so that the box stands over the board as it
// now is (the clock stopped under a congratulation, the marks of a check
// behind its answer).
class TDesk::TAsking : public TDialogs {
 public:
  TAsking(TDesk& Desk, TDialogs& Dialogs) : Desk_(Desk), Dialogs_(Dialogs) {}
  bool AskYesCancel(const QString& Text, bool YesIsDefault = false) override {
    Desk_.Flush();
    return Dialogs_.AskYesCancel(Text, YesIsDefault);
  }
  void ShowMessage(const QString& Text) override {
    Desk_.Flush();
    Dialogs_.ShowMessage(Text);
  }
  void ShowResult(const QString& Title, const QString& Text) override {
    Desk_.Flush();
    Dialogs_.ShowResult(Title, Text);
  }
  void ShowError(const QString& Text) override {
    Desk_.Flush();
    Dialogs_.ShowError(Text);
  }
  std::optional<QString> AskText(const QString& Prompt, const QString& Initial) override {
    Desk_.Flush();
    return Dialogs_.AskText(Prompt, Initial);
  }
  std::optional<QString> PickFile(TFileDialogState& State) override {
    Desk_.Flush();
    return Dialogs_.PickFile(State);
  }
  std::optional<TShelfChoice> PickFromShelf(TShelfList& List) override {
    Desk_.Flush();
    return Dialogs_.PickFromShelf(List);
  }
  std::vector<QString> PickFiles(TFileDialogState& State) override {
    Desk_.Flush();
    return Dialogs_.PickFiles(State);
  }
  // A press of a button that leaves the box open shows its change at once.
  void ShowResultBox(const TResultBox& Box, const std::function<void(int)>& Press) override {
    Desk_.Flush();
    Dialogs_.ShowResultBox(Box, [&](int Index) {
      Press(Index);
      Desk_.Flush();
    });
  }
  std::unique_ptr<QPagedPaintDevice> AskPrinter(const QString& DocName) override {
    Desk_.Flush();
    return Dialogs_.AskPrinter(DocName);
  }

 private:
  TDesk& Desk_;
  TDialogs& Dialogs_;
};

namespace {

// The game's settings are a few lines; a file far larger is not the game's
// (damaged, or filled by something else) and is never read.
constexpr qint64 MaxSettingsBytes = 1024 * 1024;

// The user's settings: the file given, or the platform's store. One too large
// to be read at start-up is set aside unread; where it cannot be, the
// settings of this run are not kept (none: the defaults).
std::unique_ptr<QSettings> OpenSettings(const QString& File) {
  const QString Path =
      !File.isEmpty() ? File
                      : QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation) +
                            QStringLiteral("/velutorim/velutorim.conf");
  if (QFileInfo(Path).size() > MaxSettingsBytes) {
    const QString Aside = Path + QStringLiteral(".too-large");
    QFile::remove(Aside);
    if (!QFile::rename(Path, Aside)) return nullptr;
  }
  if (!File.isEmpty()) return std::make_unique<QSettings>(File, QSettings::IniFormat);
  return std::make_unique<QSettings>(QSettings::NativeFormat, QSettings::UserScope,
                                     QStringLiteral("velutorim"), QStringLiteral("velutorim"));
}

}  // namespace

TDesk::TDesk(const TSeams& Seams)
    : Clock_(Seams.Clock),
      Asking_(std::make_unique<TAsking>(*this, Seams.Dialogs)),
      Files_(*Asking_),
      DataFolder_(Seams.DataFolder.isEmpty()
                      ? QStandardPaths::writableLocation(QStandardPaths::AppDataLocation)
                      : Seams.DataFolder),
      Helped_(DataFolder_ + QStringLiteral("/helped.txt")),
      Grades_(std::make_shared<TGradeCache>(DataFolder_ + QStringLiteral("/grades.txt"))),
      Settings_(OpenSettings(Seams.SettingsFile)),
      Title_(texts::AppTitle()) {
  Game_.Rows = 10;
  Game_.Cols = 10;
  Game_.SetGameObserver(this);
  Worker_.SetProgressView(Seams.Progress);
  // The symmetry chosen last time.
  if (Settings_)
    Editor_.Symmetry = static_cast<TSymmetry>(
        std::clamp(Settings_->value(QStringLiteral("editor/symmetry"), 0).toInt(), 0, 3));
}

TDesk::~TDesk() {
  Game_.SetGameObserver(nullptr);
  Game_.SetCellObserver(nullptr);
}

template <typename F>
void TDesk::Run(F&& UseCase) {
  // What the strip said of an idle click goes with the next thing done.
  if (Notice_) {
    Notice_ = false;
    SetStrip({});
  }
  try {
    UseCase();
  } catch (const std::exception& E) {
    Asking_->ShowError(QString::fromUtf8(E.what()));
  }
  Keep();
  Flush();
}

void TDesk::Flush() {
  const uint32_t What = std::exchange(Pending_, 0) | chState;
  if (Listener_) Listener_->Show(What);
}

void TDesk::Keep() {
  if (Session_.TakeSolve()) {
    try {
      CongratulateAndRecord();
    } catch (const std::exception& E) {
      Asking_->ShowError(QString::fromUtf8(E.what()));
    }
  }
  RetryPending();
  SyncJournal();
}

// ---------------------------------------------------------------------------
// Start-up, the mode selector, the clock and the moves.

void TDesk::StartUp() {
  Run([this] {
    Session_.StartUp();
    // A records file that cannot be read is reported; the built-in puzzle is
    // still put on the board so the window is usable.
    try {
      Files_.LoadRecords();
    } catch (const std::exception& E) {
      Asking_->ShowError(QString::fromUtf8(E.what()));
    }
    LoadSample();
  });
}

bool TDesk::ChooseMenu(int Index) {
  bool Chosen = true;
  Run([&] { Chosen = SelectMenu(Index); });
  return Chosen;
}

bool TDesk::SelectMenu(int Index) {
  if (Index == Menu_) return true;  // the item already selected reports nothing
  // Unsaved moves are not dropped for the editor without a question.
  if (Solver_.Busy() || (Index == 0 && Session_.EditorDropsMoves() &&
                         !Asking_->AskYesCancel(texts::AskLeaveGameForEditor())))
    return false;
  Menu_ = Index;
  ClearMarks();
  Changed(chMenu);
  if (Index == 0) {
    Session_.EnterEditor();
    Changed(chCells);  // the game's lamps and crosses are gone
  } else {
    Session_.EnterPlayMenu();
  }
  return true;
}

void TDesk::Start() {
  Command([this] {
    if (Session_.StartClearsMoves() && !Asking_->AskYesCancel(texts::AskRestart())) return;
    ClearMarks();
    Session_.Start();
    Changed(chCells);
  });
}

void TDesk::Pause() {
  Command([this] {
    ClearMarks();
    Session_.Pause();
  });
}

void TDesk::Continue() {
  Command([this] { Session_.Continue(); });
}

void TDesk::Tick() {
  const bool Notice = std::exchange(Notice_, false);  // the clock is nothing the user did
  Run([this] { Session_.Tick(); });
  Notice_ = Notice;
  if (Journal_ && !JournalFailed_) Journal_->Sync();  // once a second onto the disk
}

void TDesk::PlayCell(TCellRef Cell, uint8_t Action) {
  Command([&] {
    if (Session_.Mode() != mdPlay || Game_.Board(Cell.Row, Cell.Col).Kind != ckWhite) return;
    const TSession::TMoveOutcome Outcome = Session_.PlayMove(Cell.Row, Cell.Col, Action);
    if (Outcome.Result == TMoveResult::mrUnchanged && Action == acLamp) FlashRefusal(Cell);
    AfterMove(Outcome);
  });
}

void TDesk::Undo() {
  Command([this] {
    if (!(Session_.Buttons() & bnUndo)) return;
    ClearMarks();
    AfterMove(Session_.Undo());
  });
}

void TDesk::Redo() {
  Command([this] {
    if (!Session_.CanRedo()) return;
    ClearMarks();
    AfterMove(Session_.Redo());
  });
}

// A move clears the marks of a hint; a solve is for Keep to congratulate.
void TDesk::AfterMove(const TSession::TMoveOutcome& Outcome) {
  if (Outcome.Result == TMoveResult::mrLogged) ClearMarks();
}

// The session has ended the attempt. A time as good as the best is kept,
// when the puzzle has a record line and the player solved it without a
// hint; the records file is read again for it, under its lock, since
// another window may have recorded meanwhile. Everything is on the disk
// before the congratulation shows, so that nothing it announces is lost.
void TDesk::CongratulateAndRecord() {
  TSolveToWrite Solve{Files_.Records(), Game_.Puzzle(true), Files_.Records().AnswerFileName(),
                      TRecords::ShortDate(Clock_.Now().date()), Session_.HintUsed()};
  if (!Solve.Records.NeedsLock(!Solve.Helped)) {
    Congratulate(Solve, WriteSolve(Solve, nullptr));
    return;
  }
  auto Lock = std::make_shared<TRecordsLock>(Solve.Records.RecordFile);
  if (Lock->TryLock() != TRecordsLock::TState::tsBusy) {
    Congratulate(Solve, WriteSolve(Solve, Lock.get()));
    return;
  }
  // Another window is writing the records: this one waits for it, with
  // progress and 中止 (a time not written stays pending), and no command
  // runs meanwhile.
  WaitingForRecords_ = true;
  Worker_.Start<TRecordsLock::TState>(
      texts::WaitingForRecords(),
      [Lock](const TWorker::TJob& J) { return Lock->Wait(&J.Stop, INT_MAX); },
      [this, Solve = std::move(Solve), Lock](TRecordsLock::TState) {
        WaitingForRecords_ = false;
        Run([&] { Congratulate(Solve, WriteSolve(Solve, Lock.get())); });
      });
}

TDesk::TSolveOutcome TDesk::WriteSolve(const TSolveToWrite& Solve, TRecordsLock* Lock) {
  TRecords Records = Solve.Records;
  try {
    const TRecords::TRecorded Done =
        Records.RecordSolve(Solve.Answer, Solve.Date, !Solve.Helped, Lock, Solve.AnswerFile);
    Files_.Recorded(Records);
    // The answer file holds the whole game, so a recorded solve leaves nothing unsaved.
    if (Done.Written) Session_.SetModified(false);
    if (!Done.AnswerError.empty() && !Quitting_)
      Asking_->ShowError(QString::fromUtf8(Done.AnswerError));
    return {Done.Written, Done.NewBest, false, false};
  } catch (const TFileError& E) {
    // Records the user may not write (or that could not be read) keep no
    // time, said once for each records file; the answer file is written all
    // the same. A passing fault (a full disk, the records held by another
    // window) leaves the solve to be written at the next chance.
    const int Why = E.Error();
    if (Records.RecordFile.isEmpty() || Why == EACCES || Why == EPERM || Why == EROFS) {
      const QString File = QDir::toNativeSeparators(Records.RecordFile);
      if (NoRecordsIn_.insert(File).second && !Quitting_)
        Asking_->ShowError(Records.RecordFile.isEmpty()
                               ? QString::fromUtf8(E.what())
                               : texts::NoRecordsHere(File, QString::fromUtf8(E.what())));
      TSolveOutcome Outcome{false, false, false, true};
      try {
        WritePuzzleFile(Solve.Answer, Solve.AnswerFile);
        Outcome.Written = true;
        Session_.SetModified(false);
      } catch (const TFileError& Answer) {
        if (!Quitting_) Asking_->ShowError(QString::fromUtf8(Answer.what()));
      }
      return Outcome;
    }
    Unwritten_.push_back(Solve);
    if (!Quitting_) Asking_->ShowError(texts::SolveNotWritten(QString::fromUtf8(E.what())));
    return {false, false, true, false};
  }
}

// The journal of the finished game goes before the box shows: a program
// killed meanwhile offers no finished game back.
void TDesk::Congratulate(const TSolveToWrite& Solve, const TSolveOutcome& Outcome) {
  SyncJournal();
  ShowTitle();  // the new best time shows at once, under the box
  if (Quitting_) return;
  texts::TSolveNote Note;
  Note.NewBest = Outcome.NewBest;
  Note.Helped = Solve.Helped;
  Note.Unnamed = TRecords::IsPattern(Solve.Records.MondaiName);
  Note.Pending = Outcome.Pending;
  if (Outcome.Written) Note.Answer = QFileInfo(Solve.AnswerFile).fileName();
  Asking_->ShowMessage(texts::Congratulation(Solve.Answer.Sec, Note));
}

// The solves not written yet, oldest first; each that can be written now is.
void TDesk::RetryPending() {
  if (WaitingForRecords_) return;  // the one being waited for comes after
  for (auto It = Unwritten_.begin(); It != Unwritten_.end();) {
    TRecords Records = It->Records;
    TRecordsLock Lock(Records.RecordFile);
    if (Records.NeedsLock(!It->Helped) && Lock.TryLock() != TRecordsLock::TState::tsLocked) {
      ++It;
      continue;
    }
    try {
      Records.RecordSolve(It->Answer, It->Date, !It->Helped, &Lock, It->AnswerFile);
    } catch (const TFileError&) {
      ++It;  // not yet
      continue;
    }
    Files_.Recorded(Records);
    It = Unwritten_.erase(It);
    ShowTitle();
  }
}

// A lamp click that changes nothing shows why for a moment: the lamps that
// light the cell, or the numbers next to it that have all their lamps.
void TDesk::FlashRefusal(TCellRef Cell) {
  const TGame::TPlaces By = Game_.LampRefusedBy(Cell.Row, Cell.Col);
  if (By.Count == 0) return;
  Flash_.clear();
  for (int i = 0; i < By.Count; ++i) {
    const auto& At = By.Cells[static_cast<size_t>(i)];
    Flash_.push_back({At[0], At[1]});
  }
  Changed(chFlash);
}

// ---------------------------------------------------------------------------
// Puzzles on the board: the built-in one, new boards, open and save.

void TDesk::LoadMondai(const TPuzzle& Puzzle) {
  Game_.Load(Puzzle);
  Changed(chBoard);
  Session_.Loaded(Puzzle.HasMoves);
}

// The built-in puzzle keeps its best time as any named puzzle does, and its
// title shows it.
void TDesk::LoadSample() {
  Files_.SetSampleName();
  LoadMondai(SamplePuzzle());
  ShowTitle();
}

void TDesk::SetMondaiName(const QString& FileName) {
  Files_.SetMondaiName(FileName);
  ShowTitle();
}

void TDesk::ShowTitle() {
  Title_ = Files_.Title();
  Changed(chTitle);
}

// A new board is a new puzzle: unsaved work is not dropped without a
// question, and no move, time or change of the old puzzle stays with it.
void TDesk::NewBoard(int Index) {
  Command([&] {
    if (Index < 0 || Index > TFileCommands::NewSizeCount()) return;
    if (Session_.Modified() && !Asking_->AskYesCancel(texts::AskNewPuzzleUnsaved())) return;
    // The last item, その他…, asks for rows and columns.
    const std::optional<TFileCommands::TNewSize> Asked =
        Index < TFileCommands::NewSizeCount() ? TFileCommands::NewSize(Index) : AskBoardSize();
    if (!Asked) return;
    Changed(chChoosers);
    ForgetHints();
    const TFileCommands::TNewSize Size = *Asked;
    LoadMondai(
        TPuzzle(Size.Rows, Size.Cols,
                std::vector<uint8_t>(static_cast<size_t>(Size.Rows * Size.Cols), TPuzzle::White)));
    SetMondaiName(TFileCommands::NewPuzzleName(Size.Rows, Size.Cols));
  });
}

// A size refused is said, and the box opens again with what was typed, ready
// to be corrected; Cancel ends it.
std::optional<TFileCommands::TNewSize> TDesk::AskBoardSize() {
  QString Offered = QStringLiteral("%1 %2").arg(Game_.Rows).arg(Game_.Cols);
  for (;;) {
    const std::optional<QString> Text =
        Asking_->AskText(texts::AskBoardSize(MaxBoardSize), Offered);
    if (!Text) return std::nullopt;
    if (const std::optional<TFileCommands::TNewSize> Size = TFileCommands::ParseSize(*Text))
      return Size;
    Asking_->ShowError(texts::BadBoardSize(*Text, MaxBoardSize));
    Offered = *Text;
  }
}

void TDesk::Open(bool WithMoves) {
  Command([&] {
    const std::optional<TFileCommands::TOpened> Opened =
        Files_.Open(WithMoves, Session_.Modified());
    if (Opened) TakeOpened(*Opened);
  });
}

// A puzzle or game read whole goes on the board.
void TDesk::TakeOpened(const TFileCommands::TOpened& Opened) {
  ForgetHints();
  LoadMondai(Opened.Puzzle);
  // A game saved after a hint stays helped.
  if (Opened.Puzzle.HasMoves && Helped_.Contains(Opened.Puzzle)) Session_.HintShown();
  SetMondaiName(Opened.File);
  Changed(chChoosers);
}

// The working folder's records as its file holds them now (another window
// may have kept a time since they were read); those read before when the
// file cannot be read.
TRecords TDesk::FolderRecords() const {
  TRecords Now;
  try {
    Now.LoadRecords();
  } catch (const std::exception&) {
    return Files_.Records();
  }
  return Now;
}

// 問題一覧: the puzzles of the working folder (or of another one chosen in
// the list); the one chosen opens as 開く of the play panel opens it (its
// newest saved game, else the puzzle). The grading stops with the list.
void TDesk::Shelf() {
  Command([&] {
    TShelfList List(*Grades_, &Helped_, ShelfGradeSeconds);
    List.Current = Files_.Records().MondaiName;
    List.SetFolder(QDir::currentPath());
    const std::optional<TShelfChoice> Choice = Asking_->PickFromShelf(List);
    List.Stop();
    if (!Choice) return;
    if (Choice->Kind == TShelfChoice::New) {
      NewFromShelf(List.Folder(), *Choice);
      return;
    }
    if (Choice->Index >= List.Entries().size()) return;
    const std::optional<TFileCommands::TOpened> Opened =
        Files_.OpenFile(List.Entries()[Choice->Index].ToOpen(), true, Session_.Modified());
    if (Opened) TakeOpened(*Opened);
  });
}

// 新しい問題: after the question about unsaved work, a puzzle of the size
// and difficulty chosen is made (with the progress box), saved at once in
// the list's folder under the next free name of its size's series, so that
// its best time can be kept, and opened ready for 開始.
void TDesk::NewFromShelf(const QString& Folder, const TShelfChoice& Choice) {
  if (Choice.Level < 0 || Choice.Level > 2 || Choice.Rows < 1 || Choice.Rows > MaxBoardSize ||
      Choice.Cols < 1 || Choice.Cols > MaxBoardSize)
    return;
  if (Session_.Modified() && !Asking_->AskYesCancel(texts::AskOpenUnsaved())) return;
  ClearMarks();
  Solver_.Generate(
      static_cast<int16_t>(Choice.Rows), static_cast<int16_t>(Choice.Cols), Choice.Level + 1,
      Solver_.NextSeed(Clock_.Now()), [this, Folder](std::optional<TGenerated> Made) {
        Run([&] {
          if (!Made) {
            Asking_->ShowMessage(texts::GenerateFailed());
            return;
          }
          TRecords Records;
          Records.LoadRecords(Folder);
          const QString File = SaveNewPuzzle(Folder, Records, Made->Puzzle);
          // Saved: the work on the board was let go at the question above.
          if (const std::optional<TFileCommands::TOpened> Opened =
                  Files_.OpenFile(File, true, false))
            TakeOpened(*Opened);
        });
      });
}

// Saves a new puzzle in Folder under the next free name of its size's
// series. It is written whole under a hidden temporary name first, then
// linked to its own name, which fails rather than replace a file another
// window made meanwhile (the next name is taken then): no moment leaves a
// half-written or empty puzzle file, whenever the program stops.
QString TDesk::SaveNewPuzzle(const QString& Folder, const TRecords& Records, const TPuzzle& Puzzle) {
  const QString Temporary = QDir(Folder).absoluteFilePath(
      QStringLiteral(".velutorim-new-%1.tmp").arg(QCoreApplication::applicationPid()));
  WritePuzzleFile(Puzzle, Temporary);
  for (int Tries = 0;; ++Tries) {
    const QString Name = TFileCommands::FreeName(Folder, Records, Puzzle.Rows, Puzzle.Cols);
    const QString File = QDir(Folder).absoluteFilePath(Name + QStringLiteral(".txt"));
    const QByteArray From = QFile::encodeName(Temporary), To = QFile::encodeName(File);
    if (::link(From.constData(), To.constData()) == 0) {
      QFile::remove(Temporary);
      return File;
    }
    int Error = errno;
    if (Error == EPERM || Error == EOPNOTSUPP) {
      // A file system without links: the name is taken by making the file,
      // then the puzzle renamed over it.
      const int Fd = ::open(To.constData(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
      if (Fd >= 0) {
        ::close(Fd);
        if (::rename(From.constData(), To.constData()) == 0) return File;
      }
      Error = errno;
    }
    if (Error == EEXIST && Tries < 100) continue;  // made meanwhile: the next name
    QFile::remove(Temporary);
    ThrowFileError(filetexts::CannotSave(QDir::toNativeSeparators(File).toStdString()), Error);
  }
}

// 次の問題: the next puzzle of the folder not solved yet, in the list's order,
// of the board's size and difficulty (as 問題一覧 has graded them) where
// there is one; opened as 問題一覧 opens it. The folder is searched on the
// worker, its files read only as far as the search goes.
void TDesk::NextPuzzle() {
  Command([&] {
    TRecords Records = FolderRecords();
    const QString Current = Files_.Records().MondaiName;
    const TPuzzle Board = Game_.Puzzle(false);
    Worker_.Start<std::optional<TShelfEntry>>(
        texts::SeekingNextPuzzle(),
        [Folder = QDir::currentPath(), Records = std::move(Records), Current, Board,
         Helped = Helped_.Keys(), Grades = Grades_](const TWorker::TJob& J) {
          std::vector<TShelfEntry> Entries = ListShelf(Folder, Records);
          const std::optional<TShelfGrade> Grade = Grades->Find(GradeKey(Board));
          const std::optional<size_t> Next =
              NextUnsolved(Entries, Current, Board.Rows, Board.Cols,
                           Grade.value_or(TShelfGrade::Pending), Helped, *Grades, J.Stop);
          return Next ? std::optional(Entries[*Next]) : std::nullopt;
        },
        [this](std::optional<TShelfEntry> Next) {
          if (Worker_.Cancelled()) return;
          Run([&] {
            if (!Next) {
              Asking_->ShowMessage(texts::NoNextPuzzle());
              return;
            }
            const std::optional<TFileCommands::TOpened> Opened =
                Files_.OpenFile(Next->ToOpen(), true, Session_.Modified());
            if (Opened) TakeOpened(*Opened);
          });
        });
  });
}

void TDesk::Save(bool WithMoves) {
  Command([&] {
    if (!Files_.Save(Game_, WithMoves)) return;
    Session_.SetModified(false);
    ShowTitle();  // a problem saved takes the file's name
    // A game saved after a hint is noted, so that it opens helped again.
    if (WithMoves && Session_.HintUsed()) Helped_.Add(Game_.Puzzle(true));
  });
}

bool TDesk::Quit() {
  // A solve that waits for the records stops waiting and is kept to be
  // written; it gets a last chance now, and a question if it still cannot be.
  if (WaitingForRecords_) {
    Quitting_ = true;  // no box while the window closes, but the question below
    Worker_.Cancel();
    Worker_.Finish();
    Quitting_ = false;
  }
  for (int Tries = 0; !Unwritten_.empty() && Tries < 10; ++Tries) {
    RetryPending();
    if (!Unwritten_.empty()) QThread::msleep(50);
  }
  if (!Unwritten_.empty() && !Asking_->AskYesCancel(texts::AskQuitUnrecorded())) return false;
  if (Session_.Modified() && !Asking_->AskYesCancel(texts::AskQuitUnsaved())) return false;
  Worker_.Abandon();  // a check or a new puzzle still running is dropped
  // The unsaved work was let go, after the question: its journal goes, and
  // nothing that happens while the window closes begins another.
  LetGo_ = true;
  RetireJournal();
  return true;
}

// ---------------------------------------------------------------------------
// The editor.

bool TDesk::Edit(TCellRef Cell, int Choice) {
  bool Taken = false;
  Command([&] {
    // Only the editor changes pillars, and only on the board as it is now.
    if (Session_.Mode() != mdEdit || Cell.Row < 1 || Cell.Row > Game_.Rows || Cell.Col < 1 ||
        Cell.Col > Game_.Cols)
      return;
    Taken = true;
    ClearMarks();
    // A choice of what the cell already is changes nothing, and is no step.
    Editor_.Choose(Cell, Choice);
  });
  return Taken;
}

void TDesk::EditUndo() {
  Command([this] {
    if (Session_.Mode() != mdEdit) return;
    ClearMarks();
    AfterEditStep(Editor_.Undo(), false);
  });
}

void TDesk::EditRedo() {
  Command([this] {
    if (Session_.Mode() != mdEdit) return;
    ClearMarks();
    AfterEditStep(Editor_.Redo(), true);
  });
}

// The cells of a step are on the board already; a whole puzzle is put there now.
void TDesk::AfterEditStep(const std::optional<TEditStep>& Step, bool Redo) {
  if (!Step) return;
  if (const std::optional<TNamedPuzzle>& Board = Redo ? Step->BoardAfter : Step->BoardBefore) {
    ForgetHints();
    PutBoard(*Board);
  }
}

void TDesk::SetSymmetry(int Index) {
  Run([&] {
    Editor_.Symmetry = static_cast<TSymmetry>(std::clamp(Index, 0, 3));
    if (Settings_)
      Settings_->setValue(QStringLiteral("editor/symmetry"), static_cast<int>(Editor_.Symmetry));
  });
}

TLanguage TDesk::Language() const {
  return Settings_ ? LanguageFromKey(Settings_->value(QStringLiteral("window/language")).toString())
                   : TLanguage::System;
}

void TDesk::SetLanguage(TLanguage Language) {
  if (Settings_) Settings_->setValue(QStringLiteral("window/language"), LanguageKey(Language));
}

int TDesk::Palette() const {
  return Settings_ ? std::clamp(Settings_->value(QStringLiteral("window/palette"), 0).toInt(), 0, 1)
                   : 0;
}

void TDesk::SetPalette(int Palette) {
  if (Settings_) Settings_->setValue(QStringLiteral("window/palette"), std::clamp(Palette, 0, 1));
}

void TDesk::Retell() {
  Files_.Retranslate();
  ShowTitle();
  Changed(chState | chMenu);
  Flush();
}

void TDesk::ForgetMarks() {
  Run([this] { ClearMarks(); });
}

void TDesk::IdleClick() {
  Command([this] {
    const QString Why = texts::IdleClick(Menu_, Session_.Phase());
    if (Why.isEmpty()) return;
    ClearMarks();
    SetStrip(Why);
    Notice_ = true;
  });
}

void TDesk::Check() {
  Command([this] {
    ClearMarks();
    // Suggestions mirror a new pillar as the editor would now.
    const TSymmetry Symmetry = Editor_.Symmetry;
    const int Rows = Game_.Rows, Cols = Game_.Cols;
    Solver_.Check(
        Game_.Puzzle(false),
        [=](TCellRef Cell) { return TPuzzleEditor::Partner(Cell, Rows, Cols, Symmetry); },
        [this](TSolverCommands::TCheckResult Result) { Run([&] { ShowCheck(Result); }); });
  });
}

// The marks stand on the board before the box opens, so that they show
// behind it; its buttons show solutions there, or put a number.
void TDesk::ShowCheck(const TSolverCommands::TCheckResult& Result) {
  const TCheck& Check = Result.Check;
  const TSuggestions& Suggested = Result.Suggestions;
  const bool Multiple = Check.Verdict == TVerdict::vdMultiple;
  const texts::TVerdictText Verdict = texts::CheckVerdict(Check, Multiple ? &Suggested : nullptr);
  const std::vector<TCellRef>& Marked = Multiple ? Check.Ambiguous : Check.Culprits;
  if (Multiple || Check.Verdict == TVerdict::vdNone) {
    std::vector<TFrameMark> Frames;
    Frames.reserve(Marked.size());
    for (const TCellRef& C : Marked) Frames.push_back({C.Row, C.Col, TFrameKind::fkCheck});
    if (!Marked.empty()) CiteCells(Marked.front(), Frames, {});
    SetMarks(std::move(Frames), {});
    if (!Marked.empty()) SetStrip(texts::CheckMarks(Check, !Suggested.Best.empty()));
  }
  if (Multiple) ShowSolutionMarks({}, Suggested.Best);
  TResultBox Box{Verdict.Title, Verdict.Text, {}};
  const bool One = Check.Verdict == TVerdict::vdUnique && !Check.Solution.empty();
  const bool Two = Multiple && !Suggested.First.empty() && !Suggested.Second.empty();
  if (One) Box.Buttons.push_back({texts::ShowSolution(), false});
  if (Two) Box.Buttons.push_back({texts::ShowTwoSolutions(), true});
  for (const TClueChange& C : Suggested.Best)
    Box.Buttons.push_back({texts::SuggestionCaption(C), false});
  int Shown = -1;  // which of the two solutions shows
  Asking_->ShowResultBox(Box, [&](int Index) {
    if (One) {
      ShowSolutionMarks(Check.Solution, {});
    } else if (Two && Index == 0) {
      Shown = (Shown + 1) % 2;
      ShowSolutionMarks(Shown == 0 ? Suggested.First : Suggested.Second, Suggested.Best);
    } else if (const size_t i = static_cast<size_t>(Index - (Two ? 1 : 0));
               Index >= 0 && i < Suggested.Best.size()) {
      ApplySuggestion(Suggested.Best[i]);
    }
  });
}

// The suggested numbers and the solution's lamps (none: no lamps) as light
// marks, a lamp winning a cell; the puzzle does not change.
void TDesk::ShowSolutionMarks(const TLamps& Lamps, const std::vector<TClueChange>& Suggested) {
  std::vector<TLightMark> Lights;
  for (const TClueChange& C : Suggested)
    Lights.push_back({C.Cell.Row, C.Cell.Col, TLightKind::lkNumber, C.Number, false});
  if (Lamps.size() == static_cast<size_t>(Game_.Rows) * static_cast<size_t>(Game_.Cols))
    for (int16_t r = 1; r <= Game_.Rows; ++r)
      for (int16_t c = 1; c <= Game_.Cols; ++c)
        if (Lamps.At(r, c, Game_.Cols)) Lights.push_back({r, c, TLightKind::lkLamp, 0, false});
  Lights_ = std::move(Lights);
  Changed(chLights);
}

// A suggestion is put as the chooser would put it: one step to undo, with
// its partner under the symmetry.
void TDesk::ApplySuggestion(const TClueChange& Change) {
  if (Session_.Mode() != mdEdit) return;
  Changed(chChoosers);
  ClearMarks();
  Editor_.Choose(Change.Cell, Change.Number);
}

// A new puzzle of the board's size at the chosen difficulty, treated as a new
// puzzle: the question about unsaved work first, then the new board.
void TDesk::Generate(int Level) {
  Command([&] {
    if (Level < 0 || Level > 2) return;
    if (Session_.Modified() && !Asking_->AskYesCancel(texts::AskNewPuzzleUnsaved())) return;
    ClearMarks();
    Solver_.Generate(Game_.Rows, Game_.Cols, Level + 1, Solver_.NextSeed(Clock_.Now()),
                     [this](std::optional<TGenerated> Made) {
                       Run([&] {
                         if (Made)
                           PutPuzzle(Made->Puzzle);
                         else
                           Asking_->ShowMessage(texts::GenerateFailed());
                       });
                     });
  });
}

// Puts a new puzzle on the board as a load does, under a name of its own
// that no file of the working folder uses; it is an unsaved change.
void TDesk::PutPuzzle(const TPuzzle& Puzzle) {
  Changed(chChoosers);
  ForgetHints();
  TNamedPuzzle Made{Puzzle, Files_.GeneratedName(Puzzle.Rows, Puzzle.Cols), true};
  Editor_.NewBoard(BoardAsItStands(), Made);  // undo brings the board before back
  PutBoard(Made);
}

TNamedPuzzle TDesk::BoardAsItStands() const {
  return {Game_.Puzzle(false), Files_.Records().MondaiName,
          Files_.Records().RecordIndex != TRecords::NoIndex};
}

// A puzzle on the board without touching the history: the board, its name,
// the title. Its journal begins again with it (the game reports the load).
void TDesk::PutBoard(const TNamedPuzzle& Board) {
  Game_.Load(Board.Puzzle);
  Changed(chBoard);
  Files_.RestoreName(Board.Name, Board.Recorded);
  ShowTitle();
}

// ---------------------------------------------------------------------------
// Hints and marks.

void TDesk::Hint() {
  Command([this] {
    // A "what if" still being followed goes one step further.
    if (Chain_ && ChainShown_ <= static_cast<int>(Chain_->Chain.size())) {
      ++ChainShown_;
      ShowChain();
      return;
    }
    ClearMarks();
    Solver_.Hint(Game_.Puzzle(false), MarksFromGame(Game_),
                 [this](THint Found) { Run([&] { ShowHint(Found); }); });
  });
}

void TDesk::SetMarks(std::vector<TFrameMark> Frames, std::vector<TLightMark> Lights) {
  if (Frames != Frames_) Changed(chFrames);
  if (Lights != Lights_) Changed(chLights);
  Frames_ = std::move(Frames);
  Lights_ = std::move(Lights);
}

void TDesk::SetStrip(const QString& Text) {
  if (Text == Strip_) return;
  Strip_ = Text;
  Changed(chStrip);
}

void TDesk::CiteCells(TCellRef Main, const std::vector<TFrameMark>& Frames,
                      const std::vector<TLightMark>& Lights) {
  Focus_ = {Main};
  const auto Add = [this](int16_t Row, int16_t Col) {
    if (std::find(Focus_.begin(), Focus_.end(), TCellRef{Row, Col}) == Focus_.end())
      Focus_.push_back({Row, Col});
  };
  for (auto It = Lights.rbegin(); It != Lights.rend(); ++It) Add(It->Row, It->Col);
  for (const TFrameMark& F : Frames) Add(F.Row, F.Col);
  Changed(chFocus);
}

void TDesk::ClearMarks() {
  Chain_.reset();
  ChainShown_ = 0;
  SetMarks({}, {});
  SetStrip({});
}

void TDesk::ForgetHints() {
  ClearMarks();
  Session_.NewPuzzle();
}

void TDesk::ShowHint(const THint& Hint) {
  Session_.HintShown();
  std::vector<TFrameMark> Frames;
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
      Frames.push_back(
          {D.Cell.Row, D.Cell.Col, D.Lamp ? TFrameKind::fkLamp : TFrameKind::fkNoLamp});
      for (const TCellRef& C : D.Because) Frames.push_back({C.Row, C.Col, TFrameKind::fkReason});
      break;
    }
    case THint::TKind::hkWrongLamp:
    case THint::TKind::hkWrongCross:
      Target = Hint.Cell;
      Frames.push_back({Hint.Cell.Row, Hint.Cell.Col, TFrameKind::fkWrong});
      break;
    default:
      break;
  }
  if (Target.Row > 0) CiteCells(Target, Frames, {});  // and what it rests on, as it fits
  SetMarks(std::move(Frames), {});
  SetStrip(texts::HintText(Hint));
}

// A "what if" hint, shown one step per press of ヒント.
void TDesk::ShowChain() {
  const TDeduction& D = *Chain_;
  const int Steps = static_cast<int>(D.Chain.size());
  std::vector<TFrameMark> Frames{
      {D.Cell.Row, D.Cell.Col, D.Lamp ? TFrameKind::fkLamp : TFrameKind::fkNoLamp}};
  std::vector<TLightMark> Lights;
  for (int i = 0; i < std::min(ChainShown_, Steps); ++i) {
    const TChainStep& S = D.Chain[static_cast<size_t>(i)];
    Lights.push_back({S.Cell.Row, S.Cell.Col, S.Lamp ? TLightKind::lkLamp : TLightKind::lkEmpty,
                      static_cast<uint16_t>(i + 1), true});
  }
  TCellRef Latest = D.Chain[static_cast<size_t>(std::min(ChainShown_, Steps) - 1)].Cell;
  if (ChainShown_ > Steps) {
    // Where it breaks: the place the contradiction shows, and what it rests on.
    if (D.BreakCell.Row > 0) {
      Frames.push_back({D.BreakCell.Row, D.BreakCell.Col, TFrameKind::fkReason});
      Latest = D.BreakCell;
    }
    for (const TCellRef& C : D.Because)
      if (C != D.BreakCell) Frames.push_back({C.Row, C.Col, TFrameKind::fkReason});
  }
  CiteCells(Latest, Frames, Lights);  // the step shown, and the earlier ones as they fit
  SetMarks(std::move(Frames), std::move(Lights));
  SetStrip(texts::ChainText(D, ChainShown_));
}

// ---------------------------------------------------------------------------
// 印刷・出力.

void TDesk::ExportProblem() {
  Command([this] { ExportPaperFile(texts::ExportProblemTitle(), nullptr); });
}

// The answer is the puzzle's one solution; without one there is none to write.
void TDesk::ExportAnswer() {
  Command([this] {
    Solver_.Solve(Game_.Puzzle(false), [this](TSolutions Found) {
      Run([&] {
        if (Found.Verdict != TVerdict::vdUnique)
          Asking_->ShowMessage(texts::NoAnswerToExport(Found.Verdict));
        else
          ExportPaperFile(texts::ExportAnswerTitle(), &Found.First);
      });
    });
  });
}

// The file first (its type decides the unit of the size), then the size; the
// file is made whole in memory and written at once.
void TDesk::ExportPaperFile(const QString& Title, const TLamps* Solution) {
  const int Formats = static_cast<int>(std::size(PaperFormats));
  PaperDialog_.Title = Title;
  PaperDialog_.Filters = PaperFilters();
  PaperDialog_.Save = true;
  PaperDialog_.FilterIndex = std::clamp(PaperDialog_.FilterIndex, 0, Formats - 1);
  const QString Suffix =
      QString::fromLatin1(PaperFormats[static_cast<size_t>(PaperDialog_.FilterIndex)].Suffix);
  PaperDialog_.DefaultSuffix = Suffix;
  PaperDialog_.FileName = Files_.Records().MondaiName +
                          (Solution ? TRecords::AnswerSuffix() : QString()) + QLatin1Char('.') +
                          Suffix;
  const std::optional<QString> Picked = Asking_->PickFile(PaperDialog_);
  if (!Picked) return;
  QString File = *Picked;
  std::optional<TPaperFormat> Format = PaperFormatOf(File);
  if (!Format) {
    const TPaperFormatInfo& Info =
        PaperFormats[static_cast<size_t>(std::clamp(PaperDialog_.FilterIndex, 0, Formats - 1))];
    Format = Info.Format;
    File += QLatin1Char('.') + QString::fromLatin1(Info.Suffix);
  }
  const std::optional<double> Cell = AskPaperCell(*Format == TPaperFormat::pfPdf);
  if (!Cell) return;
  ExportPaper(File, *Format, Game_.Puzzle(false), Solution, *Cell);
}

// The cell size for paper, asked with the last one offered; nothing on
// Cancel. A size out of range is said, and asked again.
std::optional<double> TDesk::AskPaperCell(bool Millimetres) {
  QString Offered = Millimetres ? QString::number(PaperCellMm_) : QString::number(PaperCellPx_);
  for (;;) {
    const std::optional<QString> Typed =
        Asking_->AskText(Millimetres ? texts::AskCellMm(MinCellMm, MaxCellMm)
                                     : texts::AskCellPx(MinCellPx, MaxCellPx),
                         Offered);
    if (!Typed) return std::nullopt;
    // Full-width digits count as digits.
    const QString Text = Typed->normalized(QString::NormalizationForm_KC).trimmed();
    bool Ok = false;
    const double Size = Text.toDouble(&Ok);
    if (Millimetres && Ok && Size >= MinCellMm && Size <= MaxCellMm) return PaperCellMm_ = Size;
    const int Px = Text.toInt(&Ok);
    if (!Millimetres && Ok && Px >= MinCellPx && Px <= MaxCellPx) return PaperCellPx_ = Px;
    // Refused: said, and asked again with what was typed.
    Asking_->ShowError(texts::BadCellSize(*Typed));
    Offered = *Typed;
  }
}

void TDesk::Print() {
  Command([this] { PrintItems({{Game_.Puzzle(false), Files_.Records().MondaiName}}); });
}

// Puzzle files picked together, each under its name; a file that cannot be
// read stops the print before anything is printed.
void TDesk::PrintMany() {
  Command([this] {
    PrintDialog_.Title = texts::PrintManyTitle();
    PrintDialog_.Filters = Files_.OpenDialog().Filters;
    PrintDialog_.DefaultSuffix = QStringLiteral("txt");
    PrintDialog_.Save = false;
    const std::vector<QString> Picked = Asking_->PickFiles(PrintDialog_);
    std::vector<TPrintItem> Items;
    for (const QString& File : Picked)
      Items.push_back({ReadPuzzleFile(File, false), QFileInfo(File).completeBaseName()});
    PrintItems(Items);
  });
}

void TDesk::PrintItems(const std::vector<TPrintItem>& Items) {
  if (Items.empty()) return;
  const std::optional<double> Cell = AskPaperCell(true);
  if (!Cell) return;
  const std::unique_ptr<QPagedPaintDevice> Printer =
      Asking_->AskPrinter(Items.size() == 1 ? Items.front().Name : texts::AppTitle());
  if (!Printer) return;
  PrintPuzzles(*Printer, Items, *Cell);
}

// ---------------------------------------------------------------------------
// The journal of unsaved work.

QString TDesk::JournalFolder() const {
  return DataFolder_ + QStringLiteral("/journals");
}

// The journal follows the unsaved work: begun with the whole game or puzzle
// when there is some, retired when it is saved, finished or left; the time
// and the hint are written when they change.
void TDesk::SyncJournal() {
  const TPhase Phase = Session_.Phase();
  const bool Editor = Menu_ == 0;
  // A finished game has nothing left to lose; unsaved work of another kind
  // (a puzzle edited after its game was dropped) starts a journal of its own.
  const bool Wanted =
      !LetGo_ && Session_.Modified() && Phase != TPhase::phNone && Phase != TPhase::phSolved;
  if (Journal_ && (!Wanted || JournalEditor_ != Editor)) RetireJournal();
  if (!Wanted && !Adopted_.isEmpty()) RetireJournal();
  // A journal grown long (a clock running for days writes a line a second)
  // begins again with the whole work in its head.
  if (Journal_ && !JournalFailed_ && Journal_->Bytes() > MaxJournalBytes) RetireJournal();
  if (Wanted && !Journal_ && !JournalFailed_) {
    TJournalHead Head;
    Head.Editor = Editor;
    Head.Name = Files_.Records().MondaiName;
    Head.Recorded = Files_.Records().RecordIndex != TRecords::NoIndex;
    Head.Folder = QDir::currentPath();
    Head.Puzzle = Game_.Puzzle(!Editor);
    Head.HintUsed = Session_.HintUsed();
    try {
      Journal_ = std::make_unique<TJournalWriter>(JournalFolder(), Head);
      JournalEditor_ = Editor;
      JournaledSec_ = Game_.ElapsedSec;
      JournaledHint_ = Head.HintUsed;
    } catch (const std::exception& E) {
      JournalFailed_ = true;
      Asking_->ShowError(texts::JournalFailed(QString::fromUtf8(E.what())));
    }
    return;
  }
  if (!Journal_ || JournalEditor_ || JournalFailed_) return;
  if (Game_.ElapsedSec != JournaledSec_) {
    JournaledSec_ = Game_.ElapsedSec;
    Journal({TJournalEntry::jeTime, Game_.ElapsedSec});
  }
  if (Session_.HintUsed() && !JournaledHint_) {
    JournaledHint_ = true;
    Journal({TJournalEntry::jeHint});
  }
}

// A journal that could not be written to is written to no more, but kept
// until the work is saved or left, so that it goes then: the next start
// never offers a state older than the one saved.
void TDesk::Journal(const TJournalEntry& Entry) {
  if (!Journal_ || JournalFailed_) return;
  try {
    Journal_->Add(Entry);
  } catch (const std::exception& E) {
    JournalFailed_ = true;
    Asking_->ShowError(texts::JournalFailed(QString::fromUtf8(E.what())));
  }
}

void TDesk::RetireJournal() {
  // A journal a crash left, resumed when this window could begin none of its
  // own, goes with the work too.
  if (!Adopted_.isEmpty()) RemoveJournal(std::exchange(Adopted_, QString()));
  if (!Journal_) return;
  Journal_->Retire();
  Journal_.reset();
}

void TDesk::MoveLogged(const TMove& Move) {
  Journal({TJournalEntry::jeMove, Move.Row, Move.Col, Move.Action});
}

void TDesk::MoveTakenBack() {
  Journal({TJournalEntry::jeUndo});
}

void TDesk::MovePlayedAgain() {
  Journal({TJournalEntry::jeRedo});
}

void TDesk::PlayReset() {
  Journal({TJournalEntry::jeStart});
}

void TDesk::HasiraSet(int16_t Row, int16_t Col) {
  const TCell& Cell = Game_.Board(Row, Col);
  const uint8_t Value = Cell.Kind == ckHasira ? Cell.Number : TPuzzle::White;
  Journal({TJournalEntry::jeEdit, Row, Col, TPuzzleEditor::ChoiceOf(Value)});
}

// A whole new puzzle: its journal begins again with it.
void TDesk::Loaded() {
  RetireJournal();
}

// The newest journal whose window is gone is offered (claimed meanwhile, so
// that another window starting at the same moment offers another); the
// others stay as they are, to be offered at later starts, newest first. One
// declined, or one that cannot be read, is kept as a backup of its own;
// backups older than a month go.
void TDesk::OfferJournal() {
  Run([this] {
    PruneBackups(JournalFolder(), Clock_.Now());
    for (int Skip = 0;; ++Skip) {
      const TJournalClaim Claim = ClaimOrphan(JournalFolder(), Skip);
      if (!Claim) return;
      TJournal J;
      try {
        J = ReadJournal(Claim.File());
        const std::string Fault = PuzzleFault(J.Head.Puzzle);
        if (!Fault.empty()) throw TFormatError(Fault);
      } catch (const std::exception& E) {
        // One that cannot even be moved aside is passed by for the next.
        if (SetJournalAside(Claim.File(), QString::fromUtf8(E.what()))) return;
        continue;
      }
      // Bringing the work back is what Enter does; キャンセル keeps it aside.
      if (!Asking_->AskYesCancel(J.Head.Editor ? texts::AskResumeEdit() : texts::AskResumeGame(),
                                 true)) {
        SetJournalAside(Claim.File(), {});
        return;
      }
      ResumeJournal(J);
      // The work goes on in this window's own journal before the old one
      // goes; without one (the data folder full), the old one stays until
      // the work is saved or left.
      Keep();
      if (Journal_ && !JournalFailed_)
        RemoveJournal(Claim.File());
      else
        Adopted_ = Claim.File();
      return;
    }
  });
}

// A journal set aside as a backup, and the message that says where it is
// (Why: why it could not be read; empty: the user declined it); false when
// it could not be moved (which is said).
bool TDesk::SetJournalAside(const QString& File, const QString& Why) {
  try {
    const QString Backup = velutorim::SetJournalAside(File, Clock_.Now());
    Asking_->ShowMessage(texts::JournalSetAside(QDir::toNativeSeparators(Backup), Why));
    return true;
  } catch (const std::exception& E) {
    Asking_->ShowMessage(
        texts::JournalNotSetAside(QDir::toNativeSeparators(File), QString::fromUtf8(E.what())));
    return false;
  }
}

// The work comes back in its folder, with that folder's records (none when
// they cannot be read, never another folder's).
void TDesk::ResumeJournal(const TJournal& J) {
  if (!J.Head.Folder.isEmpty() && QDir(J.Head.Folder).exists()) QDir::setCurrent(J.Head.Folder);
  try {
    Files_.LoadRecords();
  } catch (const std::exception& E) {
    Files_.ForgetRecords();
    Asking_->ShowError(QString::fromUtf8(E.what()));
  }
  Changed(chChoosers);
  SelectMenu(J.Head.Editor ? 0 : 1);
  ForgetHints();
  const TJournalEnd End = ReplayJournal(J, Game_);
  if (End.HintUsed) Session_.HintShown();
  Files_.RestoreName(J.Head.Name, J.Head.Recorded);
  ShowTitle();
  Changed(chBoard);
  // The puzzle itself may have been edited and not saved before its game
  // was played: it counts as unsaved, so that the editor does not drop it.
  Session_.History().Clear();
  Session_.History().MarkUnsaved();
  if (!J.Head.Editor) Session_.ResumedPaused();
}

}  // namespace velutorim
