#include <iostream>
#include <string>
#include <string_view>
#include <vector>

#include "desktop/application.h"
#include "program_shell/command_line.h"
#include "qsotally/calculator_window.h"
#include "qsotally/result_folder.h"

namespace {

constexpr std::string_view kHelp =
    "Usage: qsotally [--help | --version]\n"
    "Opens the score calculator's window. Its button \"Открыть отформ.отчёт\" opens a formatted\n"
    "report, asks for the column of the received reports, the callsign and the own zone, scores\n"
    "every received exchange, shows the QSO points, zones and clubs worked and the total score,\n"
    "and writes Ball_OSO.cbr and CALL_itog.cbr, CALL_zone.cbr, CALL_club.cbr into ~/drive_c.\n"
    "The window reads no other argument (Qt's own, such as -platform, still apply).\n";

}  // namespace

int main(int argc, char** argv) {
  // Answered before an application object exists, so that no display is needed.
  const std::vector<std::string> arguments(argv + 1, argv + argc);
  if (const auto answer = program_shell::HelpOrVersion(arguments, "qsotally", kHelp)) {
    std::cout << *answer;
    return 0;
  }
  desktop::Application application(argc, argv);
  qsotally::CalculatorWindow window(qsotally::ResultFolder::InHome());
  return application.Run(window);
}
