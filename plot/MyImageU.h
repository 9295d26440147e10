// SPDX-License-Identifier: MIT
// The plotting image classes. TMyImage is the class of the board view.
#pragma once

#include "plot/Canvas.h"
#include "plot/MyImage2.h"
#include "plot/MyImage3.h"

namespace velutorim {

class TMyImage : public TMyImage3 {
 public:
  using TMyImage3::TMyImage3;
};

}  // namespace velutorim
