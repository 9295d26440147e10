// SPDX-License-Identifier: MIT
#include "app/Shelf.h"

#include <QCryptographicHash>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <algorithm>
#include <exception>
#include <map>
#include <tuple>

#include "files/Mondai.h"
#include "files/TextLines.h"
#include "solve/Check.h"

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

// The grades as the cache file writes them, one letter each.
constexpr std::pair<TShelfGrade, char> GradeLetters[] = {
    {TShelfGrade::Easy, 'e'},     {TShelfGrade::Normal, 'n'}, {TShelfGrade::Hard, 'h'},
    {TShelfGrade::Guess, 'g'},    {TShelfGrade::Multiple, 'm'}, {TShelfGrade::None, 'z'},
    {TShelfGrade::OutOfTime, 't'},
};

// A cache file far larger than the grades of any collection is not read.
constexpr int64_t MaxCacheBytes = 16 * 1024 * 1024;

}  // namespace

std::vector<TShelfEntry> ListShelf(const QString& Folder, const TRecords& Records) {
  // Pipes, devices and dangling links too: they are listed with the reason
  // they cannot be read, which the reader gives without waiting on them.
  const QFileInfoList Files = QDir(Folder).entryInfoList(
      {QStringLiteral("*.txt")}, QDir::Files | QDir::System | QDir::Hidden, QDir::Name);
  std::vector<QFileInfo> Puzzles;
  QHash<QString, TOthers> Others;
  for (const QFileInfo& Info : Files) {
    if (Info.fileName() == QLatin1String("RecVelutorim.txt")) continue;
    const QString Name = TRecords::NameFromFile(Info.fileName());
    const QString Base = Info.completeBaseName();
    // A file is a game or answer of Name only as the game names them
    // (<name>_...); "Alpha.v2.txt" is a puzzle of its own.
    if (!Base.startsWith(Name + u'_')) {
      Puzzles.push_back(Info);
      continue;
    }
    // An answer or a saved game of the puzzle Name: when it was last
    // played; a saved game is also what opening the puzzle opens.
    TOthers& O = Others[Name];
    const QDateTime Modified = Info.lastModified();
    O.LastPlayed = Later(O.LastPlayed, Modified);
    if (Base != Name + TRecords::AnswerSuffix() &&
        (!O.NewestGame.exists() || Modified > O.NewestGame.lastModified()))
      O.NewestGame = Info;
  }

  const TRecords::TBestIndex Bests(Records);
  std::vector<TShelfEntry> Shelf;
  Shelf.reserve(Puzzles.size());
  for (const QFileInfo& Info : Puzzles) {
    TShelfEntry E;
    E.File = Info.absoluteFilePath();
    E.Name = TRecords::NameFromFile(Info.fileName());
    E.Shown = Info.completeBaseName();
    const TRecords::TBest Best = Bests.Of(E.Name);
    E.BestSec = Best.Sec;
    if (Best.Date.isValid()) E.LastPlayed = Best.Date.startOfDay();
    if (const auto It = Others.constFind(E.Name); It != Others.constEnd()) {
      E.LastPlayed = Later(E.LastPlayed, It->LastPlayed);
      if (It->NewestGame.exists()) E.Game = It->NewestGame.absoluteFilePath();
    }
    E.State = E.BestSec != TRecords::NoRecord ? TShelfState::Solved
              : !E.Game.isEmpty()             ? TShelfState::Started
                                              : TShelfState::Untouched;
    Shelf.push_back(std::move(E));
  }
  // In the order the list first shows: by the names shown.
  std::stable_sort(Shelf.begin(), Shelf.end(),
                   [](const TShelfEntry& A, const TShelfEntry& B) { return A.Shown < B.Shown; });
  return Shelf;
}

QByteArray GradeKey(const TPuzzle& Puzzle) {
  TPuzzle Bare(Puzzle.Rows, Puzzle.Cols, Puzzle.Cells);
  const std::string Text = PuzzleText(Bare).Text();
  return QCryptographicHash::hash(QByteArrayView(Text.data(), static_cast<qsizetype>(Text.size())),
                                  QCryptographicHash::Sha256)
      .toHex();
}

