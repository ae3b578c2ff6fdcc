// Times the column extraction, the classification pass and the zone and club tallies on report
// panes of 10^4, 10^5 and 10^6 lines, against a plain read of every line of the same pane.
// Linear growth shows as a ratio near 10 between neighbouring sizes. On a busy machine the wall
// clock counts waiting for a processor too; the processor time of the core shows the work.
#include <chrono>
#include <cstdint>
#include <cstdio>
#include <ctime>
#include <string>

#include "qsotally/classification.h"
#include "qsotally/column_picker.h"
#include "qsotally/tallies.h"
#include "text/line_document.h"

namespace {

using Clock = std::chrono::steady_clock;

// A formatted report: a callsign, the received report in column 2, a time. The reports mix
// all four patterns with many distinct zones and clubs, so the tallies have real work.
std::string FormattedReport(int lines) {
  std::string report;
  for (int i = 0; i < lines; ++i) {
    report += "UA" + std::to_string(i % 9973) + " ";
    switch (i % 4) {
      case 0:
        report += "599";
        break;
      case 1:
        report += "CLUB" + std::to_string(i % 50021);
        break;
      case 2:
        report += std::to_string(10 + i % 90) + "-45";
        break;
      default:
        report += std::to_string(10 + i % 90) + "K" + std::to_string(i % 10007);
        break;
    }
    report += " 1234\r\n";
  }
  return report;
}

double ProcessorMilliseconds() {
  return 1000.0 * static_cast<double>(std::clock()) / CLOCKS_PER_SEC;
}

template <typename Work>
double Milliseconds(Work work) {
  const auto start = Clock::now();
  work();
  return std::chrono::duration<double, std::milli>(Clock::now() - start).count();
}

struct Figures {
  double read_every_line = 0;
  double extract = 0;
  double score = 0;
  double tallies = 0;
  double processor = 0;  // of the extraction, the classification and the tallies
  std::int64_t total_score = 0;
};

Figures Measure(int lines) {
  Figures figures;
  text::LineDocument report(FormattedReport(lines));
  figures.read_every_line = Milliseconds([&] {
    std::size_t characters = 0;
    for (int i = 0; i < report.LineCount(); ++i) characters += report.LineView(i).size();
    if (characters == 0) std::puts("empty report");
  });
  double processor_start = ProcessorMilliseconds();
  figures.extract = Milliseconds([&] { qsotally::ExtractColumn(report, 2); });
  figures.processor = ProcessorMilliseconds() - processor_start;
  qsotally::CodedPane zones;
  qsotally::CodedPane clubs;
  processor_start = ProcessorMilliseconds();
  std::int64_t total_points = 0;
  figures.score =
      Milliseconds([&] { total_points = qsotally::ScoreLines(report, zones, clubs, 15); });
  figures.tallies = Milliseconds([&] {
    qsotally::BlankOutDuplicates(zones);
    const std::int64_t zones_worked = qsotally::CountZones(zones);
    qsotally::BlankOutDuplicates(clubs);
    const std::int64_t clubs_worked = qsotally::CountClubs(clubs);
    figures.total_score = qsotally::TotalScore(zones_worked, clubs_worked, total_points);
  });
  figures.processor += ProcessorMilliseconds() - processor_start;
  return figures;
}

}  // namespace

int main() {
  std::printf("%9s %9s %10s %9s %10s %8s %8s %8s %8s %14s\n", "lines", "read ms", "extract ms",
              "score ms", "tallies ms", "core ms", "cpu ms", "x read", "x prev", "total score");
  double previous_core = 0;
  for (const int lines : {10'000, 100'000, 1'000'000}) {
    const Figures f = Measure(lines);
    const double core = f.extract + f.score + f.tallies;
    std::printf("%9d %9.1f %10.1f %9.1f %10.1f %8.1f %8.1f %8.1f %8.1f %14lld\n", lines,
                f.read_every_line, f.extract, f.score, f.tallies, core, f.processor,
                core / f.read_every_line, previous_core > 0 ? core / previous_core : 0.0,
                static_cast<long long>(f.total_score));
    previous_core = core;
  }
}
