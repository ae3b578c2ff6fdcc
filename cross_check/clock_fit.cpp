/*
 * Finds the median by partial sorting, so the other differences end in no set order, then tests
 * how well they agree with it.
 */
#include "cross_check/clock_fit.h"

#include <algorithm>
#include <cstdlib>

namespace cross_check {

std::int64_t ClockOffsetOf(std::vector<std::int64_t>& differences, std::int64_t window_minutes) {
  if (differences.size() < kFewestClockDifferences) return 0;
  const auto middle =
      differences.begin() + static_cast<std::ptrdiff_t>((differences.size() - 1) / 2);
  std::nth_element(differences.begin(), middle, differences.end());
  const std::int64_t median = *middle;
  const auto near_median =
      std::count_if(differences.begin(), differences.end(),
                    [&](std::int64_t d) { return std::abs(d - median) <= window_minutes; });
  // Doubling the count avoids rounding an odd half down: of 11 differences, 5 near ones give 10
  // and fail.
  const bool half_agree = 2 * static_cast<std::size_t>(near_median) >= differences.size();
  return half_agree && std::abs(median) > window_minutes ? median : 0;
}

}  // namespace cross_check
