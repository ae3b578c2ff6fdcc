#include <windows.h>

#include "platform/user_language.h"

namespace platform {

// The language of the user's Windows, whatever the system's or the regional formats.
bool UserLanguageIsRussian() { return PRIMARYLANGID(::GetUserDefaultUILanguage()) == LANG_RUSSIAN; }

}  // namespace platform
