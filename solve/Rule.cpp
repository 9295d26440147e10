#include "solve/Rule.h"

namespace velutorim {

int RuleLevel(TRule Rule) {
  switch (Rule) {
    case TRule::rlNumberFull:
    case TRule::rlNumberNeedsAll:
    case TRule::rlOnlyLighter:
      return 1;
    case TRule::rlNumberPattern:
    case TRule::rlWouldDarken:
    case TRule::rlWouldStarve:
      return 2;
    case TRule::rlLampContradiction:
    case TRule::rlEmptyContradiction:
      return 3;
    case TRule::rlFromSolution:
      break;
  }
  return 4;
}

}  // namespace velutorim
