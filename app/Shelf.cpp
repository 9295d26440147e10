#include "app/Shelf.h"

#include <QDir>
#include <QFileInfo>
#include <QHash>
#include <algorithm>
#include <exception>

#include "files/Mondai.h"

namespace velutorim {

namespace {

// The later of two times, an invalid one counting as never.
QDateTime Later(const QDateTime& A, const QDateTime& B) {
  if (!A.isValid()) return B;
  if (!B.isValid()) return A;
  return std::max(A, B);
}

// What the folder holds of one name besides its puzzle file.
struct TOthers {
  QFileInfo NewestGame;
  QDateTime LastPlayed;
};

}  // namespace

std::vector<TShelfEntry> ReadShelf(const QString& Folder, const TRecords& Records,
                                   const THelpedGames* Helped) {
  const QFileInfoList Files =
      QDir(Folder).entryInfoList({QStringLiteral("*.txt")}, QDir::Files, QDir::Name);
  std::vector<QFileInfo> Puzzles;
  QHash<QString, TOthers> Others;
  for (const QFileInfo& Info : Files) {
    if (Info.fileName() == QLatin1String("RecVelutorim.txt")) continue;
    const QString Name = TRecords::NameFromFile(Info.fileName());
    const QString Base = Info.completeBaseName();
    if (Base == Name) {
      Puzzles.push_back(Info);
      continue;
    }
    // An answer or a saved game of the puzzle Name: when it was last
    // played; a saved game is also what opening the puzzle opens.
    TOthers& O = Others[Name];
    O.LastPlayed = Later(O.LastPlayed, Info.lastModified());
    if (Base != Name + TRecords::AnswerSuffix() &&
        (!O.NewestGame.exists() || Info.lastModified() > O.NewestGame.lastModified()))
      O.NewestGame = Info;
  }

  std::vector<TShelfEntry> Shelf;
  Shelf.reserve(Puzzles.size());
  for (const QFileInfo& Info : Puzzles) {
    TShelfEntry E;
    E.File = Info.absoluteFilePath();
    E.Name = TRecords::NameFromFile(Info.fileName());
    try {
      const TPuzzle P = ReadPuzzleFile(E.File, false);
      E.Rows = P.Rows;
      E.Cols = P.Cols;
    } catch (const std::exception& Error) {
      E.Fault = QString::fromUtf8(Error.what());
    }
    const TRecords::TBest Best = Records.BestOf(E.Name);
    E.BestSec = Best.Sec;
    if (Best.Date.isValid()) E.LastPlayed = Best.Date.startOfDay();
    if (const auto It = Others.constFind(E.Name); It != Others.constEnd()) {
      E.LastPlayed = Later(E.LastPlayed, It->LastPlayed);
      if (It->NewestGame.exists()) {
        E.Game = It->NewestGame.absoluteFilePath();
        if (Helped) {
          try {
            E.Helped = Helped->Contains(ReadPuzzleFile(E.Game, true));
          } catch (const std::exception&) {
            // A game that cannot be read opens with its own message.
          }
        }
      }
    }
    E.State = E.BestSec != TRecords::NoRecord ? TShelfState::Solved
              : !E.Game.isEmpty()             ? TShelfState::Started
                                              : TShelfState::Untouched;
    Shelf.push_back(std::move(E));
  }
  return Shelf;
}

std::optional<size_t> NextUnsolved(const std::vector<TShelfEntry>& Shelf, const QString& Current,
                                   int Rows, int Cols) {
  const size_t N = Shelf.size();
  size_t From = 0;
  for (size_t i = 0; i < N; ++i)
    if (Shelf[i].Name == Current) From = i + 1;
  for (const bool SameSize : {true, false})
    for (size_t k = 0; k < N; ++k) {
      const TShelfEntry& E = Shelf[(From + k) % N];
      if (E.Name == Current || E.State == TShelfState::Solved || !E.Fault.isEmpty()) continue;
      if (!SameSize || (E.Rows == Rows && E.Cols == Cols)) return (From + k) % N;
    }
  return std::nullopt;
}

}  // namespace velutorim
