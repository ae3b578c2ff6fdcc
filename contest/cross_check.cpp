#include "contest/cross_check.h"

#include <algorithm>
#include <compare>
#include <cstdlib>
#include <limits>
#include <numeric>
#include <stdexcept>
#include <utility>

namespace contest {
namespace {

constexpr std::uint32_t kNone = std::numeric_limits<std::uint32_t>::max();

constexpr std::string_view kStatusWords[kCheckStatusCount] = {
    "ok", "not in log", "busted call", "busted exchange", "unique", "no log", "unchecked",
};

bool EqualWithoutCase(std::string_view a, std::string_view b) {
  return AsciiUpperCase(a) == AsciiUpperCase(b);
}

// One character changed, added or removed turns one text into the other.
bool OneEditApart(std::string_view a, std::string_view b) {
  if (a.size() < b.size()) std::swap(a, b);
  if (a.size() - b.size() > 1) return false;
  const std::size_t first_difference =
      static_cast<std::size_t>(std::mismatch(b.begin(), b.end(), a.begin()).first - b.begin());
  if (first_difference == a.size()) return false;  // the same text
  const std::size_t rest_of_b = a.size() == b.size() ? first_difference + 1 : first_difference;
  return a.substr(first_difference + 1) == b.substr(rest_of_b);
}

// The text itself and the text less each of its characters in turn. Two texts one edit apart
// always share one of them, so a table of the variants finds neighbours without a scan.
std::vector<std::string> DeletionVariants(std::string_view text) {
  std::vector<std::string> variants{std::string(text)};
  for (std::size_t removed = 0; removed < text.size(); ++removed) {
    variants.push_back(std::string(text.substr(0, removed)) +
                       std::string(text.substr(removed + 1)));
  }
  return variants;
}

// The logs' calls found by a text one edit from them.
class CallNeighbours {
 public:
  explicit CallNeighbours(std::vector<std::string_view> calls) : calls_(std::move(calls)) {
    for (std::uint32_t log = 0; log < calls_.size(); ++log) {
      for (std::string& variant : DeletionVariants(calls_[log])) {
        logs_by_variant_[std::move(variant)].push_back(log);
      }
    }
  }

  // In log order.
  std::vector<std::uint32_t> LogsOneEditFrom(std::string_view text) const {
    std::vector<std::uint32_t> logs;
    for (const std::string& variant : DeletionVariants(text)) {
      const auto sharing = logs_by_variant_.find(variant);
      if (sharing == logs_by_variant_.end()) continue;
      for (const std::uint32_t log : sharing->second) {
        if (OneEditApart(calls_[log], text)) logs.push_back(log);
      }
    }
    std::sort(logs.begin(), logs.end());
    logs.erase(std::unique(logs.begin(), logs.end()), logs.end());
    return logs;
  }

 private:
  std::vector<std::string_view> calls_;
  std::unordered_map<std::string, std::vector<std::uint32_t>> logs_by_variant_;
};

}  // namespace

std::string_view StatusWord(CheckStatus status) {
  return kStatusWords[static_cast<std::size_t>(status)];
}

bool IsRemoved(CheckStatus status) {
  return status == CheckStatus::kNotInLog || status == CheckStatus::kBustedCall ||
         status == CheckStatus::kBustedExchange;
}

std::uint32_t TextTable::Intern(std::string_view text) {
  if (2 * (ends_.size() + 1) > slots_.size()) Grow();
  const std::size_t slot = SlotOf(text, std::hash<std::string_view>{}(text));
  if (slots_[slot] != 0) return slots_[slot] - 1;
  if (ends_.size() + 1 >= kNone) throw std::length_error("Too many distinct texts");
  bytes_ += text;
  ends_.push_back(bytes_.size());
  slots_[slot] = static_cast<std::uint32_t>(ends_.size());
  return slots_[slot] - 1;
}

std::optional<std::uint32_t> TextTable::Find(std::string_view text) const {
  if (slots_.empty()) return std::nullopt;
  const std::size_t slot = SlotOf(text, std::hash<std::string_view>{}(text));
  if (slots_[slot] == 0) return std::nullopt;
  return slots_[slot] - 1;
}

std::string_view TextTable::Text(std::uint32_t id) const {
  const std::size_t begin = id == 0 ? 0 : ends_[id - 1];
  return std::string_view(bytes_).substr(begin, ends_[id] - begin);
}

std::size_t TextTable::Size() const { return ends_.size(); }

std::size_t TextTable::SlotOf(std::string_view text, std::size_t hash) const {
  const std::size_t mask = slots_.size() - 1;
  std::size_t slot = hash & mask;
  while (slots_[slot] != 0 && Text(slots_[slot] - 1) != text) slot = (slot + 1) & mask;
  return slot;
}

void TextTable::Grow() {
  slots_.assign(std::max<std::size_t>(64, 2 * slots_.size()), 0);
  for (std::uint32_t id = 0; id < ends_.size(); ++id) {
    slots_[SlotOf(Text(id), std::hash<std::string_view>{}(Text(id)))] = id + 1;
  }
}

// One run of the rules: exact pairs, then busted calls, then a status for every line. It holds
// what the run needs besides the store and frees it when done.
class CrossCheck::Pairing {
 public:
  Pairing(CrossCheck& check, std::int64_t window_minutes)
      : check_(check),
        window_(window_minutes),
        log_of_text_(check.texts_.Size(), kNone),
        busted_call_(check.lines_.size(), false) {
    check_.partner_.assign(check_.lines_.size(), kNone);
    check_.status_.assign(check_.lines_.size(), CheckStatus::kUnchecked);
    for (LogIndex log = 0; log < check_.logs_.size(); ++log) {
      log_of_text_[check_.logs_[log].call] = log;
    }
  }

