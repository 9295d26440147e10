// SPDX-License-Identifier: MIT
// The whole solver: puzzles, deductions and their texts, counting, grading,
// the editor's check, the player's hint and the generator.
#pragma once

#include "solve/Budget.h"
#include "solve/Check.h"
#include "solve/Count.h"
#include "solve/Deduce.h"
#include "solve/Generate.h"
#include "solve/Grade.h"
#include "solve/Hint.h"
#include "solve/Puzzle.h"
#include "solve/Rule.h"
#include "solve/RuleText.h"
