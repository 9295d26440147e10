// SPDX-License-Identifier: MIT
#include "app/FileCommands.h"

#include <QDir>
#include <QFileInfo>
#include <QRegularExpression>
#include <QSet>

#include "app/Texts.h"
#include "files/Mondai.h"
#include "files/Sample.h"

namespace velutorim {

namespace {

// The four board series: the size 新規 offers, the name pattern of its
// puzzles, its item of the size chooser and its filter of the open dialog.
struct TSeries {
  int16_t Rows;
  int16_t Cols;
  const char* Name;
  const char* Caption;
  const char* Filter;
};
constexpr TSeries NewSizes[] = {
    {10, 10, "Velutorim*", QT_TRANSLATE_NOOP("TTexts", "小　　10×10"),
     QT_TRANSLATE_NOOP("TTexts", "ベルトリム問題")},
    {17, 17, "VelutorimG*", QT_TRANSLATE_NOOP("TTexts", "中　　17×17"),
     QT_TRANSLATE_NOOP("TTexts", "ベルトリム問題(中)")},
    {25, 25, "VelutorimH*", QT_TRANSLATE_NOOP("TTexts", "大　　25×25"),
     QT_TRANSLATE_NOOP("TTexts", "ベルトリム問題(大)")},
    {50, 64, "VelutorimS*", QT_TRANSLATE_NOOP("TTexts", "特大　50×64"),
     QT_TRANSLATE_NOOP("TTexts", "ベルトリム問題(特大)")},
};

// The file dialogs of the old desktop moved the working directory to the
// folder of the file picked, and the records and answer files follow it.
void MoveWorkingDirectory(const QString& File) {
  QDir::setCurrent(QFileInfo(File).absolutePath());
}

}  // namespace

TFileCommands::TFileCommands(TDialogs& Dialogs) : Dialogs_(Dialogs) {
  OpenDialog_.Unlisted = {QStringLiteral("RecVelutorim.txt")};
  OpenDialog_.FileName = QString::fromLatin1(NewSizes[0].Name);
  OpenDialog_.DefaultSuffix = QStringLiteral("txt");
  SaveDialog_.DefaultSuffix = QStringLiteral("txt");
  SaveDialog_.Save = true;
  Retranslate();
}

void TFileCommands::Retranslate() {
  OpenDialog_.Title = TTexts::tr("開く");
  // First every puzzle file of the folder, whatever its name (a puzzle
  // saved as 「My First」 too); then the series' own.
  OpenDialog_.Filters = QStringList{TTexts::tr("ベルトリムの問題すべて (*.txt)")};
  for (const TSeries& S : NewSizes)
    OpenDialog_.Filters << QStringLiteral("%1 (%2.txt)")
                               .arg(texts::Tr(S.Filter), QString::fromLatin1(S.Name));
  OpenDialog_.Filters << TTexts::tr("すべて (*)");
  SaveDialog_.Title = TTexts::tr("保存");
  SaveDialog_.Filters = {TTexts::tr("ベルトリム (Velutorim*.txt)"), TTexts::tr("すべて (*)")};
}

int TFileCommands::NewSizeCount() {
  return static_cast<int>(std::size(NewSizes));
}

TFileCommands::TNewSize TFileCommands::NewSize(int Index) {
  const TSeries& S = NewSizes[Index];
  return {S.Rows, S.Cols};
}

QStringList TFileCommands::NewSizeCaptions() {
  QStringList Captions;
  for (const TSeries& S : NewSizes) Captions << texts::Tr(S.Caption);
  return Captions;
}

std::optional<TFileCommands::TNewSize> TFileCommands::ParseSize(const QString& Text) {
  static const QRegularExpression Pattern(
      TTexts::tr("^\\s*(\\d{1,3})\\s*(?:[xX×＊*,、]|\\s)\\s*(\\d{1,3})\\s*$"));
  const QRegularExpressionMatch M = Pattern.match(Text.normalized(QString::NormalizationForm_KC));
  if (!M.hasMatch()) return std::nullopt;
  const int Rows = M.captured(1).toInt();
  const int Cols = M.captured(2).toInt();
  if (Rows < 1 || Rows > MaxBoardSize || Cols < 1 || Cols > MaxBoardSize) return std::nullopt;
  return TNewSize{static_cast<int16_t>(Rows), static_cast<int16_t>(Cols)};
}

QString TFileCommands::NewPuzzleName(int Rows, int Cols) {
  for (const TSeries& Size : NewSizes)
    if (Size.Rows == Rows && Size.Cols == Cols) return QString::fromLatin1(Size.Name);
  return QString::fromLatin1(NewSizes[0].Name);  // a size of the player's own
}

QString TFileCommands::GeneratedName(int Rows, int Cols) const {
  return FreeName(QDir::currentPath(), Records_, Rows, Cols);
}

QString TFileCommands::FreeName(const QString& Folder, const TRecords& Records, int Rows,
                                int Cols) {
  QString Series = NewPuzzleName(Rows, Cols);
  Series.remove(u'*');
  // The names the folder's files go with: puzzles, answers and saved games
  // (a game left from a puzzle removed would otherwise open as the new one's).
  QSet<QString> Taken;
  for (const QString& File : QDir(Folder).entryList(
           {Series + QStringLiteral("*")}, QDir::Files | QDir::System | QDir::Hidden))
    Taken.insert(TRecords::NameFromFile(File));
  for (int Number = 1;; ++Number) {
    const QString Name = Series + QString::number(Number).rightJustified(2, u'0');
    if (!Taken.contains(Name) && !Records.HasLine(Name)) return Name;
  }
}

void TFileCommands::LoadRecords() {
  Records_.LoadRecords();
}

void TFileCommands::ForgetRecords() {
  Records_.MemoRecord.Clear();
  Records_.RecordFile.clear();
}

void TFileCommands::SetMondaiName(const QString& FileName) {
  Records_.SetMondaiName(FileName);
}

void TFileCommands::SetSampleName() {
  Records_.SetMondaiName(QString::fromLatin1(SampleName));
}

void TFileCommands::RestoreName(const QString& Name, bool Recorded) {
  if (Recorded) {
    Records_.SetMondaiName(Name);
    return;
  }
  Records_.MondaiName = Name;
  Records_.RecordIndex = TRecords::NoIndex;
  Records_.BestSec = TRecords::NoRecord;
}

std::optional<TFileCommands::TOpened> TFileCommands::Open(bool WithMoves, bool Modified) {
  if (Modified && !Dialogs_.AskYesCancel(texts::AskOpenUnsaved())) return std::nullopt;
  const std::optional<QString> File = Dialogs_.PickFile(OpenDialog_);
  if (!File) return std::nullopt;
  return ReadOpened(*File, WithMoves);
}

std::optional<TFileCommands::TOpened> TFileCommands::OpenFile(const QString& File, bool WithMoves,
                                                              bool Modified) {
  if (Modified && !Dialogs_.AskYesCancel(texts::AskOpenUnsaved())) return std::nullopt;
  return ReadOpened(File, WithMoves);
}

TFileCommands::TOpened TFileCommands::ReadOpened(const QString& File, bool WithMoves) {
  // Read and check the whole file before anything changes: a file that cannot
  // be read or is no puzzle leaves the records and the board alone.
  TOpened Opened{ReadPuzzleFile(File, WithMoves), File};
  const QString Before = QDir::currentPath();
  MoveWorkingDirectory(File);
  try {
    Records_.LoadRecords();
  } catch (...) {
    QDir::setCurrent(Before);  // nothing changed, so nothing moves
    throw;
  }
  return Opened;
}

std::optional<QString> TFileCommands::Save(const TGame& Game, bool WithMoves) {
  // A new board has no name yet: the next free one of its size's series is
  // proposed, so that Enter saves it.
  const QString Name = TRecords::IsPattern(Records_.MondaiName)
                           ? GeneratedName(Game.Rows, Game.Cols)
                           : Records_.MondaiName;
  SaveDialog_.FileName = Name + (WithMoves ? QStringLiteral("_") : QString());
  const std::optional<QString> File = Dialogs_.PickFile(SaveDialog_);
  if (!File) return std::nullopt;
  const QString Before = QDir::currentPath();
  MoveWorkingDirectory(*File);
  WritePuzzleFile(Game.Puzzle(WithMoves), *File);
  // The records follow the folder saved in: its own, or none (said, when
  // they cannot be read; the file is saved all the same).
  if (QDir::currentPath() != Before) {
    try {
      Records_.LoadRecords();
    } catch (const std::exception& E) {
      ForgetRecords();
      Dialogs_.ShowError(QString::fromUtf8(E.what()));
    }
  }
  if (WithMoves)
    Records_.SetMondaiName(Records_.MondaiName);  // looked up in the folder's records
  else
    SetMondaiName(*File);
  return File;
}

void TFileCommands::Recorded(const TRecords& After) {
  if (After.RecordFile != Records_.RecordFile) return;
  Records_.MemoRecord = After.MemoRecord;
  if (Records_.RecordIndex == TRecords::NoIndex) return;  // a name without a record line
  Records_.BestSec = TRecords::NoRecord;
  Records_.FindRecord();
}

}  // namespace velutorim
