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

std::string CheckTitle(std::string_view callsign) {
  return "Cross-check of " + std::string(callsign);
}

std::string NotScored(std::string_view error) { return "not scored: " + std::string(error); }

std::string BustedExchange(std::string_view logged, std::string_view sent) {
  return "logged " + std::string(logged) + ", sent " + std::string(sent);
}

}  // namespace contest::page_words
