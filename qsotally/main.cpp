#include "desktop/application.h"
#include "messages/message.h"
#include "program_shell/command_line.h"
#include "qsotally/calculator_window.h"
#include "qsotally/result_folder.h"

int main(int argc, char** argv) {
  // Answered before an application object exists, so that no display is needed. The help
  // names the result folder as this system's user writes it.
  if (program_shell::AnsweredHelpOrVersion("qsotally",
                                           messages::Message::Of<messages::Id::kQsotallyHelp>(
                                               qsotally::ResultFolder::InHomeAsWritten()),
                                           argc, argv)) {
    return 0;
  }
  desktop::Application application(argc, argv);
  qsotally::CalculatorWindow window(qsotally::ResultFolder::InHome());
  return application.Run(window);
}
