// Cost of the line document's operations at 10^4, 10^5 and 10^6 lines: line operations in
// ns per operation, whole-text operations in ns per byte, and how much dearer each gets from
// the smallest document to the largest. Flat ratios mean the cost does not grow with the size.
#include <sys/resource.h>
#include <time.h>

#include <cstdio>
#include <functional>
#include <random>
#include <string>
#include <vector>

#include "text/line_document.h"

namespace {

constexpr int kSizes[] = {10'000, 100'000, 1'000'000};

// A line shaped like a formatted report line.
std::string ReportLine(int i) {
  return "UA" + std::to_string(i % 10000) + "XYZ 599 " + std::to_string(i);
}

std::string DocumentText(int lines) {
  std::string text;
  for (int i = 0; i < lines; ++i) text += ReportLine(i) + "\r\n";
  return text;
}

std::size_t sink = 0;  // keeps the reads from being optimised away

// What a replacement puts in the place of a line.
const std::vector<std::string> kNew = {"UA1XYZ 15"};

std::size_t Piece(int line) { return static_cast<std::size_t>(line); }

// CPU time of this thread, so that other work on a shared machine does not count.
double NowNs() {
  timespec now{};
  ::clock_gettime(CLOCK_THREAD_CPUTIME_ID, &now);
  return static_cast<double>(now.tv_sec) * 1e9 + static_cast<double>(now.tv_nsec);
}

long MinorPageFaults() {
  rusage usage{};
  ::getrusage(RUSAGE_SELF, &usage);
  return usage.ru_minflt;
}

// Times one measured stretch and counts the page faults in it: on a virtual machine a fault
// can cost microseconds, so fresh memory, not the algorithm, may make a large size dearer.
long faults_in_last_stretch = 0;
class Stretch {
 public:
  double EndNs() {
    faults_in_last_stretch = MinorPageFaults() - start_faults_;
    return NowNs() - start_ns_;
  }

 private:
  long start_faults_ = MinorPageFaults();
  double start_ns_ = NowNs();
};

// Runs `ops` calls of `op` on a fresh document of `lines` lines and gives ns per call.
double NsPerOp(int lines, int ops, const std::function<void(text::LineDocument&, int)>& op) {
  text::LineDocument doc(DocumentText(lines));
  Stretch stretch;
  for (int k = 0; k < ops; ++k) op(doc, k);
  const double took = stretch.EndNs();
  sink += doc.TextLength();
  return took / ops;
}

struct Row {
  const char* name;
  const char* unit;
  std::function<double(int lines)> measure;
};

}  // namespace

int main() {
  std::mt19937 random(1);
  std::vector<int> spread(1'000'000);
  const auto spread_over = [&](int lines) {
    std::uniform_int_distribution<int> any(0, lines - 1);
    for (int& i : spread) i = any(random);
  };

  const Row rows[] = {
      {"line i, spread", "ns/op",
       [&](int n) {
         spread_over(n);
         return NsPerOp(n, n, [&](auto& doc, int k) { sink += doc.LineView(spread[k]).size(); });
       }},
      {"line i, sequential", "ns/op",
       [](int n) {
         return NsPerOp(n, n, [](auto& doc, int k) { sink += doc.LineView(k).size(); });
       }},
      {"replace line i, spread", "ns/op",
       [&](int n) {
         spread_over(n);
         return NsPerOp(n, n,
                        [&](auto& doc, int k) { doc.ReplacePieces(Piece(spread[k]), 1, kNew); });
       }},
      {"replace line i, sequential", "ns/op",
       [](int n) {
         return NsPerOp(n, n, [](auto& doc, int k) { doc.ReplacePieces(Piece(k), 1, kNew); });
       }},
      // Half the lines go; a spread index is taken modulo what is left.
      {"delete line i, spread", "ns/op",
       [&](int n) {
         spread_over(n);
         return NsPerOp(n, n / 2, [&](auto& doc, int k) {
           doc.ReplacePieces(Piece(spread[k] % (n - k)), 1, {});
         });
       }},
      // Every other line goes, walking forward, as a pass that drops lines as it goes does.
      {"delete line i, sequential", "ns/op",
       [](int n) {
         return NsPerOp(n, n / 2, [](auto& doc, int k) { doc.ReplacePieces(Piece(k), 1, {}); });
       }},
      {"append line", "ns/op",
       [](int n) {
         return NsPerOp(n, n, [](auto& doc, int) { doc.AppendLine("UA1XYZ 599 15"); });
       }},
      {"text", "ns/byte",
       [](int n) {
         const text::LineDocument doc(DocumentText(n));
         Stretch stretch;
         const std::string text = doc.Text();
         const double took = stretch.EndNs();
         sink += text.size();
         return took / static_cast<double>(text.size());
       }},
      {"set text", "ns/byte",
       [](int n) {
         const std::string text = DocumentText(n);
         text::LineDocument doc;
         Stretch stretch;
         doc.SetText(text);
         const double took = stretch.EndNs();
         sink += doc.TextLength();
         return took / static_cast<double>(text.size());
       }},
  };

  std::printf("%-28s %8s %12s %12s %12s %10s %14s\n", "operation", "unit", "10^4 lines",
              "10^5 lines", "10^6 lines", "10^6/10^4", "faults at 10^6");
  for (const Row& row : rows) {
    double figures[3];
    for (int s = 0; s < 3; ++s) figures[s] = row.measure(kSizes[s]);
    std::printf("%-28s %8s %12.1f %12.1f %12.1f %10.2f %14ld\n", row.name, row.unit, figures[0],
                figures[1], figures[2], figures[2] / figures[0], faults_in_last_stretch);
  }
  std::printf("(bytes per line about %zu; checksum %zu)\n", DocumentText(1000).size() / 1000, sink);
}
