// What the player reads about each rule: a short name for the technique and
// the sentence that explains it. Shared by the window and the checker; UTF-8.
#pragma once

#include "solve/Rule.h"

namespace velutorim {

// A few words naming the technique, as a puzzle book would head it.
const char* RuleName(TRule Rule);

// The one sentence that tells the player why the rule settles the cell; the
// marks it speaks of are the cells in TDeduction::Because.
const char* RuleReason(TRule Rule);

}  // namespace velutorim
