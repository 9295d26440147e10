// SPDX-License-Identifier: MIT
// A plotting image of a chosen size inside a parent widget, for offscreen tests.
#pragma once

#include <gtest/gtest.h>
#include <QWidget>
#include <memory>

#include "plot/MyImageU.h"

namespace velutorim::test {

struct ImageHost {
  explicit ImageHost(int W, int H) : Parent(std::make_unique<QWidget>()) {
    Parent->resize(W, H);
    Image = new TMyImage(Parent.get());
    Parent->show();  // a hidden widget gets its resize events only when shown
  }
  std::unique_ptr<QWidget> Parent;
  TMyImage* Image;  // owned by Parent

  TColor At(int X, int Y) const { return Image->Canvas().Pixel(X, Y); }
};

}  // namespace velutorim::test
