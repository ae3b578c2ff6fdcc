/*
 * Pins down how one QSO line of a contest log is split into words and turned into time, worked
 * call, exchanges, band, mode and minute. Most tests build a whole line around the part they vary
 * and compare the QsoReading that ReadQsoLine returns. WhyUnchecked is held to the same verdict:
 * it gives no reason exactly when the reading is checkable. The last test sets ReadQsoLine against
 * the test support's plain reading on thousands of generated lines. A reading's texts lie within
 * its line, so the line has to outlive the reading.
 */
#include "cross_check/qso_reading.h"

#include <gtest/gtest.h>

#include <random>
#include <string>
#include <vector>

#include "test_support/cross_check_model.h"

namespace cross_check {
namespace {

// Ends in a blank, so a case's text starts the sixth word; with an empty text the line still has
// its five words and so a time.
const std::string kFirstFive = "QSO: 14025 CW 2026-12-12 0834 ";

TEST(QsoReading, ReadsEveryFieldOfACheckableLine) {
  const std::string line = "QSO: 14025 CW 2026-12-12 0834 RA3ABC 599 16 UA9QCB 599 17";
  const QsoReading reading = ReadQsoLine(line);
  // Five leading words and two halves of three. The second half's first word is the station
  // worked, and each half's last word is its exchange.
  EXPECT_EQ(reading.word_count, 11u);
  EXPECT_EQ(reading.time, "2026-12-12 0834");
  EXPECT_EQ(reading.worked, "UA9QCB");
  EXPECT_EQ(reading.sent_exchange, "16");
  EXPECT_EQ(reading.received_exchange, "17");
  EXPECT_TRUE(reading.checkable);
  EXPECT_EQ(reading.band, "20m");
  EXPECT_EQ(reading.mode, "CW");
  EXPECT_EQ(reading.minute, test_support::ReadQsoLinePlainly(line).minute);
}

// An odd count loses its last word if that is a single digit. What remains must be even and at
// least four, and is cut in the middle. "A B C D E F G H 9" drops the 9 and splits into A to D and
// E to H: D was sent, E worked, H received. "RA3ABC 16 7" drops the 7, and two words are too few.
TEST(QsoReading, SplitsTheWordsAfterTheFifthIntoASentAndAReceivedHalf) {
  const struct {
    std::string after_fifth;
    std::string sent_exchange, worked, received_exchange;  // all empty: no halves
  } cases[] = {
      {"RA3ABC 16 UA9QCB 17", "16", "UA9QCB", "17"},
      {"RA3ABC 599 16 UA9QCB 599 17", "16", "UA9QCB", "17"},
      {"RA3ABC 599 16 UA9QCB 599 17 0", "16", "UA9QCB", "17"},  // a transmitter number
      {"RA3ABC 599 16 UA9QCB 599 7", "16", "UA9QCB", "7"},      // an even count keeps its digit
      {"RA3ABC 16 UA9QCB 17 5 7", "UA9QCB", "17", "7"},         // halves by count, not by look
      {"A B C D E F G H 9", "D", "E", "H"},
      {"RA3ABC 599 16 UA9QCB 599 17 12", "", "", ""},  // two digits are no transmitter number
      {"RA3ABC 599 16 UA9QCB 599 17 x", "", "", ""},
      {"RA3ABC 16 UA9QCB", "", "", ""},
      {"RA3ABC 16 7", "", "", ""},
      {"RA3ABC 16", "", "", ""},
      {"", "", "", ""},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.after_fifth);
    const std::string line = kFirstFive + c.after_fifth;  // the reading's texts lie within it
    const QsoReading reading = ReadQsoLine(line);
    EXPECT_EQ(reading.sent_exchange, c.sent_exchange);
    EXPECT_EQ(reading.worked, c.worked);
    EXPECT_EQ(reading.received_exchange, c.received_exchange);
    // The date and time in kFirstFive are real, so here the halves alone decide whether the line
    // is checkable.
    EXPECT_EQ(reading.checkable, !c.worked.empty());
    EXPECT_EQ(reading.time, "2026-12-12 0834");
  }
}

TEST(QsoReading, SkipsEveryRunOfBlanks) {
  const QsoReading reading = ReadQsoLine(" QSO:  14025 CW 2026-12-12   0834 RA3ABC 16 UA9QCB 17 ");
  // Blanks at either end of the line add no empty word to the count.
  EXPECT_EQ(reading.word_count, 9u);
  // Three blanks part the date from the time in the line, but the reading joins them with one, so
  // times compare equal whatever the spacing.
  EXPECT_EQ(reading.time, "2026-12-12 0834");
  EXPECT_EQ(reading.worked, "UA9QCB");
  EXPECT_TRUE(reading.checkable);
}

TEST(QsoReading, LeavesALineWithFewerThanFiveWordsWithoutTimeOrHalves) {
  // Each literal is copied into a string that lives through the loop body, so the reading's texts
  // stay valid. The lines have four, one and no words; even with a date present, no time is given
  // until the fifth word is there.
  for (const std::string line : {"QSO: 14025 CW 2026-12-12", "QSO:", ""}) {
    SCOPED_TRACE(line);
    const QsoReading reading = ReadQsoLine(line);
    EXPECT_EQ(reading.time, "");
    EXPECT_EQ(reading.worked, "");
    EXPECT_FALSE(reading.checkable);
  }
}

// The rows walk the edges: years 0001 to 9999, the leap rule for centuries (2000 has a 29
// February, 1900 has none) and 2359 as the last minute. Length alone is not enough: "2026-1-012"
// has ten characters but a misplaced hyphen, and "08:4" has four but not four digits.
TEST(QsoReading, ChecksOnlyARealCalendarDayAndTime) {
  const struct {
    std::string date, time;
    bool real;
  } cases[] = {
      {"2026-12-12", "0834", true},  {"2024-02-29", "0834", true},   {"2000-02-29", "0834", true},
      {"2026-02-29", "0834", false}, {"1900-02-29", "0834", false},  {"2026-04-30", "0834", true},
      {"2026-04-31", "0834", false}, {"2026-13-01", "0834", false},  {"2026-00-01", "0834", false},
      {"2026-01-00", "0834", false}, {"2026-01-32", "0834", false},  {"0001-01-01", "0000", true},
      {"9999-12-31", "2359", true},  {"0000-12-31", "0834", false},  {"2026-1-012", "0834", false},
      {"2026-12-1", "0834", false},  {"20261212", "0834", false},    {"2026/12/12", "0834", false},
      {"2026-12-12", "2460", false}, {"2026-12-12", "2400", false},  {"2026-12-12", "0060", false},
      {"2026-12-12", "834", false},  {"2026-12-12", "08340", false}, {"2026-12-12", "08:4", false},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.date + " " + c.time);
    const std::string line =
        "QSO: 14025 CW " + c.date + " " + c.time + " RA3ABC 599 16 UA9QCB 599 17";
    const QsoReading reading = ReadQsoLine(line);
    EXPECT_EQ(reading.checkable, c.real);
    // Band and mode are filled in only for a checkable line, so a bad date leaves them empty
    // although the frequency and mode words are good.
    EXPECT_EQ(reading.band, c.real ? "20m" : "");
    EXPECT_EQ(reading.mode, c.real ? "CW" : "");
    // The CSV shows whom and when a line meant, even when its date cannot be read.
    EXPECT_EQ(reading.worked, "UA9QCB");
    // Slashes and colons break no word, so "2026/12/12" and "08:4" come back whole.
    EXPECT_EQ(reading.time, c.date + " " + c.time);
  }
}

