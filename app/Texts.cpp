// SPDX-License-Identifier: MIT
#include "app/Texts.h"

#include <QCoreApplication>

#include <algorithm>
#include <string>

#include "board/Cell.h"
#include "files/FileTexts.h"
#include "solve/RuleText.h"

namespace velutorim::texts {

// Builds the texts the window shows, translating Japanese source strings through Qt at each call
// and filling in numbers and names. Fixed labels are looked up directly; verdicts, hints, chains
// of reasoning and shelf summaries are put together from translated pieces according to the flags
// and enums passed in. Wording for the solver's rules comes from solve/RuleText and goes through
// Rule, which has a translation context of its own. Breakable works on a finished text and marks
// where its lines may break. No function changes shared state, so the calls need no order. A
// source string is also its lookup key, so rewording one detaches it from its translation.
QString Tr(const char* Source) {
  return TTexts::tr(Source);
}

// LevelWord, RuleName, DeductionReason and BreakReason supply the source strings. One without a
// translation in this context comes back unchanged.
QString Rule(const char* Source) {
  return QCoreApplication::translate("velutorim::rules", Source);
}

QString AppTitle() {
  return QString::fromStdString(filetexts::AppTitle());
}

QString AskNewPuzzleUnsaved() {
  return TTexts::tr("保存してませんが，新しい問題を作りますか ? ");
}
QString AskOpenUnsaved() {
  return TTexts::tr("保存してませんが，新しい問題を開きますか ? ");
}
QString AskQuitUnsaved() {
  return TTexts::tr("保存してませんが，終了しますか");
}
QString AskLeaveGameForEditor() {
  return TTexts::tr("途中のゲームを消して問題編集に移りますか ? ");
}
QString AskRestart() {
  return TTexts::tr("途中ですが，最初からやり直しますか ? ");
}

QString AskResumeGame() {
  return TTexts::tr("前回のゲームを再開しますか ? ");
}
QString AskResumeEdit() {
  return TTexts::tr("前回の問題編集を再開しますか ? ");
}
QString JournalSetAside(const QString& Backup, const QString& Why) {
  // An empty Why gives the short message that the progress was kept in Backup. Otherwise the
  // message says that it could not be read, and Why follows on a line of its own.
  if (Why.isEmpty())
    return TTexts::tr("前回の途中経過は「%1」に取っておきました．").arg(Backup);
  // Why is appended after arg has run, so a percent sign with a digit in it is not taken for a
  // placeholder.
  return TTexts::tr("前回の途中経過を読めなかったので，「%1」に取っておきました．\n")
             .arg(Backup) +
         Why;
}
QString JournalNotSetAside(const QString& File, const QString& Why) {
  return TTexts::tr("前回の途中経過「%1」を別の場所に移せなかったので，そのままにしてあります．\n")
             .arg(File) +
         Why;
}
QString JournalFailed(const QString& Why) {
  return TTexts::tr("途中経過を記録できません．こまめに保存してください．\n") + Why;
}

QString AskBoardSize(int Max) {
  return TTexts::tr("盤の大きさを，行数と列数で入れてください（どちらも 1 から %1，例：30 40）")
      .arg(Max);
}
QString BadBoardSize(const QString& Typed, int Max) {
  return TTexts::tr("「%1」は盤の大きさになりません．\n行数と列数を，どちらも 1 から %2 "
             "までの数で入れてください（例：30 40）．")
      .arg(Typed)
      .arg(Max);
}

QString TimeText(int32_t Sec) {
  // The widths 4 and 2 pad with blanks, so the text keeps its length up to 9999 minutes: 65
  // seconds gives three blanks, 1分, a blank and 5秒.
  return TTexts::tr("%1分%2秒").arg(Sec / 60, 4).arg(Sec % 60, 2);
}
QString MovesText(int Moves) {
  return QString::number(Moves) + TTexts::tr("手");
}

QString Congratulation(int32_t Sec, const TSolveNote& Note) {
  // The time comes first, then one piece for each field of Note that is set, always in this order,
  // so several can appear together. ShelfBest writes the time because, unlike TimeText, it does
  // not pad the minutes.
  return TTexts::tr("　　お　め　で　と　う　　\n時間　") +
         ShelfBest(Sec) +
         (Note.NewBest ? TTexts::tr("　新記録") : QString()) +
         (Note.Answer.isEmpty() ? QString()
                                : TTexts::tr("\n解答を「%1」に保存しました").arg(Note.Answer)) +
         (Note.Helped ? TTexts::tr("\nヒントを使ったので記録は残りません") : QString()) +
         (Note.Unnamed ? TTexts::tr("\nこの問題はまだ保存していないので記録は残りません．"
                                        "保存すると，次から記録が残ります")
                       : QString()) +
         (Note.Pending ? TTexts::tr("\n記録と解答はまだ保存できていません．"
                                        "保存できしだい保存します")
                       : QString());
}
QString SolveNotWritten(const QString& Why) {
  return TTexts::tr("記録と解答を保存できませんでした．保存できしだい保存します．\n") + Why;
}
QString AskQuitUnrecorded() {
  return TTexts::tr("記録と解答をまだ保存できていませんが，終了しますか");
}
QString NoRecordsHere(const QString& Folder, const QString& Why) {
  return TTexts::tr("フォルダ「%1」には記録と解答を保存できないので，"
             "このフォルダの問題の記録は残りません．\n")
             .arg(Folder) +
         Why;
}
QString WaitingForRecords() {
  return TTexts::tr("別のウィンドウが記録を書き込んでいます．終わるのを待っています…");
}

QString ShelfTitle() {
  return TTexts::tr("問題一覧");
}
QStringList ShelfColumns() {
  return {TTexts::tr("名前"),     TTexts::tr("大きさ"), TTexts::tr("難易度"),
          TTexts::tr("最高記録"), TTexts::tr("状態"),   TTexts::tr("最後に遊んだ日")};
}
QString ShelfGrade(TShelfGrade Grade) {
  switch (Grade) {
    case TShelfGrade::Easy:
      return TTexts::tr("かんたん");
    case TShelfGrade::Normal:
      return TTexts::tr("ふつう");
    case TShelfGrade::Hard:
      return TTexts::tr("むずかしい");
    case TShelfGrade::Guess:
      return TTexts::tr("推測が必要です");
    case TShelfGrade::Multiple:
      return TTexts::tr("解が複数");
    case TShelfGrade::None:
      return TTexts::tr("解なし");
    case TShelfGrade::OutOfTime:
      return TTexts::tr("判定できず");
    // Not graded yet: shown as an ellipsis, as is a value without a case.
    case TShelfGrade::Pending:
      break;
  }
  return TTexts::tr("…");
}
QString ShelfSize(int Rows, int Cols) {
  return QStringLiteral("%1×%2").arg(Rows).arg(Cols);
}
QString ShelfDate(const QDate& Date) {
  // An invalid date gives an empty string.
  return Date.toString(QStringLiteral("yyyy/MM/dd"));
}
QString ShelfChartTime(int32_t Sec) {
  // The seconds are filled with a zero in base 10, so 65 seconds reads 1:05, where ShelfBest would
  // write 1分 5秒.
  return QStringLiteral("%1:%2").arg(Sec / 60).arg(Sec % 60, 2, 10, QLatin1Char('0'));
}
QString ShelfFaultOf(const QString& Reason) {
  return TTexts::tr("読み込めません：") + Reason;
}
QString ShelfUnreadable(const QString& Folder) {
  return TTexts::tr("このフォルダを読めません：") + Folder;
}
QString SeekingNextPuzzle() {
  return TTexts::tr("次の問題を探しています…");
}
QString TimesSign() {
  return QStringLiteral("×");
}
QString BoardName() {
  return TTexts::tr("盤");
}
QString BoardSpoken(int Row, int Col, uint8_t Kind, uint8_t Number, uint8_t Mark, bool Lit) {
  QString What;
  if (Kind == ckHasira) {
    // Only 0 to 4 can be a clue, as a cell has four neighbours; a larger Number means a pillar
    // without one. Mark and Lit are not spoken for a pillar, nor Number for a white cell.
    What = Number <= 4 ? TTexts::tr("柱，数字 %1").arg(Number) : TTexts::tr("数字のない柱");
  } else {
    What = TTexts::tr("白マス");
    if (Mark == mkLamp) What += TTexts::tr("，●あり");
    if (Mark == mkCross) What += TTexts::tr("，×あり");
    What += Lit ? TTexts::tr("，照らされている") : TTexts::tr("，照らされていない");
  }
  return TTexts::tr("盤：%1行%2列，%3").arg(Row).arg(Col).arg(What);
}
QString BoardHelp() {
  return TTexts::tr("Enter キーでカーソルを出し，矢印キーで動かします．パズル実行では Space キーで●を，"
                    "X キーで×を置きます．");
}
QString ControlDescription(const char* Name) {
  // Copied into a std::string so that == compares the characters and not the pointers. Name must
  // not be null, and it has to match exactly, including case; an unknown name gives an empty text.
  const std::string N = Name;
  if (N == "ButtonOpen") return TTexts::tr("問題のファイルを開きます");
  if (N == "ButtonNew") return TTexts::tr("大きさを選んで新しい盤を作ります");
  if (N == "ButtonSave") return TTexts::tr("問題をファイルに保存します");
  if (N == "ButtonKensho") return TTexts::tr("解がただ一つかを調べます");
  if (N == "ButtonJidoSakusei") return TTexts::tr("難易度を選んで問題を作ります");
  if (N == "ButtonInsatsu") return TTexts::tr("問題や解答を書き出し，印刷します");
  if (N == "ButtonEditUndo") return TTexts::tr("問題の変更を取り消します");
  if (N == "ButtonEditRedo") return TTexts::tr("取り消した変更をやり直します");
  if (N == "ButtonOpenAll") return TTexts::tr("問題か途中のゲームを開きます");
  if (N == "ButtonStart") return TTexts::tr("時計を動かし，最初から解き始めます");
  if (N == "ButtonContinue") return TTexts::tr("中断したところから続けます");
  if (N == "ButtonUndo") return TTexts::tr("最後の手を取り消します");
  if (N == "ButtonPause") return TTexts::tr("時計を止めて盤を隠します");
  if (N == "ButtonSaveAll") return TTexts::tr("途中のゲームを手順と時間ごと保存します");
  if (N == "ButtonHint") return TTexts::tr("次に決められるマスとその理由を示します");
  if (N == "ButtonIchiran") return TTexts::tr("このフォルダの問題の一覧を開きます");
  if (N == "ButtonSetsumei") return TTexts::tr("押している間，遊び方の説明を表示します");
  if (N == "ButtonSettei") return TTexts::tr("言語，色，対称を選びます");
  if (N == "ButtonClose") return TTexts::tr("ゲームを終了します");
  if (N == "RadioGroupMenu") return TTexts::tr("問題編集とパズル実行を切り替えます");
  if (N == "RadioGroupHasira") return TTexts::tr("マスに置く柱の数字を選びます");
  if (N == "RadioGroupSize") return TTexts::tr("新しい盤の大きさを選びます");
  if (N == "RadioGroupNanido") return TTexts::tr("作る問題の難易度を選びます");
  if (N == "ComboBoxTaisho") return TTexts::tr("柱を置いたとき，対称の位置にも置きます");
  if (N == "TrackBarUnit") return TTexts::tr("盤の拡大率");
  if (N == "ScrollBarYoko") return TTexts::tr("盤を左右に動かします");
  if (N == "ScrollBarTate") return TTexts::tr("盤を上下に動かします");
  return {};
}

QStringList SymmetryItems() {
  return {TTexts::tr("なし"), TTexts::tr("点対称"), TTexts::tr("左右対称"), TTexts::tr("上下対称")};
}
QString SettingsTitle() {
  return TTexts::tr("設定");
}
QString SettingsLanguage() {
  return TTexts::tr("言語：");
}
QStringList LanguageNames() {
  // Each language named in its own words, so that it is found whatever the
  // window speaks.
  return {TTexts::tr("システムの言語"), QStringLiteral("日本語"), QStringLiteral("English")};
}
QString SettingsPalette() {
  return TTexts::tr("色：");
}
QStringList PaletteNames() {
  return {TTexts::tr("標準"), TTexts::tr("色覚の多様性に配慮した色")};
}
QString SettingsSymmetry() {
  return TTexts::tr("対称：");
}
QString ShelfFolder() {
  return TTexts::tr("フォルダを選ぶ…");
}
QString ShelfAll() {
  return TTexts::tr("すべて");
}
QString ShelfSizeFilter() {
  return TTexts::tr("大きさ：");
}
QString ShelfGradeFilter() {
  return TTexts::tr("難易度：");
}
QString ShelfSummary(const TShelfSummary& S) {
  QString Text = TTexts::tr("解いた問題　%1／%2").arg(S.Solved).arg(S.Total);
  QStringList Levels;
  for (int L = 0; L < 4; ++L)
    if (S.TotalOf[L] > 0)
      Levels << TTexts::tr("%1 %2／%3")
                    .arg(ShelfGrade(ShelfLevels[L]))
                    .arg(S.SolvedOf[L])
                    .arg(S.TotalOf[L]);
  // With no level listed, the brackets are dropped as well.
  if (!Levels.isEmpty()) Text += TTexts::tr("（") + Levels.join(TTexts::tr("　")) + TTexts::tr("）");
  return Text;
}
QString ShelfChartTitle() {
  return TTexts::tr("大きさと難易度ごとの最高記録（棒：中央値，線：いちばん速い記録）");
}
QString ShelfNoTimes() {
  return TTexts::tr("解いた問題の記録はまだありません");
}
QString ShelfReading(size_t Read, size_t Total) {
  return TTexts::tr("ファイルを読んでいます　%1／%2").arg(Read).arg(Total);
}
QString ShelfGrading(size_t Graded, size_t ToGrade) {
  return TTexts::tr("難易度を調べています　%1／%2").arg(Graded).arg(ToGrade);
}
QString NewPuzzleButton() {
  return TTexts::tr("新しい問題…");
}
QString NewPuzzleTitle() {
  return TTexts::tr("新しい問題");
}
QString NewPuzzleSize() {
  return TTexts::tr("大きさ：");
}
QString NewPuzzleRowsCols() {
  return TTexts::tr("行 × 列：");
}
QString NewPuzzleLevel() {
  return TTexts::tr("難易度：");
}
QStringList NewPuzzleLevels() {
  // The same words as ShelfGrade gives for Easy, Normal and Hard, so a change of wording belongs
  // in both places.
  return {TTexts::tr("かんたん"), TTexts::tr("ふつう"), TTexts::tr("むずかしい")};
}
QString ShelfState(TShelfState State, bool Helped) {
  // Helped changes the text only for a started puzzle; a solved or untouched one reads the same
  // either way.
  switch (State) {
    case TShelfState::Solved:
      return TTexts::tr("解いた");
    case TShelfState::Started:
      return Helped ? TTexts::tr("途中（ヒントあり）") : TTexts::tr("途中");
    case TShelfState::Untouched:
      break;
  }
  return TTexts::tr("未着手");
}
QString ShelfBest(int32_t Sec) {
  return TTexts::tr("%1分%2秒").arg(Sec / 60).arg(Sec % 60, 2);
}
QString ShelfFault() {
  return TTexts::tr("読み込めません");
}
QString ShelfOpen() {
  return TTexts::tr("開く");
}
QString NextPuzzle() {
  return TTexts::tr("次の問題");
}
QString NoNextPuzzle() {
  return TTexts::tr("このフォルダには，まだ解いていない問題がほかにありません．");
}
QString ShelfEmpty() {
  return TTexts::tr("このフォルダには問題のファイルがありません．");
}

QString IdleClick(int Menu, TPhase Phase) {
  // A negative Menu is answered before the phase is looked at: the player is first told to choose
  // the play mode.
  if (Menu < 0) return TTexts::tr("パズル実行を選び，開始を押すと●を置けます");
  switch (Phase) {
    case TPhase::phPlayMenu:
      return TTexts::tr("開始を押すと時計が動き，●を置けます");
    case TPhase::phPaused:
      return TTexts::tr("続行を押すと時計が動き，続きから●を置けます");
    case TPhase::phGameLoaded:
      return TTexts::tr("続行を押すと続きから，開始を押すと最初から●を置けます");
    case TPhase::phSolved:
      return TTexts::tr("解けました．開始を押すと最初から解き直せます");
    // The remaining phases have no advice to give, and the caller gets an empty text.
    default:
      return {};
  }
}

QString PauseCover() {
  return TTexts::tr("中断中");
}

std::string LogFull(int MaxMoves) {
  // toStdString encodes the text as UTF-8, here and in ClockOverflow.
  return TTexts::tr("手順の記録がいっぱいです（%1 手）。これ以上の手は打てません。").arg(MaxMoves).toStdString();
}
std::string ClockOverflow() {
  return TTexts::tr("経過時間があふれました").toStdString();
}

namespace {

int LampCount(const TLamps& Lamps) {
  // Counts the entries equal to 1; an empty solution gives 0.
  return static_cast<int>(std::count(Lamps.begin(), Lamps.end(), uint8_t{1}));
}

}  // namespace

namespace {

// The grade in words: the level's word and the hardest technique used.
QString GradeText(const TGrade& Grade) {
  // Tested first, because a grading that ran out of time cannot tell whether the puzzle needs a
  // guess.
  if (Grade.OutOfBudget) return TTexts::tr("難易度は時間内に判定できませんでした");
  if (!Grade.LogicOnly) return TTexts::tr("難易度：推測が必要です");
  QString Text = TTexts::tr("難易度：") + Rule(LevelWord(Grade.Level));
  // rlFromSolution stands for no logical technique, so there is none to name in brackets.
  if (Grade.Hardest != TRule::rlFromSolution)
    Text += TTexts::tr("（いちばん難しい手筋：「%1」）")
                .arg(Rule(RuleName(Grade.Hardest)));
  return Text;
}

QString FullWidthDigit(int Digit) {
  // U+FF10 is the full-width zero and the other digits follow it in order, so 3 becomes U+FF13.
  // Digit has to be from 0 to 9.
  return QString(QChar(0xFF10 + Digit));
}

QString SuggestionLines(const TSuggestions& S) {
  // Complete tells the two empty cases apart: every candidate was tried and none helped, or the
  // time ran out before one was found.
  if (S.Best.empty())
    return S.Complete ? TTexts::tr("\n数字を一つ足して良くなる所は見つかりませんでした．")
                      : TTexts::tr("\n数字を足す候補は時間内に見つかりませんでした．");
  QString Text = TTexts::tr("\n数字を足すなら（破線の四角，ボタンで置けます）：");
  bool Partner = false;
  for (const TClueChange& C : S.Best) {
    Text += TTexts::tr("\n　%1 → ").arg(SuggestionCaption(C)) +
            (C.Undetermined == 0 ? TTexts::tr("解がひとつに")
                                 : TTexts::tr("決まらないマス %1 個").arg(C.Undetermined));
    Partner = Partner || C.Partner.has_value();
  }
  // One note serves the whole list, so it is enough that one of the suggestions has a partner.
  if (Partner) Text += TTexts::tr("\n（白マスに置くときは，対称の位置のマスも柱になります）");
  if (!S.Complete) Text += TTexts::tr("\n（時間内にすべての候補は調べきれませんでした）");
  return Text;
}

}  // namespace

// Returns the title and the text of the result. Suggestions may be null and is read only for
// vdMultiple, where its lines follow the count of ambiguous cells; a null one just leaves them
// out.
TVerdictText CheckVerdict(const TCheck& Check, const TSuggestions* Suggestions) {
  switch (Check.Verdict) {
    case TVerdict::vdUnique:
      return {TTexts::tr("検証：唯一解"),
              TTexts::tr("この問題の解はひとつです．\n%1\n電灯の数：%2 個")
                  .arg(GradeText(Check.Grade))
                  .arg(LampCount(Check.Solution))};
    case TVerdict::vdMultiple:
      return {TTexts::tr("検証：複数解"),
              TTexts::tr("この問題には解が複数あります．\n"
                             "解によって●が入ったり入らなかったりするマス（%1 個）に"
                             "青い枠を付けます．%2")
                      .arg(Check.Ambiguous.size())
                      .arg(Check.AmbiguousComplete
                               ? QString()
                               : TTexts::tr("\n（時間内に調べきれなかったマスがあります）")) +
                  (Suggestions ? SuggestionLines(*Suggestions) : QString())};
    case TVerdict::vdNone:
      return {TTexts::tr("検証：解なし"),
              Check.Culprits.empty()
                  ? TTexts::tr("この問題には解がありません．\n"
                                   "原因のマスは特定できませんでした．")
                  : TTexts::tr("この問題には解がありません．\n"
                                   "原因になっている数字やマスに青い枠を付けます．")};
    // Undecided takes the return after the switch, which also serves a verdict without a case.
    case TVerdict::vdUndecided:
      break;
  }
  return {TTexts::tr("検証：未決定"), TTexts::tr("時間内に解の数を判定できませんでした．")};
}

QString ShowSolution() {
  return TTexts::tr("解を表示");
}
QString ShowTwoSolutions() {
  return TTexts::tr("2つの解を表示");
}
QString SuggestionCaption(const TClueChange& Change) {
  // Row 3, column 5 and the number 2 give 3行5列に２.
  return TTexts::tr("%1行%2列に").arg(Change.Cell.Row).arg(Change.Cell.Col) +
         FullWidthDigit(Change.Number);
}

QString GenerateFailed() {
  return TTexts::tr("この大きさと難易度の問題を時間内に作れませんでした．");
}

QString HintText(const THint& Hint) {
  switch (Hint.Kind) {
    case THint::TKind::hkDeduction:
      return (Hint.Deduction.Lamp ? TTexts::tr("緑の枠のマスには●が入ります．\n")
                                  : TTexts::tr("橙色の枠のマスには●を置けません．\n")) +
             Rule(DeductionReason(Hint.Deduction));
    case THint::TKind::hkWrongLamp:
      return TTexts::tr("赤紫の枠の●は正解の配置にありません．");
    case THint::TKind::hkWrongCross:
      return TTexts::tr("赤紫の枠の×のマスには，正解では●が入ります．");
    case THint::TKind::hkNoSolution:
      return TTexts::tr("この問題には解がありません．");
    case THint::TKind::hkMultiple:
      return TTexts::tr("この問題には解が複数あるので，ヒントを出せません．");
    case THint::TKind::hkUndecided:
      return TTexts::tr("時間内にヒントを見つけられませんでした．");
    // Nothing left to decide: the return after the switch gives its text.
    case THint::TKind::hkNothing:
      break;
  }
  return TTexts::tr("もう決まっていないマスはありません．");
}

namespace {

// ①..⑳, then the plain number: the labels the light marks carry.
QString Circled(int N) {
  // U+2460 is ① and the circled numbers run on without a gap to ⑳ at U+2473, so 3 gives U+2462; 21
  // is written (21).
  return N >= 1 && N <= 20 ? QString(QChar(0x2460 + N - 1)) : QStringLiteral("(%1)").arg(N);
}

QString Place(const TChainStep& S) {
  return TTexts::tr("%1行%2列").arg(S.Cell.Row).arg(S.Cell.Col);
}

}  // namespace

// Tells a contradiction step by step, with Shown saying how far. With a chain of 3 steps, 1 gives
// only the assumption, 2 and 3 add the steps ② and ③, and 4 adds the contradiction and what
// follows from it. Each call builds the text anew from the start.
QString ChainText(const TDeduction& D, int Shown) {
  const int Steps = static_cast<int>(D.Chain.size());
  // The last stage lies one past the steps, for the conclusion. Values outside the range are
  // pulled to the nearest end, so a caller may count on without checking.
  Shown = std::clamp(Shown, 1, Steps + 1);
  // The chain must have at least one step, since front is undefined on an empty one. The first
  // step is the assumption itself.
  const TChainStep& First = D.Chain.front();
  QString Text = D.Lamp ? TTexts::tr("緑の枠のマスには●が入ります．")
                        : TTexts::tr("橙色の枠のマスには●を置けません．");
  Text += TTexts::tr("\n仮に，ここに") +
          (First.Lamp ? TTexts::tr("●を置いたとして") : TTexts::tr("●を置かないとして")) +
          TTexts::tr("（紫の丸の") + Circled(1) + TTexts::tr("），考えを進めます．");
  // Step 0 was already written above as ①, so the loop starts at 1 and labels index i with i + 1.
  // The min stops it from reading past the chain when Shown is Steps + 1.
  for (int i = 1; i < std::min(Shown, Steps); ++i) {
    const TChainStep& S = D.Chain[static_cast<size_t>(i)];
    Text += QStringLiteral("\n") + Circled(i + 1) + TTexts::tr("　") + Place(S) +
            (S.Lamp ? TTexts::tr("に●が入ります") : TTexts::tr("には●を置けません")) +
            TTexts::tr("（") + Rule(RuleName(S.Rule)) + TTexts::tr("）．");
  }
  // Before the last stage the text ends with an invitation to press again and the progress, such
  // as 2／4 for the second stage of a chain of 3.
  if (Shown <= Steps) {
    Text += TTexts::tr("\n（ヒントをもう一度押すと，次へ進みます．%1／%2）")
                .arg(Shown)
                .arg(Steps + 1);
    return Text;
  }
  // The conclusion is the opposite of the assumption: a lamp that leads to a contradiction means
  // no lamp here, and a cell left empty means a lamp.
  Text += TTexts::tr("\nすると，") + Rule(BreakReason(D.Break)) +
          TTexts::tr("\n矛盾するので，") +
          (First.Lamp ? TTexts::tr("ここには●を置けません．")
                      : TTexts::tr("ここには●が入ります．"));
  return Text;
}

QString CheckMarks(const TCheck& Check, bool Suggested) {
  const QString Squares =
      Suggested ? TTexts::tr("　破線の四角：数字を足すと良くなる所") : QString();
  // Any verdict but vdMultiple gets the text about culprits, which mentions neither a count nor
  // the suggestions, so the call suits only a check that left frames on the board.
  if (Check.Verdict == TVerdict::vdMultiple)
    return TTexts::tr("青い枠：解によって●が入ったり入らなかったりするマス（%1 個）")
               .arg(Check.Ambiguous.size()) +
           Squares;
  return TTexts::tr("青い枠：解がなくなる原因になっている数字やマス");
}

QString ExportProblemTitle() {
  return TTexts::tr("問題を書き出す");
}
QString ExportAnswerTitle() {
  return TTexts::tr("解答を書き出す");
}
QString PrintManyTitle() {
  return TTexts::tr("印刷する問題を選ぶ");
}
// The pattern in brackets is what a Qt file dialog filters by, so a translation has to keep it as
// it is.
QString PaperFilter(TPaperFormat Format) {
  switch (Format) {
    case TPaperFormat::pfPng:
      return TTexts::tr("PNG 画像 (*.png)");
    case TPaperFormat::pfSvg:
      return TTexts::tr("SVG 画像 (*.svg)");
    case TPaperFormat::pfPdf:
      break;
  }
  return TTexts::tr("PDF 文書 (*.pdf)");
}
QString AskCellPx(int Min, int Max) {
  return TTexts::tr("1マスの大きさを，ピクセル数で入れてください（%1 から %2）")
      .arg(Min)
      .arg(Max);
}
QString AskCellMm(double Min, double Max) {
  // arg writes a double without needless zeros: 5.0 appears as 5 and 2.5 as 2.5.
  return TTexts::tr("1マスの大きさを，ミリメートルで入れてください（%1 から %2）")
      .arg(Min)
      .arg(Max);
}
QString BadCellSize(const QString& Typed) {
  return TTexts::tr("「%1」はマスの大きさになりません．範囲の中の数を入れてください．")
      .arg(Typed);
}
QString NoAnswerToExport(TVerdict Verdict) {
  switch (Verdict) {
    case TVerdict::vdNone:
      return TTexts::tr("この問題には解がないので，解答を書き出せません．");
    case TVerdict::vdMultiple:
      return TTexts::tr("この問題には解が複数あるので，解答を書き出せません．");
    // Whatever is neither vdNone nor vdMultiple is reported as running out of time.
    default:
      break;
  }
  return TTexts::tr("時間内に解を求められなかったので，解答を書き出せません．");
}
QString ExportFailed(const QString& File) {
  return TTexts::tr("「%1」を書き出せませんでした．").arg(File);
}
QString PrintFailed() {
  return TTexts::tr("印刷できませんでした．プリンタの設定を確かめてください．");
}
QString Solving() {
  return TTexts::tr("解を求めています");
}

namespace {

// Sorts characters by how a line may break beside them; BreakBetween decides from the classes of
// two neighbours.
enum class TClass { Open, Close, Hiragana, Katakana, Kanji, Symbol, Latin, Space };

TClass ClassOf(char32_t C) {
  static const std::u32string Closing =
      U"、。，．・：；？！）」』】〕ーゃゅょぁぃぅぇぉっゎャュョァィゥェォッヮ)]!?,.:;…";
  static const std::u32string Opening = U"（「『【〔([";
  // Closing is searched before the ranges below, because the small kana and ー lie inside the kana
  // ranges and would otherwise be allowed to start a line.
  if (Closing.find(C) != std::u32string::npos) return TClass::Close;
  if (Opening.find(C) != std::u32string::npos) return TClass::Open;
  if (C == U' ' || C == U'\n' || C == U'　') return TClass::Space;
  if (C >= 0x3041 && C <= 0x309F) return TClass::Hiragana;
  if ((C >= 0x30A0 && C <= 0x30FF) || (C >= 0xFF66 && C <= 0xFF9F)) return TClass::Katakana;
  // 々 and 〆 lie outside both ranges of ideographs, so they are named one by one.
  if ((C >= 0x4E00 && C <= 0x9FFF) || C == U'々' || C == U'〆' || (C >= 0x3400 && C <= 0x4DBF))
    return TClass::Kanji;
  // Everything left below U+2000 counts as Latin, digits and × included, together with the
  // full-width digits and letters. ● lies above that and becomes a Symbol.
  if (C < 0x2000 || (C >= 0xFF10 && C <= 0xFF5A)) return TClass::Latin;
  return TClass::Symbol;
}

bool BreakBetween(TClass A, TClass B) {
  // The prohibitions come first and win over the permissions below: in ）． the first character is
  // Close, which would allow a break after it, but the second must not start a line.
  if (B == TClass::Close || A == TClass::Open) return false;
  if (A == TClass::Space || B == TClass::Space || A == TClass::Close || B == TClass::Open)
    return true;
  // A particle's kana before the next word: 「枠の|マス」「●が|入る」.
  if (A == TClass::Hiragana)
    return B == TClass::Kanji || B == TClass::Katakana || B == TClass::Symbol || B == TClass::Latin;
  // All other pairs hold together, such as a kanji and its kana ending or two letters of a word.
  // 枠のマスには●を can therefore break only as 枠の|マスには|●を.
  return false;
}

}  // namespace

// Returns the text with an invisible character between neighbours to say whether a line may break
// there. The result is meant for display: it no longer equals Text in a comparison or a search.
QString Breakable(const QString& Text) {
  // In UTF-32 each element is a whole code point, so nothing is inserted inside a surrogate pair.
  const std::u32string In = Text.toStdU32String();
  std::u32string Out;
  // A character brings at most one invisible character with it, so twice the length is enough.
  Out.reserve(In.size() * 2);
  for (size_t i = 0; i < In.size(); ++i) {
    if (i > 0 && In[i - 1] != U'\n' && In[i] != U'\n') {
      const TClass A = ClassOf(In[i - 1]), B = ClassOf(In[i]);
      // Beside a space nothing is inserted; the space itself settles whether the line can break.
      // Elsewhere U+200B allows a break and U+2060 forbids one.
      if (A != TClass::Space && B != TClass::Space)
        Out += BreakBetween(A, B) ? U'\u200B' : U'\u2060';  // a break here, or none
    }
    // A blank before punctuation (「か ? 」) holds the two together.
    const bool Holds = In[i] == U' ' && i + 1 < In.size() && ClassOf(In[i + 1]) == TClass::Close;
    Out += Holds ? U'\u00A0' : In[i];
  }
  return QString::fromStdU32String(Out);
}

QString Checking() {
  return TTexts::tr("問題を検証しています…");
}
QString Generating() {
  return TTexts::tr("問題を作っています…");
}
QString SearchingHint() {
  return TTexts::tr("ヒントを探しています…");
}
QString Cancel() {
  return TTexts::tr("中止");
}

QString ConfirmTitle() {
  return TTexts::tr("確認");
}
QString ErrorTitle() {
  return TTexts::tr("エラー");
}
QString FileNotFound(const QString& Name) {
  return TTexts::tr("「%1」が見つかりません。\nファイル名を確かめてください。").arg(Name);
}

QStringList HelpLines() {
  static const char* const Lines[] = {
      "",
      "    ヌアラパズル　ベルトリム",
      "      (1) いくつかの空マスに●（電灯）を置く．",
      "      (2) ●は縦横に続くマスを，黒マスまたは外枠に至るまで照らす．",
      "      (3) 黒マスに書いてある数は，隣接するマスに置かれる●の個数である．",
      "      (4) 数が書いてない黒マスのまわりには何個あるかわからない．",
      "      (5) すでに照らされているマスには●を置けない．",
      "      (6) すべてのマスが照らされて空マスがなくなるようにする．",
      "",
      "    問題作成の操作",
      "      (1) 黒マスにしたいマスをクリックする．",
      "      (2) 中に書く数を選択肢から選ぶ．",
      "",
      "    パズル実行時の操作",
      "      (1) 空マスを左クリックすると●を置き，照らされるマスに光線を書く．",
      "      (2) 空マスを右クリックすると×を置く（●を置けないマスに使うと便利）．",
      "      (3) すでに●または×があるマスの場合，空マスに戻す．",
      "",
      "    画面の操作",
      "      (1) 左端にあるトラックバーの爪を移動すると，拡大縮小する。",
      "      (2) 右端にあるスクロールバーの爪を移動すると，盤が上下に移動する。",
      "      (3) 下端にあるスクロールバーの爪を移動すると，盤が左右に移動する。",
      "      (4) 爪を端まで移動すると，盤の端が中央にくる。",
      "      (5) CTRLキーを押しながらドラッグしても移動できる．",
      "      (6) 矢印キーでも移動できる．",
      "",
      "    ゲームの進め方",
      "      (1) 「開始」を押すと時計が動き出し，●と×を置けるようになる．",
      "      (2) 「中断」で時計が止まり，盤が隠れる．「続行」で続きから再開する．",
      "      (3) 「一手戻る」で最後の手を取り消す．Ctrl+Y で取り消した手をやり直す．",
      "      (4) 「保存」は中断中に押せる．途中のゲームを手順と時間ごと保存する．",
      "      (5) 「ヒント」を押すと，次に決められるマスとその理由を盤の下に示す．",
      "          仮定が必要なときは，押すたびに推論を一歩ずつ盤の上に示す．",
      "",
      "    キーの操作",
      "      (1) Enter キーでカーソルを出し，矢印キーで動かす．",
      "      (2) パズル実行時は Space キーで●を，X キーで×を置く．",
      "      (3) 問題編集時は Enter キーで柱の選択肢を開く．",
      "      (4) Ctrl+＋，Ctrl+－で拡大縮小し，Ctrl+0 で盤全体を表示する．",
      "      (5) F2 で問題編集，F3 でパズル実行，F5 で開始，F6 で中断と続行．",
      "",
      "    問題編集の道具",
      "      (1) 「元に戻す」（Ctrl+Z）で変更を取り消し，「やり直し」（Ctrl+Y）でやり直す．",
      "      (2) 「検証」で解がただ一つかを調べる．解が複数あるときは，",
      "          違いの出るマスに印をつけ，数を置く候補をボタンで示す．",
      "      (3) 「自動作成」で，盤の大きさの問題を難易度を選んで作る．",
      "      (4) 「対称」を選ぶと，置いた柱の対称の位置にも柱を置く．",
      "      (5) 「印刷・出力」で，問題や解答を画像や PDF に書き出し，印刷する．",
  };
  QStringList Help;
  // Each line is looked up as a source string of its own, leading blanks included, so changing the
  // indent loses its translation. Blank lines skip the lookup.
  for (const char* Line : Lines) Help << (*Line ? Tr(Line) : QString());
  return Help;
}

}  // namespace velutorim::texts
