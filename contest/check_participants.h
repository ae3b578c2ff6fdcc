#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "contest/contest_log.h"
#include "contest/qso_line_numbering.h"
#include "contest/rulings.h"

namespace contest {

// What stays of a log that takes part in the cross-check between reading it and scoring it.
struct Participant {
  std::string log_file;           // as the standings show it: UTF-8, an invalid sequence as U+FFFD
  std::string callsign;           // Windows-1251
  QsoLineNumbering line_numbers;  // in the loaded log
};

// The check and what each log that takes part is, in log order, with the index of each
// file's participant (nothing for a log that takes no part).
struct CheckedLogs {
  CrossCheck check;
  std::vector<Participant> participants;
  std::vector<std::optional<std::uint32_t>> participant_of_file;
  // The committee's rulings on each participant; nothing without --rulings.
  std::optional<std::vector<LogRulings>> rulings;
};

// The committee's ruling on the line; none when it has none.
const Ruling* LineRuling(const CheckedLogs& logs, LinePlace line);

// Whether the log's checked report keeps the line: as the committee ruled on it, or else as
// the check judged it.
bool IsKept(const CheckedLogs& logs, LinePlace line);

}  // namespace contest