// The checks run in the order word count, halves, date, time, and the first that fails gives the
// reason. Rows with two faults prove the order: 2026-02-29 with 2400 reports the date. In
// "12.12.2026" the dots break words, so the fourth word is just "12"; six words are left to halve,
// and the date is what fails.
TEST(QsoReading, TellsWhyALineIsNotCheckedInTheOrderTheReadingFindsIt) {
  using Reason = std::optional<UncheckedReason>;
  const struct {
    std::string line;
    Reason reason;
  } cases[] = {
      {"QSO: 14025 CW 2026-12-12 0834 RA3ABC 599 16 UA9QCB 599 17", std::nullopt},
      {"QSO: 14025 CW 2026-12-12 0834 RA3ABC 599 16 UA9QCB 599 17 0", std::nullopt},
      {"  QSO:  14025 CW 2026-12-12   0834 RA3ABC 16 UA9QCB 17  ", std::nullopt},
      {"", UncheckedReason::kFewerThanFiveWords},
      {"QSO:", UncheckedReason::kFewerThanFiveWords},
      {"QSO: 14025 CW 2026-12-12", UncheckedReason::kFewerThanFiveWords},
      {"QSO: 14025 CW 2026-12-12 0834", UncheckedReason::kNoExchangeHalves},
      {"QSO: 14025 CW 2026-12-12 0834 RA3ABC 16 UA9QCB", UncheckedReason::kNoExchangeHalves},
      {"QSO: 14025 CW 2026-12-12 0834 RA3ABC 16 7", UncheckedReason::kNoExchangeHalves},
      // Two digits are no transmitter number, so the count stays odd.
      {"QSO: 14025 CW 2026-12-12 0834 RA3ABC 599 16 UA9QCB 599 17 12",
       UncheckedReason::kNoExchangeHalves},
      // "14025.5" formatted: the extra word shifts the count and then the date.
      {"QSO: 14025 5 CW 2026-12-12 0834 RA3ABC 599 16 UA9QCB 599 17",
       UncheckedReason::kNoExchangeHalves},
      {"QSO: 14025 5 CW 2026-12-12 0834 RA3ABC 599 16 UA9QCB 599 17 0", UncheckedReason::kBadDate},
      // Halves are looked for before the date, and the date before the time.
      {"QSO: 14025 CW 2026-13-12 2400 RA3ABC 16 UA9QCB", UncheckedReason::kNoExchangeHalves},
      {"QSO: 14025 CW 2026-02-29 2400 RA3ABC 16 UA9QCB 17", UncheckedReason::kBadDate},
      {"QSO: 14025 CW 12.12.2026 0834 RA3ABC 16 UA9QCB 17", UncheckedReason::kBadDate},
      {"QSO: 14025 CW 2026-12-12 2400 RA3ABC 16 UA9QCB 17", UncheckedReason::kBadTime},
      {"QSO: 14025 CW 2026-12-12 08:34 RA3ABC 16 UA9QCB 17", UncheckedReason::kBadTime},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.line);
    EXPECT_EQ(WhyUnchecked(c.line), c.reason);
    EXPECT_EQ(ReadQsoLine(c.line).checkable, !c.reason.has_value());
  }
}

