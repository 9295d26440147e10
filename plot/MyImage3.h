// SPDX-License-Identifier: MIT
// TMyImage3: the plotting image with the state of a three-dimensional view: an
// eye frame built from a view direction and an up direction, and the
// coefficients of a parallel projection of the world axes onto the drawing
// plane. Every setter recomputes what depends on it before it returns.
#pragma once

#include <array>

#include "plot/MyImage2.h"

namespace velutorim {

class TMyImage3 : public TMyImage2 {
 public:
  using TVector = std::array<double, 3>;

  explicit TMyImage3(QWidget* Owner);

  // Proj[j] is the image of world axis j in the drawing plane.
  std::array<std::array<double, 2>, 3> Proj{};
  // The eye axes as rows in world coordinates; row 2 is the view direction.
  std::array<TVector, 3> Rot{};
  TVector EyeOrigin{};
  TVector ProjPoint{};
  TVector ProjEye{};
  TVector ViewDir{};
  TVector UpDir{};

  void SetDefaultView();
  void SetViewDir(double x, double y, double z);
  void SetUpDir(double x, double y, double z);
  void SetEyeOrigin(double x, double y, double z);
  void SetProjPoint(double x, double y, double z);
  void BuildRotation();
  void UpdateProjection();
  void WorldToEye(double x, double y, double z, double& e1, double& e2, double& e3) const;

 private:
  // Plane rotation of rows p and q of Rot (0-based).
  void Rotate(int p, int q, double c, double s);
};

}  // namespace velutorim
