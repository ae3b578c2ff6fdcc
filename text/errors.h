#pragma once

#include <string_view>
#include <system_error>

#include "messages/message.h"

namespace text {

// A failure that ends the current operator action. what() is the message for the error box,
// in English and UTF-8, without the box's full stop; the command-line tools show message() in
// their user's language.
class Error : public messages::MessageError {
 public:
  using messages::MessageError::MessageError;
};

// The file errors, one wording wherever they arise; `name` is shown as given (UTF-8).
inline Error OpenError(std::string_view name) {
  return Error(messages::Message::Of<messages::Id::kCannotOpenFile>(name));
}
inline Error CreateError(std::string_view name) {
  return Error(messages::Message::Of<messages::Id::kCannotCreateFile>(name));
}
inline Error WriteError() {
  return Error(messages::Message::Of<messages::Id::kStreamWriteError>());
}
// The folder errors, with the system's reason for them.
inline Error ReadFolderError(std::string_view name, const std::error_code& reason) {
  return Error(messages::Message::Of<messages::Id::kCannotReadFolder>(name, reason.message()));
}
inline Error CreateFolderError(std::string_view name, const std::error_code& reason) {
  return Error(messages::Message::Of<messages::Id::kCannotCreateFolder>(name, reason.message()));
}
inline Error CapacityError() {
  return Error(messages::Message::Of<messages::Id::kTextExceedsCapacity>());
}

}  // namespace text
