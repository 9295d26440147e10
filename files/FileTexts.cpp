// SPDX-License-Identifier: MIT
#include "files/FileTexts.h"

#include <QCoreApplication>
#include <QString>

#include <cstdio>

namespace velutorim::filetexts {

namespace {

// The context the readers' and writers' sentences are translated in: in the
// language the window speaks, Japanese as written or its installed
// translation. Then the pieces that go into them.
class TFileTexts {
  // Gives the class a static tr() without making it a QObject. The class name is the translation
  // context, so renaming it would cut these sentences off from their installed translations.
  Q_DECLARE_TR_FUNCTIONS(TFileTexts)
};
std::string S(const QString& Text) {
  return Text.toStdString();
}
QString Q(const std::string& Text) {
  return QString::fromStdString(Text);
}

// Builds a position such as "(3, 12)" as one piece, so that the sentences about moves need a
// single marker for it.
std::string Place(int64_t Row, int64_t Col) {
  // Two 64-bit numbers take at most 20 characters each; with the four of punctuation and the
  // closing null that makes 45.
  char Buf[48];
  std::snprintf(Buf, sizeof Buf, "(%lld, %lld)", static_cast<long long>(Row),
                static_cast<long long>(Col));
  return Buf;
}

}  // namespace

std::string CannotRead(const std::string& File) {
  // The name is filled in after tr(), because the lookup needs the unchanged literal as its key.
  // The sentence ends its own line, so a caller can append the reason directly.
  return S(TFileTexts::tr("「%1」を読み込めません。\n").arg(Q(File)));
}

std::string CannotSave(const std::string& File) {
  return S(TFileTexts::tr("「%1」に保存できません。\n").arg(Q(File)));
}

std::string JournalUnreadable(const std::string& File) {
  return S(TFileTexts::tr("「%1」は途中経過の記録として読めません。").arg(Q(File)));
}

std::string JournalLocked() {
  return S(TFileTexts::tr("途中経過の記録が別のウィンドウで使われています"));
}

std::string FolderNotMade() {
  return S(TFileTexts::tr("フォルダを作れません"));
}

std::string FolderNotFile() {
  return S(TFileTexts::tr("ファイルではなくフォルダです"));
}

std::string NotARegularFile() {
  return S(TFileTexts::tr("ふつうのファイルではありません"));
}

std::string NoSpace() {
  return S(TFileTexts::tr("ディスクの空きが足りません"));
}

std::string NoPermission() {
  return S(TFileTexts::tr("アクセスが許可されていません"));
}

std::string NotFound() {
  return S(TFileTexts::tr("ファイルが見つかりません"));
}

std::string ReadOnlyFileSystem() {
  return S(TFileTexts::tr("読み込み専用の場所なので書き込めません"));
}

std::string FileTooLarge() {
  return S(TFileTexts::tr("ファイルが大きすぎます"));
}

std::string LinkLoop() {
  return S(TFileTexts::tr("リンクをたどりきれません"));
}

std::string NameTooLong() {
  return S(TFileTexts::tr("名前が長すぎます"));
}

std::string DeviceError() {
  return S(TFileTexts::tr("ディスクの読み書きでエラーが起きました"));
}

std::string InUse() {
  return S(TFileTexts::tr("ほかのプログラムが使っています"));
}

std::string OtherSystemError(int Error) {
  return S(TFileTexts::tr("ファイルの操作に失敗しました（エラー番号 %1）").arg(Error));
}

std::string FolderInTheWay() {
  return S(TFileTexts::tr("同じ名前のフォルダがあります"));
}

std::string TooLarge(int64_t MaxBytes) {
  // For a limit set by the program, given in bytes; FileTooLarge is the wording for the system's
  // own refusal, EFBIG.
  return S(TFileTexts::tr("ファイルが大きすぎます（上限 %1 バイト）").arg(MaxBytes));
}

std::string LineIndexOutOfRange() {
  return S(TFileTexts::tr("行の番号が範囲外です"));
}

std::string AtLine(int Line, const std::string& What) {
  return S(TFileTexts::tr("%1行目：%2").arg(Line).arg(Q(What)));
}

std::string BoardSizeOutOfRange(int64_t Rows, int64_t Cols, int MaxSize) {
  // Each arg() fills the lowest marker left, so the order here is rows, columns, limit: 0, 12 and
  // 20 give "0 × 12 は 1 から 20 まで".
  return S(TFileTexts::tr("盤の大きさ %1 × %2 は 1 から %3 まででなければなりません")
               .arg(Rows)
               .arg(Cols)
               .arg(MaxSize));
}

std::string GridRowMissing(int Rows) {
  return S(TFileTexts::tr("盤の行がありません（%1 行必要です）").arg(Rows));
}

std::string GridRowShort(int Cols) {
  return S(TFileTexts::tr("盤の行が短すぎます（%1 文字必要です）").arg(Cols));
}

std::string MoveCountTooLarge(int64_t Count, int MaxCount) {
  return S(TFileTexts::tr("手数 %1 は %2 までです").arg(Count).arg(MaxCount));
}

std::string ElapsedOutOfRange(int64_t Sec) {
  return S(TFileTexts::tr("経過時間 %1 が範囲外です").arg(Sec));
}

std::string MoveLinesMissing(int64_t Count, int Present) {
  // Count is the number the text claims and Present the number of move lines found, so the order
  // of the two arguments matters.
  return S(TFileTexts::tr("手数は %1 ですが、手の行は %2 行しかありません").arg(Count).arg(Present));
}

std::string MoveOffBoard(int64_t Row, int64_t Col) {
  return S(TFileTexts::tr("手の位置 %1 が盤の外です").arg(Q(Place(Row, Col))));
}

std::string MoveOnPillar(int64_t Row, int64_t Col) {
  return S(TFileTexts::tr("手の位置 %1 は柱です").arg(Q(Place(Row, Col))));
}

std::string UnknownAction(int64_t Action) {
  return S(TFileTexts::tr("手の種類 %1 は 0（電灯）か 1（×）でなければなりません").arg(Action));
}

std::string NotAPuzzleFile(const std::string& File, const std::string& Why) {
  // Why is appended after the translated line instead of passing through arg(), so percent signs
  // in it stay as they are.
  return S(TFileTexts::tr("「%1」は問題ファイルとして読めません。\n").arg(Q(File))) + Why;
}

std::string MovesDoNotFitBoard(const std::string& Fault) {
  // The adjacent literals join into one string, which is the key a translation must match in full.
  // Fault follows on a line of its own.
  return S(TFileTexts::tr("盤が編集されたため、手順がこの盤に合いません。手順付きでは保存できません"
              "（「開始」でやり直してください）。\n")) +
         Fault;
}

std::string RecordsUnread() {
  // The file name is part of the sentence, so changing it here also changes the translation key.
  return S(TFileTexts::tr("記録ファイル「RecVelutorim.txt」を読み込めなかったので、記録を保存できません。"));
}

std::string AppTitle() {
  return S(TFileTexts::tr("ヌアラパズル　ベルトリム"));
}

std::string RecordsBusy() {
  return S(TFileTexts::tr("記録ファイルを別のウィンドウが使い続けています"));
}

std::string TitleBeforeName() {
  return AppTitle() + S(TFileTexts::tr("　　　"));
}

std::string BestTime(int32_t Sec, bool Recorded) {
  // Sec is ignored when there is no record.
  if (!Recorded) return S(TFileTexts::tr("　記録なし"));
  // The widths pad with blanks on the left, not zeros: 125 seconds gives 2 in ten columns and 5 in
  // two, ending in "2分 5秒".
  return S(TFileTexts::tr("%1分%2秒").arg(Sec / 60, 10).arg(Sec % 60, 2));
}

}  // namespace velutorim::filetexts
