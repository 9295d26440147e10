// SPDX-License-Identifier: MIT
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

// Makes a folder's entries (a file renamed into it, made or removed) reach
// the disk, as fsync does for a file's contents. Nothing when it cannot.
void SyncFolder(const QString& Folder);

// The file mode creation mask of the process, read without changing it (a
// change and change back would race with any other thread making files).
unsigned Umask();

}  // namespace velutorim