  // For every two logs A before B, A's lines that worked B against B's that worked A, both in
  // order of minute and line: each of A's takes the first of B's still free within the window.
  void PairExactly() {
    ByLog<LineIndex> contacts;
    contacts.entries.reserve(check_.lines_.size());  // pages never written take no memory
    for (LogIndex log = 0; log < check_.logs_.size(); ++log) {
      for (const Contact& contact : SortedContactsOf(log, [](LineIndex) { return true; })) {
        contacts.entries.push_back(contact.line);
      }
      contacts.EndLog();
    }
    // A log's groups that worked earlier logs are wanted in the order they are kept in, so a
    // place per log that only moves on finds each without a search.
    std::vector<std::size_t> reached(contacts.first.begin(), contacts.first.end() - 1);
    for (LogIndex log = 0; log < check_.logs_.size(); ++log) {
      const std::span<const LineIndex> lines = contacts.Of(log);
      for (auto group = lines.begin(); group != lines.end();) {
        const GroupKey key = GroupKeyOf(*group);
        const auto group_end = std::find_if(
            group, lines.end(), [&](LineIndex line) { return GroupKeyOf(line) != key; });
        // The later log's lines are paired when the earlier log's turn comes.
        const auto [worked_log, channel] = key;
        if (worked_log > log) {
          PairInOrder({group, group_end},
                      NextGroup(contacts, worked_log, {log, channel}, reached[worked_log]));
        }
        group = group_end;
      }
    }
  }

  // Every line still free, in log and line order, takes the nearest free line of a log whose
  // call is one edit from the call it logged, if that line logged this log's call.
  void PairBustedCalls() {
    for (LogIndex log = 0; log < check_.logs_.size(); ++log) {
      const std::vector<Contact> free =
          SortedContactsOf(log, [&](LineIndex line) { return !IsPaired(line); });
      free_contacts_.entries.insert(free_contacts_.entries.end(), free.begin(), free.end());
      free_contacts_.EndLog();
    }
    next_free_.resize(free_contacts_.entries.size());
    std::iota(next_free_.begin(), next_free_.end(), 1);
    free_end_before_.resize(free_contacts_.entries.size());
    std::iota(free_end_before_.begin(), free_end_before_.end(), 0);

    std::vector<std::string_view> calls;
    for (const Log& log : check_.logs_) calls.push_back(check_.texts_.Text(log.call));
    const CallNeighbours neighbours(std::move(calls));
    std::unordered_map<TextId, std::vector<LogIndex>> logs_one_edit_from;

    for (LogIndex log = 0; log < check_.logs_.size(); ++log) {
      for (LineIndex line = check_.logs_[log].first_line; line < check_.EndOf(log); ++line) {
        if (!check_.IsCheckable(line) || IsPaired(line)) continue;
        const TextId worked = Line(line).worked;
        const auto [memo, new_call] = logs_one_edit_from.try_emplace(worked);
        if (new_call) memo->second = neighbours.LogsOneEditFrom(check_.texts_.Text(worked));
        std::optional<Candidate> best;
        for (const LogIndex other_log : memo->second) {
          if (other_log == log) continue;
          const std::optional<Candidate> nearest =
              NearestFree(FreeGroup(other_log, {log, Line(line).channel}), Line(line).minute);
          if (nearest && (!best || *nearest < *best)) best = nearest;
        }
        if (!best) continue;
        Pair(line, best->line);
        busted_call_[line] = true;
      }
    }
  }

