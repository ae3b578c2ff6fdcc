#pragma once

#include <cstdint>
#include <string>

#include "contest/check_participants.h"
#include "contest/contest_log.h"

namespace contest {

// What a station that took part reads of the check of its log, as UTF-8 plain text that reads
// well in a mail and as a self-contained XHTML page: the claimed score, the score before and
// after the check, the counts by status, each of its lines that is not ok with the other
// station's log and line, and the lines of other logs that copied its call or exchange wrong.
// Logs show by their file names alone. The page, which lives in the log's folder inside DIR,
// links to the standings one folder up, and shows callsigns in upper case.
struct CheckReport {
  std::string text;
  std::string page;
};

// `log` is the log's row of the standings, scored (or failed) on its checked report.
CheckReport CheckReportOf(const CheckedLogs& logs, std::uint32_t participant,
                          const ContestLog& log);

}  // namespace contest
