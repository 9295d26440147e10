// SPDX-License-Identifier: MIT
#include "files/TextLines.h"

#include <fcntl.h>
#include <sys/resource.h>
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
  TFd& operator=(TFd&& Other) noexcept {
    std::swap(Fd_, Other.Fd_);
    return *this;
  }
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

std::string ReadWholeFile(const QString& FileName, int64_t MaxBytes, bool Shared);

std::string ReadWholeFile(const QString& FileName, int64_t MaxBytes) {
  return ReadWholeFile(FileName, MaxBytes, false);
}

std::string ReadWholeFileShared(const QString& FileName, int64_t MaxBytes) {
  return ReadWholeFile(FileName, MaxBytes, true);
}

std::string ReadWholeFile(const QString& FileName, int64_t MaxBytes, bool Shared) {
  const std::string What = filetexts::CannotRead(Shown(FileName));
  const QByteArray Path = QFile::encodeName(FileName);
  // Anything but a regular file (a folder, a FIFO, a device, a socket) is
  // refused before it is opened: opening a FIFO waits for a writer for
  // ever, and opening a device may do something. The open does not wait
  // either, and what was opened is checked again.
  struct stat S {};
  if (::stat(Path.constData(), &S) != 0) ThrowFileError(What, errno);
  const auto Refuse = [&](const struct stat& Is) {
    if (S_ISDIR(Is.st_mode)) throw TFileError(What + filetexts::FolderNotFile(), EISDIR);
    if (!S_ISREG(Is.st_mode)) throw TFileError(What + filetexts::NotARegularFile(), EINVAL);
  };
  Refuse(S);
  const TFd Fd(::open(Path.constData(), O_RDONLY | O_NONBLOCK | O_CLOEXEC));
  if (Fd.Get() < 0) ThrowFileError(What, errno);
  if (::fstat(Fd.Get(), &S) != 0) ThrowFileError(What, errno);
  Refuse(S);
  if (Shared)  // a writer holds its lock for a few milliseconds at most
    for (int Tries = 0; Tries < 400 && !TryLockFile(Fd.Get(), false); ++Tries) ::usleep(5000);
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
  if (Exists && S_ISDIR(Old.st_mode)) throw TFileError(What + filetexts::FolderInTheWay(), EISDIR);
  if (Exists && !S_ISREG(Old.st_mode))
    throw TFileError(What + filetexts::NotARegularFile(), EINVAL);
  // A shared file that is someone else's (a records file of a group's
  // folder) is rewritten in place through its lock, so that it stays its
  // owner's, with its group and rights.
  const bool Others = Exists && InPlaceFd >= 0 && Old.st_uid != ::geteuid();
  int Error = 0;
  if (!Others) {
    // A temporary file beside the target, renamed over it only once it is
    // whole on the disk: a failed save leaves what was there.
    const QFileInfo Info(FileName);
    const QString Folder = Info.absolutePath();
    QByteArray Temp =
        QFile::encodeName(Folder + QStringLiteral("/.") + Info.fileName()) + ".XXXXXX";
    TFd Fd(::mkostemp(Temp.data(), O_CLOEXEC));
    if (Fd.Get() < 0 && errno == ENAMETOOLONG) {  // the name alone is as long as a name may be
      Temp = QFile::encodeName(Folder) + "/.velutorim.XXXXXX";
      Fd = TFd(::mkostemp(Temp.data(), O_CLOEXEC));
    }
    if (Fd.Get() >= 0) {
      // The new file gets the old one's rights and group, or the usual rights.
      if (Exists && ::fchown(Fd.Get(), static_cast<uid_t>(-1), Old.st_gid) != 0) {
        // Not a group of this user: the new file keeps the user's own.
      }
      const bool Whole =
          ::fchmod(Fd.Get(), Exists ? (Old.st_mode & 07777) : (0666 & ~Umask())) == 0 &&
          WriteAll(Fd.Get(), Bytes, 0) && ::fsync(Fd.Get()) == 0 &&
          ::rename(Temp.constData(), Path.constData()) == 0;
      if (Whole) {
        SyncFolder(Folder);  // the new name reaches the disk too
        return;
      }
      Error = errno;
      ::unlink(Temp.constData());
    } else {
      Error = errno;
    }
    // A writable file in a folder that is not (a shared records file, an
    // answer file in a read-only folder), or one another user owns in a
    // folder that keeps others from renaming over it, is rewritten in place.
    if (!Exists || (Error != EACCES && Error != EPERM && Error != EROFS))
      ThrowFileError(What, Error);
  }
  // In place: the room for the new contents is reserved before anything is
  // written, without changing the size, and the file is cut to its new size
  // last, so that a full disk (or a kill) leaves the old contents whole.
  const TFd Own(InPlaceFd >= 0 ? -1 : ::open(Path.constData(), O_WRONLY | O_CLOEXEC));
  const int Target = InPlaceFd >= 0 ? InPlaceFd : Own.Get();
  if (Target < 0) ThrowFileError(What, errno);
  const off_t Size = static_cast<off_t>(Bytes.size());
  // A size the process may not write (ulimit -f) fails before anything is written.
  rlimit Limit{};
  if (::getrlimit(RLIMIT_FSIZE, &Limit) == 0 && Limit.rlim_cur != RLIM_INFINITY &&
      static_cast<rlim_t>(Size) > Limit.rlim_cur)
    ThrowFileError(What, EFBIG);
  if (Size > 0 && ::fallocate(Target, FALLOC_FL_KEEP_SIZE, 0, Size) != 0 && errno != EOPNOTSUPP &&
      errno != ENOSYS)
    ThrowFileError(What, errno);
  if (!WriteAll(Target, Bytes, 0) || ::ftruncate(Target, Size) != 0 || ::fsync(Target) != 0)
    ThrowFileError(What, errno);
}

}  // namespace velutorim
