#pragma once

#include <stdexcept>
#include <string>
#include <string_view>

namespace text {

// A failure that ends the current operator action; what() is the message for the error box,
// in UTF-8, without the box's full stop.
class Error : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

// The file errors, one wording wherever they arise; `name` is shown as given (UTF-8).
inline Error OpenError(std::string_view name) {
  return Error("Cannot open file " + std::string(name));
}
inline Error CreateError(std::string_view name) {
  return Error("Cannot create file " + std::string(name));
}
inline Error WriteError() { return Error("Stream write error"); }
inline Error CapacityError() { return Error("Text exceeds memo capacity"); }

}  // namespace text
