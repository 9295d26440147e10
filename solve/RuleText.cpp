#include "solve/RuleText.h"

namespace velutorim {

const char* RuleName(TRule Rule) {
  switch (Rule) {
    case TRule::rlNumberFull:
      return "数字のまわりが満杯";
    case TRule::rlNumberNeedsAll:
      return "まわりの空きマスがすべて●";
    case TRule::rlOnlyLighter:
      return "照らせるのは一か所だけ";
    case TRule::rlNumberPattern:
      return "どの置き方でも同じ";
    case TRule::rlWouldDarken:
      return "照らせないマスができる";
    case TRule::rlWouldStarve:
      return "数字の●が足りなくなる";
    case TRule::rlLampContradiction:
      return "仮に●を置くと矛盾";
    case TRule::rlEmptyContradiction:
      return "仮に空けておくと矛盾";
    case TRule::rlFromSolution:
      break;
  }
  return "正解の配置から";
}

const char* RuleReason(TRule Rule) {
  switch (Rule) {
    case TRule::rlNumberFull:
      return "この数字のまわりにはもう●がそろっているので，ほかの空きマスには●を置けません．";
    case TRule::rlNumberNeedsAll:
      return "この数字のまわりの空きマスはすべて●になります．";
    case TRule::rlOnlyLighter:
      return "印のマスを照らせるのはここだけです．";
    case TRule::rlNumberPattern:
      return "この数字の●の置き方をすべて考えると，どれもここは同じになります．";
    case TRule::rlWouldDarken:
      return "ここに●を置くと，印のマスを照らせる場所がなくなります．";
    case TRule::rlWouldStarve:
      return "ここに●を置くと，印の数字のまわりに●が足りなくなります．";
    case TRule::rlLampContradiction:
      return "ここに●を置いて考え進めると，印のところで矛盾が起きます．";
    case TRule::rlEmptyContradiction:
      return "ここを空けたまま考え進めると，印のところで矛盾が起きます．";
    case TRule::rlFromSolution:
      break;
  }
  return "ここは論理だけでは決まりません．正解の配置から答えを示します．";
}

}  // namespace velutorim