void ReadEntry(TShelfEntry& E, const std::unordered_set<std::string>& Helped) {
  E.Read = true;
  try {
    const TPuzzle P = ReadPuzzleFile(E.File, false);
    E.Rows = P.Rows;
    E.Cols = P.Cols;
    E.Hash = GradeKey(P);
  } catch (const std::exception& Error) {
    E.Fault = QString::fromUtf8(Error.what());
  }
  if (!E.Game.isEmpty() && !Helped.empty()) {
    try {
      E.Helped = Helped.count(THelpedGames::Key(ReadPuzzleFile(E.Game, true))) > 0;
    } catch (const std::exception&) {
      // A game that cannot be read opens with its own message.
    }
  }
}

// ---------------------------------------------------------------------------
// The grade cache: lines "<hash> <grader version> <letter>".

void TGradeCache::Load() {
  Loaded_ = true;
  if (File_.isEmpty() || !QFileInfo::exists(File_)) return;
  TTextLines Lines;
  try {
    Lines.SetText(ReadWholeFile(File_, MaxCacheBytes));
  } catch (const std::exception&) {
    return;  // graded again, and kept in memory
  }
  const std::string Version = std::to_string(GraderVersion);
  bool Stale = false;
  std::string Kept;  // lines of a newer grader (another installed version's), kept as they are
  for (const std::string& Line : Lines.Lines()) {
    const size_t A = Line.find(' ');
    const size_t B = A == std::string::npos ? A : Line.find(' ', A + 1);
    if (B == std::string::npos || B + 2 != Line.size()) {
      Stale = true;  // damaged
      continue;
    }
    const int LineVersion = QByteArray::fromStdString(Line.substr(A + 1, B - A - 1)).toInt();
    if (LineVersion > GraderVersion) {
      Kept += Line + '\n';
      continue;
    }
    std::optional<TShelfGrade> Grade;
    if (LineVersion == GraderVersion)
      for (const auto& [G, Letter] : GradeLetters)
        if (Line[B + 1] == Letter) Grade = G;
    if (!Grade) {
      Stale = true;  // an older grader's, or damaged
      continue;
    }
    Grades_.insert(QByteArray::fromStdString(Line.substr(0, A)), *Grade);
  }
  // Grades of an older grader are given again, so their lines go.
  if (Stale) {
    for (auto It = Grades_.cbegin(); It != Grades_.cend(); ++It)
      for (const auto& [G, Letter] : GradeLetters)
        if (G == It.value()) Kept += It.key().toStdString() + ' ' + Version + ' ' + Letter + '\n';
    try {
      WriteWholeFile(File_, Kept);
    } catch (const std::exception&) {
    }
  }
}

std::optional<TShelfGrade> TGradeCache::Find(const QByteArray& Hash) {
  const std::lock_guard Lock(Mutex_);
  if (!Loaded_) Load();
  const auto It = Grades_.constFind(Hash);
  if (It == Grades_.constEnd()) return std::nullopt;
  return *It;
}

void TGradeCache::Add(const QByteArray& Hash, TShelfGrade Grade) {
  const std::lock_guard Lock(Mutex_);
  if (!Loaded_) Load();
  // Out of time is no grade: a busy moment of the machine may have caused it.
  if (Grade == TShelfGrade::Pending || Grade == TShelfGrade::OutOfTime || Grades_.contains(Hash))
    return;
  Grades_.insert(Hash, Grade);
  if (File_.isEmpty()) return;
  char Letter = 0;
  for (const auto& [G, L] : GradeLetters)
    if (G == Grade) Letter = L;
  QDir().mkpath(QFileInfo(File_).absolutePath());
  QFile F(File_);
  if (F.open(QIODevice::Append))
    F.write(Hash + ' ' + QByteArray::number(GraderVersion) + ' ' + Letter + '\n');
}

