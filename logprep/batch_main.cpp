// logprep-batch IN OUT: the formatter's load, separator normalisation and save, without a
// window.
#include <iostream>
#include <string_view>

#include "logprep/report_file.h"
#include "text/conventions.h"
#include "text/errors.h"

namespace {

constexpr std::string_view kUsage =
    "usage: logprep-batch IN OUT\n"
    "Loads the raw report IN, turns every run of separators (blank . , ! ?) within a line into\n"
    "one blank, and saves the result as OUT (Windows-1251 bytes, CR LF line breaks).\n";

}  // namespace

int main(int argc, char** argv) {
  if (argc == 2 && std::string_view(argv[1]) == "--help") {
    std::cout << kUsage;
    return 0;
  }
  if (argc != 3) {
    std::cerr << "logprep-batch: expects two files, IN and OUT\n" << kUsage;
    return 2;
  }
  try {
    logprep::NormaliseReportFile(argv[1], argv[2]);
  } catch (const text::Error& error) {
    std::cerr << text::WithFullStop(error.what()) << '\n';
    return 1;
  }
  return 0;
}
