#include "contest/log_header.h"

#include <optional>
#include <vector>

#include "text/cp1251.h"

namespace contest {
namespace {

constexpr std::string_view kBlanks = " \t";
constexpr std::string_view kCategoryPrefix = "CATEGORY-";  // of the Cabrillo 3 categories

std::vector<std::string_view> WordsOf(std::string_view text) {
  std::vector<std::string_view> words;
  for (std::size_t start = text.find_first_not_of(kBlanks); start != std::string_view::npos;
       start = text.find_first_not_of(kBlanks, start)) {
    const std::size_t end = std::min(text.find_first_of(kBlanks, start), text.size());
    words.push_back(text.substr(start, end - start));
    start = end;
  }
  return words;
}

std::string JoinedBySingleBlanks(const std::vector<std::string_view>& words) {
  std::string joined;
  for (const std::string_view word : words) {
    if (!joined.empty()) joined += ' ';
    joined += word;
  }
  return joined;
}

std::string DigitsWithoutLeadingZeros(std::string_view value) {
  std::string digits;
  for (const char c : value) {
    if (c >= '0' && c <= '9') digits += c;
  }
  const std::size_t first_significant = digits.find_first_not_of('0');
  if (first_significant == std::string::npos) return digits.empty() ? "" : "0";
  return digits.substr(first_significant);
}

struct TagLine {
  std::string tag;  // upper case
  std::string_view value;
};

// The tag and value of a "TAG: value" line; nothing for any other line.
std::optional<TagLine> TagLineOf(std::string_view line) {
  const std::size_t start = line.find_first_not_of(kBlanks);
  if (start == std::string_view::npos) return std::nullopt;
  line.remove_prefix(start);
  const std::size_t colon = line.find(':');
  if (colon == 0 || colon == std::string_view::npos ||
      line.substr(0, colon).find_first_of(kBlanks) != std::string_view::npos) {
    return std::nullopt;
  }
  return TagLine{text::UpperCase(line.substr(0, colon)), line.substr(colon + 1)};
}

}  // namespace

LogHeader ReadLogHeader(std::string_view log) {
  std::optional<std::string> callsign, claimed_score, cabrillo2_category;
  std::vector<std::string_view> category_words;
  while (!log.empty()) {
    const std::size_t end = std::min(log.find("\r\n"), log.size());
    const std::optional<TagLine> line = TagLineOf(log.substr(0, end));
    log.remove_prefix(std::min(end + 2, log.size()));
    // Most lines are QSO: lines; their words are never needed.
    if (!line) continue;
    if (line->tag == "CALLSIGN" && !callsign) {
      const std::vector<std::string_view> words = WordsOf(line->value);
      callsign = words.empty() ? "" : std::string(words.front());
    } else if (line->tag == "CLAIMED-SCORE" && !claimed_score) {
      claimed_score = DigitsWithoutLeadingZeros(line->value);
    } else if (line->tag == "CATEGORY" && !cabrillo2_category) {
      cabrillo2_category = JoinedBySingleBlanks(WordsOf(line->value));
    } else if (line->tag.starts_with(kCategoryPrefix) && line->tag != kCategoryPrefix) {
      const std::vector<std::string_view> words = WordsOf(line->value);
      category_words.insert(category_words.end(), words.begin(), words.end());
    }
  }
  LogHeader header;
  header.callsign = callsign.value_or("");
  header.claimed_score = claimed_score.value_or("");
  header.category = cabrillo2_category.value_or(JoinedBySingleBlanks(category_words));
  return header;
}

}  // namespace contest
