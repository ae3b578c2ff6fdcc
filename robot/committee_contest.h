#pragma once

#include <cstdint>
#include <filesystem>

#include "contest/contest_command.h"
#include "messages/catalogue.h"

namespace robot {

// The contest as the robot holds it, for the committee to score.
struct CommitteeContest {
  std::filesystem::path data_folder;
  std::filesystem::path logs_folder;  // the latest log of each callsign
  std::int32_t zone_column = 8;       // each log's own zone: this column of its first QSO line
  int cross_check_minutes = 5;
};

// Where a run leaves the standings and each log's results: DIR/results.
std::filesystem::path ResultsFolder(const std::filesystem::path& data_folder);
// Where a run keeps the logs it scores, as they stood when it began: DIR/scored-logs.
std::filesystem::path ScoredLogsFolder(const std::filesystem::path& data_folder);

// Scores the contest as it stands, as `qsotally-contest --column auto --zone-column N
// --cross-check --minutes W --out DIR/results` would on the logs folder, its pages and reports
// in `language`, its progress shown nowhere. Throws what contest::RunContest throws (no log at
// all: the contest tool's own usage error), and text::Error when the logs cannot be copied.
contest::ContestTally RunCommitteeContest(const CommitteeContest& contest,
                                          messages::Language language);

}  // namespace robot
