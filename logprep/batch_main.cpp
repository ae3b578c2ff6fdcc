// logprep-batch [--encoding NAME] IN OUT: the formatter's load, separator normalisation and
// save, without a window.
#include <iostream>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "logprep/report_file.h"
#include "text/conventions.h"
#include "text/encoding.h"
#include "text/errors.h"
#include "text/version.h"

namespace {

constexpr std::string_view kUsage =
    "Usage: logprep-batch [--encoding NAME] IN OUT\n"
    "  or:  logprep-batch --help | --version\n"
    "Loads the raw report IN, turns every run of separators (blank . , ! ?) within a line into\n"
    "one blank, and saves the result as OUT (Windows-1251 bytes, CR LF line breaks).\n"
    "A Cabrillo log (START-OF-LOG: first) keeps only its QSO: lines.\n"
    "IN may be Windows-1251, UTF-8 or UTF-16, told by its bytes; --encoding NAME says which\n"
    "outright: CP1251, CP866, KOI8-R, ISO-8859-5, UTF-8, UTF-16LE or UTF-16BE.\n";

int UsageError(std::string_view problem) {
  std::cerr << "logprep-batch: " << problem << '\n' << kUsage;
  return 2;
}

}  // namespace

int main(int argc, char** argv) {
  std::vector<std::string> arguments(argv + 1, argv + argc);
  if (arguments.size() == 1 && arguments[0] == "--help") {
    std::cout << kUsage;
    return 0;
  }
  if (arguments.size() == 1 && arguments[0] == "--version") {
    std::cout << text::VersionLine("logprep-batch");
    return 0;
  }
  std::optional<text::Encoding> encoding;
  if (arguments.size() == 4 && arguments[0] == "--encoding") {
    encoding = text::EncodingNamed(arguments[1]);
    if (!encoding) {
      return UsageError("unknown encoding " + arguments[1] + "; the names are " +
                        text::EncodingNames());
    }
    arguments.erase(arguments.begin(), arguments.begin() + 2);
  }
  if (arguments.size() != 2) return UsageError("expects two files, IN and OUT");
  try {
    const auto qso_lines = logprep::FormatReportFile(arguments[0], arguments[1], encoding);
    if (qso_lines) {
      std::cerr << "logprep-batch: kept " << *qso_lines << " QSO lines of a Cabrillo log\n";
    }
  } catch (const text::Error& error) {
    std::cerr << text::WithFullStop(error.what()) << '\n';
    return 1;
  }
  return 0;
}
