#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "contest/contest_log.h"

namespace contest {

// What stays of a log that takes part in the cross-check between reading it and scoring it.
struct Participant {
  std::string log_file;  // as the standings show it: UTF-8, an invalid sequence as U+FFFD
  std::string callsign;  // Windows-1251
  // Each QSO line's line number in the loaded log, from 1.
  std::vector<std::uint32_t> line_numbers;
};

// The check and what each log that takes part is, in log order, with the index of each
// file's participant (nothing for a log that takes no part).
struct CheckedLogs {
  CrossCheck check;
  std::vector<Participant> participants;
  std::vector<std::optional<std::uint32_t>> participant_of_file;
};

// Whether the log's checked report keeps the line.
bool IsKept(const CheckedLogs& logs, LinePlace line);

}  // namespace contest