  void Judge() {
    const std::vector<WorkedBy> worked_by = WorkedByLogs();
    for (LogIndex log = 0; log < check_.logs_.size(); ++log) {
      for (LineIndex line = check_.logs_[log].first_line; line < check_.EndOf(log); ++line) {
        check_.status_[line] = StatusOf(line, log, worked_by);
      }
    }
  }

 private:
  // The log a line worked and the line's band and mode.
  using GroupKey = std::pair<LogIndex, TextId>;

  // A line that worked another log. In this order a log's lines that worked one log on one
  // band and mode are a group, in order of minute and line.
  struct Contact {
    LogIndex worked_log;
    TextId channel;
    std::int64_t minute;
    LineIndex line;
    auto operator<=>(const Contact&) const = default;
  };

  // Each log's entries, log after log.
  template <typename Entry>
  struct ByLog {
    std::vector<Entry> entries;
    std::vector<std::size_t> first{0};  // per log, and the end

    void EndLog() { first.push_back(entries.size()); }
    std::span<const Entry> Of(LogIndex log) const {
      return std::span(entries).subspan(first[log], first[log + 1] - first[log]);
    }
  };

  // Fewest minutes apart first; the earlier log and then the earlier line have the smaller
  // line index.
  struct Candidate {
    std::int64_t minutes_apart;
    LineIndex line;
    auto operator<=>(const Candidate&) const = default;
  };

  // The logs that have a checkable line worked with a text: the first and whether another.
  struct WorkedBy {
    LogIndex first = kNone;
    bool by_more_logs = false;
  };

  const CheckedLine& Line(LineIndex line) const { return check_.lines_[line]; }

  // The log whose call a checkable line worked, if any.
  LogIndex WorkedLog(LineIndex line) const {
    return check_.IsCheckable(line) ? log_of_text_[Line(line).worked] : kNone;
  }

  GroupKey GroupKeyOf(LineIndex line) const { return {WorkedLog(line), Line(line).channel}; }

  bool IsPaired(LineIndex line) const { return check_.partner_[line] != kNone; }

  void Pair(LineIndex line, LineIndex other_line) {
    check_.partner_[line] = other_line;
    check_.partner_[other_line] = line;
  }

  // The lines of `log` that worked another log and that `keep` keeps.
  template <typename Keep>
  std::vector<Contact> SortedContactsOf(LogIndex log, Keep keep) const {
    std::vector<Contact> contacts;
    for (LineIndex line = check_.logs_[log].first_line; line < check_.EndOf(log); ++line) {
      const LogIndex worked_log = WorkedLog(line);
      if (worked_log == kNone || worked_log == log || !keep(line)) continue;
      contacts.push_back({worked_log, Line(line).channel, Line(line).minute, line});
    }
    std::sort(contacts.begin(), contacts.end());
    return contacts;
  }

  // The lines of `log` with `key`, found from `reached` on, which then moves past them.
  std::span<const LineIndex> NextGroup(const ByLog<LineIndex>& contacts, LogIndex log, GroupKey key,
                                       std::size_t& reached) const {
    const std::size_t end = contacts.first[log + 1];
    while (reached < end && GroupKeyOf(contacts.entries[reached]) < key) ++reached;
    const std::size_t begin = reached;
    while (reached < end && GroupKeyOf(contacts.entries[reached]) == key) ++reached;
    return std::span(contacts.entries).subspan(begin, reached - begin);
  }

  void PairInOrder(std::span<const LineIndex> earlier_log_lines,
                   std::span<const LineIndex> later_log_lines) {
    // Both sides run forward in time, so a later line never takes one passed over as too early.
    std::size_t next = 0;
    for (const LineIndex line : earlier_log_lines) {
      const std::int64_t minute = Line(line).minute;
      while (next < later_log_lines.size() &&
             (Line(later_log_lines[next]).minute < minute - window_ ||
              IsPaired(later_log_lines[next]))) {
        ++next;
      }
      if (next < later_log_lines.size() && Line(later_log_lines[next]).minute <= minute + window_) {
        Pair(line, later_log_lines[next]);
      }
    }
  }

