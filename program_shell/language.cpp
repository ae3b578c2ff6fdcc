/*
 * Settles which language messages come in: the platform supplies a default, and a --language
 * option, cut out of the caller's argument list, overrides it.
 */
#include "program_shell/language.h"

#include <optional>

#include "platform/user_language.h"
#include "program_shell/command_line.h"

namespace program_shell {

messages::Language UserLanguage() {
  return platform::UserLanguageIsRussian() ? messages::Language::kRussian
                                           : messages::Language::kEnglish;
}

messages::Language TakeLanguageOption(std::vector<std::string>& arguments,
                                      messages::Language otherwise) {
  using messages::Id;
  using messages::Message;
  std::optional<std::string> name;
  // As ScanArguments reads a value option: its value is the next argument, whatever it is.
  for (std::size_t i = 0; i < arguments.size() && arguments[i] != "--";) {
    if (arguments[i] != "--language") {
      ++i;
      continue;
    }
    if (i + 1 == arguments.size()) throw UsageError(Message::Of<Id::kNeedsAValue>("--language"));
    // The missing value is checked first, so a second --language at the very end is reported as
    // needing a value, not as given twice.
    if (name) throw UsageError(Message::Of<Id::kGivenTwice>("--language"));
    name = arguments[i + 1];
    // Erasing both elements moves the rest down, so `i` stays put and already stands at the next
    // unread argument.
    arguments.erase(arguments.begin() + static_cast<std::ptrdiff_t>(i),
                    arguments.begin() + static_cast<std::ptrdiff_t>(i + 2));
  }
  // The name is judged only after the whole scan, so a repeated option is reported ahead of an
  // unknown name.
  if (!name) return otherwise;
  if (*name == "ru") return messages::Language::kRussian;
  if (*name == "en") return messages::Language::kEnglish;
  throw UsageError(Message::Of<Id::kUnknownLanguage>(*name));
}

}  // namespace program_shell
