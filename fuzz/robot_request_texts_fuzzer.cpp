// Reads arbitrary texts as the log robot reads what a browser and a command line give it: the
// Accept-Language and Cookie headers, the ?lang= of a page, the --listen address and the
// --deadline. Each is held to a plain reading of its rules, written another way: regular
// expressions for the shapes, and the C library's calendar for the deadline's day.
#include <fuzzer/FuzzedDataProvider.h>

#include <cstdint>
#include <ctime>
#include <optional>
#include <regex>
#include <string>
#include <vector>

#include "fuzz/require.h"
#include "robot/listen_address.h"
#include "robot/page_language.h"
#include "robot/utc_minute.h"

namespace {

using fuzz::Require;
using messages::Language;

// Only A to Z change; every other byte stays as it came, so the result doesn't depend on the C
// locale.
std::string Lower(std::string text) {
  for (char& c : text) {
    if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
  }
  return text;
}

// Empty pieces are kept: n separators give n + 1 pieces, so "a,,b" gives "a", "" and "b", and an
// empty text gives one empty piece.
std::vector<std::string> Pieces(const std::string& text, char separator) {
  std::vector<std::string> pieces;
  std::string piece;
  for (const char c : text) {
    if (c == separator) {
      pieces.push_back(piece);
      piece.clear();
    } else {
      piece += c;
    }
  }
  pieces.push_back(piece);
  return pieces;
}

std::string Trim(const std::string& text) {
  // The middle group is lazy, so the blanks at the end fall to the last run and not to the group.
  // [\s\S] also takes line breaks, which a dot would not, so any text matches and one of blanks
  // alone gives "".
  static const std::regex blanks("^[ \\t]*([\\s\\S]*?)[ \\t]*$");
  std::smatch match;
  std::regex_match(text, match, blanks);
  return match[1];
}

// The whole name must match: "ru-RU" names nothing here, and ModelAccepted cuts the region off
// before it asks.
std::optional<Language> Named(const std::string& name) {
  if (Lower(name) == "en") return Language::kEnglish;
  if (Lower(name) == "ru") return Language::kRussian;
  return std::nullopt;
}

// A weight in thousandths: 0 to 1 with at most three decimals.
std::optional<int> ModelWeight(const std::string& parameters) {
  static const std::regex weight("^[qQ]$");
  static const std::regex qvalue("^(0(\\.[0-9]{0,3})?|1(\\.0{0,3})?)$");
  for (const std::string& parameter : Pieces(parameters, ';')) {
    const std::size_t equals = parameter.find('=');
    // Without '=', substr(0, npos) is the whole parameter, so a bare "q" counts as a weight with
    // an empty value and is refused below. The first q decides; later ones are not read.
    if (!std::regex_match(Trim(parameter.substr(0, equals)), weight)) continue;
    const std::string value = equals == std::string::npos ? "" : Trim(parameter.substr(equals + 1));
    if (!std::regex_match(value, qvalue)) return std::nullopt;
    // The shape is checked by now, so value[0] is 0 or 1 and the rest are digits. "0.5" leaves
    // "5", padded to "500", which gives 500; "1." leaves nothing, padded to "000", which gives
    // 1000.
    std::string digits = value.size() > 2 ? value.substr(2) : "";
    digits.resize(3, '0');
    return (value[0] - '0') * 1000 + std::stoi(digits);
  }
  return 1000;
}

std::optional<Language> ModelAccepted(const std::string& header) {
  std::optional<Language> best;
  int best_weight = 0;
  for (const std::string& element : Pieces(header, ',')) {
    const std::size_t semicolon = element.find(';');
    const std::string range = Trim(element.substr(0, semicolon));
    const std::optional<Language> language = Named(range.substr(0, range.find('-')));
    const std::optional<int> weight =
        ModelWeight(semicolon == std::string::npos ? "" : element.substr(semicolon + 1));
    // Starting from 0 with a strict comparison rules out weight 0 and keeps the earlier element on
    // a tie. "en;q=0.5, ru-RU" takes English at 500, then Russian at 1000.
    if (language && weight && *weight > best_weight) {
      best = language;
      best_weight = *weight;
    }
  }
  return best;
}

// Names compare with case. A cookie without '=' is present with an empty value, unlike nullopt for
// none; the value runs from the first '=', so "a=b=c" gives "b=c".
std::optional<std::string> ModelCookie(const std::string& header, const std::string& name) {
  for (const std::string& pair : Pieces(header, ';')) {
    const std::size_t equals = pair.find('=');
    if (Trim(pair.substr(0, equals)) == name) {
      return equals == std::string::npos ? "" : Trim(pair.substr(equals + 1));
    }
  }
  return std::nullopt;
}

void CheckLanguage(const std::string& query, const std::string& cookie, const std::string& accept) {
  const std::optional<Language> accepted = ModelAccepted(accept);
  Require(robot::AcceptedLanguage(accept) == accepted,
          "the heaviest of ru and en, the earlier on a tie, none of weight 0 or malformed");
  const std::optional<std::string> lang = ModelCookie(cookie, "lang");
  const std::optional<std::string_view> value = robot::CookieValue(cookie, "lang");
  Require(value.has_value() == lang.has_value() && (!value || std::string(*value) == *lang),
          "the first lang cookie, blanks trimmed");
  // Applied from the weakest source to the strongest, each overwriting the last only when it names
  // a language: a cookie "lang=fr" leaves the browser's choice standing.
  Language expected = accepted.value_or(Language::kEnglish);
  if (lang && Named(*lang)) expected = *Named(*lang);
  if (Named(query)) expected = *Named(query);
  Require(robot::ChooseLanguage(query, cookie, accept) == expected,
          "the query, else the cookie, else the browser, else English");
}

void CheckListenAddress(const std::string& text) {
  // A host outside brackets holds no colon, so "::1:80" does not match while "[::1]:80" does.
  // Leading zeros stay outside the port's group, whose five digits at most cannot overflow stol.
  static const std::regex form("^(?:\\[([\\s\\S]*)\\]|([^:]*)):0*([0-9]{1,5})$");
  std::smatch match;
  std::optional<robot::ListenAddress> expected;
  if (std::regex_match(text, match, form)) {
    const std::string host = match[1].matched ? match[1].str() : match[2].str();
    const long port = std::stol(match[3]);
    // Checked before the cast to 16 bits, which would turn 65536 into 0.
    if (!host.empty() && port <= 65535) {
      expected = robot::ListenAddress{host, static_cast<std::uint16_t>(port)};
    }
  }
  Require(robot::ReadListenAddress(text) == expected,
          "HOST:PORT, an IPv6 host in brackets, the port 0 to 65535");
}

void CheckUtcMinute(const std::string& text) {
  static const std::regex form("^([0-9]{4})-([0-9]{2})-([0-9]{2})[Tt]([0-9]{2}):([0-9]{2})[Zz]$");
  std::smatch match;
  std::optional<std::int64_t> expected;  // minutes since 1970
  if (std::regex_match(text, match, form)) {
    std::tm fields{};
    fields.tm_year = std::stoi(match[1]) - 1900;
    fields.tm_mon = std::stoi(match[2]) - 1;
    fields.tm_mday = std::stoi(match[3]);
    fields.tm_hour = std::stoi(match[4]);
    fields.tm_min = std::stoi(match[5]);
    // timegm rewrites its argument, so it gets a copy and the fields as read stay for the
    // comparison: 2023-02-30 comes back as 2 March and is refused.
    std::tm normal = fields;
    const std::time_t seconds = timegm(&normal);
    // timegm carries a day or an hour out of range into the next; a real moment keeps its own.
    const bool real = normal.tm_year == fields.tm_year && normal.tm_mon == fields.tm_mon &&
                      normal.tm_mday == fields.tm_mday && normal.tm_hour == fields.tm_hour &&
                      normal.tm_min == fields.tm_min && std::stoi(match[1]) >= 1;
    // The seconds are zero, so the division is exact before 1970 too: 1969-12-31T23:59Z is -60
    // seconds, minute -1.
    if (real) expected = std::int64_t(seconds) / 60;
  }
  const std::optional<robot::UtcMinute> minute = robot::ReadUtcMinute(text);
  Require(minute.has_value() == expected.has_value() &&
              (!minute || minute->time_since_epoch().count() == *expected),
          "YYYY-MM-DDTHH:MMZ of a real day and time, years 0001 to 9999");
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  FuzzedDataProvider in(data, size);
  const std::string query = in.ConsumeRandomLengthString(8);
  const std::string cookie = in.ConsumeRandomLengthString(64);
  // Taken last, since it uses up the input; the same text then serves as the Accept-Language
  // header, the address and the deadline.
  const std::string text = in.ConsumeRemainingBytesAsString();
  CheckLanguage(query, cookie, text);
  CheckListenAddress(text);
  CheckUtcMinute(text);
  return 0;
}
