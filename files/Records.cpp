#include "files/Records.h"

#include <QFileInfo>
#include <QLocale>
#include <cstdio>
#include <limits>

#include "files/FileError.h"
#include "files/Mondai.h"
#include "files/NumberReader.h"

namespace velutorim {

namespace {

std::string Padded(const std::string& Key) {
  std::string Result = Key;
  if (Result.size() < TRecords::NameWidth) Result.resize(TRecords::NameWidth, ' ');
  return Result;
}

std::string NameField(const std::string& Line) {
  return Line.substr(0, TRecords::NameWidth);
}

bool HasControl(const std::string& Text) {
  for (const char Ch : Text) {
    const auto Byte = static_cast<unsigned char>(Ch);
    if (Byte < 0x20 || Byte == 0x7F) return true;
  }
  return false;
}

}  // namespace

QString TRecords::NameFromFile(const QString& FileName) {
  QString S = FileName;
  const qsizetype Slash = std::max(S.lastIndexOf(u'/'), S.lastIndexOf(u'\\'));
  if (Slash >= 0) S.remove(0, Slash + 1);
  if (const qsizetype Under = S.indexOf(u'_'); Under >= 0) S.remove(Under, 99);
  if (const qsizetype Dot = S.indexOf(u'.'); Dot >= 0) S.remove(Dot, 99);
  return S;
}

bool TRecords::Recordable(const std::string& Key) {
  return Key.size() <= NameWidth && !HasControl(Key);
}

std::string TRecords::ShortDate(const QDate& Date) {
  std::string Text =
      QLocale::system().toString(Date, QLocale::ShortFormat).toLocal8Bit().toStdString();
  if (Text.empty() || Text.size() > DateWidth || HasControl(Text))
    Text = Date.toString(QStringLiteral("yyyy/MM/dd")).toStdString();
  return Text;
}

void TRecords::SetMondaiName(const QString& FileName) {
  MondaiName = NameFromFile(FileName);
  BestSec = NoRecord;
  FindRecord();
}

void TRecords::FindRecord() {
  const std::string K = Key();
  // A name that cannot stand in the fixed columns gets no line: its solves
  // are not recorded, and no line of another name is ever taken for it.
  if (!Recordable(K)) {
    RecordIndex = NoIndex;
    return;
  }
  int i = 0;
  while (i < MemoRecord.Count() && NameField(MemoRecord.Line(i)) < K) ++i;
  const std::string& Line = MemoRecord.Line(i);
  if (i < MemoRecord.Count() && NameField(Line) == Padded(K)) {
    // A time that does not read as a number counts as no record; the line
    // stays the name's own and the next solve replaces it.
    const std::string Field = Line.size() > NameWidth ? Line.substr(NameWidth, TimeWidth) : "";
    const TNumber Time = ReadNumber(Field);
    const bool OnlyBlanksAfter =
        Time.Stop == 0 ||
        Field.find_first_not_of(' ', static_cast<size_t>(Time.Stop - 1)) == std::string::npos;
    if (Time.HasDigits && OnlyBlanksAfter && Time.Value >= std::numeric_limits<int32_t>::min() &&
        Time.Value <= std::numeric_limits<int32_t>::max())
      BestSec = static_cast<int32_t>(Time.Value);
  } else {
    char Buf[64];
    std::snprintf(Buf, sizeof Buf, "%-20s%10d", K.c_str(), BestSec);
    MemoRecord.Insert(i, Buf);
  }
  RecordIndex = i;
}

void TRecords::LoadRecords() {
  // The list is written back to the file it came from, even after the
  // working directory has moved on, so another folder's records are never
  // replaced by this list.
  const QString File = QFileInfo(QStringLiteral("RecVelutorim.txt")).absoluteFilePath();
  if (QFileInfo::exists(File))
    MemoRecord.LoadFromFile(File);
  else
    MemoRecord.SaveToFile(File);
  RecordFile = File;
}

bool TRecords::RecordSolve(const TGame& Game, const std::string& Date) {
  if (Game.ElapsedSec > BestSec) return false;
  BestSec = Game.ElapsedSec;
  if (RecordIndex != NoIndex) {
    // Without a records file that was read, writing one could replace records
    // that exist but could not be read.
    if (RecordFile.isEmpty())
      throw TFileError(
          "記録ファイル「RecVelutorim.txt」を読み込めなかったので、記録を保存できません。");
    char Buf[96];
    std::snprintf(Buf, sizeof Buf, "%-20s%10d%20s", Key().c_str(), BestSec, Date.c_str());
    MemoRecord.Delete(RecordIndex);
    MemoRecord.Insert(RecordIndex, Buf);
    MemoRecord.SaveToFile(RecordFile);
  }
  SaveMondai(Game, AnswerFileName(), true);
  return true;
}

QString TRecords::Title() const {
  return QStringLiteral("ヌアラパズル　ベルトリム　　　") + MondaiName +
         QString::asprintf("%10d分%2d秒", BestSec / 60, BestSec % 60);
}

}  // namespace velutorim
