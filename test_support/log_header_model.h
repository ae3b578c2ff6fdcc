#pragma once

// What a committee reads from a Cabrillo log's header, by the plain rules: "TAG: value" lines,
// the tag at the line's start (blanks and tabs before it aside) in any case, the value's
// words split at blanks and tabs; the first CALLSIGN:, CATEGORY: and CLAIMED-SCORE: line
// counts, and every CATEGORY-*: line does.

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "test_support/cabrillo_model.h"
#include "test_support/plain_rules.h"

namespace test_support {

struct LogHeaderFields {
  std::string callsign;
  std::string category;
  std::string claimed_score;
};

inline std::vector<std::string> WordsLiterally(std::string_view value) {
  std::vector<std::string> words;
  std::string word;
  for (const char c : value) {
    if (!IsBlankLiterally(c)) {
      word += c;
    } else if (!word.empty()) {
      words.push_back(word);
      word.clear();
    }
  }
  if (!word.empty()) words.push_back(word);
  return words;
}

inline std::string JoinedLiterally(const std::vector<std::string>& parts) {
  std::string joined;
  for (std::size_t i = 0; i < parts.size(); ++i) joined += (i > 0 ? " " : "") + parts[i];
  return joined;
}

// The number a claimed score's digits spell, written without leading zeros.
inline std::string ClaimedScoreLiterally(std::string_view value) {
  std::string digits;
  for (const char c : value) {
    if (c >= '0' && c <= '9') digits += c;
  }
  while (digits.size() > 1 && digits.front() == '0') digits.erase(0, 1);
  return digits;
}

inline LogHeaderFields ReadLogHeaderLiterally(const std::string& log) {
  std::optional<std::string> callsign, claimed_score, cabrillo2_category;
  std::vector<std::string> cabrillo3_categories;
  for (const std::string& line : LiteralLines(log).Lines()) {
    std::size_t start = 0;
    while (start < line.size() && IsBlankLiterally(line[start])) ++start;
    const std::size_t colon = line.find(':', start);
    if (colon == std::string::npos || colon == start) continue;
    std::string tag;
    bool blank_in_tag = false;
    for (std::size_t i = start; i < colon; ++i) {
      tag += AsciiUpper(line[i]);
      blank_in_tag = blank_in_tag || IsBlankLiterally(line[i]);
    }
    if (blank_in_tag) continue;
    const std::vector<std::string> words = WordsLiterally(line.substr(colon + 1));
    if (tag == "CALLSIGN" && !callsign) callsign = words.empty() ? "" : words.front();
    if (tag == "CLAIMED-SCORE" && !claimed_score) {
      claimed_score = ClaimedScoreLiterally(line.substr(colon + 1));
    }
    if (tag == "CATEGORY" && !cabrillo2_category) cabrillo2_category = JoinedLiterally(words);
    if (tag.size() > 9 && tag.starts_with("CATEGORY-") && !words.empty()) {
      cabrillo3_categories.push_back(JoinedLiterally(words));
    }
  }
  return {callsign.value_or(""),
          cabrillo2_category ? *cabrillo2_category : JoinedLiterally(cabrillo3_categories),
          claimed_score.value_or("")};
}

}  // namespace test_support
