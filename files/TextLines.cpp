#include "files/TextLines.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSaveFile>

#include "files/FileError.h"
#include "files/FileTexts.h"

namespace velutorim {

namespace {

std::string Shown(const QString& FileName) {
  return QDir::toNativeSeparators(FileName).toStdString();
}

// Why the operation failed, with the system's own words after it for the details.
std::string Reason(const QFileDevice& File) {
  return filetexts::Reason(File.error(), File.errorString().toStdString());
}

}  // namespace

void TTextLines::SetText(std::string_view Text) {
  std::vector<std::string> Result;
  size_t Start = 0;
  size_t i = 0;
  while (i < Text.size()) {
    const char Ch = Text[i];
    if (Ch == '\r' || Ch == '\n') {
      Result.emplace_back(Text.substr(Start, i - Start));
      i += (Ch == '\r' && i + 1 < Text.size() && Text[i + 1] == '\n') ? 2 : 1;
      Start = i;
    } else {
      ++i;
    }
  }
  if (Start < Text.size()) Result.emplace_back(Text.substr(Start));
  Lines_ = std::move(Result);
}

std::string TTextLines::Text() const {
  size_t Size = 0;
  for (const auto& L : Lines_) Size += L.size() + 2;
  std::string Result;
  Result.reserve(Size);
  for (const auto& L : Lines_) {
    Result += L;
    Result += "\r\n";
  }
  return Result;
}

const std::string& TTextLines::Line(int Index) const {
  static const std::string Empty;
  if (Index < 0 || Index >= Count()) return Empty;
  return Lines_[static_cast<size_t>(Index)];
}

void TTextLines::Insert(int Index, std::string Line) {
  if (Index < 0 || Index > Count()) throw std::out_of_range(filetexts::LineIndexOutOfRange());
  Lines_.insert(Lines_.begin() + Index, std::move(Line));
}

void TTextLines::Delete(int Index) {
  if (Index < 0 || Index >= Count()) throw std::out_of_range(filetexts::LineIndexOutOfRange());
  Lines_.erase(Lines_.begin() + Index);
}

void TTextLines::LoadFromFile(const QString& FileName) {
  SetText(ReadWholeFile(FileName, MaxFileBytes));
}

void TTextLines::SaveToFile(const QString& FileName) const {
  WriteWholeFile(FileName, Text());
}

std::string ReadWholeFile(const QString& FileName, int64_t MaxBytes) {
  const std::string What = filetexts::CannotRead(Shown(FileName));
  const QFileInfo Info(FileName);
  if (Info.isDir()) throw TFileError(What + filetexts::FolderNotFile());
  QFile File(FileName);
  if (!File.open(QIODevice::ReadOnly)) throw TFileError(What + Reason(File));
  // Read at most one byte more than allowed, so that a huge or endless file is
  // refused without being read whole.
  QByteArray Bytes = File.read(MaxBytes + 1);
  if (File.error() != QFileDevice::NoError) throw TFileError(What + Reason(File));
  if (Bytes.size() > MaxBytes) throw TFileError(What + filetexts::TooLarge(MaxBytes));
  return std::string(Bytes.constData(), static_cast<size_t>(Bytes.size()));
}

void WriteWholeFile(const QString& FileName, std::string_view Bytes) {
  const std::string What = filetexts::CannotSave(Shown(FileName));
  if (QFileInfo(FileName).isDir()) throw TFileError(What + filetexts::FolderInTheWay());
  QSaveFile File(FileName);
  // A writable file in a folder that is not (a shared records file, an answer
  // file in a read-only folder) has no room beside it for the temporary file:
  // it is then written in place. Everywhere else the save stays atomic.
  File.setDirectWriteFallback(true);
  // Unbuffered, so that a short write (a full disk) is seen here; through the
  // buffer it could go unnoticed and a cut-off file would replace the old one.
  if (!File.open(QIODevice::WriteOnly | QIODevice::Unbuffered))
    throw TFileError(What + Reason(File));
  if (File.write(Bytes.data(), static_cast<qint64>(Bytes.size())) !=
      static_cast<qint64>(Bytes.size())) {
    const std::string Why = Reason(File);
    File.cancelWriting();
    throw TFileError(What + Why);
  }
  if (!File.commit()) throw TFileError(What + Reason(File));
}

}  // namespace velutorim