  // The free contacts of `log` with `key`.
  std::span<const Contact> FreeGroup(LogIndex log, GroupKey key) const {
    // Clang 14's ranges take no span's iterators, so the classic algorithm with a comparator.
    struct ByGroup {
      bool operator()(const Contact& contact, const GroupKey& group) const {
        return GroupKey(contact.worked_log, contact.channel) < group;
      }
      bool operator()(const GroupKey& group, const Contact& contact) const {
        return group < GroupKey(contact.worked_log, contact.channel);
      }
    };
    const std::span<const Contact> contacts = free_contacts_.Of(log);
    const auto [first, last] = std::equal_range(contacts.begin(), contacts.end(), key, ByGroup{});
    return {first, last};
  }

  // Of a group of free_contacts_, the free line nearest to `minute` within the window.
  std::optional<Candidate> NearestFree(std::span<const Contact> group, std::int64_t minute) {
    const auto begin = static_cast<std::size_t>(group.data() - free_contacts_.entries.data());
    const std::size_t end = begin + group.size();
    const std::size_t at_minute = begin + FirstAtMinute(group, minute);
    std::optional<Candidate> nearest;
    const auto consider = [&](std::size_t at) {
      const Contact& contact = free_contacts_.entries[at];
      const Candidate candidate{std::abs(contact.minute - minute), contact.line};
      if (candidate.minutes_apart <= window_ && (!nearest || candidate < *nearest)) {
        nearest = candidate;
      }
    };
    if (const std::size_t after = FirstFreeFrom(at_minute); after < end) consider(after);
    if (const std::size_t before_end = FreeEndBefore(at_minute); before_end > begin) {
      // The last free line before the minute is the latest of its minute; the earliest wins.
      const std::int64_t before_minute = free_contacts_.entries[before_end - 1].minute;
      consider(FirstFreeFrom(begin + FirstAtMinute(group, before_minute)));
    }
    return nearest;
  }

  static std::size_t FirstAtMinute(std::span<const Contact> group, std::int64_t minute) {
    return static_cast<std::size_t>(std::ranges::lower_bound(group, minute, {}, &Contact::minute) -
                                    group.begin());
  }

  bool IsFree(std::size_t at) const { return !IsPaired(free_contacts_.entries[at].line); }

  // The first free place of free_contacts_ at or after `at`, or its end. A taken place points
  // past taken places, and each search shortens the path it walked.
  std::size_t FirstFreeFrom(std::size_t at) {
    std::size_t found = at;
    while (found < next_free_.size() && !IsFree(found)) found = next_free_[found];
    while (at != found) at = std::exchange(next_free_[at], static_cast<std::uint32_t>(found));
    return found;
  }

  // The end of the free places before `end`: one past the last free place, or 0 when none.
  std::size_t FreeEndBefore(std::size_t end) {
    std::size_t found = end;
    while (found > 0 && !IsFree(found - 1)) found = free_end_before_[found - 1];
    while (end != found) {
      end = std::exchange(free_end_before_[end - 1], static_cast<std::uint32_t>(found));
    }
    return found;
  }

  std::vector<WorkedBy> WorkedByLogs() const {
    std::vector<WorkedBy> worked_by(check_.texts_.Size());
    for (LogIndex log = 0; log < check_.logs_.size(); ++log) {
      for (LineIndex line = check_.logs_[log].first_line; line < check_.EndOf(log); ++line) {
        if (!check_.IsCheckable(line)) continue;
        WorkedBy& by = worked_by[Line(line).worked];
        if (by.first == kNone) {
          by.first = log;
        } else if (by.first != log) {
          by.by_more_logs = true;
        }
      }
    }
    return worked_by;
  }

