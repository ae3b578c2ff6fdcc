/*
 * Checks UtcTimeText against fixed moments on both sides of 1970, with a leap day among them.
 */
#include "robot/utc_time.h"

#include <gtest/gtest.h>

#include <chrono>

namespace robot {
namespace {

using namespace std::chrono;

TEST(UtcTimeText, WritesTheSecondAMomentFallsInAsIso8601) {
  // Fractions go down to the second begun, also before 1970: half a second before the epoch is
  // 23:59:59, where cutting towards zero would give 00:00:00.
  const struct {
    system_clock::time_point moment;
    const char* text;
  } kCases[] = {
      {sys_days(year(2026) / December / 17) + 16h + 46min + 45s + 999ms, "2026-12-17T16:46:45Z"},
      {sys_days(year(2024) / February / 29) + 23h + 59min + 59s, "2024-02-29T23:59:59Z"},
      {sys_days(year(2000) / March / 1), "2000-03-01T00:00:00Z"},
      {system_clock::time_point(), "1970-01-01T00:00:00Z"},
      {sys_days(year(1969) / December / 31) + 23h + 59min + 59s + 500ms, "1969-12-31T23:59:59Z"},
  };
  for (const auto& [moment, text] : kCases) {
    SCOPED_TRACE(text);
    EXPECT_EQ(UtcTimeText(moment), text);
  }
}

}  // namespace
}  // namespace robot
