// logprep-batch [--encoding NAME] IN OUT: the formatter's load, separator normalisation and
// save, without a window.
#include <iostream>
#include <string>
#include <string_view>
#include <vector>

#include "logprep/report_file.h"
#include "platform/path_text.h"
#include "program_shell/command_line.h"

namespace {

constexpr std::string_view kUsage =
    "Usage: logprep-batch [--encoding NAME] IN OUT\n"
    "  or:  logprep-batch --help | --version\n"
    "Loads the raw report IN, turns every run of separators (blank . , ! ?) within a line into\n"
    "one blank, and saves the result as OUT (Windows-1251 bytes, CR LF line breaks).\n"
    "A Cabrillo log (START-OF-LOG: first) keeps only its QSO: lines.\n"
    "IN may be Windows-1251, UTF-8 or UTF-16, told by its bytes; --encoding NAME says which\n"
    "outright: CP1251, CP866, KOI8-R, ISO-8859-5, UTF-8, UTF-16LE or UTF-16BE.\n";

}  // namespace

int main(int argc, char** argv) {
  return program_shell::RunCommandLineTool(
      "logprep-batch", kUsage, argc, argv, [](const std::vector<std::string>& arguments) {
        const program_shell::ScannedArguments given =
            program_shell::ScanArguments(arguments, {"--encoding"});
        if (given.operands.size() != 2) {
          throw program_shell::UsageError("expects two files, IN and OUT");
        }
        const auto qso_lines = logprep::FormatReportFile(platform::Utf8ToPath(given.operands[0]),
                                                         platform::Utf8ToPath(given.operands[1]),
                                                         program_shell::EncodingOption(given));
        if (qso_lines) {
          std::cerr << "logprep-batch: kept " << *qso_lines << " QSO lines of a Cabrillo log\n";
        }
        return 0;
      });
}
