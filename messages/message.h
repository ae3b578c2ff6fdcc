#pragma once

#include <cstddef>
#include <memory>
#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

#include "messages/catalogue.h"

namespace messages {

// A message of the catalogue with its arguments (UTF-8), ready to be shown in either
// language.
class Message {
 public:
  // The message `id` with `arguments` for its placeholders, as many as it takes.
  template <Id id, typename... Arguments>
  static Message Of(Arguments&&... arguments) {
    static_assert(sizeof...(Arguments) == ArgumentCount(id),
                  "a message takes one argument for each of its placeholders");
    return Message(id, {std::string(std::forward<Arguments>(arguments))...});
  }

  Id id() const { return id_; }
  // The text in `language` with the arguments in place of the placeholders.
  std::string In(Language language) const;

 private:
  Message(Id id, std::vector<std::string> arguments) : id_(id), arguments_(std::move(arguments)) {}

  Id id_;
  std::vector<std::string> arguments_;
};

// A failure told by a message of the catalogue. what() is its English text, which the
// windows show; a command-line tool shows the message in its user's language.
class MessageError : public std::runtime_error {
 public:
  explicit MessageError(Message message);
  const Message& message() const noexcept { return *message_; }

 private:
  // Shared, so that copying the exception cannot throw.
  std::shared_ptr<const Message> message_;
};

}  // namespace messages
