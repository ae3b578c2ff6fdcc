#pragma once

#include <filesystem>
#include <string>
#include <vector>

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

// Scores every log file as ScoreContest does, after checking the Cabrillo logs against each
// other: the logs that take part (every Cabrillo log that loads, but a later one whose
// callsign an earlier one has, without case) are scored on their QSO lines less those the
// check takes out, and get a check report each; the others are scored as without the check.
// Writes DIR/missing-logs.csv, and DIR/crosscheck.csv, a row per QSO line of the logs that
// take part. Reads each log twice rather than holding a whole contest's texts: only a few
// numbers of each line stay between the check and the scoring.
ScoredContest ScoreCheckedContest(const std::vector<std::filesystem::path>& files,
                                  const ContestArguments& arguments,
                                  const std::vector<std::string>& taken, ProgressBar& progress);

}  // namespace contest
