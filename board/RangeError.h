// SPDX-License-Identifier: MIT
// The error a range or overflow check raises. The message is shown to the user
// by the window's handler guard, so it is Japanese text in UTF-8.
#pragma once

#include <stdexcept>
#include <string>

namespace velutorim {

class TRangeError : public std::out_of_range {
 public:
  explicit TRangeError(const std::string& what) : std::out_of_range(what) {}
};

}  // namespace velutorim
