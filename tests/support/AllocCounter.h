// SPDX-License-Identifier: MIT
// Counts the program's heap allocations, for tests that show a piece of code
// allocates nothing. Linking AllocCounter.cpp replaces the global operator
// new, so it goes into its own test executable (and not under the
// sanitizers, which replace it themselves).
#pragma once

namespace velutorim::test {

// The allocations made through operator new since the program started.
long Allocations();

}  // namespace velutorim::test
