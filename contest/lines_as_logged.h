#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "contest/check_participants.h"

namespace contest {

// For each QSO line of a log that takes part, the line as the log wrote it when the check did
// not find it ok, so that the station sees its own line beside the verdict: the line of the
// loaded log (Windows-1251) at its number, before any formatting, as UTF-8. Empty for an ok
// line.
std::vector<std::string> QuestionedLinesAsLogged(std::string_view loaded, const CheckedLogs& logs,
                                                 std::uint32_t participant);

}  // namespace contest
