/*
 * Gathers the header fields from the tag lines in one walk over the whole log. The optionals tell
 * a tag seen with an empty value from one not seen, which is how the first line of a tag keeps its
 * right. The header is put together after the walk, when it is known whether a CATEGORY: line
 * displaces the CATEGORY-* words.
 */
#include "contest/log_header.h"

#include <optional>
#include <vector>

#include "text/cabrillo.h"
#include "text/cp1251.h"
#include "text/line_walk.h"

namespace contest {
namespace {

constexpr std::string_view kBlanks = " \t";
constexpr std::string_view kCategoryPrefix = "CATEGORY-";  // of the Cabrillo 3 categories

std::vector<std::string_view> WordsOf(std::string_view text) {
  std::vector<std::string_view> words;
  for (std::size_t start = text.find_first_not_of(kBlanks); start != std::string_view::npos;
       start = text.find_first_not_of(kBlanks, start)) {
    // The last word may have no blank after it; the search then gives npos, which is cut to the
    // text's end.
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
  // "0,012" gives "12". "000" gives "0", so that a claim of zero stays apart from no claim, which
  // is empty.
  const std::size_t first_significant = digits.find_first_not_of('0');
  if (first_significant == std::string::npos) return digits.empty() ? "" : "0";
  return digits.substr(first_significant);
}

}  // namespace

LogHeader ReadLogHeader(std::string_view log) {
  std::optional<std::string> callsign, claimed_score, cabrillo2_category;
  std::vector<std::string_view> category_words;
  text::WalkLines(log, [&](std::string_view log_line, bool) {
    const std::optional<text::TagLine> line = text::TagLineOf(log_line);
    // Most lines are QSO: lines; their words are never needed.
    if (!line) return true;
    const std::string tag = text::UpperCase(line->tag);
    if (tag == "CALLSIGN" && !callsign) {
      const std::vector<std::string_view> words = WordsOf(line->value);
      // A CALLSIGN: line without a word still sets the optional, so a later one does not replace
      // it.
      callsign = words.empty() ? "" : std::string(words.front());
    } else if (tag == "CLAIMED-SCORE" && !claimed_score) {
      claimed_score = DigitsWithoutLeadingZeros(line->value);
    } else if (tag == "CATEGORY" && !cabrillo2_category) {
      cabrillo2_category = JoinedBySingleBlanks(WordsOf(line->value));
    } else if (tag.starts_with(kCategoryPrefix) && tag != kCategoryPrefix) {
      const std::vector<std::string_view> words = WordsOf(line->value);
      // CATEGORY-OPERATOR: SINGLE-OP followed by CATEGORY-BAND: ALL gives "SINGLE-OP ALL" in the
      // end.
      category_words.insert(category_words.end(), words.begin(), words.end());
    }
    return true;
  });
  LogHeader header;
  header.callsign = callsign.value_or("");
  header.claimed_score = claimed_score.value_or("");
  // An empty CATEGORY: line wins here too and leaves the category empty.
  header.category = cabrillo2_category.value_or(JoinedBySingleBlanks(category_words));
  return header;
}

}  // namespace contest
