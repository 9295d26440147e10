// SPDX-License-Identifier: MIT
#include "files/Journal.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>
#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRandomGenerator>
#include <algorithm>
#include <cerrno>
#include <charconv>
#include <cstdio>
#include <cstring>
#include <optional>
#include <utility>

#include "board/RangeError.h"
#include "files/FileError.h"
#include "files/FileLock.h"
#include "files/FileTexts.h"
#include "files/TextLines.h"

namespace velutorim {

namespace {

constexpr const char* Magic = "VJ1";
// The largest journal read back. A window begins its journal again, with
// the whole game in its head, long before it grows this large (see
// TJournalWriter::Bytes), so only a damaged file comes near it.
constexpr int64_t MaxJournalBytes = 64 * 1024 * 1024;

uint32_t Checksum(std::string_view Text) {
  uint32_t H = 2166136261u;  // FNV-1a
  for (const char Ch : Text) {
    H ^= static_cast<unsigned char>(Ch);
    H *= 16777619u;
  }
  return H;
}

// A line as written: the payload, its checksum, the line end.
std::string Sealed(const std::string& Payload) {
  char Sum[16];
  std::snprintf(Sum, sizeof Sum, " ~%08x\n", Checksum(Payload));
  return Payload + Sum;
}

// The payload of a whole line, or nothing when its checksum does not match.
std::optional<std::string_view> Opened(std::string_view Line) {
  if (Line.size() < 10 || Line[Line.size() - 10] != ' ' || Line[Line.size() - 9] != '~')
    return std::nullopt;
  const std::string_view Payload = Line.substr(0, Line.size() - 10);
  uint32_t Sum = 0;
  const char* First = Line.data() + Line.size() - 8;
  const auto [End, Error] = std::from_chars(First, Line.data() + Line.size(), Sum, 16);
  if (Error != std::errc() || End != Line.data() + Line.size() || Sum != Checksum(Payload))
    return std::nullopt;
  return Payload;
}

std::string Hex(const QString& Text) {
  const QByteArray Bytes = Text.toUtf8().toHex();
  return Bytes.isEmpty() ? "-" : Bytes.toStdString();
}

QString Unhex(std::string_view Text) {
  if (Text == "-") return {};
  return QString::fromUtf8(
      QByteArray::fromHex(QByteArray(Text.data(), static_cast<qsizetype>(Text.size()))));
}

// The words of a payload, split at blanks.
std::vector<std::string_view> Words(std::string_view Payload) {
  std::vector<std::string_view> Result;
  size_t i = 0;
  while (i < Payload.size()) {
    const size_t End = std::min(Payload.find(' ', i), Payload.size());
    Result.push_back(Payload.substr(i, End - i));
    i = End + 1;
  }
  return Result;
}

std::optional<int32_t> Number(std::string_view Word) {
  int32_t Value = 0;
  const auto [End, Error] = std::from_chars(Word.data(), Word.data() + Word.size(), Value);
  if (Error != std::errc() || End != Word.data() + Word.size()) return std::nullopt;
  return Value;
}

std::optional<TJournalEntry> Entry(std::string_view Payload) {
  const std::vector<std::string_view> W = Words(Payload);
  if (W.empty() || W[0].size() != 1) return std::nullopt;
  const char Tag = W[0][0];
  size_t Count = 0;
  switch (Tag) {
    case TJournalEntry::jeMove:
    case TJournalEntry::jeEdit:
      Count = 3;
      break;
    case TJournalEntry::jeTime:
      Count = 1;
      break;
    case TJournalEntry::jeUndo:
    case TJournalEntry::jeRedo:
    case TJournalEntry::jeStart:
    case TJournalEntry::jeHint:
      Count = 0;
      break;
    default:
      return std::nullopt;
  }
  if (W.size() != Count + 1) return std::nullopt;
  TJournalEntry E{static_cast<TJournalEntry::TKind>(Tag)};
  int32_t* Fields[] = {&E.A, &E.B, &E.C};
  for (size_t k = 0; k < Count; ++k) {
    const std::optional<int32_t> V = Number(W[k + 1]);
    if (!V) return std::nullopt;
    *Fields[k] = *V;
  }
  return E;
}

std::string EntryLine(const TJournalEntry& E) {
  char Buf[48];
  switch (E.Kind) {
    case TJournalEntry::jeMove:
    case TJournalEntry::jeEdit:
      std::snprintf(Buf, sizeof Buf, "%c %d %d %d", E.Kind, E.A, E.B, E.C);
      break;
    case TJournalEntry::jeTime:
      std::snprintf(Buf, sizeof Buf, "%c %d", E.Kind, E.A);
      break;
    default:
      std::snprintf(Buf, sizeof Buf, "%c", E.Kind);
      break;
  }
  return Sealed(Buf);
}

[[noreturn]] void Unreadable(const QString& File) {
  throw TFormatError(filetexts::JournalUnreadable(QDir::toNativeSeparators(File).toStdString()));
}

}  // namespace

TJournal ReadJournal(const QString& File) {
  return ReadJournalText(ReadWholeFile(File, MaxJournalBytes), File);
}

TJournal ReadJournalText(std::string_view Bytes, const QString& File) {
  std::string_view Rest(Bytes);
  // Whole lines only: the part after the last line end was cut off.
  std::vector<std::string_view> Lines;
  for (size_t End; (End = Rest.find('\n')) != std::string_view::npos; Rest.remove_prefix(End + 1))
    Lines.push_back(Rest.substr(0, End));
  TJournal J;
  J.Whole = Rest.empty();
  if (Lines.size() < 2) Unreadable(File);
  const std::optional<std::string_view> First = Opened(Lines[0]);
  const std::optional<std::string_view> Second = Opened(Lines[1]);
  if (!First || !Second) Unreadable(File);
  const std::vector<std::string_view> H = Words(*First);
  const std::vector<std::string_view> P = Words(*Second);
  if (H.size() != 6 || H[0] != Magic || P.size() != 5 || P[0] != "P") Unreadable(File);
  const auto Flag = [&](std::string_view W) {
    if (W != "0" && W != "1") Unreadable(File);
    return W == "1";
  };
  J.Head.Editor = Flag(H[1]);
  J.Head.Recorded = Flag(H[2]);
  J.Head.HintUsed = Flag(H[3]);
  J.Head.Name = Unhex(H[4]);
  J.Head.Folder = Unhex(H[5]);
  const std::optional<int32_t> Rows = Number(P[1]), Cols = Number(P[2]), Sec = Number(P[3]);
  if (!Rows || !Cols || !Sec || *Rows < 1 || *Rows > MaxBoardSize || *Cols < 1 ||
      *Cols > MaxBoardSize ||
      P[4].size() != static_cast<size_t>(*Rows) * static_cast<size_t>(*Cols))
    Unreadable(File);
  TPuzzle& Puzzle = J.Head.Puzzle;
  Puzzle.Rows = static_cast<int16_t>(*Rows);
  Puzzle.Cols = static_cast<int16_t>(*Cols);
  Puzzle.HasMoves = !J.Head.Editor;
  Puzzle.Sec = *Sec;
  for (const char Ch : P[4]) {
    if (Ch == '.')
      Puzzle.Cells.push_back(TPuzzle::White);
    else if (Ch >= '0' && Ch <= '5')
      Puzzle.Cells.push_back(static_cast<uint8_t>(Ch - '0'));
    else
      Unreadable(File);
  }
  for (size_t i = 2; i < Lines.size(); ++i) {
    const std::optional<std::string_view> Payload = Opened(Lines[i]);
    const std::optional<TJournalEntry> E = Payload ? Entry(*Payload) : std::nullopt;
    if (!E) {
      J.Whole = false;
      break;
    }
    J.Entries.push_back(*E);
  }
  return J;
}

TJournalEnd ReplayJournal(const TJournal& J, TGame& Game) {
  Game.Load(J.Head.Puzzle);
  // Nothing is drawn on the way; the observer comes back however it ends.
  struct TDetached {
    TGame& Game;
    TCellObserver* Cells = Game.CellObserver();
    ~TDetached() { Game.SetCellObserver(Cells); }
  } Detached{Game};
  Game.SetCellObserver(nullptr);
  TJournalEnd End{J.Head.Puzzle.Sec, J.Head.HintUsed, 0};
  const auto Inside = [&](int32_t Row, int32_t Col) {
    return Row >= 1 && Row <= Game.Rows && Col >= 1 && Col <= Game.Cols;
  };
  // Applies one entry; false for one that does not fit the game or the kind
  // of work (a game's journal holds no edit, an edit's no move).
  const auto Apply = [&](const TJournalEntry& E) {
    switch (E.Kind) {
      case TJournalEntry::jeMove:
        return !J.Head.Editor && Inside(E.A, E.B) &&
               Game.PlayMove(static_cast<int16_t>(E.A), static_cast<int16_t>(E.B),
                             static_cast<uint8_t>(E.C)) != TMoveResult::mrLogFull;
      case TJournalEntry::jeUndo:
        if (J.Head.Editor) return false;
        Game.UndoMove();
        return true;
      case TJournalEntry::jeRedo:
        if (J.Head.Editor) return false;
        Game.RedoMove();
        return true;
      case TJournalEntry::jeStart:
        if (J.Head.Editor) return false;
        Game.ResetPlay();
        return true;
      case TJournalEntry::jeTime:
        End.Sec = E.A;
        return true;
      case TJournalEntry::jeHint:
        End.HintUsed = true;
        return true;
      case TJournalEntry::jeEdit:
        if (!J.Head.Editor || !Inside(E.A, E.B) || E.C < 0 || E.C > 6) return false;
        Game.SetHasira(static_cast<int16_t>(E.A), static_cast<int16_t>(E.B),
                       static_cast<uint8_t>(E.C));
        return true;
    }
    return false;
  };
  try {
    // The first entry that does not fit ends the replay: what came before
    // it stands, with the time it had reached.
    for (const TJournalEntry& E : J.Entries) {
      if (!Apply(E)) break;
      ++End.Applied;
    }
  } catch (const TRangeError&) {
    // An entry that does not fit the game: what came before it stands.
  }
  Game.BaseSec = End.Sec;
  Game.ElapsedSec = End.Sec;
  return End;
}

TJournalWriter::TJournalWriter(const QString& Folder, const TJournalHead& Head) {
  const std::string What = filetexts::CannotSave(QDir::toNativeSeparators(Folder).toStdString());
  if (!QDir().mkpath(Folder)) throw TFileError(What + filetexts::FolderNotMade());
  // Made under a name no journal has, locked and given its head there, then
  // renamed to its own: a journal is never seen without its head or its
  // lock, and a failure leaves nothing behind. Its name holds the time it
  // began and a random number; the lock on the file itself tells a running
  // window's journal from one whose window is gone, whatever process ids
  // the system hands out.
  QByteArray Making = QFile::encodeName(QDir(Folder).filePath(QStringLiteral(".making-XXXXXX")));
  Fd_ = ::mkostemp(Making.data(), O_APPEND | O_CLOEXEC);
  if (Fd_ < 0) ThrowFileError(What, errno);
  try {
    if (!TryLockFile(Fd_, true)) ThrowFileError(What, errno);
    const TPuzzle& P = Head.Puzzle;
    std::string Cells;
    Cells.reserve(P.Cells.size());
    for (const uint8_t C : P.Cells) Cells += C == TPuzzle::White ? '.' : static_cast<char>('0' + C);
    std::string Text =
        Sealed(std::string(Magic) + (Head.Editor ? " 1" : " 0") + (Head.Recorded ? " 1" : " 0") +
               (Head.HintUsed ? " 1 " : " 0 ") + Hex(Head.Name) + " " + Hex(Head.Folder));
    Text += Sealed("P " + std::to_string(P.Rows) + " " + std::to_string(P.Cols) + " " +
                   std::to_string(P.Sec) + " " + Cells);
    for (const TMove& M : P.Moves)
      Text += EntryLine({TJournalEntry::jeMove, M.Row, M.Col, M.Action});
    File_ = QFile::decodeName(Making);
    Write(Text);
    for (int Tries = 0;; ++Tries) {
      const QString Named = QDir(Folder).filePath(
          QStringLiteral("journal-%1-%2.txt")
              .arg(QDateTime::currentDateTime().toString(QStringLiteral("yyyyMMdd-HHmmss-zzz")))
              .arg(QRandomGenerator::global()->generate(), 8, 16, QLatin1Char('0')));
      if (::renameat2(AT_FDCWD, Making.constData(), AT_FDCWD, QFile::encodeName(Named).constData(),
                      RENAME_NOREPLACE) == 0) {
        File_ = Named;
        break;
      }
      if (errno != EEXIST || Tries > 8) ThrowFileError(What, errno);
    }
    SyncFolder(Folder);
  } catch (...) {
    ::close(Fd_);
    Fd_ = -1;
    ::unlink(Making.constData());
    throw;
  }
}

TJournalWriter::~TJournalWriter() {
  if (Fd_ >= 0) ::close(Fd_);
}

void TJournalWriter::Add(const TJournalEntry& Entry) {
  Write(EntryLine(Entry));
}

int64_t TJournalWriter::Bytes() const {
  struct stat S {};
  return Fd_ >= 0 && ::fstat(Fd_, &S) == 0 ? static_cast<int64_t>(S.st_size) : 0;
}

void TJournalWriter::Write(const std::string& Line) {
  const char* Data = Line.data();
  size_t Left = Line.size();
  while (Left > 0) {
    const ssize_t Done = ::write(Fd_, Data, Left);
    if (Done < 0 && errno == EINTR) continue;
    if (Done <= 0)
      ThrowFileError(filetexts::CannotSave(QDir::toNativeSeparators(File_).toStdString()),
                     Done == 0 ? ENOSPC : errno);
    Data += Done;
    Left -= static_cast<size_t>(Done);
  }
}

void TJournalWriter::Sync() {
  if (Fd_ >= 0) ::fdatasync(Fd_);
}

void TJournalWriter::Retire() {
  // Removed while still locked, so that no other window takes it for an orphan.
  QFile::remove(File_);
  SyncFolder(QFileInfo(File_).absolutePath());
  if (Fd_ >= 0) ::close(Fd_);
  Fd_ = -1;
}

namespace {

// The journals of a folder, newest first by the files' own times, read with
// one stat each (QDir's sort by time is a hundred times slower over
// thousands of journals).
std::vector<QString> JournalsNewestFirst(const QString& Folder) {
  const QDir Dir(Folder);
  std::vector<std::pair<timespec, QString>> Journals;
  for (const QString& Name :
       Dir.entryList({QStringLiteral("journal-*.txt")}, QDir::Files, QDir::NoSort)) {
    const QString File = Dir.absoluteFilePath(Name);
    struct stat S {};
    if (::stat(QFile::encodeName(File).constData(), &S) == 0) Journals.push_back({S.st_mtim, File});
  }
  std::sort(Journals.begin(), Journals.end(), [](const auto& A, const auto& B) {
    if (A.first.tv_sec != B.first.tv_sec) return A.first.tv_sec > B.first.tv_sec;
    if (A.first.tv_nsec != B.first.tv_nsec) return A.first.tv_nsec > B.first.tv_nsec;
    return A.second > B.second;
  });
  std::vector<QString> Files;
  Files.reserve(Journals.size());
  for (auto& [Time, File] : Journals) Files.push_back(std::move(File));
  return Files;
}

}  // namespace

std::vector<QString> OrphanJournals(const QString& Folder, size_t Max) {
  std::vector<QString> Result;
  for (const QString& File : JournalsNewestFirst(Folder)) {
    if (Result.size() >= Max) break;
    // A journal whose window runs is locked by it; one that cannot be opened
    // is left as it is.
    const int Fd = ::open(QFile::encodeName(File).constData(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
    if (Fd < 0) continue;
    const bool Orphan = TryLockFile(Fd, false);
    ::close(Fd);
    if (Orphan) Result.push_back(File);
  }
  return Result;
}

TJournalClaim ClaimOrphan(const QString& Folder, int Skip) {
  for (const QString& File : JournalsNewestFirst(Folder)) {
    const int Fd = ::open(QFile::encodeName(File).constData(), O_RDWR | O_NONBLOCK | O_CLOEXEC);
    if (Fd < 0) continue;
    if (!TryLockFile(Fd, true)) {  // its window runs, or another window offers it
      ::close(Fd);
      continue;
    }
    if (Skip-- > 0) {
      ::close(Fd);
      continue;
    }
    return TJournalClaim(File, Fd);
  }
  return {};
}

TJournalClaim::~TJournalClaim() {
  if (Fd_ >= 0) ::close(Fd_);
}

TJournalClaim::TJournalClaim(TJournalClaim&& Other) noexcept
    : File_(std::move(Other.File_)), Fd_(std::exchange(Other.Fd_, -1)) {}

TJournalClaim& TJournalClaim::operator=(TJournalClaim&& Other) noexcept {
  std::swap(File_, Other.File_);
  std::swap(Fd_, Other.Fd_);
  return *this;
}

QString BackupFolder(const QString& JournalFolder) {
  return QDir(JournalFolder).filePath(QStringLiteral("backups"));
}

void RemoveJournal(const QString& File) {
  QFile::remove(File);
  QFile::remove(File + QStringLiteral(".lock"));  // left by earlier versions
  SyncFolder(QFileInfo(File).absolutePath());
}

QString SetJournalAside(const QString& File, const QDateTime& Now) {
  const QString Folder = BackupFolder(QFileInfo(File).absolutePath());
  const std::string What = filetexts::CannotSave(QDir::toNativeSeparators(Folder).toStdString());
  if (!QDir().mkpath(Folder)) throw TFileError(What + filetexts::FolderNotMade());
  const QString Stem = QDir(Folder).filePath(QStringLiteral("backup-") +
                                             Now.toString(QStringLiteral("yyyy-MM-dd-HHmmss")));
  // Never over another backup: the next free number is added.
  QString Backup = Stem + QStringLiteral(".txt");
  for (int n = 2; QFileInfo::exists(Backup); ++n) Backup = Stem + QStringLiteral("-%1.txt").arg(n);
  if (::rename(QFile::encodeName(File).constData(), QFile::encodeName(Backup).constData()) != 0)
    ThrowFileError(What, errno);
  QFile::remove(File + QStringLiteral(".lock"));
  // Its age counts from now: backups go once they are BackupDays old.
  QFile Touch(Backup);
  if (Touch.open(QIODevice::ReadWrite)) Touch.setFileTime(Now, QFileDevice::FileModificationTime);
  return Backup;
}

void PruneBackups(const QString& JournalFolder, const QDateTime& Now) {
  const QFileInfoList Backups =
      QDir(BackupFolder(JournalFolder))
          .entryInfoList({QStringLiteral("backup-*.txt")}, QDir::Files, QDir::NoSort);
  for (const QFileInfo& Info : Backups)
    if (Info.lastModified().addDays(BackupDays) < Now) QFile::remove(Info.absoluteFilePath());
}

}  // namespace velutorim
