// SPDX-License-Identifier: MIT
#include "plot/MyImage3.h"

#include <cmath>

namespace velutorim {

// Keeps an eye frame and a parallel projection up to date for drawing 3-D axes on the 2-D plane.
// View and up directions go through BuildRotation, which ends in UpdateProjection; the eye origin
// and projection point need only the latter.
TMyImage3::TMyImage3(QWidget* Owner) : TMyImage2(Owner) {
  SetDefaultView();
}

void TMyImage3::SetDefaultView() {
  SetViewDir(0, 0, 1);
  SetUpDir(0, 1, 0);
  SetEyeOrigin(0, 0, 0);
  SetProjPoint(std::sqrt(3.0), 1, 6);
}

// The vector must not be zero, as its length is the divisor.
void TMyImage3::SetViewDir(double x, double y, double z) {
  const double Len = std::sqrt(x * x + y * y + z * z);
  ViewDir = {x / Len, y / Len, z / Len};
  BuildRotation();
}

void TMyImage3::SetUpDir(double x, double y, double z) {
  UpDir = {x, y, z};
  BuildRotation();
}

void TMyImage3::SetEyeOrigin(double x, double y, double z) {
  EyeOrigin = {x, y, z};
  UpdateProjection();
}

void TMyImage3::SetProjPoint(double x, double y, double z) {
  ProjPoint = {x, y, z};
  UpdateProjection();
}

void TMyImage3::Rotate(int p, int q, double c, double s) {
  for (int j = 0; j < 3; ++j) {
    const double P = Rot[p][j];
    const double Q = Rot[q][j];
    Rot[p][j] = c * P - s * Q;
    Rot[q][j] = s * P + c * Q;
  }
}

// Turns the identity by plane rotations, so the rows stay perpendicular and of unit length; this
// needs ViewDir of length 1. The last turn is skipped while UpDir is zero or parallel to the view.
void TMyImage3::BuildRotation() {
  const TVector& V = ViewDir;
  const TVector& U = UpDir;
  Rot = {{{1, 0, 0}, {0, 1, 0}, {0, 0, 1}}};
  const double h = std::sqrt(V[2] * V[2] + V[1] * V[1]);
  if (h > 1e-10) Rotate(1, 2, V[2] / h, V[1] / h);  // row 3 := (0, V2/h, V3/h)
  Rotate(2, 0, h, -V[0]);                           // row 3 := V
  const double a = Rot[0][0] * U[0] + Rot[0][1] * U[1] + Rot[0][2] * U[2];
  const double b = Rot[1][0] * U[0] + Rot[1][1] * U[1] + Rot[1][2] * U[2];
  const double k = std::sqrt(a * a + b * b);
  if (k > 1e-10) Rotate(0, 1, b / k, a / k);  // row 1 perpendicular to U
  UpdateProjection();
}

void TMyImage3::UpdateProjection() {
  WorldToEye(ProjPoint[0], ProjPoint[1], ProjPoint[2], ProjEye[0], ProjEye[1], ProjEye[2]);
  double u = 1e20;
  double v = 1e20;
  if (std::fabs(ProjEye[2]) >= 1e-10) {
    u = ProjEye[0] / ProjEye[2];
    v = ProjEye[1] / ProjEye[2];
  }
  for (int j = 0; j < 3; ++j) {
    Proj[j][0] = Rot[0][j] - u * Rot[2][j];
    Proj[j][1] = Rot[1][j] - v * Rot[2][j];
  }
}

void TMyImage3::WorldToEye(double x, double y, double z, double& e1, double& e2, double& e3) const {
  const double d1 = x - EyeOrigin[0];
  const double d2 = y - EyeOrigin[1];
  const double d3 = z - EyeOrigin[2];
  e1 = Rot[0][0] * d1 + Rot[0][1] * d2 + Rot[0][2] * d3;
  e2 = Rot[1][0] * d1 + Rot[1][1] * d2 + Rot[1][2] * d3;
  e3 = Rot[2][0] * d1 + Rot[2][1] * d2 + Rot[2][2] * d3;
}

}  // namespace velutorim
