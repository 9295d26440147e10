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

bool Lock(int Fd, short Type) {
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
      return filetexts::NotFound();
    case EROFS:
      return filetexts::ReadOnlyFileSystem();
    case EISDIR:
      return filetexts::FolderNotFile();
    case EFBIG:
      return filetexts::FileTooLarge();
    default:
      return std::strerror(Error);
  }
}

void ThrowFileError(const std::string& What, int Error) {
  throw TFileError(What + SystemReason(Error), Error);
}

bool IsSpecialFile(const QString& Path) {
  struct stat S {};
  if (::stat(QFile::encodeName(Path).constData(), &S) != 0) return false;
  return !S_ISREG(S.st_mode);
}

}  // namespace velutorim
