// SPDX-License-Identifier: MIT
#include "files/FileLock.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>
#include <QFile>
#include <cerrno>
#include <cstring>

#include "files/FileError.h"
#include "files/FileTexts.h"

namespace velutorim {

namespace {

// Sends one request for the whole file and repeats it only when a signal interrupted the call. Any
// other failure returns false with errno still set, so a caller of TryLockFile can pass it
// straight on to ThrowFileError.
bool Lock(int Fd, short Type) {
  // The zeroed struct matters: open file description locks require l_pid to be 0, or the kernel
  // refuses the request.
  struct flock L {};
  L.l_type = Type;
  L.l_whence = SEEK_SET;
  L.l_start = 0;
  L.l_len = 0;  // the whole file, however it grows
  for (;;) {
    if (::fcntl(Fd, F_OFD_SETLK, &L) == 0) return true;
    if (errno != EINTR) return false;
  }
}

}  // namespace

bool TryLockFile(int Fd, bool Exclusive) {
  return Lock(Fd, Exclusive ? F_WRLCK : F_RDLCK);
}

void UnlockFile(int Fd) {
  Lock(Fd, F_UNLCK);
}

std::string SystemReason(int Error) {
  switch (Error) {
    case ENOSPC:
    case EDQUOT:
      return filetexts::NoSpace();
    case EACCES:
    case EPERM:
      return filetexts::NoPermission();
    case ENOENT:
    case ENOTDIR:
      return filetexts::NotFound();
    case EROFS:
      return filetexts::ReadOnlyFileSystem();
    case EISDIR:
      return filetexts::FolderNotFile();
    case EFBIG:
      return filetexts::FileTooLarge();
    case ENXIO:
    case ENODEV:
      return filetexts::NotARegularFile();
    case ELOOP:
      return filetexts::LinkLoop();
    case ENAMETOOLONG:
      return filetexts::NameTooLong();
    case EIO:
      return filetexts::DeviceError();
    // EAGAIN is what a conflicting lock request reports on Linux, so a file held through another
    // descriptor is described as in use.
    case EBUSY:
    case ETXTBSY:
    case EAGAIN:
      return filetexts::InUse();
    default:
      return filetexts::OtherSystemError(Error);
  }
}

// What is put directly before the reason, so it must bring its own separator, as the line end
// closing CannotSave does.
void ThrowFileError(const std::string& What, int Error) {
  throw TFileError(What + SystemReason(Error), Error);
}

void SyncFolder(const QString& Folder) {
  // O_DIRECTORY makes the open fail when the path is not a folder.
  const int Fd = ::open(QFile::encodeName(Folder).constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (Fd < 0) return;
  ::fsync(Fd);
  ::close(Fd);
}

unsigned Umask() {
  // Read once, while the process still has one thread: from the system's
  // report where it gives one, else by setting it and back.
  static const unsigned Mask = [] {
    QFile Status(QStringLiteral("/proc/self/status"));
    if (Status.open(QIODevice::ReadOnly))
      for (const QByteArray& Line : Status.readAll().split('\n'))
        if (Line.startsWith("Umask:")) {
          bool Ok = false;
          // The mask is written in octal: "Umask:" is six characters, and a following "0022" is
          // parsed to 18, the same value as 022.
          const unsigned Value = Line.mid(6).trimmed().toUInt(&Ok, 8);
          if (Ok) return Value;
        }
    // umask can only be read by setting it, so 022 is in force until the next line puts the old
    // mask back.
    const mode_t Old = ::umask(022);
    ::umask(Old);
    return static_cast<unsigned>(Old);
  }();
  return Mask;
}

}  // namespace velutorim
