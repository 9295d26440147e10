// SPDX-License-Identifier: MIT
// The built-in puzzle the game starts with is a proper puzzle.
#include <gtest/gtest.h>

#include "files/Mondai.h"
#include "files/Sample.h"
#include "solve/Solver.h"

namespace velutorim::test {
namespace {

TEST(Sample, HasOneSolution) {
  const TPuzzle P = SamplePuzzle();
  const TCheck R = CheckPuzzle(P, TBudget{});
  ASSERT_EQ(R.Verdict, TVerdict::vdUnique);
  EXPECT_TRUE(IsSolution(P, R.Solution));
}

}  // namespace
}  // namespace velutorim::test
