#include <string>

#include "desktop/application.h"
#include "program_shell/command_line.h"
#include "qsotally/calculator_window.h"
#include "qsotally/result_folder.h"

namespace {

// Names the result folder as this system's user writes it.
std::string Help() {
  return std::string(
             "Usage: qsotally [--help | --version]\n"
             "Opens the score calculator's window. Its button \"Открыть отформ.отчёт\" opens a "
             "formatted\n"
             "report, asks for the column of the received reports, the callsign and the own zone, "
             "scores\n"
             "every received exchange, shows the QSO points, zones and clubs worked and the total "
             "score,\n"
             "and writes Ball_OSO.cbr and CALL_itog.cbr, CALL_zone.cbr, CALL_club.cbr into ") +
         qsotally::ResultFolder::InHomeAsWritten() +
         ".\n"
         "The window reads no other argument (Qt's own, such as -platform, still apply).\n";
}

}  // namespace

int main(int argc, char** argv) {
  // Answered before an application object exists, so that no display is needed.
  if (program_shell::AnsweredHelpOrVersion("qsotally", Help(), argc, argv)) return 0;
  desktop::Application application(argc, argv);
  qsotally::CalculatorWindow window(qsotally::ResultFolder::InHome());
  return application.Run(window);
}
