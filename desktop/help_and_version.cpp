/*
 * Scans the arguments left to right and stops at the first exact match, so "--version --help"
 * prints only the version line.
 */
#include "desktop/help_and_version.h"

#include "text/version.h"

namespace desktop {

bool AnswerHelpOrVersion(int argc, char** argv, std::string_view program, std::string_view help,
                         std::ostream& out) {
  // Element 0 is the program's name, not an argument.
  for (int i = 1; i < argc; ++i) {
    const std::string_view argument = argv[i];
    if (argument == "--help") {
      out << help;
      return true;
    }
    if (argument == "--version") {
      out << text::VersionLine(program);
      return true;
    }
  }
  return false;
}

}  // namespace desktop
