#include "desktop/help_and_version.h"

#include <iostream>

#include "text/version.h"

namespace desktop {

bool AnswerHelpOrVersion(int argc, char** argv, std::string_view program, std::string_view help) {
  for (int i = 1; i < argc; ++i) {
    const std::string_view argument = argv[i];
    if (argument == "--help") {
      std::cout << help;
      return true;
    }
    if (argument == "--version") {
      std::cout << text::VersionLine(program);
      return true;
    }
  }
  return false;
}

}  // namespace desktop
