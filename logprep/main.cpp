#include "desktop/application.h"
#include "logprep/formatter_window.h"
#include "messages/message.h"
#include "program_shell/command_line.h"

int main(int argc, char** argv) {
  // Answered before an application object exists, so that no display is needed.
  if (program_shell::AnsweredHelpOrVersion(
          "logprep", messages::Message::Of<messages::Id::kLogprepHelp>(), argc, argv)) {
    return 0;
  }
  desktop::Application application(argc, argv);
  logprep::FormatterWindow window;
  return application.Run(window);
}
