// SPDX-License-Identifier: MIT
// What the libFuzzer targets share: a check that stops the run on a broken
// invariant.
#pragma once

#include <cstdint>
#include <cstdlib>

namespace velutorim::test {

// A broken invariant aborts, which libFuzzer reports with the input.
inline void Check(bool Condition) {
  if (!Condition) std::abort();
}

}  // namespace velutorim::test
