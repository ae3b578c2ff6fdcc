// Writes a raw contest report of about N megabytes to standard output, the same bytes on
// every run: header lines, then QSO lines with runs of blanks and punctuation, Cyrillic
// remarks and now and then a bare LF, which is what operators' logging programs produce.
// With --cabrillo the header starts as a Cabrillo log's does, so that Begin keeps only the
// QSO lines.
#include <cstdint>
#include <cstdlib>
#include <iostream>
#include <string>

namespace {

class Lcg {
 public:
  std::uint32_t Next(std::uint32_t bound) {
    state_ = state_ * 6364136223846793005u + 1442695040888963407u;
    return static_cast<std::uint32_t>(state_ >> 33) % bound;
  }

 private:
  std::uint64_t state_ = 20261215;
};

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
  Lcg random;
  std::string report = cabrillo ? "START-OF-LOG: 3.0\r\n" : "";
  report += "CONTEST: VELIMOR-TEST\r\n\r\n";
  report.reserve(size + 256);
  while (report.size() < size) {
    const auto Separators = [&] { return kSeparatorRuns[random.Next(9)]; };
    report += random.Next(50) == 0 ? "..QSO:" : "QSO:";
    report += Separators();
    report += std::to_string(3500 + random.Next(25000));
    report += Separators();
    report += kCalls[random.Next(7)];
    report += Separators();
    report += std::to_string(500 + random.Next(100));
    report += Separators();
    report += std::to_string(random.Next(1000));
    if (random.Next(4) == 0) {
      report += Separators();
      report += kRemarks[random.Next(3)];
    }
    if (random.Next(3) == 0) report += Separators();
    report += random.Next(20) == 0 ? "\n" : "\r\n";
  }
  std::cout.write(report.data(), static_cast<std::streamsize>(report.size()));
  return 0;
}
