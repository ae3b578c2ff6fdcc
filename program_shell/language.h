#pragma once

#include <string>
#include <vector>

#include "messages/catalogue.h"

namespace program_shell {

// The user's language as the system tells it (platform/user_language.h): Russian or else
// English.
messages::Language UserLanguage();

// Takes "--language ru" or "--language en" out of `arguments` (UTF-8, without the program's
// name; "--" ends the options) and gives that language, or `otherwise` when it is not there.
// Throws UsageError when its value is missing or neither name, or when it is given twice.
messages::Language TakeLanguageOption(std::vector<std::string>& arguments,
                                      messages::Language otherwise);

}  // namespace program_shell
