// Times the sets that can find the repeats of the blank-out, on the zone and club panes of the
// formatted reports named on the command line (column 3 scored as qsotally-batch scores it):
// std::unordered_set<std::string_view> as the blank-out used before, our DistinctTexts, and
// abseil's flat_hash_set when the build found libabsl-dev, each growing as it fills. The lines
// are views into the pane's text, as the blank-out's are. Prints the fastest of three runs in
// ns per line, its ratio to the unordered set's, and the heap the set holds.
#include <malloc.h>

#include <chrono>
#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <string>
#include <string_view>
#include <unordered_set>
#include <vector>

#include "qsotally/classification.h"
#include "qsotally/column_picker.h"
#include "text/distinct_texts.h"
#include "text/line_document.h"
#ifdef HAVE_ABSL
#include <absl/container/flat_hash_set.h>
#endif

namespace {

using Clock = std::chrono::steady_clock;

// A pane's text and its lines, which are views into it as the blank-out's are.
struct Pane {
  std::string text;
  std::vector<std::string_view> lines;

  void Add(std::string_view line) {
    text += line;
    text += "\r\n";
  }
  void CutIntoLines() {
    for (std::size_t start = 0; start < text.size();) {
      const std::size_t end = text.find("\r\n", start);
      lines.push_back(std::string_view(text).substr(start, end - start));
      start = end + 2;
    }
  }
};

struct Panes {
  Pane zones;
  Pane clubs;
};

Panes PanesOf(const char* file) {
  text::LineDocument report;
  report.Load(file);
  Panes panes;
  qsotally::Classification classification;
  report.ForEachLine([&](std::string_view line, bool) {
    const std::string_view code = qsotally::FieldOf(line, ' ', 3).substr(0, qsotally::kCodeLength);
    classification = qsotally::ClassifyReport(code, 15, classification);
    panes.zones.Add(classification.zone);
    panes.clubs.Add(classification.club);
  });
  panes.zones.CutIntoLines();
  panes.clubs.CutIntoLines();
  return panes;
}

std::size_t HeapInUse() {
  const struct mallinfo2 info = mallinfo2();
  return info.uordblks + info.hblkhd;
}

struct Figures {
  double ns_per_line = 0;
  std::size_t heap_bytes = 0;
  std::size_t distinct = 0;
};

// Fills a new Set with every line three times over, by insert(set, line).
template <typename Set, typename Insert>
Figures Time(const std::vector<std::string_view>& lines, Insert insert) {
  Figures figures;
  for (int run = 0; run < 3; ++run) {
    const std::size_t heap_before = HeapInUse();
    const auto start = Clock::now();
    Set set;
    for (const std::string_view line : lines) insert(set, line);
    const double ns = std::chrono::duration<double, std::nano>(Clock::now() - start).count();
    const double per_line = ns / static_cast<double>(lines.size());
    if (run == 0 || per_line < figures.ns_per_line) figures.ns_per_line = per_line;
    figures.heap_bytes = HeapInUse() - heap_before;
    figures.distinct = set.size();
  }
  return figures;
}

void Report(const char* report, const char* pane, const char* set, const Figures& figures,
            const Figures& baseline) {
  std::printf("%-13s %-6s %-20s %9zu %8.1f %7.2f %10.1f\n", report, pane, set, figures.distinct,
              figures.ns_per_line, figures.ns_per_line / baseline.ns_per_line,
              static_cast<double>(figures.heap_bytes) / (1 << 20));
}

void Measure(const char* report, const char* pane, const std::vector<std::string_view>& lines) {
  const auto insert = [](auto& set, std::string_view line) { set.insert(line); };
  const Figures unordered = Time<std::unordered_set<std::string_view>>(lines, insert);
  Report(report, pane, "std::unordered_set", unordered, unordered);
  const Figures ours = Time<text::DistinctTexts>(
      lines, [](text::DistinctTexts& texts, std::string_view line) { texts.Number(line); });
  Report(report, pane, "DistinctTexts", ours, unordered);
#ifdef HAVE_ABSL
  const Figures flat = Time<absl::flat_hash_set<std::string_view>>(lines, insert);
  Report(report, pane, "absl::flat_hash_set", flat, unordered);
#else
  std::printf("%-13s %-6s absl::flat_hash_set: not built (libabsl-dev missing)\n", report, pane);
#endif
}

}  // namespace

int main(int argc, char** argv) {
  if (argc < 2) {
    std::fputs("usage: distinct_texts_timing REPORT...\n", stderr);
    return 2;
  }
  std::printf("%-13s %-6s %-20s %9s %8s %7s %10s\n", "report", "pane", "set", "distinct", "ns/line",
              "x old", "heap MiB");
  for (int i = 1; i < argc; ++i) {
    const Panes panes = PanesOf(argv[i]);
    const std::string name = std::filesystem::path(argv[i]).filename().string();
    Measure(name.c_str(), "zones", panes.zones.lines);
    Measure(name.c_str(), "clubs", panes.clubs.lines);
  }
  return 0;
}
