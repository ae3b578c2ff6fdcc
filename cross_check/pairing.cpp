// One run of the cross-check's rules over the lines its store holds: the clock fit, exact
// pairs, then busted calls, then a status for every line.
#include <algorithm>
#include <compare>
#include <cstdint>
#include <cstdlib>
#include <limits>
#include <numeric>
#include <optional>
#include <span>
#include <thread>
#include <unordered_map>
#include <utility>
#include <vector>

#include "cross_check/call_neighbours.h"
#include "cross_check/clock_fit.h"
#include "cross_check/cross_check.h"
#include "text/ascii_case.h"

namespace cross_check {
namespace {

// Calls work(thread) for each thread below `threads` (1 or more), the last on the calling
// thread, and returns when every call has returned.
template <typename Work>
void OnThreads(unsigned threads, Work work) {
  std::vector<std::jthread> others;
  for (unsigned thread = 0; thread + 1 < threads; ++thread) others.emplace_back(work, thread);
  work(threads - 1);
}

}  // namespace

// One run of the rules: the clock fit, exact pairs, then busted calls, then a status for every
// line. It holds what the run needs besides the store and frees it when done. A line's minute
// is read with its log's clock offset added: the store keeps the minutes as written.
class CrossCheck::Pairing {
 public:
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

  // Each log's lines that worked another log, grouped by the log worked and then by band and
  // mode, each group in order of minute and line.
  using Contacts = ByLog<LineIndex>;

  Pairing(CrossCheck& check, std::int64_t window_minutes, unsigned threads)
      : check_(check),
        window_(window_minutes),
        threads_(threads),
        log_of_text_(check.texts_.size(), kNone),
        busted_call_(check.lines_.size(), false) {
    for (LogIndex log = 0; log < check_.logs_.size(); ++log) {
      log_of_text_[check_.logs_[log].call] = log;
    }
  }

  // Every log's contacts, as Contacts holds them.
  Contacts SortedContacts() const {
    Contacts contacts;
    // Counted first, so that each log's contacts are sorted straight into place on any thread.
    for (LogIndex log = 0; log < check_.logs_.size(); ++log) {
      std::size_t count = 0;
      for (LineIndex line = check_.logs_[log].first_line; line < check_.EndOf(log); ++line) {
        count += IsContact(line, log) ? 1 : 0;
      }
      contacts.first.push_back(contacts.first.back() + count);
    }
    contacts.entries.resize(contacts.first.back());
    ForEachLog([&](LogIndex log) {
      std::size_t at = contacts.first[log];
      for (const Contact& contact : SortedContactsOf(log, [](LineIndex) { return true; })) {
        contacts.entries[at++] = contact.line;
      }
    });
    return contacts;
  }

  // Each log's clock offset, from the minutes as written: each of its lines that worked another
  // log gives the difference to the nearest line of that log that worked it back on the same
  // band and mode, the earlier of two as near.
  std::vector<std::int64_t> FitClocks(const Contacts& contacts) const {
    // Both groups of a facing pair find their differences when the earlier log's turn comes,
    // as the exact pairs walk them: reaching the later log's group is the walk's dearest step.
    // A contact's difference is kept beside it meanwhile; none is as far as 1440 minutes.
    std::vector<std::int16_t> difference_of(contacts.entries.size(), kNoDifference);
    const auto differences_of = [&](std::span<const LineIndex> group) {
      return std::span(difference_of)
          .subspan(static_cast<std::size_t>(group.data() - contacts.entries.data()), group.size());
    };
    ForEachFacingPair(contacts, [&](LogIndex, std::span<const LineIndex> group, LogIndex,
                                    std::span<const LineIndex> other) {
      FindNearestDifferences(group, other, differences_of(group));
      FindNearestDifferences(other, group, differences_of(other));
    });
    std::vector<std::int64_t> offsets(check_.logs_.size(), 0);
    std::vector<std::int64_t> differences;  // of one log's lines at a time
    for (LogIndex log = 0; log < check_.logs_.size(); ++log) {
      differences.clear();
      for (std::size_t at = contacts.first[log]; at < contacts.first[log + 1]; ++at) {
        if (difference_of[at] != kNoDifference) differences.push_back(difference_of[at]);
      }
      offsets[log] = ClockOffsetOf(differences, window_);
    }
    return offsets;
  }

  // For every two logs A before B, A's lines that worked B against B's that worked A, both in
  // order of minute and line: each of A's takes the first of B's still free within the window.
  void PairExactly(const Contacts& contacts) {
    // Every line starts unpaired; made only now, so that the clock fit's own lists never sit
    // beside it.
    check_.partner_.assign(check_.lines_.size(), kNone);
    ForEachFacingPair(contacts, [&](LogIndex log, std::span<const LineIndex> group,
                                    LogIndex worked_log, std::span<const LineIndex> other) {
      PairInOrder(log, group, worked_log, other);
    });
  }

