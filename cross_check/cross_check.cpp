/*
 * Keeps the QSO lines of all logs end to end in one array, where a log is known by the index of
 * its first line. AddLog appends to it, turning calls and exchanges into numbers from texts_ and
 * band with mode into one from channels_. IndexOf and PlaceOf convert between a log's own line
 * numbers and indices in that array. Statuses and partners are held by the same indices;
 * IndexCopiedWrong reads both, so they must be set before it runs, and CopiedWrong reads the index
 * it builds.
 */
#include "cross_check/cross_check.h"

#include <algorithm>
#include <numeric>
#include <stdexcept>
#include <tuple>
#include <utility>

#include "text/ascii_case.h"

namespace cross_check {
namespace {

// StatusWord indexes this by the enumerator's value, so the order must follow CheckStatus.
constexpr std::string_view kStatusWords[kCheckStatusCount] = {
    "ok", "not in log", "busted call", "busted exchange", "unique", "no log", "unchecked",
};

}  // namespace

std::string_view StatusWord(CheckStatus status) {
  return kStatusWords[static_cast<std::size_t>(status)];
}

bool IsRemoved(CheckStatus status) {
  return status == CheckStatus::kNotInLog || status == CheckStatus::kBustedCall ||
         status == CheckStatus::kBustedExchange;
}

void CrossCheck::AddLog(std::string_view call, std::span<const QsoReading> lines) {
  // Tested before anything changes, and by subtraction because a sum could wrap. A line brings at
  // most one new channel, so the number of lines bounds both, and indices stay below the markers
  // kNone and kNoChannel.
  if (lines.size() >= kNone - lines_.size() || lines.size() >= kNoChannel - channels_.size()) {
    throw std::length_error("Too many QSO lines for the cross-check");
  }
  const TextId call_id = texts_.Number(text::AsciiUpperCase(call));
  const auto log = static_cast<LogIndex>(logs_.size());
  if (!log_of_call_.emplace(call_id, log).second) {
    throw std::invalid_argument("An earlier log has the callsign " + std::string(call));
  }
  logs_.push_back({call_id, static_cast<LineIndex>(lines_.size())});
  for (const QsoReading& reading : lines) lines_.push_back(CheckedLineOf(reading));
}

bool CrossCheck::HasLog(std::string_view call) const {
  const std::optional<TextId> call_id = texts_.Find(text::AsciiUpperCase(call));
  return call_id && log_of_call_.contains(*call_id);
}

std::size_t CrossCheck::LogCount() const { return logs_.size(); }

std::size_t CrossCheck::LineCount(std::size_t log) const {
  return EndOf(static_cast<LogIndex>(log)) - logs_[log].first_line;
}

CheckStatus CrossCheck::Status(LinePlace line) const { return status_[IndexOf(line)]; }

std::optional<LinePlace> CrossCheck::Partner(LinePlace line) const {
  const LineIndex partner = partner_[IndexOf(line)];
  if (partner == kNone) return std::nullopt;
  return PlaceOf(partner);
}

std::string_view CrossCheck::ReceivedExchange(LinePlace line) const {
  const LineIndex index = IndexOf(line);
  // An uncheckable line holds kNone for its texts, which is no number to look up.
  return IsCheckable(index) ? texts_.Text(lines_[index].received_exchange) : "";
}

std::string_view CrossCheck::SentExchange(LinePlace line) const {
  const LineIndex index = IndexOf(line);
  return IsCheckable(index) ? texts_.Text(lines_[index].sent_exchange) : "";
}

StatusCounts CrossCheck::CountStatuses(std::size_t log) const {
  StatusCounts counts{};
  for (LineIndex line = logs_[log].first_line; line < EndOf(static_cast<LogIndex>(log)); ++line) {
    ++counts[static_cast<std::size_t>(status_[line])];
  }
  return counts;
}

std::int64_t CrossCheck::ClockOffset(std::size_t log) const { return clock_offset_[log]; }

std::vector<MissingLog> CrossCheck::MissingLogs() const {
  struct Worked {
    LogIndex last_log = kNone;
    std::size_t logs = 0;
    std::size_t lines = 0;
  };
  // One entry for each text, exchanges included; a text that no line worked stays at 0 logs and is
  // passed over below.
  std::vector<Worked> worked(texts_.size());
  for (LogIndex log = 0; log < logs_.size(); ++log) {
    for (LineIndex line = logs_[log].first_line; line < EndOf(log); ++line) {
      if (!IsCheckable(line)) continue;
      Worked& call = worked[lines_[line].worked];
      ++call.lines;
      // Logs are walked in order, so a change of last_log marks a log new to this call: three
      // lines in log 0 and one in log 2 give 4 lines and 2 logs.
      if (std::exchange(call.last_log, log) != log) ++call.logs;
    }
  }
  std::vector<MissingLog> missing;
  for (TextId text = 0; text < worked.size(); ++text) {
    if (worked[text].logs < 2 || log_of_call_.contains(text)) continue;
    missing.push_back({std::string(texts_.Text(text)), worked[text].logs, worked[text].lines});
  }
  std::sort(missing.begin(), missing.end(), [](const MissingLog& a, const MissingLog& b) {
    // The swapped sides put more logs first, then more lines, while equal counts go by call in
    // ascending order.
    return std::tie(b.logs, b.lines, a.call) < std::tie(a.logs, a.lines, b.call);
  });
  return missing;
}

std::vector<LinePlace> CrossCheck::CopiedWrong(std::size_t log) const {
  std::vector<LinePlace> lines;
  for (std::size_t at = copied_wrong_first_[log]; at < copied_wrong_first_[log + 1]; ++at) {
    lines.push_back(PlaceOf(copied_wrong_[at]));
  }
  return lines;
}

CrossCheck::CheckedLine CrossCheck::CheckedLineOf(const QsoReading& reading) {
  if (!reading.checkable) return {0, kNone, kNone, kNone, kNoChannel};
  // The folded texts are made in one buffer, reused for every line.
  scratch_.assign(reading.worked);
  text::MakeAsciiUpperCase(scratch_);
  const TextId worked = texts_.Number(scratch_);
  // Overwrites the call in the buffer, so the call has to be numbered before this.
  scratch_.assign(reading.band).append(1, ' ').append(reading.mode);
  return {reading.minute, worked, texts_.Number(reading.sent_exchange),
          texts_.Number(reading.received_exchange), channels_.Number(scratch_)};
}

// Packs 33 bits of the minute beside the channel, whose number must leave bit 31 free. Minute 5
// leaves that bit clear; minute -1 fills the low word and sets it.
CrossCheck::CheckedLine::CheckedLine(std::int64_t minute, TextId worked_call, TextId sent,
                                     TextId received, TextId channel)
    : worked(worked_call),
      sent_exchange(sent),
      received_exchange(received),
      low_minute_(static_cast<std::uint32_t>(minute)),
      channel_and_high_minute_(channel | static_cast<std::uint32_t>(minute >> 32) << 31) {}

CrossCheck::LineIndex CrossCheck::IndexOf(LinePlace line) const {
  return logs_[line.log].first_line + line.line;
}

LinePlace CrossCheck::PlaceOf(LineIndex line) const {
  const LogIndex log = LogOf(line);
  return {log, line - logs_[log].first_line};
}

CrossCheck::LogIndex CrossCheck::LogOf(LineIndex line) const {
  const auto after =
      std::upper_bound(logs_.begin(), logs_.end(), line,
                       [](LineIndex l, const Log& log) { return l < log.first_line; });
  return static_cast<LogIndex>(after - logs_.begin() - 1);
}

CrossCheck::LineIndex CrossCheck::EndOf(LogIndex log) const {
  return log + 1 < logs_.size() ? logs_[log + 1].first_line : static_cast<LineIndex>(lines_.size());
}

bool CrossCheck::IsCheckable(LineIndex line) const { return lines_[line].channel() != kNoChannel; }

void CrossCheck::IndexCopiedWrong() {
  // Counted first, so that each log's lines land in one place, in log and line order.
  copied_wrong_first_.assign(logs_.size() + 1, 0);
  // A line with either status must have a partner, since LogOf is given it below without a test
  // for kNone.
  const auto copied_wrong = [&](LineIndex line) {
    return status_[line] == CheckStatus::kBustedCall ||
           status_[line] == CheckStatus::kBustedExchange;
  };
  for (LineIndex line = 0; line < lines_.size(); ++line) {
    // Counted one slot late so that the sums become starts: counts 2, 0 and 1 turn into 0, 2, 2,
    // 3, and log 1 gets an empty range.
    if (copied_wrong(line)) ++copied_wrong_first_[LogOf(partner_[line]) + 1];
  }
  std::partial_sum(copied_wrong_first_.begin(), copied_wrong_first_.end(),
                   copied_wrong_first_.begin());
  copied_wrong_.resize(copied_wrong_first_.back());
  // A copy serves as the write positions, because CopiedWrong still needs the starts unchanged.
  std::vector<std::size_t> next = copied_wrong_first_;
  for (LineIndex line = 0; line < lines_.size(); ++line) {
    if (copied_wrong(line)) copied_wrong_[next[LogOf(partner_[line])]++] = line;
  }
}

}  // namespace cross_check