TEST(QsoReading, CountsMinutesAcrossDaysMonthsAndYears) {
  // Only the number leaves the lambda, so it does not matter that the line is a temporary.
  const auto minute = [](const std::string& date_time) {
    return ReadQsoLine("QSO: 14025 CW " + date_time + " RA3ABC 16 UA9QCB 17").minute;
  };
  // Minute 0 is the start of the earliest day that can be read.
  EXPECT_EQ(minute("0001-01-01 0000"), 0);
  EXPECT_EQ(minute("2026-12-12 0835") - minute("2026-12-12 0834"), 1);
  EXPECT_EQ(minute("2026-12-13 0000") - minute("2026-12-12 2359"), 1);
  EXPECT_EQ(minute("2024-02-29 0000") - minute("2024-02-28 2359"), 1);
  EXPECT_EQ(minute("2026-03-01 0000") - minute("2026-02-28 2359"), 1);
  EXPECT_EQ(minute("2027-01-01 0000") - minute("2026-12-31 2359"), 1);
  // One day apart in 1900 but two in 2000, where 29 February lies between.
  EXPECT_EQ(minute("1900-03-01 0000") - minute("1900-02-28 0000"), 1440);
  EXPECT_EQ(minute("2000-03-01 0000") - minute("2000-02-28 0000"), 2 * 1440);
  // The first day counts as 0, so the last of 3652059 days is number 3652058. The result,
  // 5258964959, is beyond 32 bits.
  EXPECT_EQ(minute("9999-12-31 2359"), 3652058LL * 1440 + 1439);  // 3652059 days in all
}

