// SPDX-License-Identifier: MIT
// The three-dimensional view state.
#include <gtest/gtest.h>

#include <cmath>
#include <random>

#include "tests/plot/ImageFixture.h"

namespace velutorim::test {
namespace {

using Rows = std::array<std::array<double, 3>, 3>;

// Compares the nine entries of I.Rot with Expected, row by row. A mismatch prints its indices, and
// the loop goes on to report the others.
void ExpectRot(const TMyImage3& I, const Rows& Expected) {
  for (int i = 0; i < 3; ++i)
    for (int j = 0; j < 3; ++j) EXPECT_NEAR(I.Rot[i][j], Expected[i][j], 1e-12) << i << "," << j;
}

TEST(Projection, DefaultView) {
  ImageHost Host(100, 100);
  const TMyImage& I = *Host.Image;
  ExpectRot(I, {{{1, 0, 0}, {0, 1, 0}, {0, 0, 1}}});
  EXPECT_NEAR(I.ProjEye[0], std::sqrt(3.0), 1e-12);
  EXPECT_NEAR(I.ProjEye[1], 1, 1e-12);
  EXPECT_NEAR(I.ProjEye[2], 6, 1e-12);
  EXPECT_NEAR(I.Proj[0][0], 1, 1e-12);
  EXPECT_NEAR(I.Proj[0][1], 0, 1e-12);
  EXPECT_NEAR(I.Proj[1][0], 0, 1e-12);
  EXPECT_NEAR(I.Proj[1][1], 1, 1e-12);
  // The depth row shears by minus the eye's x and y over its z, so ProjEye itself lands on zero:
  // sqrt(3) - 6 * sqrt(3) / 6 = 0.
  EXPECT_NEAR(I.Proj[2][0], -std::sqrt(3.0) / 6, 1e-12);
  EXPECT_NEAR(I.Proj[2][1], -1.0 / 6, 1e-12);
}

TEST(Projection, ViewDirections) {
  ImageHost Host(100, 100);
  TMyImage& I = *Host.Image;
  I.SetViewDir(1, 0, 0);
  // The rows are right, up and view direction; the first is up cross view, (0,1,0) x (1,0,0) =
  // (0,0,-1).
  ExpectRot(I, {{{0, 0, -1}, {0, 1, 0}, {1, 0, 0}}});
  I.SetViewDir(2, 0, 0);
  ExpectRot(I, {{{0, 0, -1}, {0, 1, 0}, {1, 0, 0}}});
  // The length is divided out before storing, so (2,0,0) gives the same view as (1,0,0).
  EXPECT_EQ(I.ViewDir, (TMyImage3::TVector{1, 0, 0}));
  I.SetViewDir(0, 1, 0);  // along the up direction: the last turn is skipped
  ExpectRot(I, {{{1, 0, 0}, {0, 0, -1}, {0, 1, 0}}});
  I.SetViewDir(0, 0, -1);
  ExpectRot(I, {{{-1, 0, 0}, {0, 1, 0}, {0, 0, -1}}});
}

TEST(Projection, DegenerateDirectionOfProjection) {
  ImageHost Host(100, 100);
  TMyImage& I = *Host.Image;
  I.SetProjPoint(0, 0, 0);
  EXPECT_EQ(I.ProjEye, (TMyImage3::TVector{0, 0, 0}));
  // With a zero eye the ratio would be 0/0; a huge finite slope is expected instead. The tolerance
  // of 1e6 is a relative 1e-14 here.
  EXPECT_NEAR(I.Proj[2][0], -1e20, 1e6);
  EXPECT_NEAR(I.Proj[2][1], -1e20, 1e6);
}

TEST(Projection, RotationIsOrthonormalAndProjectsAlongTheDirection) {
  ImageHost Host(100, 100);
  TMyImage& I = *Host.Image;
  std::mt19937 Rng(7);
  std::uniform_real_distribution<double> D(-3, 3);
  for (int n = 0; n < 50; ++n) {
    I.SetUpDir(D(Rng), D(Rng), D(Rng));
    I.SetViewDir(D(Rng), D(Rng), D(Rng));
    I.SetEyeOrigin(D(Rng), D(Rng), D(Rng));
    I.SetProjPoint(D(Rng), D(Rng), D(Rng));
    const auto& R = I.Rot;
    auto Dot = [](const auto& A, const auto& B) { return A[0] * B[0] + A[1] * B[1] + A[2] * B[2]; };
    for (int i = 0; i < 3; ++i)
      for (int j = 0; j < 3; ++j) EXPECT_NEAR(Dot(R[i], R[j]), i == j ? 1 : 0, 1e-9);
    const double Det = R[0][0] * (R[1][1] * R[2][2] - R[1][2] * R[2][1]) -
                       R[0][1] * (R[1][0] * R[2][2] - R[1][2] * R[2][0]) +
                       R[0][2] * (R[1][0] * R[2][1] - R[1][1] * R[2][0]);
    // Orthonormal rows also allow a mirror image with determinant -1; this rules it out.
    EXPECT_NEAR(Det, 1, 1e-9);
    for (int j = 0; j < 3; ++j) EXPECT_NEAR(R[2][j], I.ViewDir[j], 1e-9);
    // Right is perpendicular to up, and up leans towards the positive second row, so the picture
    // is neither tilted nor upside down.
    EXPECT_NEAR(Dot(R[0], I.UpDir), 0, 1e-9);
    EXPECT_GT(Dot(R[1], I.UpDir), 0);
    // ProjPoint projects onto the eye origin.
    double P1 = 0, P2 = 0;
    // Points multiply Proj as row vectors, so each screen coordinate sums down a column.
    for (int j = 0; j < 3; ++j) {
      P1 += I.Proj[j][0] * (I.ProjPoint[j] - I.EyeOrigin[j]);
      P2 += I.Proj[j][1] * (I.ProjPoint[j] - I.EyeOrigin[j]);
    }
    EXPECT_NEAR(P1, 0, 1e-6);
    EXPECT_NEAR(P2, 0, 1e-6);
  }
}

}  // namespace
}  // namespace velutorim::test
