/*
 * Joins a program's name and PROJECT_VERSION into one newline-terminated line.
 */
#include "text/version.h"

namespace text {

std::string VersionLine(std::string_view program) {
  return std::string(program) + " " + PROJECT_VERSION + "\n";
}

}  // namespace text