  CheckStatus StatusOf(LineIndex line, LogIndex log, const std::vector<WorkedBy>& worked_by) const {
    if (!check_.IsCheckable(line)) return CheckStatus::kUnchecked;
    if (busted_call_[line]) return CheckStatus::kBustedCall;
    if (IsPaired(line)) {
      // One text has one number; only different numbers can still be one text folded.
      const TextId received = Line(line).received_exchange;
      const TextId sent = Line(check_.partner_[line]).sent_exchange;
      const bool same = received == sent ||
                        EqualWithoutCase(check_.texts_.Text(received), check_.texts_.Text(sent));
      return same ? CheckStatus::kOk : CheckStatus::kBustedExchange;
    }
    if (WorkedLog(line) != kNone && WorkedLog(line) != log) return CheckStatus::kNotInLog;
    const WorkedBy& by = worked_by[Line(line).worked];
    const bool worked_in_another_log = by.by_more_logs || by.first != log;
    return worked_in_another_log ? CheckStatus::kNoLog : CheckStatus::kUnique;
  }

  CrossCheck& check_;
  const std::int64_t window_;
  std::vector<LogIndex> log_of_text_;  // the log whose call a text is, if any
  std::vector<bool> busted_call_;
  ByLog<Contact> free_contacts_;                // the contacts no exact pair took
  std::vector<std::uint32_t> next_free_;        // per place of free_contacts_
  std::vector<std::uint32_t> free_end_before_;  // per place of free_contacts_
};

void CrossCheck::AddLog(std::string_view call, std::span<const QsoReading> lines) {
  if (lines.size() >= kNone - lines_.size()) {
    throw std::length_error("Too many QSO lines for the cross-check");
  }
  const TextId call_id = texts_.Intern(AsciiUpperCase(call));
  const auto log = static_cast<LogIndex>(logs_.size());
  if (!log_of_call_.emplace(call_id, log).second) {
    throw std::invalid_argument("An earlier log has the callsign " + std::string(call));
  }
  logs_.push_back({call_id, static_cast<LineIndex>(lines_.size())});
  for (const QsoReading& reading : lines) lines_.push_back(CheckedLineOf(reading));
}

bool CrossCheck::HasLog(std::string_view call) const {
  const std::optional<TextId> call_id = texts_.Find(AsciiUpperCase(call));
  return call_id && log_of_call_.contains(*call_id);
}

void CrossCheck::Run(std::int64_t window_minutes) {
  Pairing pairing(*this, window_minutes);
  pairing.PairExactly();
  pairing.PairBustedCalls();
  pairing.Judge();
  IndexCopiedWrong();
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

std::vector<LinePlace> CrossCheck::CopiedWrong(std::size_t log) const {
  std::vector<LinePlace> lines;
  for (std::size_t at = copied_wrong_first_[log]; at < copied_wrong_first_[log + 1]; ++at) {
    lines.push_back(PlaceOf(copied_wrong_[at]));
  }
  return lines;
}

CrossCheck::CheckedLine CrossCheck::CheckedLineOf(const QsoReading& reading) {
  if (!reading.checkable) return {0, kNone, kNone, kNone, kNone};
  // The folded texts are made in one buffer, reused for every line.
  scratch_.assign(reading.worked);
  for (char& c : scratch_) {
    if (c >= 'a' && c <= 'z') c = static_cast<char>(c - 'a' + 'A');
  }
  const TextId worked = texts_.Intern(scratch_);
  scratch_.assign(reading.band).append(1, ' ').append(reading.mode);
  return {reading.minute, worked, texts_.Intern(reading.sent_exchange),
          texts_.Intern(reading.received_exchange), channels_.Intern(scratch_)};
}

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

bool CrossCheck::IsCheckable(LineIndex line) const { return lines_[line].channel != kNone; }

void CrossCheck::IndexCopiedWrong() {
  // Counted first, so that each log's lines land in one place, in log and line order.
  copied_wrong_first_.assign(logs_.size() + 1, 0);
  const auto copied_wrong = [&](LineIndex line) {
    return status_[line] == CheckStatus::kBustedCall ||
           status_[line] == CheckStatus::kBustedExchange;
  };
  for (LineIndex line = 0; line < lines_.size(); ++line) {
    if (copied_wrong(line)) ++copied_wrong_first_[LogOf(partner_[line]) + 1];
  }
  std::partial_sum(copied_wrong_first_.begin(), copied_wrong_first_.end(),
                   copied_wrong_first_.begin());
  copied_wrong_.resize(copied_wrong_first_.back());
  std::vector<std::size_t> next = copied_wrong_first_;
  for (LineIndex line = 0; line < lines_.size(); ++line) {
    if (copied_wrong(line)) copied_wrong_[next[LogOf(partner_[line])]++] = line;
  }
}

}  // namespace contest
