// The new-puzzle, save and open commands.
#include <QDir>
#include <QFileInfo>

#include "app/VelutorimU.h"
#include "files/FileError.h"
#include "files/Mondai.h"
#include "files/Sample.h"

namespace velutorim {

namespace {

struct TNewSize {
  int16_t Rows;
  int16_t Cols;
  const char* Name;
};
constexpr TNewSize NewSizes[] = {
    {10, 10, "Velutorim*"},
    {17, 17, "VelutorimG*"},
    {25, 25, "VelutorimH*"},
    {50, 64, "VelutorimS*"},
};

int Tag(const QPushButton* Sender) {
  return Sender ? Sender->property("Tag").toInt() : 0;
}

// The file dialogs of the old desktop moved the working directory to the
// folder of the file picked, and the records and answer files follow it.
void MoveWorkingDirectory(const QString& File) {
  QDir::setCurrent(QFileInfo(File).absolutePath());
}

}  // namespace

QString TFormMain::NewPuzzleName(int Rows, int Cols) {
  for (const TNewSize& Size : NewSizes)
    if (Size.Rows == Rows && Size.Cols == Cols) return QString::fromLatin1(Size.Name);
  return QString::fromLatin1(NewSizes[0].Name);  // a size of the player's own
}

// The size chooser and the difficulty chooser stand in one place, one at a
// time; either shows with no item selected, so that any click reports.
void TFormMain::ShowChooser(TRadioGroup* Chooser) {
  for (TRadioGroup* Other : {RadioGroupSize, RadioGroupNanido})
    if (Other != Chooser) Other->hide();
  Chooser->SetItemIndex(-1);
  Chooser->show();
  Chooser->raise();
}

void TFormMain::ButtonNewClick() {
  ShowChooser(RadioGroupSize);
}

// A new board is a new puzzle: unsaved work is not dropped without a
// question, and no move, time or change of the old puzzle stays with it.
void TFormMain::RadioGroupSizeClick(int Index) {
  if (Index < 0 || Index >= static_cast<int>(std::size(NewSizes))) return;
  RadioGroupSize->hide();
  if (Modified &&
      !Dialogs_->AskYesCancel(QStringLiteral("保存してませんが，新しい問題を作りますか ? ")))
    return;
  RadioGroupHasira->hide();
  ForgetHints();
  const TNewSize& Size = NewSizes[Index];
  Game->Rows = Size.Rows;
  Game->Cols = Size.Cols;
  Game->InitBoard();
  Game->BaseSec = 0;
  Game->ElapsedSec = 0;
  Game->ResetPlay();
  FitBoard();
  DrawGrid();
  SetMondaiName(NewPuzzleName(Size.Rows, Size.Cols));
  Modified = false;
}

void TFormMain::ButtonSaveClick(QPushButton* Sender) {
  const int Kind = Tag(Sender);
  if (Kind == 1) SaveDialog.FileName = Records.MondaiName;
  if (Kind == 2) SaveDialog.FileName = Records.MondaiName + QLatin1Char('_');
  const std::optional<QString> File = Dialogs_->PickFile(SaveDialog);
  if (!File) return;
  MoveWorkingDirectory(*File);
  SaveMondai(*File, Kind == 2);
  if (Kind != 2) SetMondaiName(*File);
}

void TFormMain::SaveMondai(const QString& FileName, bool WithMoves) {
  WritePuzzleFile(Game->Puzzle(WithMoves), FileName);
  Modified = false;
}

void TFormMain::LoadMondai(const TPuzzle& Puzzle) {
  Game->Load(Puzzle);
  FitBoard();  // draws the board
  ShowNKifu(Game->NKifu);
  ShowTime(Game->BaseSec);
  if (Puzzle.HasMoves) {
    EnableButtons(MaskGameLoaded);
    EnableUndo(Game->NKifu > 0);
  }
  Modified = false;
}

void TFormMain::LoadSample() {
  Records.MondaiName = QString::fromLatin1(SampleName);
  Records.RecordIndex = TRecords::NoIndex;  // no lookup: its solves replace no line
  LoadMondai(SamplePuzzle());
}

void TFormMain::ButtonOpenClick(QPushButton* Sender) {
  const bool WithMoves = Tag(Sender) == 2;
  if (Modified &&
      !Dialogs_->AskYesCancel(QStringLiteral("保存してませんが，新しい問題を開きますか ? ")))
    return;
  const std::optional<QString> File = Dialogs_->PickFile(OpenDialog);
  if (!File) return;

  // Read and check the whole file before anything changes: a file that cannot
  // be read or is no puzzle leaves the records and the board alone.
  const TPuzzle Puzzle = ReadPuzzleFile(*File, WithMoves);
  const QString Before = QDir::currentPath();
  MoveWorkingDirectory(*File);
  try {
    Records.LoadRecords();
  } catch (...) {
    QDir::setCurrent(Before);  // nothing changed, so nothing moves
    throw;
  }
  ForgetHints();
  LoadMondai(Puzzle);
  SetMondaiName(*File);
  RadioGroupHasira->hide();
  Modified = false;
}

}  // namespace velutorim
