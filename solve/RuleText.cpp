// SPDX-License-Identifier: MIT
#include "solve/RuleText.h"

// Marks a sentence for the translation tools, which read it as Qt's
// QT_TRANSLATE_NOOP: the window shows it translated (texts::Rule). Here it is
// the sentence itself, so that the solver stays free of Qt.
#define VT_NOOP(Context, Text) Text

namespace velutorim {

// Turns rules, deductions, trial breaks and levels into fixed sentences, chosen by switches. The
// results point to string literals, so they stay valid for the whole run and the caller must not
// free them. DeductionReason ties the rule sentences together: it tries the wording that depends
// on the lamp value, then a special case for the only lighter, and otherwise falls back to
// RuleReason.
const char* RuleName(TRule Rule) {
  switch (Rule) {
    case TRule::rlNumberFull:
      return VT_NOOP("velutorim::rules", "数字のまわりが満杯");
    case TRule::rlNumberNeedsAll:
      return VT_NOOP("velutorim::rules", "残りのマスがすべて●");
    case TRule::rlOnlyLighter:
      return VT_NOOP("velutorim::rules", "照らせるのは一か所だけ");
    case TRule::rlNumberPattern:
      return VT_NOOP("velutorim::rules", "どの置き方でも同じ");
    case TRule::rlWouldDarken:
      return VT_NOOP("velutorim::rules", "照らせないマスができる");
    case TRule::rlWouldStarve:
      return VT_NOOP("velutorim::rules", "数字の●が足りなくなる");
    case TRule::rlNumberPair:
      return VT_NOOP("velutorim::rules", "二つの数字を合わせて考える");
    case TRule::rlNumberLighter:
      return VT_NOOP("velutorim::rules", "数字と照らし方を合わせて考える");
    case TRule::rlLighterPair:
      return VT_NOOP("velutorim::rules", "二つのマスの照らし方を合わせて考える");
    case TRule::rlLampContradiction:
      return VT_NOOP("velutorim::rules", "仮に●を置くと矛盾");
    case TRule::rlEmptyContradiction:
      return VT_NOOP("velutorim::rules", "仮に●なしにすると矛盾");
    case TRule::rlFromSolution:
      // Leaves the switch for the return below, which also serves a value that matches no case, so
      // the result is never null.
      break;
  }
  return VT_NOOP("velutorim::rules", "正解の配置から");
}

namespace {

// The sentences of the rules that conclude either way, for a lamp (true)
// and for none.
const char* Either(TRule Rule, bool Lamp) {
  // Only rules that can conclude both ways belong here. The other rules have one fixed outcome,
  // which their sentence in RuleReason can state outright.
  switch (Rule) {
    case TRule::rlNumberPattern:
      // The adjacent literals join into one sentence, so a split may fall inside a word but not
      // inside a character.
      return Lamp ? VT_NOOP("velutorim::rules", "灰色の枠の数字のまわりの●の置き方をすべて試すと，どの置き方でもここには●が置か"
                    "れます．")
                  : VT_NOOP("velutorim::rules", "灰色の枠の数字のまわりの●の置き方をすべて試すと，どの置き方でもここには●が置か"
                    "れません．");
    case TRule::rlNumberPair:
      return Lamp ? VT_NOOP("velutorim::rules", "灰色の枠の二つの数字について●の置き方を組み合わせてすべて試すと，どの組み合わ"
                    "せでもここには●が置かれます．")
                  : VT_NOOP("velutorim::rules", "灰色の枠の二つの数字について●の置き方を組み合わせてすべて試すと，どの組み合わ"
                    "せでもここには●が置かれません．");
    case TRule::rlNumberLighter:
      return Lamp ? VT_NOOP("velutorim::rules", "灰色の枠の数字のまわりの●の置き方と，灰色の枠のマスを照らす●の置き場所を組み合"
                    "わせてすべて試すと，どの組み合わせでもここには●が置かれます．")
                  : VT_NOOP("velutorim::rules", "灰色の枠の数字のまわりの●の置き方と，灰色の枠のマスを照らす●の置き場所を組み合"
                    "わせてすべて試すと，どの組み合わせでもここには●が置かれません．");
    case TRule::rlLighterPair:
      return Lamp ? VT_NOOP("velutorim::rules", "灰色の枠の二つのマスを照らす●の置き場所を組み合わせてすべて試すと，どの組み合"
                    "わせでもここには●が置かれます．")
                  : VT_NOOP("velutorim::rules", "灰色の枠の二つのマスを照らす●の置き場所を組み合わせてすべて試すと，どの組み合"
                    "わせでもここには●が置かれません．");
    default:
      // Null is the signal for DeductionReason to go on to its other wordings, so a rule added to
      // the switch above takes precedence over them.
      return nullptr;
  }
}

}  // namespace

// Sees the rule alone, so for the four rules that Either covers the sentence refers to the colour
// of the frame for the answer. DeductionReason does not reach those four sentences, because Either
// has already answered for them.
const char* RuleReason(TRule Rule) {
  switch (Rule) {
    case TRule::rlNumberFull:
      return VT_NOOP("velutorim::rules", "灰色の枠の数字のまわりにはこれ以上●を置けないので，ここには●が入りません．");
    case TRule::rlNumberNeedsAll:
      return VT_NOOP("velutorim::rules", "灰色の枠の数字のまわりで●を置けるマスは足りない数だけしか残っていないので，ここにも●"
             "が入ります．");
    case TRule::rlOnlyLighter:
      return VT_NOOP("velutorim::rules", "灰色の枠のマスを照らせる●の置き場所は，もうここしか残っていません．");
    case TRule::rlNumberPattern:
      return VT_NOOP("velutorim::rules", "灰色の枠の数字のまわりの●の置き方をすべて試すと，どの置き方でもここの答えは枠の色のと"
             "おりになります．");
    case TRule::rlWouldDarken:
      return VT_NOOP("velutorim::rules", "ここに●を置くと，灰色の枠のマスを照らせる場所がなくなります．");
    case TRule::rlWouldStarve:
      return VT_NOOP("velutorim::rules", "ここに●を置くと，灰色の枠の数字のまわりで●を置けるマスが足りなくなります．");
    case TRule::rlNumberPair:
      return VT_NOOP("velutorim::rules", "灰色の枠の二つの数字について●の置き方を組み合わせてすべて試すと，どの組み合わせでもこ"
             "この答えは枠の色のとおりになります．");
    case TRule::rlNumberLighter:
      return VT_NOOP("velutorim::rules", "灰色の枠の数字のまわりの●の置き方と，灰色の枠のマスを照らす●の置き場所を組み合わせて"
             "すべて試すと，どの組み合わせでもここの答えは枠の色のとおりになります．");
    case TRule::rlLighterPair:
      return VT_NOOP("velutorim::rules", "灰色の枠の二つのマスを照らす●の置き場所を組み合わせてすべて試すと，どの組み合わせでも"
             "ここの答えは枠の色のとおりになります．");
    case TRule::rlLampContradiction:
      return VT_NOOP("velutorim::rules", "ここに●を置いたとして考えを進めると，灰色の枠のところで矛盾が起きるので，ここには●が"
             "入りません．");
    case TRule::rlEmptyContradiction:
      return VT_NOOP("velutorim::rules", "ここに●を置かないとして考えを進めると，灰色の枠のところで矛盾が起きるので，ここには●"
             "が入ります．");
    case TRule::rlFromSolution:
      break;
  }
  return VT_NOOP("velutorim::rules", "ここは論理だけでは決まりません．正解の配置から答えを示します．");
}

const char* DeductionReason(const TDeduction& D) {
  // For rlNumberPair with Lamp false this returns the sentence that ends in 置かれません; for
  // rlNumberFull it gets null and goes on.
  if (const char* Text = Either(D.Rule, D.Lamp)) return Text;
  // The emptiness test must come before front(), which is undefined on an empty vector. When the
  // cell to light is the hinted cell itself, the general sentence would speak of one cell as if it
  // were two.
  if (D.Rule == TRule::rlOnlyLighter && !D.Because.empty() && D.Because.front() == D.Cell)
    return VT_NOOP("velutorim::rules", "このマスを照らせるのは，ここに置く●だけです．");
  return RuleReason(D.Rule);
}

const char* BreakReason(TBreak Break) {
  switch (Break) {
    case TBreak::bkDark:
      return VT_NOOP("velutorim::rules", "灰色の枠のマスはどこからも照らせなくなります．");
    case TBreak::bkTooMany:
      return VT_NOOP("velutorim::rules", "灰色の枠の数字のまわりの●が多すぎます．");
    case TBreak::bkTooFew:
      return VT_NOOP("velutorim::rules", "灰色の枠の数字のまわりに●が足りなくなります．");
    // Unlike the three sentences above, this one does not mention the grey frame, as the conflict
    // lies between two lamps.
    case TBreak::bkSeeEachOther:
      return VT_NOOP("velutorim::rules", "●どうしが照らし合ってしまいます．");
    case TBreak::bkNone:
      break;
  }
  return "";
}

const char* LevelWord(int Level) {
  switch (Level) {
    case 2:
      return VT_NOOP("velutorim::rules", "ふつう");
    case 3:
      return VT_NOOP("velutorim::rules", "むずかしい");
    default:
      // Levels 2 and 3 are handled above, so one comparison splits the rest: 0 and 1 give かんたん, 4
      // and higher give 推測が必要です.
      return Level < 2 ? VT_NOOP("velutorim::rules", "かんたん") : VT_NOOP("velutorim::rules", "推測が必要です");
  }
}

}  // namespace velutorim
