#pragma once

#include <filesystem>
#include <string>
#include <vector>

#include "contest/check_participants.h"
#include "contest/contest_arguments.h"
#include "contest/contest_log.h"
#include "contest/progress_bar.h"

namespace contest {

// A contest scored: each log's row of the standings, in the order of the files, and after a
// cross-check the calls the logs worked that sent no log, as missing-logs.csv lists them.
struct ScoredContest {
  std::vector<ContestLog> logs;
  std::vector<MissingLog> missing_logs;
};

// A checked contest runs in steps: it is read, then its rulings are read, then DIR is made
// ready, then it is checked, scored and written, so that a rulings file that cannot be used
// stops the run before anything in DIR changes.

// Reads every log file (on the arguments' threads) and adds the logs that take part to the
// check, not yet run: every Cabrillo log that loads, but a later one whose callsign an
// earlier one has, without case. With arguments.rulings, reads the committee's rulings on
// them too (ReadRulings), and throws RulingsError when they cannot be used. Only a few numbers
// of each line stay of a log, not its text.
CheckedLogs ReadCheckedContest(const std::vector<std::filesystem::path>& files,
                               const ContestArguments& arguments);

// Checks the logs read against each other, then scores every log file as ScoreContest does:
// the logs that take part on their QSO lines less those the check or a ruling takes out, each
// with a check report; the others as without the check. Writes DIR/missing-logs.csv, and
// DIR/crosscheck.csv, a row per QSO line of the logs that take part. Reads each log a second
// time rather than holding a whole contest's texts.
ScoredContest ScoreCheckedContest(const std::vector<std::filesystem::path>& files,
                                  const ContestArguments& arguments, CheckedLogs& logs,
                                  const std::vector<std::string>& taken, ProgressBar& progress);

}  // namespace contest
