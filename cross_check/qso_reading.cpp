#include "cross_check/qso_reading.h"

#include <algorithm>
#include <optional>

#include "formatting/separators.h"
#include "text/ascii_case.h"

namespace cross_check {
namespace {

constexpr std::size_t kWordsBeforeHalves = 5;  // QSO:, frequency, mode, date, time
constexpr std::size_t kFewestHalfWords = 4;
constexpr std::int64_t kMinutesPerDay = 24 * 60;

struct BandRange {
  std::int64_t lowest_khz;
  std::int64_t highest_khz;
  std::string_view name;
};

constexpr BandRange kBands[] = {
    {1800, 2000, "160m"},  {3500, 4000, "80m"},   {7000, 7300, "40m"},   {10100, 10150, "30m"},
    {14000, 14350, "20m"}, {18068, 18168, "17m"}, {21000, 21450, "15m"}, {24890, 24990, "12m"},
    {28000, 29700, "10m"}, {50000, 54000, "6m"},
};
// More significant digits than the highest band edge has can be no band of the table.
constexpr std::size_t kMostBandDigits = 5;

bool IsDigit(char c) { return c >= '0' && c <= '9'; }

bool AllDigits(std::string_view text) {
  return !text.empty() && std::all_of(text.begin(), text.end(), IsDigit);
}

// The value of a text of digits that has at most a few of them.
std::int64_t ValueOfDigits(std::string_view digits) {
  std::int64_t value = 0;
  for (const char digit : digits) value = value * 10 + (digit - '0');
  return value;
}

// The line's words, in a list each thread keeps for every line it reads.
const std::vector<std::string_view>& WordsOf(std::string_view line) {
  thread_local std::vector<std::string_view> words;
  words.clear();
  // Words are a few bytes long: a byte loop costs less than a search call for each.
  std::size_t at = 0;
  while (at < line.size()) {
    while (at < line.size() && formatting::IsQsoLineSeparator(line[at])) ++at;
    const std::size_t start = at;
    while (at < line.size() && !formatting::IsQsoLineSeparator(line[at])) ++at;
    if (at > start) words.push_back(line.substr(start, at - start));
  }
  return words;
}

std::string BandOf(std::string_view frequency) {
  if (AllDigits(frequency)) {
    const std::string_view significant =
        frequency.substr(std::min(frequency.find_first_not_of('0'), frequency.size()));
    if (significant.size() <= kMostBandDigits) {
      const std::int64_t khz = ValueOfDigits(significant);
      for (const BandRange& band : kBands) {
        if (khz >= band.lowest_khz && khz <= band.highest_khz) return std::string(band.name);
      }
    }
  }
  return text::AsciiUpperCase(frequency);
}

std::string ModeOf(std::string_view mode) {
  std::string upper = text::AsciiUpperCase(mode);
  if (upper == "SSB" || upper == "USB" || upper == "LSB") return "PH";
  return upper;
}

bool IsLeapYear(std::int64_t year) { return (year % 4 == 0 && year % 100 != 0) || year % 400 == 0; }

std::int64_t DaysBeforeMonth(std::int64_t year, std::int64_t month) {
  constexpr std::int64_t kDaysBeforeMonth[] = {0,   31,  59,  90,  120, 151,
                                               181, 212, 243, 273, 304, 334};
  return kDaysBeforeMonth[month - 1] + (month > 2 && IsLeapYear(year) ? 1 : 0);
}

std::int64_t DaysInMonth(std::int64_t year, std::int64_t month) {
  return month == 12 ? 31 : DaysBeforeMonth(year, month + 1) - DaysBeforeMonth(year, month);
}

// Days since 0001-01-01 of a real calendar day given as YYYY-MM-DD; none for anything else.
std::optional<std::int64_t> DayOf(std::string_view date) {
  if (date.size() != 10 || date[4] != '-' || date[7] != '-') return std::nullopt;
  const std::string_view year_digits = date.substr(0, 4);
  const std::string_view month_digits = date.substr(5, 2);
  const std::string_view day_digits = date.substr(8, 2);
  if (!AllDigits(year_digits) || !AllDigits(month_digits) || !AllDigits(day_digits)) {
    return std::nullopt;
  }
  const std::int64_t year = ValueOfDigits(year_digits);
  const std::int64_t month = ValueOfDigits(month_digits);
  const std::int64_t day = ValueOfDigits(day_digits);
  if (year < 1 || month < 1 || month > 12 || day < 1 || day > DaysInMonth(year, month)) {
    return std::nullopt;
  }
  const std::int64_t years_before = year - 1;
  const std::int64_t leap_days_before = years_before / 4 - years_before / 100 + years_before / 400;
  return years_before * 365 + leap_days_before + DaysBeforeMonth(year, month) + day - 1;
}

// Minutes since midnight of a time given as HHMM; none for anything else.
std::optional<std::int64_t> MinuteOfDayOf(std::string_view time) {
  if (time.size() != 4 || !AllDigits(time)) return std::nullopt;
  const std::int64_t hours = ValueOfDigits(time.substr(0, 2));
  const std::int64_t minutes = ValueOfDigits(time.substr(2, 2));
  if (hours > 23 || minutes > 59) return std::nullopt;
  return hours * 60 + minutes;
}

bool IsOneDigit(std::string_view word) { return word.size() == 1 && IsDigit(word[0]); }

// How many of the words after the fifth make the sent and the received half, a final one-digit
// word of an odd count being a transmitter number; 0 when they make no halves. The line has at
// least five words.
std::size_t HalfWordCount(std::size_t word_count, std::string_view last_word) {
  std::size_t half_words = word_count - kWordsBeforeHalves;
  if (half_words % 2 == 1 && IsOneDigit(last_word)) --half_words;
  if (half_words % 2 == 1 || half_words < kFewestHalfWords) return 0;
  return half_words;
}

}  // namespace

QsoReading ReadQsoLine(std::string_view line) {
  QsoReading reading;
  const std::vector<std::string_view>& words = WordsOf(line);
  reading.word_count = words.size();
  if (words.size() < kWordsBeforeHalves) return reading;
  reading.time.append(words[3]).append(1, ' ').append(words[4]);

  const std::size_t half_words = HalfWordCount(words.size(), words.back());
  if (half_words == 0) return reading;
  const std::size_t sent_half = kWordsBeforeHalves;
  const std::size_t received_half = sent_half + half_words / 2;
  const std::size_t halves_end = sent_half + half_words;
  reading.sent_exchange = words[received_half - 1];
  reading.worked = words[received_half];
  reading.received_exchange = words[halves_end - 1];

  const std::optional<std::int64_t> day = DayOf(words[3]);
  const std::optional<std::int64_t> minute_of_day = MinuteOfDayOf(words[4]);
  if (!day || !minute_of_day) return reading;
  reading.checkable = true;
  reading.band = BandOf(words[1]);
  reading.mode = ModeOf(words[2]);
  reading.minute = *day * kMinutesPerDay + *minute_of_day;
  return reading;
}

std::optional<UncheckedReason> WhyUnchecked(std::string_view line) {
  const std::vector<std::string_view>& words = WordsOf(line);
  if (words.size() < kWordsBeforeHalves) return UncheckedReason::kFewerThanFiveWords;
  if (HalfWordCount(words.size(), words.back()) == 0) return UncheckedReason::kNoExchangeHalves;
  if (!DayOf(words[3])) return UncheckedReason::kBadDate;
  if (!MinuteOfDayOf(words[4])) return UncheckedReason::kBadTime;
  return std::nullopt;
}

std::optional<std::size_t> BandTableIndex(std::string_view band) {
  for (std::size_t i = 0; i < std::size(kBands); ++i) {
    if (kBands[i].name == band) return i;
  }
  return std::nullopt;
}

}  // namespace cross_check
