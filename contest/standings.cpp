/*
 * Ranks scored logs and turns each placing into the text cells of the standings table. Standings
 * sorts pointers to the caller's logs and gives out ranks; RowOf then formats one placing, with
 * the cells in the order of kStandingsColumns. WholeLogRuling decides both the rank, through
 * IsRanked, and the status shown. MarkRepeatedCallsigns has to run before RowOf if repeated
 * callsigns are to show in the status. Placings point into the logs, which must stay in place
 * while the placings are used.
 */
#include "contest/standings.h"

#include <algorithm>
#include <charconv>
#include <set>

#include "text/cp1251.h"
#include "text/decimal.h"
#include "text/utf8.h"

namespace contest {
namespace {

// big - small for decimal digits without leading zeros, big the larger.
std::string SubtractDigits(std::string big, std::string_view small) {
  // Subtracts from the last digit to the first, treating digits that small lacks as 0. For 1000 -
  // 1 the borrow runs through three zeros and leaves "0999", which the return cuts to "999".
  int borrow = 0;
  for (std::size_t i = 0; i < big.size(); ++i) {
    char& digit = big[big.size() - 1 - i];
    const int subtrahend = (i < small.size() ? small[small.size() - 1 - i] - '0' : 0) + borrow;
    // Decided before the digit is overwritten. The subtrahend already holds the previous borrow,
    // so the new one can both add 10 here and carry to the next digit.
    borrow = digit - '0' < subtrahend ? 1 : 0;
    digit = static_cast<char>(digit + 10 * borrow - subtrahend);
  }
  // When all digits are 0, find_first_not_of gives npos, and the minimum keeps the last "0" rather
  // than asking substr for a start past the end.
  return big.substr(std::min(big.find_first_not_of('0'), big.size() - 1));
}

// score - claimed, exactly, though a claim may hold more digits than 64 bits do.
std::string Difference(std::int64_t score, const std::string& claimed) {
  std::int64_t claimed_value = 0;
  std::int64_t difference = 0;
  const auto [end, error] =
      std::from_chars(claimed.data(), claimed.data() + claimed.size(), claimed_value);
  // A claim of 9223372036854775808 is one more than 64 signed bits hold, so from_chars reports an
  // error; with a score of 8 the digit subtraction then gives "-9223372036854775800".
  if (error == std::errc() && !__builtin_sub_overflow(score, claimed_value, &difference)) {
    return text::IntToStr(difference);
  }
  // Only a claim beyond 64 bits gets here; it exceeds every score, none of which is negative.
  return "-" + SubtractDigits(claimed, text::IntToStr(score));
}

// The order is the precedence: a ruling on the whole log hides a scoring error, and a repeated
// callsign shows only for a scored log without such a ruling.
std::string StatusOf(const ContestLog& log) {
  if (const Ruling* ruling = WholeLogRuling(log))
    return std::string(RulingStatusWord(ruling->kind));
  if (!log.scored) return text::WithValidUtf8(log.error);
  return log.repeated_callsign ? "repeated callsign" : "ok";
}

}  // namespace

void MarkRepeatedCallsigns(std::vector<ContestLog>& logs) {
  std::set<std::string> seen;
  for (ContestLog& log : logs) {
    // insert reports false in second when the callsign is already in the set, so the first log of
    // a callsign stays unmarked. The flag is assigned for each log, which also clears an earlier
    // mark.
    log.repeated_callsign = !seen.insert(text::UpperCase(log.callsign)).second;
  }
}

// The pointer leads into the log's own check and lasts no longer than that; it is null also for a
// log without a check.
const Ruling* WholeLogRuling(const ContestLog& log) {
  return log.check && log.check->ruling ? &*log.check->ruling : nullptr;
}

bool IsRanked(const ContestLog& log) { return log.scored && !WholeLogRuling(log); }

std::vector<Placing> Standings(const std::vector<const ContestLog*>& logs) {
  std::vector<Placing> placings;
  for (const ContestLog* log : logs) placings.push_back({log, std::nullopt});
  // Ranked, then scored without a rank, then failed.
  const auto group = [](const ContestLog& log) { return IsRanked(log) ? 0 : log.scored ? 1 : 2; };
  std::stable_sort(placings.begin(), placings.end(), [&](const Placing& a, const Placing& b) {
    // Past this test both logs are in the same group, so either both have a score or neither does,
    // and looking at a alone is enough before b's score is read.
    if (group(*a.log) != group(*b.log)) return group(*a.log) < group(*b.log);
    if (a.log->scored) {
      const std::int64_t a_score = a.log->scored->totals.total_score;
      const std::int64_t b_score = b.log->scored->totals.total_score;
      return a_score != b_score ? a_score > b_score : a.log->callsign < b.log->callsign;
    }
    return a.log->log_file < b.log->log_file;
  });
  // Ranked logs come first after the sort, so the loop can stop at the first one without a rank.
  // Scores 50, 40, 40, 30 get 1, 2, 2, 4: a tie copies the rank above, already set, and any other
  // log takes its position.
  for (std::size_t i = 0; i < placings.size() && IsRanked(*placings[i].log); ++i) {
    const bool ties_the_one_above = i > 0 && placings[i - 1].log->scored->totals.total_score ==
                                                 placings[i].log->scored->totals.total_score;
    placings[i].rank = ties_the_one_above ? placings[i - 1].rank
                                          : std::optional<std::int64_t>(std::int64_t(i) + 1);
  }
  return placings;
}

std::vector<Placing> Standings(const std::vector<ContestLog>& logs) {
  std::vector<const ContestLog*> all;
  for (const ContestLog& log : logs) all.push_back(&log);
  return Standings(all);
}

std::span<const StandingsColumn> StandingsColumns(bool cross_checked) {
  return std::span(kStandingsColumns)
      .first(cross_checked ? kStandingsColumns.size() : kColumnsWithoutCheck);
}

StandingsRow RowOf(const Placing& placing, bool cross_checked) {
  const ContestLog& log = *placing.log;
  std::string callsign = text::Cp1251ToUtf8(log.callsign);
  std::string category = text::Cp1251ToUtf8(log.category);
  std::string log_file = text::WithValidUtf8(log.log_file);
  std::string folder = text::WithValidUtf8(log.folder);
  std::string status = StatusOf(log);
  StandingsRow row;
  if (!log.scored) {
    row = {"", callsign, category, log_file, folder, "", "", "", "", "", "", "", status};
  } else {
    const qsotally::ScoreTotals& totals = log.scored->totals;
    // Score minus claim, so a claim above the score gives a negative difference. No claim leaves
    // the cell empty instead of counting as 0.
    std::string difference =
        log.claimed_score.empty() ? "" : Difference(totals.total_score, log.claimed_score);
    row = {placing.rank ? text::IntToStr(*placing.rank) : "",
           callsign,
           category,
           log_file,
           folder,
           text::IntToStr(log.scored->qso_lines),
           text::IntToStr(totals.total_points),
           text::IntToStr(totals.zones),
           text::IntToStr(totals.clubs),
           text::IntToStr(totals.total_score),
           log.claimed_score,
           difference,
           status};
  }
  if (!cross_checked) return row;
  if (!log.check) {
    // Pads with empty cells, so the row is as long as the header.
    row.resize(kStandingsColumns.size());
    return row;
  }
  // An absent total still takes a cell, or the counts after it would move one column to the left.
  row.push_back(log.check->before ? text::IntToStr(log.check->before->total_score) : "");
  // The counts of every status but ok, in the order of the columns.
  for (std::size_t counted = 1; counted < kCheckStatusCount; ++counted) {
    row.push_back(text::IntToStr(std::int64_t(log.check->counts[counted])));
  }
  return row;
}

// Compares digits as text, so a claim too large for 64 bits needs no conversion.
bool ScoreDiffersFromClaim(const ContestLog& log) {
  return log.scored && !log.claimed_score.empty() &&
         log.claimed_score != text::IntToStr(log.scored->totals.total_score);
}

}  // namespace contest
