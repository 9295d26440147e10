// Locks the system holds on an open file for as long as it stays open: an
// open file description lock. It needs no write access to the folder, no
// lock file and no process id, it is dropped by the system when the process
// dies, and a second descriptor of the same process is kept out as another
// process would be (a plain process lock would be dropped by closing it).
#pragma once

#include <QString>
#include <string>

namespace velutorim {

// Tries once to lock the whole file behind Fd, without waiting: exclusively
// (the descriptor must be open for writing) or shared (for reading). False
// while another descriptor holds a lock that conflicts.
bool TryLockFile(int Fd, bool Exclusive);
void UnlockFile(int Fd);

// The system's reason for errno Error in the game's words: no space, no
// permission, not found, a read-only file system, a folder, too large; the
// system's own text for anything else.
std::string SystemReason(int Error);
// Throws TFileError with What followed by the reason for Error.
[[noreturn]] void ThrowFileError(const std::string& What, int Error);

// Whether the path names something that is not a regular file (a folder, a
// FIFO, a device, a socket); such a thing is never opened as a file. A path
// that does not exist is no such thing.
bool IsSpecialFile(const QString& Path);

}  // namespace velutorim
