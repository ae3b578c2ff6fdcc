#include <string_view>

#include "desktop/application.h"
#include "logprep/formatter_window.h"
#include "program_shell/command_line.h"

namespace {

constexpr std::string_view kHelp =
    "Usage: logprep [--help | --version]\n"
    "Opens the report formatter's window. Begin opens a raw report and turns every run of\n"
    "separators (blank . , ! ?) within a line into one blank; once everything but the lines of\n"
    "received reports is deleted, Save stores the formatted report that qsotally scores.\n"
    "The window reads no other argument (Qt's own, such as -platform, still apply).\n";

}  // namespace

int main(int argc, char** argv) {
  // Answered before an application object exists, so that no display is needed.
  if (program_shell::AnsweredHelpOrVersion("logprep", kHelp, argc, argv)) return 0;
  desktop::Application application(argc, argv);
  logprep::FormatterWindow window;
  return application.Run(window);
}
