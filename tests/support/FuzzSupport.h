// What the libFuzzer targets share: a load without a window, and a check
// that stops the run on a broken invariant.
#pragma once

#include <cstdint>
#include <cstdlib>

#include "files/Mondai.h"

namespace velutorim::test {

// The window's steps inside a load, doing nothing.
struct TNoHooks : TLoadHooks {
  void FitBoard() override {}
  void DrawBoard() override {}
  void ProcessEvents() override {}
  void EnableButtons(uint16_t) override {}
  void ClearModified() override {}
};

// A broken invariant aborts, which libFuzzer reports with the input.
inline void Check(bool Condition) {
  if (!Condition) std::abort();
}

}  // namespace velutorim::test
