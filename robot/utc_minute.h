#pragma once

#include <chrono>
#include <optional>
#include <string>
#include <string_view>

namespace robot {

// A moment to the minute in UTC, such as the deadline of the logs.
using UtcMinute = std::chrono::sys_time<std::chrono::minutes>;

// YYYY-MM-DDTHH:MMZ, a real calendar day (years 0001 to 9999), hours 00-23, minutes 00-59;
// the T and the Z in either case. Nothing when the text is not that form.
std::optional<UtcMinute> ReadUtcMinute(std::string_view text);

// "YYYY-MM-DD HH:MM UTC", as the pages show it.
std::string ShownUtcMinute(UtcMinute minute);

}  // namespace robot
