#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <vector>

#include "contest/check_participants.h"
#include "contest/contest_log.h"
#include "contest/page_words.h"
#include "contest/score_before_check.h"

namespace contest {

// What a station that took part reads of the check of its log, as UTF-8 plain text that reads
// well in a mail and as a self-contained XHTML page: the claimed score, the score before and
// after the check, its clock offset, the counts by status; its QSO lines by band before and
// after the check; the zones and clubs that only its removed lines brought; each of its lines
// that is not ok as the log wrote it, with the other station's log and line; and the lines of
// other logs that copied its call or exchange wrong. Logs show by their file names alone. The
// page, which lives in the log's folder inside DIR, links to the standings one folder up, and
// shows callsigns in upper case. Both are in the language of their words.
struct CheckReport {
  std::string text;
  std::string page;
};

// What the report shows of the log's own texts, of which the check keeps nothing.
struct LogTexts {
  std::span<const QsoReading> lines;   // its QSO lines as the check read them
  std::vector<std::string> as_logged;  // QuestionedLinesAsLogged
  std::optional<LostValues> lost;      // nothing when its whole report could not be scored
};

// `log` is the log's row of the standings, scored (or failed) on its checked report.
CheckReport CheckReportOf(const CheckedLogs& logs, std::uint32_t participant, const ContestLog& log,
                          const LogTexts& texts, const PageWords& words);

}  // namespace contest