// Both ends of a band belong to it, so each band has rows at its edges and one step outside.
// Leading zeros are ignored however many there are, so length cannot tell whether a number is too
// big. The 2 to the 64th row would pass for 14025, and so for 20m, if the value wrapped round.
TEST(QsoReading, TakesTheBandFromTheTableOrElseTheFrequencyInUpperCase) {
  const struct {
    std::string frequency, band;
  } cases[] = {
      {"1799", "1799"},
      {"1800", "160m"},
      {"2000", "160m"},
      {"2001", "2001"},
      {"3499", "3499"},
      {"3500", "80m"},
      {"4000", "80m"},
      {"4001", "4001"},
      {"6999", "6999"},
      {"7000", "40m"},
      {"7300", "40m"},
      {"7301", "7301"},
      {"10099", "10099"},
      {"10100", "30m"},
      {"10150", "30m"},
      {"10151", "10151"},
      {"13999", "13999"},
      {"14000", "20m"},
      {"14350", "20m"},
      {"14351", "14351"},
      {"18067", "18067"},
      {"18068", "17m"},
      {"18168", "17m"},
      {"18169", "18169"},
      {"20999", "20999"},
      {"21000", "15m"},
      {"21450", "15m"},
      {"21451", "21451"},
      {"24889", "24889"},
      {"24890", "12m"},
      {"24990", "12m"},
      {"24991", "24991"},
      {"27999", "27999"},
      {"28000", "10m"},
      {"29700", "10m"},
      {"29701", "29701"},
      {"49999", "49999"},
      {"50000", "6m"},
      {"54000", "6m"},
      {"54001", "54001"},
      {"7", "7"},
      {"50", "50"},
      {"014025", "20m"},
      {"00000000000000000000014025", "20m"},
      {"140250000000000000000000000", "140250000000000000000000000"},
      {"18446744073709565641", "18446744073709565641"},  // 2 to the 64th and 14025
      {"14025x", "14025X"},
      {"7mhz", "7MHZ"},
      {"\xE0\x37", "\xE0\x37"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.frequency);
    // "A 1 B 2" is the shortest tail that gives two halves; without them the line would not be
    // checkable and the band would stay empty. The temporary line lives until the comparison is
    // done.
    EXPECT_EQ(ReadQsoLine("QSO: " + c.frequency + " CW 2026-12-12 0834 A 1 B 2").band, c.band);
  }
}

TEST(QsoReading, RanksTheBandsOfTheTableByFrequencyAndNoOtherBand) {
  // Lowest frequency first, so the index rises as the wavelength falls: 160m is 0 and 6m is 9.
  const std::string_view by_frequency[] = {"160m", "80m", "40m", "30m", "20m",
                                           "17m",  "15m", "12m", "10m", "6m"};
  for (std::size_t i = 0; i < std::size(by_frequency); ++i) {
    EXPECT_EQ(BandTableIndex(by_frequency[i]), i) << by_frequency[i];
  }
  // The name must match exactly, in case and without blanks. "7301" is what ReadQsoLine gives as
  // the band of a frequency outside the table, and it has no index.
  for (const std::string_view other : {"7301", "20M", "2m", "", "160m "}) {
    EXPECT_EQ(BandTableIndex(other), std::nullopt) << other;
  }
}

// Case is folded before the sidebands are matched, so "Lsb" becomes PH. The whole word must match,
// which leaves "SSB2" alone, and FM stays a mode of its own.
TEST(QsoReading, UpperCasesTheModeAndReadsSidebandsAsPhone) {
  const struct {
    std::string mode, read;
  } cases[] = {
      {"CW", "CW"},     {"cw", "CW"},
      {"SSB", "PH"},    {"ssb", "PH"},
      {"USB", "PH"},    {"Lsb", "PH"},
      {"PH", "PH"},     {"FM", "FM"},
      {"SSB2", "SSB2"}, {"\xD1\xD1\xC1", "\xD1\xD1\xC1"},  // Cyrillic letters are not folded
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.mode);
    EXPECT_EQ(ReadQsoLine("QSO: 14025 " + c.mode + " 2026-12-12 0834 A 1 B 2").mode, c.read);
  }
}

TEST(QsoReading, ReadsADecimalFrequencySplitByTheSeparatorsAsMoreWords) {
  // "14025.5" is two words, as the formatter leaves it or not, so every word after it moved
  // one place on.
  for (const std::string frequency : {"14025 5", "14025.5"}) {
    SCOPED_TRACE(frequency);
    // The readings' texts lie within the lines, which outlive them.
    const std::string line =
        "QSO: " + frequency + " CW 2026-12-12 0834 RA3ABC 599 16 UA9QCB 599 17";
    // Twelve words: the fourth and fifth are now CW and the date, and the seven after them end in
    // "17", which is not a single digit, so there are no halves.
    const QsoReading unreadable = ReadQsoLine(line);
    EXPECT_EQ(unreadable.time, "CW 2026-12-12");
    EXPECT_EQ(unreadable.worked, "");
    EXPECT_FALSE(unreadable.checkable);
    // The 0 makes eight words after the fifth, an even count, so it is kept: 0834 RA3ABC 599 16
    // and UA9QCB 599 17 0. The worked station lands in its place again, but CW stands where the
    // date should be and the line stays unchecked.
    const std::string with_transmitter = line + " 0";
    const QsoReading shifted = ReadQsoLine(with_transmitter);
    EXPECT_EQ(shifted.worked, "UA9QCB");
    EXPECT_FALSE(shifted.checkable);
  }
}

