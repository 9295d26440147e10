// SPDX-License-Identifier: MIT
#include "files/Records.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QLocale>
#include <QThread>
#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <limits>
#include <optional>

#include "files/FileError.h"
#include "files/FileLock.h"
#include "files/FileTexts.h"
#include "files/Mondai.h"
#include "files/NumberReader.h"

namespace velutorim {

namespace {

bool HasControl(const QString& Text) {
  for (const QChar Ch : Text)
    if (Ch.unicode() < 0x20 || Ch.unicode() == 0x7F) return true;
  return false;
}

// Code points shown two columns wide by fixed-pitch fonts: the East Asian
// wide and full-width blocks.
bool Wide(char32_t U) {
  static constexpr char32_t Ranges[][2] = {
      {0x1100, 0x115F},   {0x2329, 0x232A},   {0x2E80, 0x303E},   {0x3041, 0x33FF},
      {0x3400, 0x4DBF},   {0x4E00, 0x9FFF},   {0xA000, 0xA4CF},   {0xA960, 0xA97F},
      {0xAC00, 0xD7A3},   {0xF900, 0xFAFF},   {0xFE10, 0xFE19},   {0xFE30, 0xFE6F},
      {0xFF00, 0xFF60},   {0xFFE0, 0xFFE6},   {0x1F300, 0x1F64F}, {0x1F900, 0x1F9FF},
      {0x20000, 0x2FFFD}, {0x30000, 0x3FFFD},
  };
  for (const auto& R : Ranges)
    if (U >= R[0] && U <= R[1]) return true;
  return false;
}

int Columns(char32_t U) {
  if (Wide(U)) return 2;
  switch (QChar::category(U)) {
    case QChar::Mark_NonSpacing:
    case QChar::Mark_Enclosing:
      return 0;
    default:
      return 1;
  }
}

// A records line split at its 20th column: the name field, and what stands
// from column 21 on. A wide character across columns 20 and 21 belongs to the rest.
struct TSplit {
  QString Name;
  QString Rest;
};
TSplit Split(const std::string& Line) {
  const QString Text = QString::fromLocal8Bit(Line);
  const QList<uint> Points = Text.toUcs4();
  int Width = 0;
  qsizetype Chars = 0;  // UTF-16 units of the name field
  for (const uint U : Points) {
    const int W = Columns(static_cast<char32_t>(U));
    if (Width + W > TRecords::NameWidth) break;
    Width += W;
    Chars += QChar::requiresSurrogates(U) ? 2 : 1;
  }
  return {Text.left(Chars), Text.mid(Chars)};
}

// The name padded with blanks to 20 columns, in the file's encoding.
std::string PaddedName(const QString& Name) {
  const int Pad = std::max(0, TRecords::NameWidth - TRecords::Columns(Name));
  return (Name + QString(Pad, QLatin1Char(' '))).toLocal8Bit().toStdString();
}

// Right-aligned in Width columns.
std::string RightAligned(const QString& Text, int Width) {
  const int Pad = std::max(0, Width - TRecords::Columns(Text));
  return (QString(Pad, QLatin1Char(' ')) + Text).toLocal8Bit().toStdString();
}

// A record line: name and time, and the date of a solve when there is one.
std::string RecordLine(const QString& Name, int32_t Sec, const std::string& Date = {}) {
  std::string Line = PaddedName(Name) + RightAligned(QString::number(Sec), TRecords::TimeWidth);
  if (!Date.empty()) Line += RightAligned(QString::fromLocal8Bit(Date), TRecords::DateWidth);
  return Line;
}

// Whether a split line is Name's own: the name field is Name padded with
// blanks, and nothing but a blank or the line's end follows it.
bool Owns(const TSplit& S, const QString& Name) {
  return S.Name.toLocal8Bit().toStdString() == PaddedName(Name) &&
         (S.Rest.isEmpty() || S.Rest.front() == QLatin1Char(' '));
}

// The time of a record line: nothing when its field does not read as a
// number with only blanks after it.
std::optional<int32_t> ReadTime(const TSplit& Line) {
  const std::string Field = Line.Rest.left(TRecords::TimeWidth).toLocal8Bit().toStdString();
  const TNumber Time = ReadNumber(Field);
  const bool OnlyBlanksAfter =
      Time.Stop == 0 ||
      Field.find_first_not_of(' ', static_cast<size_t>(Time.Stop - 1)) == std::string::npos;
  if (Time.HasDigits && OnlyBlanksAfter && Time.Value >= std::numeric_limits<int32_t>::min() &&
      Time.Value <= std::numeric_limits<int32_t>::max())
    return static_cast<int32_t>(Time.Value);
  return std::nullopt;
}

}  // namespace

QString TRecords::NameFromFile(const QString& FileName) {
  QString S = FileName;
  const qsizetype Slash = std::max(S.lastIndexOf(u'/'), S.lastIndexOf(u'\\'));
  if (Slash >= 0) S.remove(0, Slash + 1);
  if (const qsizetype Under = S.indexOf(u'_'); Under >= 0) S.remove(Under, 99);
  if (const qsizetype Dot = S.indexOf(u'.'); Dot >= 0) S.remove(Dot, 99);
  return S;
}

int TRecords::Columns(const QString& Text) {
  int Width = 0;
  for (const uint U : Text.toUcs4()) Width += velutorim::Columns(static_cast<char32_t>(U));
  return Width;
}

bool TRecords::IsPattern(const QString& Name) {
  return Name.contains(u'*') || Name.contains(u'?');
}

bool TRecords::HasLine(const QString& Name) const {
  for (const std::string& Line : MemoRecord.Lines())
    if (IsLineOf(Line, Name)) return true;
  return false;
}

bool TRecords::Recordable(const QString& Name) {
  // The name must also come back unchanged from the file's encoding.
  return Columns(Name) <= NameWidth && !HasControl(Name) && !IsPattern(Name) &&
         QString::fromLocal8Bit(Name.toLocal8Bit()) == Name;
}

bool TRecords::IsLineOf(const std::string& Line, const QString& Name) {
  return Owns(Split(Line), Name);
}

std::string TRecords::ShortDate(const QDate& Date) {
  const QString Text = QLocale::system().toString(Date, QLocale::ShortFormat);
  if (Text.isEmpty() || Columns(Text) > DateWidth || HasControl(Text) ||
      QString::fromLocal8Bit(Text.toLocal8Bit()) != Text)
    return Date.toString(QStringLiteral("yyyy/MM/dd")).toStdString();
  return Text.toLocal8Bit().toStdString();
}

TRecords::TBest TRecords::BestOf(const QString& Name) const {
  return TBestIndex(*this).Of(Name);
}

TRecords::TBestIndex::TBestIndex(const TRecords& Records) : Records_(Records) {
  const std::vector<std::string>& Lines = Records.MemoRecord.Lines();
  Fields_.reserve(Lines.size());
  Greatest_.reserve(Lines.size());
  for (const std::string& Line : Lines) {
    Fields_.push_back(Split(Line).Name.toLocal8Bit().toStdString());
    const int i = static_cast<int>(Fields_.size()) - 1;
    Greatest_.push_back(i > 0 && Fields_[static_cast<size_t>(Greatest_.back())] >= Fields_.back()
                            ? Greatest_.back()
                            : i);
  }
}

TRecords::TBest TRecords::TBestIndex::Of(const QString& Name) const {
  TBest Best;
  if (!Recordable(Name)) return Best;
  const std::string K = Name.toLocal8Bit().toStdString();
  const auto At = std::partition_point(Greatest_.begin(), Greatest_.end(), [&](int Line) {
    return Fields_[static_cast<size_t>(Line)] < K;
  });
  const int i = static_cast<int>(At - Greatest_.begin());
  if (i >= Records_.MemoRecord.Count()) return Best;
  const TSplit Found = Split(Records_.MemoRecord.Line(i));
  if (!Owns(Found, Name)) return Best;
  const std::optional<int32_t> Sec = ReadTime(Found);
  if (!Sec || *Sec == NoRecord) return Best;
  Best.Sec = *Sec;
  const QString Date = Found.Rest.mid(TimeWidth).trimmed();
  Best.Date = QLocale::system().toDate(Date, QLocale::ShortFormat);
  if (!Best.Date.isValid()) Best.Date = QDate::fromString(Date, QStringLiteral("yyyy/MM/dd"));
  return Best;
}

void TRecords::SetMondaiName(const QString& FileName) {
  MondaiName = NameFromFile(FileName);
  BestSec = NoRecord;
  FindRecord();
}

void TRecords::FindRecord() {
  // A name that cannot stand in the fixed columns gets no line: its solves
  // are not recorded, and no line of another name is ever taken for it.
  if (!Recordable(MondaiName)) {
    RecordIndex = NoIndex;
    return;
  }
  // The list is sorted by its name fields as bytes; a name sorts before its
  // own blank-padded field and after the field of every name before it.
  const std::string K = Key();
  int i = 0;
  while (i < MemoRecord.Count() && Split(MemoRecord.Line(i)).Name.toLocal8Bit().toStdString() < K)
    ++i;
  const TSplit Found = Split(MemoRecord.Line(i));
  if (i < MemoRecord.Count() && Owns(Found, MondaiName)) {
    // A time that does not read as a number counts as no record; the line
    // stays the name's own and the next solve replaces it.
    if (const std::optional<int32_t> Sec = ReadTime(Found)) BestSec = *Sec;
  } else {
    // A line of a longer name that begins like this one is left alone; the
    // placeholder goes before it, where the next lookup finds it first.
    MemoRecord.Insert(i, RecordLine(MondaiName, BestSec));
  }
  RecordIndex = i;
}

void TRecords::LoadRecords(const QString& Folder) {
  // The list is written back to the file it came from, even after the
  // working directory has moved on; a folder without records starts with
  // none, never with another folder's.
  const QString File =
      QFileInfo(QDir(Folder.isEmpty() ? QDir::currentPath() : Folder), QStringLiteral("RecVelutorim.txt"))
          .absoluteFilePath();
  if (QFileInfo::exists(File) || QFileInfo(File).isSymLink())
    MemoRecord.SetText(ReadWholeFileShared(File, TTextLines::MaxFileBytes));
  else
    MemoRecord.Clear();
  RecordFile = File;
}

TRecords::TRecorded TRecords::RecordSolve(const TPuzzle& Answer, const std::string& Date,
                                          bool KeepTime, TRecordsLock* Lock,
                                          const QString& AnswerFile) {
  if (IsPattern(MondaiName)) return {};
  const bool Keep = NeedsLock(KeepTime);
  std::optional<TRecordsLock> Own;
  if (Keep) {
    // Without a records file that was read, writing one could replace records
    // that exist but could not be read.
    if (RecordFile.isEmpty()) throw TFileError(filetexts::RecordsUnread());
    if (!Lock) {
      Lock = &Own.emplace(RecordFile);
      Lock->Wait(nullptr, LockWaitMs);
    }
    const std::string What =
        filetexts::CannotSave(QDir::toNativeSeparators(RecordFile).toStdString());
    if (!Lock->Locked()) {
      if (Lock->Error() != 0) ThrowFileError(What, Lock->Error());
      throw TFileError(What + filetexts::RecordsBusy());
    }
    // Another window may have recorded since the list was read.
    MemoRecord.SetText(ReadWholeFile(RecordFile, TTextLines::MaxFileBytes));
    BestSec = NoRecord;
    FindRecord();
  }
  if (Answer.Sec > BestSec) return {};
  if (Keep) {
    BestSec = Answer.Sec;
    MemoRecord.Delete(RecordIndex);
    MemoRecord.Insert(RecordIndex, RecordLine(MondaiName, BestSec, Date));
    WriteWholeFile(RecordFile, MemoRecord.Text(), Lock->Fd());
  }
  try {
    WritePuzzleFile(Answer, AnswerFile.isEmpty() ? AnswerFileName() : AnswerFile);
  } catch (const TFileError& E) {
    return {false, Keep, E.what(), E.Error()};
  }
  return {true, Keep, {}, 0};
}

TRecordsLock::~TRecordsLock() {
  Close();
}

void TRecordsLock::Close() {
  if (Fd_ >= 0) ::close(Fd_);  // the lock goes with the descriptor
  Fd_ = -1;
  Locked_ = false;
}

TRecordsLock::TState TRecordsLock::TryLock() {
  if (Locked_) return TState::tsLocked;
  const QByteArray Path = QFile::encodeName(File_);
  for (int Tries = 0; Tries < 16; ++Tries) {
    if (Fd_ < 0) {
      Fd_ = ::open(Path.constData(), O_RDWR | O_NONBLOCK | O_CLOEXEC);
      if (Fd_ < 0 && errno == ENOENT)
        Fd_ = ::open(Path.constData(), O_RDWR | O_CREAT | O_NONBLOCK | O_CLOEXEC, 0666);
      if (Fd_ < 0) {
        Error_ = errno;
        return TState::tsFailed;
      }
      struct stat S {};
      if (::fstat(Fd_, &S) != 0 || !S_ISREG(S.st_mode)) {
        Error_ = S_ISDIR(S.st_mode) ? EISDIR : EINVAL;
        Close();
        return TState::tsFailed;
      }
    }
    if (!TryLockFile(Fd_, true)) {
      if (errno == EAGAIN || errno == EACCES) return TState::tsBusy;
      Error_ = errno;
      Close();
      return TState::tsFailed;
    }
    // Granted: on the file that stands at the name, or on one a save has
    // since replaced (then again, on the new one).
    struct stat Mine {
    }, Named{};
    if (::fstat(Fd_, &Mine) == 0 && ::stat(Path.constData(), &Named) == 0 &&
        Mine.st_dev == Named.st_dev && Mine.st_ino == Named.st_ino) {
      Locked_ = true;
      Error_ = 0;
      return TState::tsLocked;
    }
    Close();
  }
  return TState::tsBusy;
}

TRecordsLock::TState TRecordsLock::Wait(const std::atomic<bool>* Stop, int TimeoutMs) {
  QElapsedTimer Waited;
  Waited.start();
  for (;;) {
    const TState State = TryLock();
    if (State != TState::tsBusy || (Stop && *Stop) || Waited.elapsed() >= TimeoutMs) return State;
    QThread::msleep(5);
  }
}

QString TRecords::Title() const {
  return QString::fromStdString(filetexts::TitleBeforeName()) + MondaiName +
         QString::fromStdString(filetexts::BestTime(BestSec, BestSec != NoRecord));
}

}  // namespace velutorim
