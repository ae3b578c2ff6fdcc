#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "contest/rulings.h"
#include "cross_check/cross_check.h"
#include "qsotally/scoring_run.h"

namespace contest {

// The contest speaks of lines and their verdicts in the check's own words.
using cross_check::CheckStatus;
using cross_check::CrossCheck;
using cross_check::IsRemoved;
using cross_check::kCheckStatusCount;
using cross_check::LinePlace;
using cross_check::MissingLog;
using cross_check::QsoReading;
using cross_check::ReadQsoLine;
using cross_check::StatusCounts;
using cross_check::StatusWord;

// What the standings keep of one log: a few short texts and numbers, whatever the log's size.
struct ContestLog {
  std::string log_file;       // the path as given, or folder/name (native)
  std::string callsign;       // Windows-1251: CALLSIGN:, or else the file's name without extension
  std::string category;       // Windows-1251 (LogHeader)
  std::string claimed_score;  // digits (LogHeader)
  std::string folder;         // native: the folder of its result files inside DIR
  struct Scored {
    qsotally::ScoreTotals totals;
    std::int64_t qso_lines = 0;  // the report lines scored
  };
  std::optional<Scored> scored;  // nothing when it failed
  // Why it failed, UTF-8 with the error box's full stop: in English as standings.csv gives it,
  // and in the language of the pages and reports; empty when scored.
  std::string error;
  std::string error_shown;
  bool repeated_callsign = false;  // an earlier log has the callsign, without case
  // For a log that took part in the cross-check: the score of its whole report (nothing when
  // that run failed), how many of its QSO lines have each status, its check page (native,
  // inside DIR), and the committee's ruling on the whole log, which leaves it without a rank.
  struct Check {
    std::optional<qsotally::ScoreTotals> before;
    StatusCounts counts;  // zero in a value-initialised Check
    std::string page;
    std::optional<Ruling> ruling;
  };
  std::optional<Check> check;
};

}  // namespace contest
