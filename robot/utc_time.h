#pragma once

#include <chrono>
#include <string>

namespace robot {

// The moment as UTC to the second, "2026-12-17T16:46:45Z" (ISO 8601).
std::string UtcTimeText(std::chrono::system_clock::time_point moment);

}  // namespace robot
