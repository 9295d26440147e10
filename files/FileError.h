// SPDX-License-Identifier: MIT
// Errors of the file layer. The message is Japanese UTF-8 text that the window
// shows as it stands, so it names the file or the line and says what is wrong.
#pragma once

#include <stdexcept>
#include <string>

namespace velutorim {

// A file that cannot be read or written; Error is the system's errno of the
// failure when there was one (0 otherwise), so that a caller can tell a
// folder it may not write from a passing fault such as a full disk.
class TFileError : public std::runtime_error {
 public:
  explicit TFileError(const std::string& what, int Error = 0)
      : std::runtime_error(what), Error_(Error) {}
  int Error() const { return Error_; }

 private:
  int Error_;
};

// Puzzle text that is not a valid puzzle, problem or game.
class TFormatError : public std::runtime_error {
 public:
  explicit TFormatError(const std::string& what) : std::runtime_error(what) {}
};

}  // namespace velutorim
