// The built-in 17 x 17 puzzle that the game shows at start-up.
#pragma once

#include "files/Mondai.h"
#include "files/Records.h"
#include "files/TextLines.h"

namespace velutorim {

// Its text, as the puzzle text buffer holds it.
TTextLines SampleMondai();
inline constexpr const char* SampleName = "Velutorim000";

// Puts the built-in puzzle into the buffer and onto the game, under its name.
// No record is looked up for it.
void LoadSample(TGame& Game, TTextLines& Buffer, TRecords& Records, TLoadHooks& Hooks);

}  // namespace velutorim
