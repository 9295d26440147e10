#include "solve/RuleText.h"

namespace velutorim {

const char* RuleName(TRule Rule) {
  switch (Rule) {
    case TRule::rlNumberFull:
      return "数字のまわりが満杯";
    case TRule::rlNumberNeedsAll:
      return "残りのマスがすべて●";
    case TRule::rlOnlyLighter:
      return "照らせるのは一か所だけ";
    case TRule::rlNumberPattern:
      return "どの置き方でも同じ";
    case TRule::rlWouldDarken:
      return "照らせないマスができる";
    case TRule::rlWouldStarve:
      return "数字の●が足りなくなる";
    case TRule::rlNumberPair:
      return "二つの数字を合わせて考える";
    case TRule::rlNumberLighter:
      return "数字と照らし方を合わせて考える";
    case TRule::rlLighterPair:
      return "二つのマスの照らし方を合わせて考える";
    case TRule::rlLampContradiction:
      return "仮に●を置くと矛盾";
    case TRule::rlEmptyContradiction:
      return "仮に●なしにすると矛盾";
    case TRule::rlFromSolution:
      break;
  }
  return "正解の配置から";
}

namespace {

// The sentences of the rules that conclude either way, for a lamp (true)
// and for none.
const char* Either(TRule Rule, bool Lamp) {
  switch (Rule) {
    case TRule::rlNumberPattern:
      return Lamp ? "灰色の枠の数字のまわりの●の置き方をすべて試すと，どの置き方でもここには●が置か"
                    "れます．"
                  : "灰色の枠の数字のまわりの●の置き方をすべて試すと，どの置き方でもここには●が置か"
                    "れません．";
    case TRule::rlNumberPair:
      return Lamp ? "灰色の枠の二つの数字について●の置き方を組み合わせてすべて試すと，どの組み合わ"
                    "せでもここには●が置かれます．"
                  : "灰色の枠の二つの数字について●の置き方を組み合わせてすべて試すと，どの組み合わ"
                    "せでもここには●が置かれません．";
    case TRule::rlNumberLighter:
      return Lamp ? "灰色の枠の数字のまわりの●の置き方と，灰色の枠のマスを照らす●の置き場所を組み合"
                    "わせてすべて試すと，どの組み合わせでもここには●が置かれます．"
                  : "灰色の枠の数字のまわりの●の置き方と，灰色の枠のマスを照らす●の置き場所を組み合"
                    "わせてすべて試すと，どの組み合わせでもここには●が置かれません．";
    case TRule::rlLighterPair:
      return Lamp ? "灰色の枠の二つのマスを照らす●の置き場所を組み合わせてすべて試すと，どの組み合"
                    "わせでもここには●が置かれます．"
                  : "灰色の枠の二つのマスを照らす●の置き場所を組み合わせてすべて試すと，どの組み合"
                    "わせでもここには●が置かれません．";
    default:
      return nullptr;
  }
}

}  // namespace

const char* RuleReason(TRule Rule) {
  switch (Rule) {
    case TRule::rlNumberFull:
      return "灰色の枠の数字のまわりにはこれ以上●を置けないので，ここには●が入りません．";
    case TRule::rlNumberNeedsAll:
      return "灰色の枠の数字のまわりで●を置けるマスは足りない数だけしか残っていないので，ここにも●"
             "が入ります．";
    case TRule::rlOnlyLighter:
      return "灰色の枠のマスを照らせる●の置き場所は，もうここしか残っていません．";
    case TRule::rlNumberPattern:
      return "灰色の枠の数字のまわりの●の置き方をすべて試すと，どの置き方でもここの答えは枠の色のと"
             "おりになります．";
    case TRule::rlWouldDarken:
      return "ここに●を置くと，灰色の枠のマスを照らせる場所がなくなります．";
    case TRule::rlWouldStarve:
      return "ここに●を置くと，灰色の枠の数字のまわりで●を置けるマスが足りなくなります．";
    case TRule::rlNumberPair:
      return "灰色の枠の二つの数字について●の置き方を組み合わせてすべて試すと，どの組み合わせでもこ"
             "この答えは枠の色のとおりになります．";
    case TRule::rlNumberLighter:
      return "灰色の枠の数字のまわりの●の置き方と，灰色の枠のマスを照らす●の置き場所を組み合わせて"
             "すべて試すと，どの組み合わせでもここの答えは枠の色のとおりになります．";
    case TRule::rlLighterPair:
      return "灰色の枠の二つのマスを照らす●の置き場所を組み合わせてすべて試すと，どの組み合わせでも"
             "ここの答えは枠の色のとおりになります．";
    case TRule::rlLampContradiction:
      return "ここに●を置いたとして考えを進めると，灰色の枠のところで矛盾が起きるので，ここには●が"
             "入りません．";
    case TRule::rlEmptyContradiction:
      return "ここに●を置かないとして考えを進めると，灰色の枠のところで矛盾が起きるので，ここには●"
             "が入ります．";
    case TRule::rlFromSolution:
      break;
  }
  return "ここは論理だけでは決まりません．正解の配置から答えを示します．";
}

const char* DeductionReason(const TDeduction& D) {
  if (const char* Text = Either(D.Rule, D.Lamp)) return Text;
  if (D.Rule == TRule::rlOnlyLighter && !D.Because.empty() && D.Because.front() == D.Cell)
    return "このマスを照らせるのは，ここに置く●だけです．";
  return RuleReason(D.Rule);
}

const char* BreakReason(TBreak Break) {
  switch (Break) {
    case TBreak::bkDark:
      return "灰色の枠のマスはどこからも照らせなくなります．";
    case TBreak::bkTooMany:
      return "灰色の枠の数字のまわりの●が多すぎます．";
    case TBreak::bkTooFew:
      return "灰色の枠の数字のまわりに●が足りなくなります．";
    case TBreak::bkSeeEachOther:
      return "●どうしが照らし合ってしまいます．";
    case TBreak::bkNone:
      break;
  }
  return "";
}

const char* LevelWord(int Level) {
  switch (Level) {
    case 2:
      return "ふつう";
    case 3:
      return "むずかしい";
    default:
      return Level < 2 ? "かんたん" : "推測が必要です";
  }
}

}  // namespace velutorim
