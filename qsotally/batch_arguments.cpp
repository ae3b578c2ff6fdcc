#include "qsotally/batch_arguments.h"

#include <utility>

#include "platform/path_text.h"
#include "program_shell/command_line.h"

namespace qsotally {

const char* const kBatchUsage =
    "Usage: qsotally-batch --column TEXT|auto --call TEXT --zone TEXT [--out DIR]\n"
    "                      [--encoding NAME] REPORT\n"
    "  or:  qsotally-batch --help | --version\n"
    "Scores the formatted report REPORT as the calculator's open-and-score button does, with\n"
    "the three answers given: the column of the received reports, the callsign and the own zone.\n"
    "Writes Ball_OSO.cbr and CALL_itog.cbr, CALL_zone.cbr, CALL_club.cbr into DIR (default: the\n"
    "current folder) and prints the summary line. On an error prints its message and exits 1,\n"
    "as qsotally-batch: REPORT:N: MESSAGE when it stopped at line N of REPORT (a zone number\n"
    "that does not convert); a wrong command line exits 2.\n"
    "--column auto takes the column of the received exchange that a report of Cabrillo QSO:\n"
    "lines suggests, and names it on standard error.\n"
    "REPORT may be Windows-1251, UTF-8 or UTF-16, told by its bytes; --encoding NAME says\n"
    "which outright: CP1251, CP866, KOI8-R, ISO-8859-5, UTF-8, UTF-16LE or UTF-16BE.\n";

BatchArguments ParseBatchArguments(const std::vector<std::string>& arguments) {
  const program_shell::ScannedArguments given = program_shell::ScanArguments(
      arguments, {"--column", "--call", "--zone", "--out", "--encoding"});
  if (given.operands.empty()) throw program_shell::UsageError("REPORT is missing");
  if (given.operands.size() > 1) throw program_shell::UsageError("more than one REPORT given");

  BatchArguments parsed;
  if (std::string answer = program_shell::RequiredAnswer(given, "--column"); answer != "auto") {
    parsed.column = std::move(answer);
  }
  parsed.callsign = program_shell::RequiredAnswer(given, "--call");
  parsed.own_zone = program_shell::RequiredAnswer(given, "--zone");
  if (const auto out = given.values.find("--out"); out != given.values.end()) {
    parsed.out = platform::Utf8ToPath(out->second);
  }
  parsed.encoding = program_shell::EncodingOption(given);
  parsed.report = platform::Utf8ToPath(given.operands.front());
  return parsed;
}

}  // namespace qsotally
