#pragma once

#include <string>
#include <string_view>

namespace program_shell {

// The error box's rule: a full stop is appended when the message is not empty and its last
// byte sorts after '.', so "...value" gets one and a name ending in blanks does not.
std::string WithFullStop(std::string_view message);

// The program's title from its executable path (UTF-8): the name without its folder, cut at
// its first full stop, every character after the first in lower case.
std::string TitleFromExecutablePath(std::string_view executable_path);

}  // namespace program_shell
