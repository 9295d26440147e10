// SPDX-License-Identifier: MIT
// Every sentence the file layer writes into its errors, and the words of the
// records title: UTF-8, in Japanese as the window shows them. The readers and
// writers build their messages from these and hold no text of their own.
#pragma once

#include <cstdint>
#include <string>

namespace velutorim::filetexts {

// Files on disk. File is the name as the user sees it (native separators).
std::string CannotRead(const std::string& File);  // the first line of a read error
std::string CannotSave(const std::string& File);  // the first line of a write error
std::string FolderNotFile();
// Not a file at all: a FIFO, a device or a socket.
std::string NotARegularFile();
// The common causes of a failed file operation.
std::string NoSpace();
std::string NoPermission();
std::string NotFound();
std::string ReadOnlyFileSystem();
std::string FileTooLarge();
std::string LinkLoop();
std::string NameTooLong();
std::string DeviceError();
std::string InUse();
// Any other failure of the system, by its number.
std::string OtherSystemError(int Error);
std::string FolderInTheWay();
std::string TooLarge(int64_t MaxBytes);
std::string LineIndexOutOfRange();

// Puzzle text. A format error names its line, 1-based.
std::string AtLine(int Line, const std::string& What);
std::string BoardSizeOutOfRange(int64_t Rows, int64_t Cols, int MaxSize);
std::string GridRowMissing(int Rows);
std::string GridRowShort(int Cols);
std::string MoveCountTooLarge(int64_t Count, int MaxCount);
std::string ElapsedOutOfRange(int64_t Sec);
std::string MoveLinesMissing(int64_t Count, int Present);
std::string MoveOffBoard(int64_t Row, int64_t Col);
std::string MoveOnPillar(int64_t Row, int64_t Col);
std::string UnknownAction(int64_t Action);
std::string NotAPuzzleFile(const std::string& File, const std::string& Why);
std::string MovesDoNotFitBoard(const std::string& Fault);

// The journal of unsaved work.
std::string JournalUnreadable(const std::string& File);
std::string JournalLocked();
std::string FolderNotMade();

// The program's name, which its window and its boxes carry as their title.
std::string AppTitle();

// The records.
std::string RecordsUnread();
// Another window keeps the records file locked.
std::string RecordsBusy();
// The title: the words before the puzzle's name, and the best time after it.
std::string TitleBeforeName();
std::string BestTime(int32_t Sec, bool Recorded);

}  // namespace velutorim::filetexts
