#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <deque>
#include <limits>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "cross_check/qso_reading.h"
#include "text/distinct_texts.h"

namespace cross_check {

// What the cross-check says of a QSO line, in the order of the columns that count them.
enum class CheckStatus : std::uint8_t {
  kOk,
  kNotInLog,
  kBustedCall,
  kBustedExchange,
  kUnique,
  kNoLog,
  kUnchecked,
};
inline constexpr std::size_t kCheckStatusCount = 7;

// "ok", "not in log", "busted call", "busted exchange", "unique", "no log" or "unchecked".
std::string_view StatusWord(CheckStatus status);

// Whether a line of this status leaves the checked report.
bool IsRemoved(CheckStatus status);

struct LinePlace {
  std::uint32_t log;   // in the order the logs were added
  std::uint32_t line;  // among the log's QSO lines as they were added
  friend bool operator==(const LinePlace&, const LinePlace&) = default;
};

// How many of a log's lines have each status, indexed by CheckStatus.
using StatusCounts = std::array<std::size_t, kCheckStatusCount>;

// Whether a run first fits each log's clock to its partners' before it pairs.
enum class ClockFit : std::uint8_t { kNone, kFit };

// A call that the logs worked but that sent no log of its own.
struct MissingLog {
  std::string call;       // ASCII upper case
  std::size_t logs = 0;   // how many logs worked it
  std::size_t lines = 0;  // in how many checkable lines
  friend bool operator==(const MissingLog&, const MissingLog&) = default;
};

// The logs of a contest checked against each other: every QSO line paired with the other
// station's line, or judged without one. Logs are added one at a time and only the fields the
// check needs are kept of their lines, so a whole contest fits in memory.
class CrossCheck {
 public:
  // Adds the next log that takes part: its callsign and its QSO lines in line order. Throws
  // std::invalid_argument when an earlier log has the same callsign without case.
  void AddLog(std::string_view call, std::span<const QsoReading> lines);

  // Whether a log added so far has this callsign without case.
  bool HasLog(std::string_view call) const;

  // Pairs and judges every line of the logs added, with the two stations' clocks at most
  // `window_minutes` (0 or more) apart; with ClockFit::kFit, after each log's minutes are
  // shifted by its clock offset. The answers below describe the latest run, the same on any
  // number of `threads`, which share the steps that take each log on its own.
  void Run(std::int64_t window_minutes, ClockFit clock_fit = ClockFit::kNone, unsigned threads = 1);

  std::size_t LogCount() const;
  std::size_t LineCount(std::size_t log) const;

  CheckStatus Status(LinePlace line) const;
  // The other station's line, always in another log; none when the line stayed unpaired.
  // A busted call's partner is in the log of the station whose call was copied wrong.
  std::optional<LinePlace> Partner(LinePlace line) const;
  // As written, valid until the next AddLog; empty on an unchecked line. A busted exchange is
  // this line's received exchange against its partner's sent exchange.
  std::string_view ReceivedExchange(LinePlace line) const;
  std::string_view SentExchange(LinePlace line) const;

  StatusCounts CountStatuses(std::size_t log) const;

  // The minutes the latest run added to every time of the log: 0 unless its clock was fitted.
  std::int64_t ClockOffset(std::size_t log) const;

  // Every call worked in a checkable line that is no log's call and that at least two logs
  // worked: by logs, then lines (both most first), then call. Needs no run.
  std::vector<MissingLog> MissingLogs() const;

  // The lines of other logs whose station copied this log's station wrong: each a busted
  // call or busted exchange whose partner is in this log, in log order, then line order.
  std::vector<LinePlace> CopiedWrong(std::size_t log) const;

 private:
  // No line, text or log.
  static constexpr std::uint32_t kNone = std::numeric_limits<std::uint32_t>::max();

  // A line's number among all logs' lines, log after log.
  using LineIndex = std::uint32_t;
  using LogIndex = std::uint32_t;
  using TextId = std::uint32_t;

  // No channel: an unchecked line's.
  static constexpr TextId kNoChannel = (TextId{1} << 31) - 1;

  // What the check needs of a QSO line, in five words. A minute since 0001-01-01 takes 33 bits:
  // the lowest 32 are a word of their own and the highest shares the channel's word.
  class CheckedLine {
   public:
    CheckedLine(std::int64_t minute, TextId worked, TextId sent_exchange, TextId received_exchange,
                TextId channel);

    std::int64_t minute() const {
      return std::int64_t{channel_and_high_minute_ >> 31} << 32 | low_minute_;
    }
    // Band and mode, in channels_; kNoChannel on an unchecked line.
    TextId channel() const { return channel_and_high_minute_ & kNoChannel; }

    TextId worked;             // ASCII upper case
    TextId sent_exchange;      // as written
    TextId received_exchange;  // as written

   private:
    std::uint32_t low_minute_;
    std::uint32_t channel_and_high_minute_;
  };
  static_assert(sizeof(CheckedLine) == 20, "a contest holds millions of lines");

  struct Log {
    TextId call;  // ASCII upper case
    LineIndex first_line;
  };

  class Pairing;  // one run of the rules over the store

  CheckedLine CheckedLineOf(const QsoReading& reading);
  LineIndex IndexOf(LinePlace line) const;
  LinePlace PlaceOf(LineIndex line) const;
  LogIndex LogOf(LineIndex line) const;
  LineIndex EndOf(LogIndex log) const;
  bool IsCheckable(LineIndex line) const;
  void IndexCopiedWrong();

  text::DistinctTexts texts_;     // calls upper-cased, exchanges as written
  text::DistinctTexts channels_;  // "band mode"
  std::unordered_map<TextId, LogIndex> log_of_call_;
  std::vector<Log> logs_;
  std::deque<CheckedLine> lines_;  // a deque grows without copying what it holds
  std::string scratch_;            // a folded text while a line is added

  std::vector<std::int64_t> clock_offset_;  // per log
  std::vector<CheckStatus> status_;
  std::vector<LineIndex> partner_;
  std::vector<LineIndex> copied_wrong_;          // grouped by the partner's log
  std::vector<std::size_t> copied_wrong_first_;  // per log, and the end
};

}  // namespace cross_check
