// SPDX-License-Identifier: MIT
// A list of text lines, filled from a file whole and written back whole: the
// puzzle text buffer and the records list. Lines are byte strings (puzzle files
// are ASCII, the records file is in the locale's encoding).
#pragma once

#include <QString>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace velutorim {

class TTextLines {
 public:
  // Largest file LoadFromFile accepts; a puzzle or records file of the biggest
  // board with a full move log is far below it.
  static constexpr int64_t MaxFileBytes = 16 * 1024 * 1024;

  TTextLines() = default;
  explicit TTextLines(std::vector<std::string> Lines) : Lines_(std::move(Lines)) {}

  // CR LF, a lone LF and a lone CR each end a line; an empty last line is not counted.
  void SetText(std::string_view Text);
  // Every line followed by CR LF.
  std::string Text() const;

  int Count() const { return static_cast<int>(Lines_.size()); }
  // A line past the end (or before the start) reads as empty text.
  const std::string& Line(int Index) const;
  void Insert(int Index, std::string Line);
  void Delete(int Index);
  void Add(std::string Line) { Lines_.push_back(std::move(Line)); }
  void Clear() { Lines_.clear(); }
  const std::vector<std::string>& Lines() const { return Lines_; }

  // Replaces the lines with the file's. Throws TFileError and leaves the list
  // as it was when the file cannot be read.
  void LoadFromFile(const QString& FileName);
  // Writes the lines to a temporary file beside FileName and renames it over
  // the target only when everything was written, so a failed save never
  // destroys what was there. Throws TFileError naming the file and the reason.
  void SaveToFile(const QString& FileName) const;

  bool operator==(const TTextLines&) const = default;

 private:
  std::vector<std::string> Lines_;
};

// Reads a whole regular file as bytes; anything else (a folder, a FIFO, a
// device) is refused without waiting on it. Throws TFileError naming the
// file and the reason.
std::string ReadWholeFile(const QString& FileName, int64_t MaxBytes);
// The same, read under a shared lock on the file (waiting a moment for a
// writer that holds it), so that a file another window rewrites in place
// is never read half written.
std::string ReadWholeFileShared(const QString& FileName, int64_t MaxBytes);
// Writes bytes to FileName atomically (see TTextLines::SaveToFile). Where no
// file can be made beside it (a writable file in a read-only folder), the
// file is rewritten in place: its new size reserved first and the file cut
// to it last, so that a full disk leaves the old contents whole; InPlaceFd,
// when not -1, is a descriptor of FileName open for writing to use for that.
void WriteWholeFile(const QString& FileName, std::string_view Bytes);
void WriteWholeFile(const QString& FileName, std::string_view Bytes, int InPlaceFd);

}  // namespace velutorim
