#pragma once

#include <filesystem>
#include <string>
#include <vector>

#include "contest/contest_arguments.h"
#include "contest/contest_log.h"
#include "contest/progress_bar.h"

namespace contest {

// Scores every log file as ScoreContest does, after checking the Cabrillo logs against each
// other: the logs that take part (every Cabrillo log that loads, but a later one whose
// callsign an earlier one has, without case) are scored on their QSO lines less those the
// check takes out, and get a check report each; the others are scored as without the check.
// Writes DIR/crosscheck.csv, a row per QSO line of the logs that take part. Reads each log
// twice rather than holding a whole contest's texts: only a few numbers of each line stay
// between the check and the scoring.
std::vector<ContestLog> ScoreCheckedContest(const std::vector<std::filesystem::path>& files,
                                            const ContestArguments& arguments,
                                            const std::vector<std::string>& taken,
                                            ProgressBar& progress);

}  // namespace contest