TShelfGrade GradeShelfPuzzle(const TPuzzle& Puzzle, double Seconds,
                             const std::atomic<bool>* Cancel) {
  TCheckOptions Options;
  Options.EveryAmbiguous = false;  // that there are several is enough
  const TCheck C = CheckPuzzle(Puzzle, TBudget{Seconds, UINT64_MAX, Cancel}, {}, Options);
  switch (C.Verdict) {
    case TVerdict::vdUnique:
      if (C.Grade.OutOfBudget) return TShelfGrade::OutOfTime;
      if (!C.Grade.LogicOnly) return TShelfGrade::Guess;
      return C.Grade.Level <= 1   ? TShelfGrade::Easy
             : C.Grade.Level == 2 ? TShelfGrade::Normal
                                  : TShelfGrade::Hard;
    case TVerdict::vdMultiple:
      return TShelfGrade::Multiple;
    case TVerdict::vdNone:
      return TShelfGrade::None;
    case TVerdict::vdUndecided:
      break;
  }
  return TShelfGrade::OutOfTime;
}

// ---------------------------------------------------------------------------
// The scan.

TShelfScan::TShelfScan(std::vector<TShelfEntry> Entries, TGradeCache& Cache,
                       std::unordered_set<std::string> Helped, double Seconds)
    : Entries_(std::move(Entries)), Cache_(Cache), Helped_(std::move(Helped)), Seconds_(Seconds) {
  Count_.Total = Entries_.size();
  Thread_ = std::thread([this] { Work(); });
}

TShelfScan::~TShelfScan() {
  Stop();
}

void TShelfScan::Stop() {
  Stop_ = true;
  if (Thread_.joinable()) Thread_.join();
}

std::vector<TShelfScan::TFound> TShelfScan::Take() {
  const std::lock_guard Lock(Mutex_);
  return std::exchange(Found_, {});
}

TShelfScan::TCount TShelfScan::Count() const {
  const std::lock_guard Lock(Mutex_);
  return Count_;
}

void TShelfScan::Found(size_t Index, const TShelfEntry& Entry) {
  const std::lock_guard Lock(Mutex_);
  Found_.push_back({Index, Entry});
}

void TShelfScan::Work() {
  // Every file first, so that sizes and states show soon; then the grades.
  std::vector<size_t> ToGrade;
  for (size_t i = 0; i < Entries_.size() && !Stop_; ++i) {
    TShelfEntry& E = Entries_[i];
    ReadEntry(E, Helped_);
    if (!E.Hash.isEmpty()) {
      if (const std::optional<TShelfGrade> G = Cache_.Find(E.Hash))
        E.Grade = *G;
      else
        ToGrade.push_back(i);
    }
    Found(i, E);
    const std::lock_guard Lock(Mutex_);
    ++Count_.Read;
  }
  {
    const std::lock_guard Lock(Mutex_);
    Count_.ToGrade = ToGrade.size();
  }
  for (const size_t i : ToGrade) {
    if (Stop_) break;
    TShelfEntry& E = Entries_[i];
    // Another file of the same text may have been graded meanwhile.
    std::optional<TShelfGrade> G = Cache_.Find(E.Hash);
    if (!G) {
      try {
        const TPuzzle P = ReadPuzzleFile(E.File, false);
        if (GradeKey(P) == E.Hash) {
          const TShelfGrade Given = GradeShelfPuzzle(P, Seconds_, &Stop_);
          if (Stop_) break;  // cut short: nothing is kept
          Cache_.Add(E.Hash, Given);
          G = Given;
        }
      } catch (const std::exception&) {
        // Changed or gone since it was read: no grade this time.
      }
    }
    if (G) {
      E.Grade = *G;
      Found(i, E);
    }
    const std::lock_guard Lock(Mutex_);
    ++Count_.Graded;
  }
  const std::lock_guard Lock(Mutex_);
  Count_.Done = !Stop_;
}

// ---------------------------------------------------------------------------

