/*
 * Picks a page's language by walking the query, cookie and Accept-Language texts as string views,
 * copying nothing. CutAt drives the loops: it takes a piece off the front and shortens the
 * caller's view, until that view is empty. A piece that names no known language or has a malformed
 * weight is passed over, not reported, so a choice is made whatever the browser sends.
 * CookieValue's result points into the header it was given, which must outlive it.
 */
#include "robot/page_language.h"

#include <cstdint>

#include "text/ascii_case.h"

namespace robot {
namespace {

using messages::Language;

// RFC 9110's optional whitespace, blanks and tabs.
std::string_view Trimmed(std::string_view text) {
  while (!text.empty() && (text.front() == ' ' || text.front() == '\t')) text.remove_prefix(1);
  while (!text.empty() && (text.back() == ' ' || text.back() == '\t')) text.remove_suffix(1);
  return text;
}

// The text up to `separator` (all of it when there is none); `text` keeps what follows.
std::string_view CutAt(std::string_view& text, char separator) {
  // With no separator `at` is npos, and substr(0, npos) takes the whole text. "ru-RU" cut at '-'
  // gives "ru" and leaves "RU".
  const std::size_t at = text.find(separator);
  const std::string_view piece = text.substr(0, at);
  text = at == text.npos ? std::string_view() : text.substr(at + 1);
  return piece;
}

// A weight "0", "0.5", "1.000" in thousandths; nothing when it is not RFC 9110's qvalue.
std::optional<int> Thousandths(std::string_view weight) {
  // Five characters are the longest weight, "1.000", which also keeps `unit` below from reaching 0
  // while digits remain.
  if (weight.empty() || weight.size() > 5 || (weight[0] != '0' && weight[0] != '1')) {
    return std::nullopt;
  }
  if (weight.size() > 1 && weight[1] != '.') return std::nullopt;
  int thousandths = (weight[0] - '0') * 1000;
  // The first decimal is worth 100 thousandths, the next 10, the last 1: "0.85" gives 0 + 800 + 50
  // = 850.
  int unit = 100;
  for (std::size_t i = 2; i < weight.size(); ++i, unit /= 10) {
    if (weight[i] < '0' || weight[i] > '9') return std::nullopt;
    thousandths += (weight[i] - '0') * unit;
  }
  // The digits alone would let "1.001" through as 1001, so the sum is checked too.
  return thousandths <= 1000 ? std::optional<int>(thousandths) : std::nullopt;
}

// The weight of one element's parameters ";q=0.8"; 1000 when they give none, nothing when the
// weight is malformed.
std::optional<int> WeightOf(std::string_view parameters) {
  while (!parameters.empty()) {
    std::string_view parameter = Trimmed(CutAt(parameters, ';'));
    const std::string_view name = Trimmed(CutAt(parameter, '='));
    // The first q decides. One without "=" leaves an empty value, which Thousandths refuses.
    if (text::EqualWithoutAsciiCase(name, "q")) return Thousandths(Trimmed(parameter));
  }
  return 1000;
}

}  // namespace

std::optional<Language> LanguageNamed(std::string_view name) {
  if (text::EqualWithoutAsciiCase(name, "en")) return Language::kEnglish;
  if (text::EqualWithoutAsciiCase(name, "ru")) return Language::kRussian;
  return std::nullopt;
}

std::optional<std::string_view> CookieValue(std::string_view cookie_header, std::string_view name) {
  while (!cookie_header.empty()) {
    std::string_view pair = Trimmed(CutAt(cookie_header, ';'));
    // The name must match exactly, case included, and the first match wins. Only the first "="
    // splits the pair, so a value may hold more of them.
    if (Trimmed(CutAt(pair, '=')) == name) return Trimmed(pair);
  }
  return std::nullopt;
}

std::optional<Language> AcceptedLanguage(std::string_view accept_language) {
  std::optional<Language> best;
  // Starting at 0 and replacing only on a greater weight is what drops q=0 and keeps the earlier
  // of equals. In "en;q=0.8,ru;q=0.9,ru-RU;q=0.9" English leads with 800, Russian takes over with
  // 900, and the last changes nothing.
  int best_weight = 0;
  while (!accept_language.empty()) {
    std::string_view element = CutAt(accept_language, ',');
    std::string_view range = Trimmed(CutAt(element, ';'));
    const std::optional<Language> language = LanguageNamed(CutAt(range, '-'));
    const std::optional<int> weight = WeightOf(element);
    if (language && weight && *weight > best_weight) {
      best = language;
      best_weight = *weight;
    }
  }
  return best;
}

Language ChooseLanguage(std::string_view query_lang, std::string_view cookie_header,
                        std::string_view accept_language) {
  if (const auto asked = LanguageNamed(query_lang)) return *asked;
  if (const auto cookie = CookieValue(cookie_header, "lang")) {
    // A cookie that names no known language does not end the search: the browser's header is asked
    // next.
    if (const auto kept = LanguageNamed(*cookie)) return *kept;
  }
  return AcceptedLanguage(accept_language).value_or(Language::kEnglish);
}

}  // namespace robot
