// SPDX-License-Identifier: MIT
// What the player reads about each rule: a short name for the technique and
// the sentence that explains it. Shared by the window and the checker; UTF-8.
//
// The sentences speak of the frames the window draws: green around a cell
// that takes a lamp, orange around one that takes none, grey around the
// cells the reason rests on (TDeduction::Because).
#pragma once

#include "solve/Rule.h"

namespace velutorim {

// A few words naming the technique, as a puzzle book would head it.
const char* RuleName(TRule Rule);

// The sentence for a rule, without the hinted cell's value: for the rules
// that conclude either way it says that every case agrees on the cell.
const char* RuleReason(TRule Rule);

// The sentence for a deduction: the rule's, told with the value the cell
// takes (●が置かれる / 置かれない) and, for the only lighter, whether the
// cell to light is the hinted cell itself. This is the one a hint shows.
const char* DeductionReason(const TDeduction& D);

// What a trial runs into, said of the place where it shows (the grey frame
// at TDeduction::BreakCell).
const char* BreakReason(TBreak Break);

// The word for a difficulty level, the same for grades, the generator and
// hints: 1 かんたん, 2 ふつう, 3 むずかしい, and 推測が必要です beyond them
// (4, the level of what only the solution tells: a puzzle that needs
// search). A level below 1 (a board with nothing to deduce) is かんたん.
const char* LevelWord(int Level);

}  // namespace velutorim
