#include "contest/page_words.h"

#include "text/decimal.h"

namespace contest::page_words {

std::string LogCounts(std::int64_t logs, std::int64_t scored, std::int64_t failed) {
  return "Logs: " + text::IntToStr(logs) + ", scored: " + text::IntToStr(scored) +
         ", failed: " + text::IntToStr(failed) + ".";
}

std::string CategoryHeading(std::string_view category) {
  return "Category " + std::string(category);
}

std::string MissingLogsCount(std::int64_t calls, std::int64_t shown) {
  if (calls == 0) return "Every call that two or more logs worked sent a log.";
  const std::string worked = text::IntToStr(calls) + (calls == 1 ? " call" : " calls") +
                             " that two or more logs worked sent no log";
  if (shown == calls) return worked + ".";
  return worked + "; the " + text::IntToStr(shown) + " that the most logs worked:";
}

std::string CheckTitle(std::string_view callsign) {
  return "Cross-check of " + std::string(callsign);
}

std::string NotScored(std::string_view error) { return "not scored: " + std::string(error); }

std::string ClockOffsetMinutes(std::int64_t minutes) {
  const std::string unit = minutes == 1 || minutes == -1 ? " minute" : " minutes";
  return (minutes > 0 ? "+" : "") + text::IntToStr(minutes) + unit;
}

std::string RulingWithReason(RulingKind ruling, std::string_view reason) {
  std::string text(kRulings[static_cast<std::size_t>(ruling)]);
  if (!reason.empty()) text.append(": ").append(reason);
  return text;
}

std::string BustedExchange(std::string_view logged, std::string_view sent) {
  return "logged " + std::string(logged) + ", sent " + std::string(sent);
}

}  // namespace contest::page_words
