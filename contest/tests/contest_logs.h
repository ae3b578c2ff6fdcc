#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "contest/contest_log.h"
#include "text/text_file.h"

namespace contest::fixtures {

// A scored log of 7 lines, score points in one zone: log file logs/<callsign>.log, folder
// <callsign>.
inline ContestLog ScoredLog(std::string callsign, std::int64_t score, std::string claimed = "") {
  ContestLog log;
  log.log_file = "logs/" + callsign + ".log";
  log.callsign = std::move(callsign);
  log.folder = log.callsign;
  log.claimed_score = std::move(claimed);
  log.scored = ContestLog::Scored{{/*total_points=*/score, /*zones=*/1, /*clubs=*/0, score},
                                  /*qso_lines=*/7};
  return log;
}

// A log of the callsign R1 that failed with `error`, though it claimed 5.
inline ContestLog FailedLog(std::string log_file, std::string error) {
  ContestLog log;
  log.log_file = std::move(log_file);
  log.callsign = "R1";
  log.folder = "R1";
  log.claimed_score = "5";
  log.error_shown = error;
  log.error = std::move(error);
  return log;
}

// What a writer of the standings hands to its sink, gathered.
inline std::string Written(void (*write)(const std::vector<ContestLog>&, bool,
                                         const text::ByteSink&),
                           const std::vector<ContestLog>& logs, bool cross_checked = false) {
  std::string written;
  write(logs, cross_checked, [&](std::string_view piece) { written += piece; });
  return written;
}

}  // namespace contest::fixtures
