#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

namespace cross_check {

// The farthest in minutes a line of the other station's log may be from a line to give its
// difference for the clock fit.
inline constexpr std::int64_t kFarthestClockDifference = 1440;

// The fewest differences that fit a log's clock.
inline constexpr std::size_t kFewestClockDifferences = 10;

// The minutes to add to every time of a log, from the differences its lines gave (the other
// station's minute less the line's): their median, the lower middle one of an even count, when
// there are enough of them, at least half are within `window_minutes` of it and it is farther
// from 0 than the window; else 0. Reorders `differences`.
std::int64_t ClockOffsetOf(std::vector<std::int64_t>& differences, std::int64_t window_minutes);

}  // namespace cross_check
