#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "contest/check_participants.h"

namespace contest {

// For each QSO line of a log, numbered in the loaded log as `line_numbers` gives them (rising),
// the line as the log wrote it where `wanted` asks for it by its index among the QSO lines, so
// that the station sees its own line beside what was found: the line of the loaded log
// (Windows-1251) at its number, before any formatting, as UTF-8. Empty where not wanted.
std::vector<std::string> QsoLinesAsLogged(std::string_view loaded,
                                          const std::vector<std::uint32_t>& line_numbers,
                                          const std::function<bool(std::uint32_t)>& wanted);

// The same for the lines of a log that takes part that the check did not find ok.
std::vector<std::string> QuestionedLinesAsLogged(std::string_view loaded, const CheckedLogs& logs,
                                                 std::uint32_t participant);

}  // namespace contest
