#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "contest/contest_log.h"

namespace contest {

// The standings table, which the CSV file and the page show alike: 13 columns, and 7 more
// after a cross-check.

struct StandingsColumn {
  std::string_view name;
  bool number;  // a number, or else a text
};
inline constexpr std::array<StandingsColumn, 20> kStandingsColumns = {{
    {"rank", true},
    {"callsign", false},
    {"category", false},
    {"log file", false},
    {"folder", false},
    {"QSO lines", true},
    {"QSO points", true},
    {"zones", true},
    {"clubs", true},
    {"score", true},
    {"claimed score", true},
    {"difference", true},
    {"status", false},
    {"score before check", true},
    {"not in log", true},
    {"busted call", true},
    {"busted exchange", true},
    {"unique", true},
    {"no log", true},
    {"unchecked", true},
}};
inline constexpr std::size_t kColumnsWithoutCheck = 13;
std::span<const StandingsColumn> StandingsColumns(bool cross_checked);
using StandingsRow = std::vector<std::string>;

// Sets repeated_callsign on each log (in the order of the logs) whose callsign an earlier one
// has, compared without case.
void MarkRepeatedCallsigns(std::vector<ContestLog>& logs);

struct Placing {
  const ContestLog* log = nullptr;
  std::optional<std::int64_t> rank;  // nothing for a failed log and an unranked one
};

// The committee's ruling on the whole log (disqualify, check log); none when it has none.
const Ruling* WholeLogRuling(const ContestLog& log);

// Whether the log gets a rank: it was scored, and the committee did not rule on the whole log
// (disqualify, check log), which leaves its score shown without a rank.
bool IsRanked(const ContestLog& log);

// The logs (in the order of the logs) in the order of the standings: the ranked ones by
// score, highest first, then by callsign; equal scores share a rank (1, 2, 2, 4). The scored
// ones without a rank follow in the same order, and the failed ones come last, by log file.
std::vector<Placing> Standings(const std::vector<const ContestLog*>& logs);
std::vector<Placing> Standings(const std::vector<ContestLog>& logs);

// The cells of a placing's row, UTF-8, with the check's columns when `cross_checked`. A failed
// log shows its callsign, category, log file, folder and its error as the status; its rank and
// numbers are empty. A log that took no part in the check has its check columns empty. A
// log the committee ruled on as a whole has its ruling as the status, "disqualified" or
// "check log", and no rank.
StandingsRow RowOf(const Placing& placing, bool cross_checked);

// Whether the log was scored with a claimed score, and the two differ.
bool ScoreDiffersFromClaim(const ContestLog& log);

}  // namespace contest
