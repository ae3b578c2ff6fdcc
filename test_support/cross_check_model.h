#pragma once

// The cross-check's rules written the slow, obvious way, every line looked at against every
// line, for tests to hold the real check to.

#include <cstddef>
#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace test_support {

// A QSO line of a formatted report, read word by word.
struct PlainQsoLine {
  std::vector<std::string> words;
  bool has_halves = false;
  std::string worked;
  std::string sent_exchange;
  std::string received_exchange;
  bool checkable = false;
  std::string band;
  std::string mode;
  long long minute = 0;  // since 0001-01-01 00:00
};

PlainQsoLine ReadQsoLinePlainly(const std::string& line);

// A log that takes part: its callsign and its formatted QSO lines.
struct PlainLog {
  std::string call;
  std::vector<std::string> lines;
};

using PlainPlace = std::pair<std::size_t, std::size_t>;  // log, line

struct PlainVerdict {
  std::string status;
  std::optional<PlainPlace> partner;
  // The other log's call for a busted call, "logged X, sent Y" for a busted exchange.
  std::string detail;
};

// Per log, per line.
using PlainVerdicts = std::vector<std::vector<PlainVerdict>>;

enum class PlainClockFit { kNone, kFit };

struct PlainCheck {
  PlainVerdicts verdicts;
  std::vector<long long> clock_offsets;  // per log: the minutes added to each of its times
};

PlainCheck CrossCheckPlainly(const std::vector<PlainLog>& logs, long long window_minutes,
                             PlainClockFit clock_fit = PlainClockFit::kNone);

// The busted calls and busted exchanges of other logs whose partner is in `log`.
std::vector<PlainPlace> CopiedWrongPlainly(const PlainVerdicts& verdicts, std::size_t log);

struct PlainMissingLog {
  std::string call;  // ASCII upper case
  std::size_t logs = 0;
  std::size_t lines = 0;
  friend bool operator==(const PlainMissingLog&, const PlainMissingLog&) = default;
};

// The calls worked in checkable lines that are no log's call and that at least two logs
// worked: by logs, then lines (both most first), then call.
std::vector<PlainMissingLog> MissingLogsPlainly(const std::vector<PlainLog>& logs);

}  // namespace test_support
