/*
 * Fills a catalogue text's placeholders in one pass over the text, so inserted arguments are never
 * scanned for placeholders themselves.
 */
#include "messages/message.h"

namespace messages {

std::string Message::In(Language language) const {
  const Texts& texts = kCatalogue[static_cast<std::size_t>(id_)];
  const std::string_view text = language == Language::kRussian ? texts.russian : texts.english;
  std::string shown;
  shown.reserve(text.size());
  for (std::size_t i = 0; i < text.size(); ++i) {
    const int placeholder = PlaceholderAt(text, i);
    if (placeholder < 0) {
      shown += text[i];
      continue;
    }
    shown += arguments_[static_cast<std::size_t>(placeholder)];
    // With the loop's ++i this skips three characters, the length of "{0}".
    i += 2;
  }
  return shown;
}

// The base is initialised before message_, so In() reads the message before it is moved from.
MessageError::MessageError(Message message)
    : std::runtime_error(message.In(Language::kEnglish)),
      message_(std::make_shared<const Message>(std::move(message))) {}

}  // namespace messages