  // Every line still free, in log and line order, takes the nearest free line of a log whose
  // call is one edit from the call it logged, if that line logged this log's call.
  void PairBustedCalls() {
    IndexFreeContacts();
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
              NearestFree(FreeGroup(other_log, {log, Line(line).channel()}), Minute(line, log));
          if (nearest && (!best || *nearest < *best)) best = nearest;
        }
        if (!best) continue;
        Pair(line, best->line);
        busted_call_[line] = true;
      }
    }
  }

  void Judge() {
    // Made only now, so that it never sits beside the contacts.
    check_.status_.assign(check_.lines_.size(), CheckStatus::kUnchecked);
    const std::vector<WorkedBy> worked_by = WorkedByLogs();
    ForEachLog([&](LogIndex log) {
      for (LineIndex line = check_.logs_[log].first_line; line < check_.EndOf(log); ++line) {
        check_.status_[line] = StatusOf(line, log, worked_by);
      }
    });
  }

 private:
  // Calls work(log) for every log, the logs dealt out over the run's threads in turn, so that
  // each thread takes its logs in order.
  template <typename Work>
  void ForEachLog(Work work) const {
    OnThreads(threads_, [&](unsigned thread) {
      for (LogIndex log = thread; log < check_.logs_.size(); log += threads_) work(log);
    });
  }

  // Calls visit(log, group, worked_log, facing) for every two facing groups, at the earlier
  // log's turn: the lines of the two are given to one call only, so calls on other threads
  // never touch them.
  template <typename Visit>
  void ForEachFacingPair(const Contacts& contacts, Visit visit) const {
    OnThreads(threads_, [&](unsigned thread) {
      FacingGroups facing(*this, contacts);
      for (LogIndex log = thread; log < check_.logs_.size(); log += threads_) {
        facing.ForEachGroupOf(
            log, [&](LogIndex worked_log) { return worked_log > log; },
            [&](LogIndex worked_log, std::span<const LineIndex> group,
                std::span<const LineIndex> other) { visit(log, group, worked_log, other); });
      }
    });
  }

  // Each log's contacts that no exact pair took, grouped and in order as PairExactly groups
  // them, with the skip lists that find the nearest still free.
  void IndexFreeContacts() {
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
  }

  // A contact without a line of the other log near enough to give its difference.
  static constexpr std::int16_t kNoDifference = std::numeric_limits<std::int16_t>::min();
  static_assert(kFarthestClockDifference < std::numeric_limits<std::int16_t>::max());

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

  // Each group of a log's contacts with the group that faces it: the lines of the log it worked
  // that worked it back on the same band and mode. Logs are taken in order, so each log's
  // groups are wanted in the order they are kept in, and a place per log that only moves on
  // finds each without a search.
  class FacingGroups {
   public:
    FacingGroups(const Pairing& pairing, const Contacts& contacts)
        : pairing_(pairing),
          contacts_(contacts),
          reached_(contacts.first.begin(), contacts.first.end() - 1) {}

    // Calls visit(worked_log, group, facing) for each group of `log` whose worked log `wanted`
    // takes; asked for the logs in order, each once.
    template <typename Wanted, typename Visit>
    void ForEachGroupOf(LogIndex log, Wanted wanted, Visit visit) {
      const std::span<const LineIndex> lines = contacts_.Of(log);
      for (auto group = lines.begin(); group != lines.end();) {
        const GroupKey key = pairing_.GroupKeyOf(*group);
        const auto group_end = std::find_if(
            group, lines.end(), [&](LineIndex line) { return pairing_.GroupKeyOf(line) != key; });
        const auto [worked_log, channel] = key;
        if (wanted(worked_log)) {
          visit(worked_log, std::span<const LineIndex>(group, group_end),
                pairing_.NextGroup(contacts_, worked_log, {log, channel}, reached_[worked_log]));
        }
        group = group_end;
      }
    }

   private:
    const Pairing& pairing_;
    const Contacts& contacts_;
    std::vector<std::size_t> reached_;  // per log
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

  // Of a contact, which is always a checkable line that worked another log: the line is read
  // once, and the walks' dearest reads are these.
  GroupKey GroupKeyOf(LineIndex contact) const {
    const CheckedLine& line = Line(contact);
    return {log_of_text_[line.worked], line.channel()};
  }

  // The line's minute on its log's fitted clock.
  std::int64_t Minute(LineIndex line, LogIndex log) const {
    return Line(line).minute() + check_.clock_offset_[log];
  }

  // Whether a line of `log` worked another log.
  bool IsContact(LineIndex line, LogIndex log) const {
    const LogIndex worked_log = WorkedLog(line);
    return worked_log != kNone && worked_log != log;
  }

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
      if (!IsContact(line, log) || !keep(line)) continue;
      contacts.push_back({WorkedLog(line), Line(line).channel(), Minute(line, log), line});
    }
    std::sort(contacts.begin(), contacts.end());
    return contacts;
  }

  // The lines of `log` with `key`, found from `reached` on, which then moves past them.
  std::span<const LineIndex> NextGroup(const Contacts& contacts, LogIndex log, GroupKey key,
                                       std::size_t& reached) const {
    const std::size_t end = contacts.first[log + 1];
    while (reached < end && GroupKeyOf(contacts.entries[reached]) < key) ++reached;
    const std::size_t begin = reached;
    while (reached < end && GroupKeyOf(contacts.entries[reached]) == key) ++reached;
    return std::span(contacts.entries).subspan(begin, reached - begin);
  }

  // For each of a group's lines, the difference to the nearest line of the group facing it,
  // both as written and in order of minute: the facing line's minute less the line's, or
  // kNoDifference when none is near enough.
  void FindNearestDifferences(std::span<const LineIndex> lines, std::span<const LineIndex> facing,
                              std::span<std::int16_t> differences) const {
    // Both sides run forward in time: the facing lines before `next` are earlier than the line.
    std::size_t next = 0;
    for (std::size_t at = 0; at < lines.size(); ++at) {
      const std::int64_t minute = Line(lines[at]).minute();
      while (next < facing.size() && Line(facing[next]).minute() < minute) ++next;
      std::optional<std::int64_t> nearest;
      if (next > 0) nearest = Line(facing[next - 1]).minute() - minute;
      if (next < facing.size()) {
        const std::int64_t later = Line(facing[next]).minute() - minute;
        if (!nearest || later < -*nearest) nearest = later;  // the earlier when as near
      }
      if (nearest && std::abs(*nearest) <= kFarthestClockDifference) {
        differences[at] = static_cast<std::int16_t>(*nearest);
      }
    }
  }

  void PairInOrder(LogIndex earlier_log, std::span<const LineIndex> earlier_log_lines,
                   LogIndex later_log, std::span<const LineIndex> later_log_lines) {
    // Both sides run forward in time, so a later line never takes one passed over as too early.
    std::size_t next = 0;
    for (const LineIndex line : earlier_log_lines) {
      const std::int64_t minute = Minute(line, earlier_log);
      while (next < later_log_lines.size() &&
             (Minute(later_log_lines[next], later_log) < minute - window_ ||
              IsPaired(later_log_lines[next]))) {
        ++next;
      }
      if (next < later_log_lines.size() &&
          Minute(later_log_lines[next], later_log) <= minute + window_) {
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
    std::vector<WorkedBy> worked_by(check_.texts_.size());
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
      const bool same =
          received == sent ||
          text::EqualWithoutAsciiCase(check_.texts_.Text(received), check_.texts_.Text(sent));
      return same ? CheckStatus::kOk : CheckStatus::kBustedExchange;
    }
    if (WorkedLog(line) != kNone && WorkedLog(line) != log) return CheckStatus::kNotInLog;
    const WorkedBy& by = worked_by[Line(line).worked];
    const bool worked_in_another_log = by.by_more_logs || by.first != log;
    return worked_in_another_log ? CheckStatus::kNoLog : CheckStatus::kUnique;
  }

  CrossCheck& check_;
  const std::int64_t window_;
  const unsigned threads_;
  std::vector<LogIndex> log_of_text_;  // the log whose call a text is, if any
  std::vector<bool> busted_call_;
  ByLog<Contact> free_contacts_;                // the contacts no exact pair took
  std::vector<std::uint32_t> next_free_;        // per place of free_contacts_
  std::vector<std::uint32_t> free_end_before_;  // per place of free_contacts_
};

void CrossCheck::Run(std::int64_t window_minutes, ClockFit clock_fit, unsigned threads) {
  clock_offset_.assign(logs_.size(), 0);
  Pairing pairing(*this, window_minutes, std::max(threads, 1u));
  {
    const Pairing::Contacts contacts = pairing.SortedContacts();
    if (clock_fit == ClockFit::kFit) clock_offset_ = pairing.FitClocks(contacts);
    pairing.PairExactly(contacts);
  }  // the contacts are freed before the busted-call search makes its lists
  pairing.PairBustedCalls();
  pairing.Judge();
  IndexCopiedWrong();
}

}  // namespace cross_check