TEST(QsoReading, ReadsALineAsTheLogHoldsItAsTheFormatterLeavesIt) {
  // Every run of blanks, dots, commas, marks and tabs is one word break, and a leading run is
  // none.
  const QsoReading raw =
      ReadQsoLine(" \tQSO:\t14025 CW, 2026-12-12!  0834 RA3ABC?599.16\tUA9QCB 599 ,17. ");
  const QsoReading formatted =
      ReadQsoLine("QSO: 14025 CW 2026-12-12 0834 RA3ABC 599 16 UA9QCB 599 17 ");
  // Both readings are held to the same literal values, so they cannot agree by being wrong alike.
  // Their lines are string literals, so the copied readings stay valid.
  for (const QsoReading& reading : {raw, formatted}) {
    EXPECT_EQ(reading.word_count, 11u);
    EXPECT_EQ(reading.time, "2026-12-12 0834");
    EXPECT_EQ(reading.sent_exchange, "16");
    EXPECT_EQ(reading.worked, "UA9QCB");
    EXPECT_EQ(reading.received_exchange, "17");
    EXPECT_EQ(reading.band, "20m");
    EXPECT_EQ(reading.mode, "CW");
    EXPECT_EQ(reading.minute, formatted.minute);
    EXPECT_TRUE(reading.checkable);
  }
}

TEST(QsoReading, AgreesWithThePlainReadingOnRandomLines) {
  // The first five pools serve the first five words in turn; the last serves every later word,
  // mixing calls, reports and single digits so that halves of many shapes arise.
  const std::vector<std::string> pool[] = {
      {"QSO:", "qso:"},
      {"14025", "7", "1800", "54001", "014000", "7mhz", "abc"},
      {"CW", "ssb", "Usb", "PH", "rtty"},
      {"2026-12-12", "2024-02-29", "2026-02-29", "1900-02-29", "0000-01-01", "9999-12-31",
       "2026-13-01", "2026-12-32", "2026-1-1"},
      {"0834", "0000", "2359", "2400", "0060", "834"},
      {"RA3ABC", "599", "16", "0", "7", "x", "UA9QCB", "ua9qcb", "12"},
  };
  // The fixed seed repeats the same lines on each run, so a failure can be reproduced.
  std::mt19937 random(21);
  for (int attempt = 0; attempt < 5000; ++attempt) {
    std::string line;
    // From 0 to 13 words: too few for a time, and up to eight after the fifth.
    const std::size_t word_count = random() % 14;
    for (std::size_t word = 0; word < word_count; ++word) {
      const std::vector<std::string>& words = pool[std::min<std::size_t>(word, 5)];
      const std::string breaks[] = {" ", " ", " ", "  ", "\t", ".", ", ", "!?"};
      // A break goes before each word, so every line that is not empty starts with one, which must
      // not count as a word.
      line += breaks[random() % std::size(breaks)] + words[random() % words.size()];
    }
    SCOPED_TRACE(line);
    const QsoReading reading = ReadQsoLine(line);
    const test_support::PlainQsoLine plain = test_support::ReadQsoLinePlainly(line);
    ASSERT_EQ(reading.word_count, plain.words.size());
    ASSERT_EQ(reading.worked, plain.worked);
    ASSERT_EQ(reading.sent_exchange, plain.sent_exchange);
    ASSERT_EQ(reading.received_exchange, plain.received_exchange);
    ASSERT_EQ(reading.checkable, plain.checkable);
    ASSERT_EQ(reading.band, plain.band);
    ASSERT_EQ(reading.mode, plain.mode);
    ASSERT_EQ(reading.minute, plain.minute);
  }
}

}  // namespace
}  // namespace cross_check
