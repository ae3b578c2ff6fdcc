#include "platform/user_language.h"

#include <cstdlib>
#include <string_view>

namespace platform {

// The order in which the C library itself takes these variables for the language of its
// messages.
bool UserLanguageIsRussian() {
  for (const char* variable : {"LC_ALL", "LC_MESSAGES", "LANG"}) {
    const char* value = std::getenv(variable);
    if (value != nullptr && *value != '\0') return std::string_view(value).starts_with("ru");
  }
  return false;
}

}  // namespace platform
