// SPDX-License-Identifier: MIT
#include "files/HelpedGames.h"

#include <QCryptographicHash>
#include <QDir>
#include <QFileInfo>
#include <algorithm>

#include "files/FileError.h"
#include "files/Mondai.h"
#include "files/TextLines.h"

namespace velutorim {

namespace {

// The list is a few hundred kilobytes at most.
constexpr int64_t MaxListBytes = 4 * 1024 * 1024;

// A missing file gives an empty list, the normal state before the first game is noted. A file that
// exists but cannot be read throws, and each caller decides what that means.
TTextLines ReadList(const QString& File) {
  TTextLines List;
  if (QFileInfo::exists(File)) List.SetText(ReadWholeFile(File, MaxListBytes));
  return List;
}

}  // namespace

std::string THelpedGames::Key(const TPuzzle& Game) {
  const std::string Text = PuzzleText(Game).Text();
  // The hex form has 64 characters and no line end, so each key fits one line of the list. A
  // change in what PuzzleText writes would change the keys and leave stored entries unmatched.
  return QCryptographicHash::hash(QByteArrayView(Text.data(), static_cast<qsizetype>(Text.size())),
                                  QCryptographicHash::Sha256)
      .toHex()
      .toStdString();
}

bool THelpedGames::Contains(const TPuzzle& Game) const {
  TTextLines List;
  try {
    List = ReadList(File_);
  } catch (const TFileError&) {
    return false;
  }
  const std::string K = Key(Game);
  const std::vector<std::string>& Lines = List.Lines();
  return std::find(Lines.begin(), Lines.end(), K) != Lines.end();
}

std::unordered_set<std::string> THelpedGames::Keys() const {
  try {
    const TTextLines List = ReadList(File_);
    return {List.Lines().begin(), List.Lines().end()};
  } catch (const TFileError&) {
    return {};
  }
}

void THelpedGames::Add(const TPuzzle& Game) {
  // A read error is not caught here, unlike in Contains and Keys: carrying on with an empty list
  // would replace the stored keys with this single one.
  TTextLines List = ReadList(File_);
  const std::string K = Key(Game);
  const std::vector<std::string>& Lines = List.Lines();
  // A known game keeps its place, so its age counts from when it was first noted.
  if (std::find(Lines.begin(), Lines.end(), K) != Lines.end()) return;
  List.Add(K);
  while (List.Count() > MaxEntries) List.Delete(0);
  QDir().mkpath(QFileInfo(File_).absolutePath());
  List.SaveToFile(File_);
}

}  // namespace velutorim
