#pragma once

#include <stdexcept>
#include <string>

namespace text {

// A failure that ends the current operator action; what() is the message for the error box,
// in UTF-8, without the box's full stop.
class Error : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

}  // namespace text
