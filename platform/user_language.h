#pragma once

namespace platform {

// Whether the user's language is Russian: on POSIX the first of LC_ALL, LC_MESSAGES and LANG
// that is set and not empty begins with "ru"; on Windows the user's UI language is Russian.
bool UserLanguageIsRussian();

}  // namespace platform
