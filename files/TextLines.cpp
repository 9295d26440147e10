#include "files/TextLines.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <cerrno>
#include <cstdlib>

#include "files/FileError.h"
#include "files/FileLock.h"
#include "files/FileTexts.h"

namespace velutorim {

namespace {

std::string Shown(const QString& FileName) {
  return QDir::toNativeSeparators(FileName).toStdString();
}

// A file descriptor closed with its owner.
class TFd {
 public:
  explicit TFd(int Fd) : Fd_(Fd) {}
  ~TFd() {
    if (Fd_ >= 0) ::close(Fd_);
  }
  TFd(const TFd&) = delete;
  TFd& operator=(const TFd&) = delete;
  int Get() const { return Fd_; }

 private:
  int Fd_;
};

// Writes every byte at Offset on; false with errno set when the system refuses.
bool WriteAll(int Fd, std::string_view Bytes, off_t Offset) {
  while (!Bytes.empty()) {
    const ssize_t Done = ::pwrite(Fd, Bytes.data(), Bytes.size(), Offset);
    if (Done < 0 && errno == EINTR) continue;
    if (Done <= 0) {
      if (Done == 0) errno = ENOSPC;
      return false;
    }
    Bytes.remove_prefix(static_cast<size_t>(Done));
    Offset += Done;
  }
  return true;
}

}  // namespace

void TTextLines::SetText(std::string_view Text) {
  std::vector<std::string> Result;
  size_t Start = 0;
  size_t i = 0;
  while (i < Text.size()) {
    const char Ch = Text[i];
    if (Ch == '\r' || Ch == '\n') {
      Result.emplace_back(Text.substr(Start, i - Start));
      i += (Ch == '\r' && i + 1 < Text.size() && Text[i + 1] == '\n') ? 2 : 1;
      Start = i;
    } else {
      ++i;
    }
  }
  if (Start < Text.size()) Result.emplace_back(Text.substr(Start));
  Lines_ = std::move(Result);
}

std::string TTextLines::Text() const {
  size_t Size = 0;
  for (const auto& L : Lines_) Size += L.size() + 2;
  std::string Result;
  Result.reserve(Size);
  for (const auto& L : Lines_) {
    Result += L;
    Result += "\r\n";
  }
  return Result;
}

const std::string& TTextLines::Line(int Index) const {
  static const std::string Empty;
  if (Index < 0 || Index >= Count()) return Empty;
  return Lines_[static_cast<size_t>(Index)];
}

void TTextLines::Insert(int Index, std::string Line) {
  if (Index < 0 || Index > Count()) throw std::out_of_range(filetexts::LineIndexOutOfRange());
  Lines_.insert(Lines_.begin() + Index, std::move(Line));
}

void TTextLines::Delete(int Index) {
  if (Index < 0 || Index >= Count()) throw std::out_of_range(filetexts::LineIndexOutOfRange());
  Lines_.erase(Lines_.begin() + Index);
}

void TTextLines::LoadFromFile(const QString& FileName) {
  SetText(ReadWholeFile(FileName, MaxFileBytes));
}

void TTextLines::SaveToFile(const QString& FileName) const {
  WriteWholeFile(FileName, Text());
}

std::string ReadWholeFile(const QString& FileName, int64_t MaxBytes) {
  const std::string What = filetexts::CannotRead(Shown(FileName));
  // Opened without waiting (a FIFO would wait for a writer for ever) and
  // refused unless it is a regular file.
  const TFd Fd(::open(QFile::encodeName(FileName).constData(), O_RDONLY | O_NONBLOCK | O_CLOEXEC));
  if (Fd.Get() < 0) ThrowFileError(What, errno);
  struct stat S {};
  if (::fstat(Fd.Get(), &S) != 0) ThrowFileError(What, errno);
  if (S_ISDIR(S.st_mode)) throw TFileError(What + filetexts::FolderNotFile());
  if (!S_ISREG(S.st_mode)) throw TFileError(What + filetexts::NotARegularFile());
  // Read at most one byte more than allowed, so that a huge file is refused
  // without being read whole.
  std::string Bytes;
  for (;;) {
    char Buf[65536];
    const ssize_t Got = ::read(Fd.Get(), Buf, sizeof Buf);
    if (Got < 0 && errno == EINTR) continue;
    if (Got < 0) ThrowFileError(What, errno);
    if (Got == 0) break;
    Bytes.append(Buf, static_cast<size_t>(Got));
    if (static_cast<int64_t>(Bytes.size()) > MaxBytes)
      throw TFileError(What + filetexts::TooLarge(MaxBytes));
  }
  return Bytes;
}

void WriteWholeFile(const QString& FileName, std::string_view Bytes) {
  WriteWholeFile(FileName, Bytes, -1);
}

void WriteWholeFile(const QString& Name, std::string_view Bytes, int InPlaceFd) {
  const std::string What = filetexts::CannotSave(Shown(Name));
  // A link is followed: the file it leads to is the one replaced.
  const QFileInfo Link(Name);
  const QString FileName = Link.isSymLink() && Link.exists() ? Link.canonicalFilePath() : Name;
  const QByteArray Path = QFile::encodeName(FileName);
  struct stat Old {};
  const bool Exists = ::stat(Path.constData(), &Old) == 0;
  if (Exists && S_ISDIR(Old.st_mode)) throw TFileError(What + filetexts::FolderInTheWay());
  if (Exists && !S_ISREG(Old.st_mode)) throw TFileError(What + filetexts::NotARegularFile());
  // A temporary file beside the target, renamed over it only once it is
  // whole on the disk: a failed save leaves what was there.
  const QFileInfo Info(FileName);
  QByteArray Temp =
      QFile::encodeName(Info.absolutePath() + QStringLiteral("/.") + Info.fileName()) + ".XXXXXX";
  const TFd Fd(::mkostemp(Temp.data(), O_CLOEXEC));
  if (Fd.Get() >= 0) {
    // The new file gets the old one's permissions, or the usual ones.
    const mode_t Umask = ::umask(0);
    ::umask(Umask);
    const bool Whole = ::fchmod(Fd.Get(), Exists ? (Old.st_mode & 07777) : (0666 & ~Umask)) == 0 &&
                       WriteAll(Fd.Get(), Bytes, 0) && ::fsync(Fd.Get()) == 0 &&
                       ::rename(Temp.constData(), Path.constData()) == 0;
    if (Whole) return;
    const int Error = errno;
    ::unlink(Temp.constData());
    ThrowFileError(What, Error);
  }
  const int Error = errno;
  // A writable file in a folder that is not (a shared records file, an answer
  // file in a read-only folder) has no room beside it: it is rewritten in
  // place. The new size is reserved first and the file cut to it last, so a
  // full disk leaves the old contents whole.
  if (!Exists || (Error != EACCES && Error != EPERM && Error != EROFS)) ThrowFileError(What, Error);
  const TFd Own(InPlaceFd >= 0 ? -1 : ::open(Path.constData(), O_WRONLY | O_CLOEXEC));
  const int Target = InPlaceFd >= 0 ? InPlaceFd : Own.Get();
  if (Target < 0) ThrowFileError(What, errno);
  const off_t Size = static_cast<off_t>(Bytes.size());
  if (Size > 0) {
    const int Reserved = ::posix_fallocate(Target, 0, Size);
    if (Reserved != 0 && Reserved != EOPNOTSUPP && Reserved != EINVAL)
      ThrowFileError(What, Reserved);
  }
  if (!WriteAll(Target, Bytes, 0) || ::ftruncate(Target, Size) != 0 || ::fsync(Target) != 0)
    ThrowFileError(What, errno);
}

}  // namespace velutorim
