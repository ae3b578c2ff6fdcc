#pragma once

#include <cstddef>
#include <string_view>

namespace robot {

inline constexpr std::size_t kLongestCallsign = 32;

// Whether the robot takes a log under this callsign: ASCII letters, digits, "/" and "-",
// beginning with a letter or a digit, at most kLongestCallsign of them. A portable call such as
// RA3ABC/P is one; "..", a drive, a control character or a long run of anything is not.
bool IsAcceptedCallsign(std::string_view callsign);

}  // namespace robot