void TShelfList::SetFolder(const QString& Folder) {
  Scan_.reset();
  Folder_ = Folder;
  const QFileInfo Info(Folder);
  Readable_ = Info.isDir() && Info.isReadable() && Info.isExecutable();
  TRecords Records;
  try {
    Records.LoadRecords(Folder);
  } catch (const std::exception&) {
    Records = TRecords();  // no times, rather than no list
  }
  Entries_ = ListShelf(Folder, Records);
  Scan_ = std::make_unique<TShelfScan>(
      Entries_, Cache_, Helped_ ? Helped_->Keys() : std::unordered_set<std::string>{}, Seconds_);
}

std::vector<size_t> TShelfList::Update() {
  std::vector<size_t> Changed;
  if (!Scan_) return Changed;
  for (TShelfScan::TFound& F : Scan_->Take()) {
    if (F.Index >= Entries_.size()) continue;
    Entries_[F.Index] = std::move(F.Entry);
    Changed.push_back(F.Index);
  }
  return Changed;
}

std::optional<size_t> NextUnsolved(const std::vector<const TShelfEntry*>& Order,
                                   const QString& Current, int Rows, int Cols, TShelfGrade Grade,
                                   const std::function<bool(size_t)>& Complete) {
  const size_t N = Order.size();
  size_t From = 0;
  for (size_t i = 0; i < N; ++i)
    if (Order[i]->Name == Current) From = i + 1;
  // One pass round: the first of the same size and grade ends it; the first
  // of the same size and the first of any are kept in case there is none.
  std::optional<size_t> SameSize, Any;
  for (size_t k = 0; k < N; ++k) {
    const size_t i = (From + k) % N;
    const TShelfEntry& E = *Order[i];
    if (E.Name == Current || E.State == TShelfState::Solved) continue;
    if (!E.Read && Complete && !Complete(i)) return std::nullopt;
    if (!E.Fault.isEmpty()) continue;
    if (!Any) Any = i;
    if (!E.Read || E.Rows != Rows || E.Cols != Cols) continue;
    if (Grade != TShelfGrade::Pending && E.Grade == Grade) return i;
    if (!SameSize) SameSize = i;
  }
  return SameSize ? SameSize : Any;
}

std::optional<size_t> NextUnsolved(std::vector<TShelfEntry>& Shelf, const QString& Current,
                                   int Rows, int Cols, TShelfGrade Grade,
                                   const std::unordered_set<std::string>& Helped,
                                   TGradeCache& Cache, const std::atomic<bool>& Stop) {
  std::vector<const TShelfEntry*> Order;
  Order.reserve(Shelf.size());
  for (const TShelfEntry& E : Shelf) Order.push_back(&E);
  return NextUnsolved(Order, Current, Rows, Cols, Grade, [&](size_t i) {
    if (Stop) return false;
    TShelfEntry& E = Shelf[i];
    ReadEntry(E, Helped);
    if (!E.Hash.isEmpty())
      if (const std::optional<TShelfGrade> G = Cache.Find(E.Hash)) E.Grade = *G;
    return true;
  });
}

TShelfSummary SummarizeShelf(const std::vector<TShelfEntry>& Shelf) {
  TShelfSummary S;
  std::map<std::tuple<int, int, int>, std::vector<int32_t>> Times;  // cells, rows, level
  for (const TShelfEntry& E : Shelf) {
    if (!E.Fault.isEmpty()) continue;
    const bool Solved = E.State == TShelfState::Solved;
    ++S.Total;
    S.Solved += Solved;
    for (int L = 0; L < 4; ++L) {
      if (E.Grade != ShelfLevels[L]) continue;
      ++S.TotalOf[L];
      S.SolvedOf[L] += Solved;
      if (Solved && E.Read) Times[{E.Rows * E.Cols, E.Rows, L}].push_back(E.BestSec);
    }
  }
  for (auto& [Key, Best] : Times) {
    const auto [Cells, Rows, Level] = Key;
    std::sort(Best.begin(), Best.end());
    S.Groups.push_back({Rows, Cells / Rows, ShelfLevels[Level], std::move(Best)});
  }
  return S;
}

}  // namespace velutorim
