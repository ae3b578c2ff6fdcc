/*
 * Builds the version line, its line break included, from PROJECT_VERSION.
 */
#include "program_shell/version.h"

namespace program_shell {

std::string VersionLine(std::string_view program) {
  return std::string(program) + " " + PROJECT_VERSION + "\n";
}

}  // namespace program_shell
