// Writes a raw contest report of about N megabytes to standard output, the same bytes on
// every run: header lines, then QSO lines with runs of blanks and punctuation, Cyrillic
// remarks and now and then a bare LF, which is what operators' logging programs produce.
// With --cabrillo the header starts as a Cabrillo log's does, so that Begin keeps only the
// QSO lines.
#include <cstdlib>
#include <iostream>
#include <string>

#include "fixed_random.h"

namespace {

const char* const kCalls[] = {"UA3ABC", "RA9XYZ", "RN6AA", "UR5QQ", "R7KX", "EW1ZZ", "RK3DWA"};
const char* const kSeparatorRuns[] = {" ", "  ", ", ", ". ", "! ", " ? ", "...", ",", "   "};
// "привет", "тест", "зона" in Windows-1251.
const char* const kRemarks[] = {"\xef\xf0\xe8\xe2\xe5\xf2", "\xf2\xe5\xf1\xf2", "\xe7\xee\xed\xe0"};

}  // namespace

int main(int argc, char** argv) {
  const bool cabrillo = argc == 3 && std::string(argv[1]) == "--cabrillo";
  if (argc != 2 && !cabrillo) {
    std::cerr << "usage: raw_report_generator [--cabrillo] MEGABYTES\n";
    return 2;
  }
  const std::size_t size = std::strtoul(argv[argc - 1], nullptr, 10) << 20;
  FixedRandom random(20261215);
  std::string report = cabrillo ? "START-OF-LOG: 3.0\r\n" : "";
  report += "CONTEST: VELIMOR-TEST\r\n\r\n";
  report.reserve(size + 256);
  while (report.size() < size) {
    const auto Separators = [&] { return kSeparatorRuns[random.Below(9)]; };
    report += random.Below(50) == 0 ? "..QSO:" : "QSO:";
    report += Separators();
    report += std::to_string(3500 + random.Below(25000));
    report += Separators();
    report += kCalls[random.Below(7)];
    report += Separators();
    report += std::to_string(500 + random.Below(100));
    report += Separators();
    report += std::to_string(random.Below(1000));
    if (random.Below(4) == 0) {
      report += Separators();
      report += kRemarks[random.Below(3)];
    }
    if (random.Below(3) == 0) report += Separators();
    report += random.Below(20) == 0 ? "\n" : "\r\n";
  }
  std::cout.write(report.data(), static_cast<std::streamsize>(report.size()));
  return 0;
}
