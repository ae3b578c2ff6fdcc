#pragma once

#include <string>
#include <string_view>

namespace program_shell {

// What --version prints: the program's name, the project's version and a line break.
std::string VersionLine(std::string_view program);

}  // namespace program_shell
