#pragma once

#include <ostream>
#include <string_view>

namespace desktop {

// A window program's --help and --version, answered before any QApplication exists so that
// neither needs a display. Writes the answer to the first of them among the arguments to `out`
// and returns true; returns false when there is none, and every argument goes on to be ignored.
bool AnswerHelpOrVersion(int argc, char** argv, std::string_view program, std::string_view help,
                         std::ostream& out);

}  // namespace desktop
