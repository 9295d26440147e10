#include "files/FileTexts.h"

#include <cstdio>

namespace velutorim::filetexts {

namespace {

std::string Quoted(const std::string& File) {
  return "「" + File + "」";
}

std::string Place(int64_t Row, int64_t Col) {
  char Buf[48];
  std::snprintf(Buf, sizeof Buf, "(%lld, %lld)", static_cast<long long>(Row),
                static_cast<long long>(Col));
  return Buf;
}

}  // namespace

std::string CannotRead(const std::string& File) {
  return Quoted(File) + "を読み込めません。\n";
}

std::string CannotSave(const std::string& File) {
  return Quoted(File) + "に保存できません。\n";
}

std::string JournalUnreadable(const std::string& File) {
  return Quoted(File) + "は途中経過の記録として読めません。";
}

std::string JournalLocked() {
  return "途中経過の記録が別のウィンドウで使われています";
}

std::string FolderNotMade() {
  return "フォルダを作れません";
}

std::string FolderNotFile() {
  return "ファイルではなくフォルダです";
}

std::string NotARegularFile() {
  return "ふつうのファイルではありません";
}

std::string NoSpace() {
  return "ディスクの空きが足りません";
}

std::string NoPermission() {
  return "アクセスが許可されていません";
}

std::string NotFound() {
  return "ファイルが見つかりません";
}

std::string ReadOnlyFileSystem() {
  return "読み込み専用の場所なので書き込めません";
}

std::string FileTooLarge() {
  return "ファイルが大きすぎます";
}

std::string LinkLoop() {
  return "リンクをたどりきれません";
}

std::string NameTooLong() {
  return "名前が長すぎます";
}

std::string DeviceError() {
  return "ディスクの読み書きでエラーが起きました";
}

std::string InUse() {
  return "ほかのプログラムが使っています";
}

std::string OtherSystemError(int Error) {
  return "ファイルの操作に失敗しました（エラー番号 " + std::to_string(Error) + "）";
}

std::string FolderInTheWay() {
  return "同じ名前のフォルダがあります";
}

std::string TooLarge(int64_t MaxBytes) {
  return "ファイルが大きすぎます（上限 " + std::to_string(MaxBytes) + " バイト）";
}

std::string LineIndexOutOfRange() {
  return "行の番号が範囲外です";
}

std::string AtLine(int Line, const std::string& What) {
  return std::to_string(Line) + "行目：" + What;
}

std::string BoardSizeOutOfRange(int64_t Rows, int64_t Cols, int MaxSize) {
  return "盤の大きさ " + std::to_string(Rows) + " × " + std::to_string(Cols) + " は 1 から " +
         std::to_string(MaxSize) + " まででなければなりません";
}

std::string GridRowMissing(int Rows) {
  return "盤の行がありません（" + std::to_string(Rows) + " 行必要です）";
}

std::string GridRowShort(int Cols) {
  return "盤の行が短すぎます（" + std::to_string(Cols) + " 文字必要です）";
}

std::string MoveCountTooLarge(int64_t Count, int MaxCount) {
  return "手数 " + std::to_string(Count) + " は " + std::to_string(MaxCount) + " までです";
}

std::string ElapsedOutOfRange(int64_t Sec) {
  return "経過時間 " + std::to_string(Sec) + " が範囲外です";
}

std::string MoveLinesMissing(int64_t Count, int Present) {
  return "手数は " + std::to_string(Count) + " ですが、手の行は " + std::to_string(Present) +
         " 行しかありません";
}

std::string MoveOffBoard(int64_t Row, int64_t Col) {
  return "手の位置 " + Place(Row, Col) + " が盤の外です";
}

std::string MoveOnPillar(int64_t Row, int64_t Col) {
  return "手の位置 " + Place(Row, Col) + " は柱です";
}

std::string UnknownAction(int64_t Action) {
  return "手の種類 " + std::to_string(Action) + " は 0（電灯）か 1（×）でなければなりません";
}

std::string NotAPuzzleFile(const std::string& File, const std::string& Why) {
  return Quoted(File) + "は問題ファイルとして読めません。\n" + Why;
}

std::string MovesDoNotFitBoard(const std::string& Fault) {
  return "盤が編集されたため、手順がこの盤に合いません。手順付きでは保存できません"
         "（「開始」でやり直してください）。\n" +
         Fault;
}

std::string RecordsUnread() {
  return "記録ファイル「RecVelutorim.txt」を読み込めなかったので、記録を保存できません。";
}

std::string AppTitle() {
  return "ヌアラパズル　ベルトリム";
}

std::string RecordsBusy() {
  return "記録ファイルを別のウィンドウが使い続けています";
}

std::string TitleBeforeName() {
  return AppTitle() + "　　　";
}

std::string BestTime(int32_t Sec, bool Recorded) {
  if (!Recorded) return "　記録なし";
  char Buf[64];
  std::snprintf(Buf, sizeof Buf, "%10d分%2d秒", Sec / 60, Sec % 60);
  return Buf;
}

}  // namespace velutorim::filetexts
