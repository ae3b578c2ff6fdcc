/*
 * Converts between a moment in UTC and its two written forms. Reading goes from the outer shape
 * inwards: length and separators, then digits, then ranges, then the calendar, each step relying
 * on the one before. Showing splits the moment into a day and the time since its midnight.
 */
#include "robot/utc_minute.h"

#include <cstdio>

#include "text/ascii_case.h"

namespace robot {
namespace {

// The number written by `digits` ASCII digits at `at`; nothing when one of them is no digit.
std::optional<int> DigitsAt(std::string_view text, std::size_t at, std::size_t digits) {
  // Does no bounds check: the caller must have made sure that `at + digits` lies within the text.
  int number = 0;
  for (std::size_t i = at; i < at + digits; ++i) {
    if (text[i] < '0' || text[i] > '9') return std::nullopt;
    number = number * 10 + (text[i] - '0');
  }
  return number;
}

bool CharAt(std::string_view text, std::size_t at, char upper) {
  return text::AsciiUpper(text[at]) == upper;
}

}  // namespace

std::optional<UtcMinute> ReadUtcMinute(std::string_view text) {
  // 2026-12-20T18:00Z
  if (text.size() != 17 || text[4] != '-' || text[7] != '-' || !CharAt(text, 10, 'T') ||
      text[13] != ':' || !CharAt(text, 16, 'Z')) {
    return std::nullopt;
  }
  const auto year = DigitsAt(text, 0, 4), month = DigitsAt(text, 5, 2), day = DigitsAt(text, 8, 2),
             hour = DigitsAt(text, 11, 2), minute = DigitsAt(text, 14, 2);
  // The year needs its own test, because chrono takes year 0 as valid.
  if (!year || !month || !day || !hour || !minute || *year < 1 || *hour > 23 || *minute > 59) {
    return std::nullopt;
  }
  const std::chrono::year_month_day date{std::chrono::year(*year),
                                         std::chrono::month(static_cast<unsigned>(*month)),
                                         std::chrono::day(static_cast<unsigned>(*day))};
  // Turns down days the month does not have, such as 2026-02-29.
  if (!date.ok()) return std::nullopt;
  return std::chrono::sys_days(date) + std::chrono::hours(*hour) + std::chrono::minutes(*minute);
}

std::string ShownUtcMinute(UtcMinute minute) {
  // Floor rounds down before 1970 too: one minute before the epoch is 1969-12-31 23:59, not a
  // negative time of 1970-01-01.
  const auto day = std::chrono::floor<std::chrono::days>(minute);
  const std::chrono::year_month_day date(day);
  const std::chrono::hh_mm_ss time(minute - day);
  char shown[64];
  std::snprintf(shown, sizeof shown, "%04d-%02u-%02u %02ld:%02ld UTC", int(date.year()),
                unsigned(date.month()), unsigned(date.day()), long(time.hours().count()),
                long(time.minutes().count()));
  return shown;
}

}  // namespace robot
