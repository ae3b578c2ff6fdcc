/*
 * Runs whole logs through CheckUpload and compares the refusal or the reading that comes back with
 * literal values. One test follows a log to its score in three encodings, one takes accepted logs
 * whose scoring run fails, one walks the refusals, and the last takes unusual logs that must pass.
 * The helpers flatten results into tuples, so that a list of lines or a score is compared in one
 * step.
 */
#include "robot/upload_check.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <tuple>
#include <vector>

#include "test_support/files.h"
#include "test_support/utf16.h"

namespace robot {
namespace {

using messages::Language;
using Unchecked = std::tuple<std::uint32_t, std::string, UncheckedReason>;

// Bytes written as a literal, 0 bytes and all.
template <std::size_t size>
std::string Bytes(const char (&literal)[size]) {
  // The array's size counts the 0 that ends the literal, hence the 1 taken off. Without an
  // explicit length the string would stop at the first 0 byte: Bytes("\0\x01") is 2 bytes long,
  // not empty.
  return std::string(literal, size - 1);
}

// Keeps the order of the reading, so a comparison with the result also fails when the right lines
// come in the wrong order.
std::vector<Unchecked> UncheckedOf(const UploadReading& reading) {
  std::vector<Unchecked> unchecked;
  for (const UncheckedLine& line : reading.unchecked) {
    unchecked.emplace_back(line.line_number, line.line, line.reason);
  }
  return unchecked;
}

std::tuple<std::int64_t, std::int64_t, std::int64_t, std::int64_t> TotalsOf(
    const qsotally::ScoreTotals& totals) {
  // Points, zones, clubs, total: the expected tuple must list them in this order, since four
  // integers swapped among themselves would still compile.
  return {totals.total_points, totals.zones, totals.clubs, totals.total_score};
}

// The same log in three encodings: lines 8 and 12 are good; 9's frequency "14025.5" is two
// words once formatted, which leaves an odd count after the time; 10 has month 13; 11 is cut
// short after its date. The column suggested is 11 (lines 8, 10 and 12 vote for it) and the
// own zone, column 8 of the first QSO line, is 16. Scored at column 11:
//   line  8  15ABCD  zone 15, club ABCD   |15-16| = 1 point
//   line  9  599     a signal report      5 points, no zone, no club
//   line 10  14МИР   zone 14, club МИР    |14-16| = 2 points
//   line 11  (none)  no code: the run drops the line, no points
//   line 12  15ABCD  zone 15, club ABCD   1 point
// 9 points, zones 15 and 14, clubs ABCD and МИР: (2 + 2) * 9 = 36.
TEST(UploadCheck, ReadsAndScoresALogInEveryEncodingAToolReads) {
  // The expectations below are shared by the three files, so the category and the Cyrillic club
  // must come out as the same UTF-8 whatever the encoding sent.
  for (const char* fixture :
       {"robot/RA3ABC_utf8.cbr", "robot/RA3ABC_cp1251.cbr", "robot/RA3ABC_utf16le_bom.cbr"}) {
    SCOPED_TRACE(fixture);
    const UploadCheck check = CheckUpload(test_support::Fixture(fixture), 8);
    // A refused check carries a default reading, so the test stops here rather than report each
    // field of it as wrong.
    ASSERT_EQ(check.refusal, std::nullopt);
    const UploadReading& reading = check.reading;
    EXPECT_EQ(reading.callsign, "RA3ABC");
    EXPECT_EQ(reading.category, "SINGLE-OP CW");
    EXPECT_EQ(reading.claimed_score, "1234");
    EXPECT_EQ(reading.qso_lines, 5);
    EXPECT_EQ(UncheckedOf(reading),
              (std::vector<Unchecked>{
                  {9, "QSO: 14025.5 CW 2026-12-15 0816 RA3ABC 599 16 UA9QCB 599 18XYZ",
                   UncheckedReason::kNoExchangeHalves},
                  {10, "QSO: 7010 CW 2026-13-15 0820 RA3ABC 599 16 RN6BN 599 14МИР",
                   UncheckedReason::kBadDate},
                  {11, "  QSO: 3505 CW 2026-12-15", UncheckedReason::kFewerThanFiveWords},
              }));
    EXPECT_EQ(reading.suggested_column, 11);
    // Must be an ASSERT, as the next line dereferences the optional.
    ASSERT_TRUE(reading.score.has_value());
    EXPECT_EQ(TotalsOf(*reading.score), std::make_tuple(9, 2, 2, 36));
    EXPECT_FALSE(reading.score_failure.has_value());
  }
}

// A failing scoring run is no refusal: the upload is accepted, the score stays empty and the
// failure is kept beside it.
TEST(UploadCheck, TellsWhyTheRunFailsAtTheLogsOwnLine) {
  // After the time this line has only two words, RA3ABC and 16, so there is no received exchange
  // to vote for a column.
  const std::string no_halves =
      "START-OF-LOG: 3.0\r\nCALLSIGN: RA3ABC\r\nQSO: 14025 CW 2026-12-15 0816 RA3ABC 16\r\n";
  const struct {
    std::string name;
    std::string bytes;
    std::int32_t own_zone_column;
    std::string english, russian;
  } cases[] = {
      {"own zone UA on line 5", test_support::Fixture("robot/UA9QCB_own_zone_unread.cbr"), 8,
       "line 5: 'UA' is not a valid integer value.", "строка 5: «UA» не является целым числом."},
      {"own zone column past the line", test_support::Fixture("robot/RA3ABC_utf8.cbr"), 40,
       "line 8: '' is not a valid integer value.", "строка 8: «» не является целым числом."},
      {"no line votes for a column", no_halves, 8,
       "No column of the received exchange can be suggested.",
       "Не удаётся определить столбец принятого контрольного номера."},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    const UploadCheck check = CheckUpload(c.bytes, c.own_zone_column);
    ASSERT_EQ(check.refusal, std::nullopt);
    EXPECT_FALSE(check.reading.score.has_value());
    ASSERT_TRUE(check.reading.score_failure.has_value());
    EXPECT_EQ(check.reading.score_failure->In(Language::kEnglish), c.english);
    EXPECT_EQ(check.reading.score_failure->In(Language::kRussian), c.russian);
  }
}

// CheckUpload returns the first refusal that applies, and the cases follow its order: text,
// header, callsign, QSO lines. A case must therefore pass the earlier steps to reach its own; the
// archive holds a complete good log and is still refused as no text.
TEST(UploadCheck, RefusesWhatIsNoLogItCanKeep) {
  const std::string header = "START-OF-LOG: 3.0\r\n";
  const std::string qso = "QSO: 14025 CW 2026-12-15 0816 RA3ABC 599 16 UA9QCB 599 17\r\n";
  const auto log_of = [&](const std::string& callsign_line) {
    return header + callsign_line + "\r\n" + qso + "END-OF-LOG:\r\n";
  };
  // In the case with Cyrillic letters the literal is split before the 3, because a hex escape
  // takes in every hex digit that follows it.
  const struct {
    std::string name;
    std::string bytes;
    Refusal refusal;
  } cases[] = {
      {"a picture", Bytes("\x89PNG\r\n\x1A\n\0\0\0\rIHDR\0\0\0\x10"), Refusal::kNotText},
      {"an archive", Bytes("PK\x03\x04\x14\0\0\0\x08\0") + log_of("CALLSIGN: RA3ABC"),
       Refusal::kNotText},
      {"a log after a 0 byte", Bytes("\0") + log_of("CALLSIGN: RA3ABC"), Refusal::kNotText},
      {"a 0 byte after a log", log_of("CALLSIGN: RA3ABC") + Bytes("\0\x01"), Refusal::kNotText},
      {"an escape in a line", log_of("CALLSIGN: RA3ABC\x1B[1m"), Refusal::kNotText},
      {"Ctrl-Z before the end", log_of("CALLSIGN: RA3ABC\x1A"), Refusal::kNotText},
      {"UTF-16 holding a control character",
       "\xFF\xFE" + test_support::Utf16Bytes(u"START-OF-LOG:\r\nCALLSIGN: RA3ABC\x07\r\n", true),
       Refusal::kNotText},
      {"nothing", "", Refusal::kNotCabrillo},
      {"QSO lines alone", qso, Refusal::kNotCabrillo},
      {"a header not first", "CALLSIGN: RA3ABC\r\n" + header + qso, Refusal::kNotCabrillo},
      {"no CALLSIGN:", header + qso, Refusal::kNoCallsign},
      {"an empty CALLSIGN:", log_of("CALLSIGN:   "), Refusal::kNoCallsign},
      {"a parent folder", log_of("CALLSIGN: ../RA3ABC"), Refusal::kCallsignNamesAPath},
      {"a root", log_of("CALLSIGN: /etc"), Refusal::kCallsignNamesAPath},
      {"a drive", log_of("CALLSIGN: C:RA3ABC"), Refusal::kCallsignNamesAPath},
      {"a backslash", log_of("CALLSIGN: RA3ABC\\P"), Refusal::kCallsignNamesAPath},
      {"an option", log_of("CALLSIGN: -RA3ABC"), Refusal::kCallsignNamesAPath},
      {"a hidden file", log_of("CALLSIGN: .RA3ABC"), Refusal::kCallsignNamesAPath},
      {"Cyrillic letters",
       log_of("CALLSIGN: \xD0\xC0"
              "3\xC0\xC1\xD6"),
       Refusal::kCallsignNamesAPath},
      {"33 characters", log_of("CALLSIGN: " + std::string(33, 'A')), Refusal::kCallsignNamesAPath},
      {"no QSO line", header + "CALLSIGN: RA3ABC\r\nEND-OF-LOG:\r\n", Refusal::kNoQsoLine},
      {"X-QSO: lines alone", header + "CALLSIGN: RA3ABC\r\nX-" + qso, Refusal::kNoQsoLine},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    // Compares the optional itself, so an upload wrongly accepted fails the case without an empty
    // optional being read.
    EXPECT_EQ(CheckUpload(c.bytes, 8).refusal, c.refusal);
  }
}

// Several cases sit just across the border from a refusal above: 32 characters pass where 33 do
// not, a slash inside a callsign passes where a leading one does not, and Ctrl-Z passes as the
// last byte only.
TEST(UploadCheck, TakesTheTextsLoggersWrite) {
  // Has no line end, so the cases that finish with it also show that an unterminated last line is
  // counted.
  const std::string qso = "QSO: 14025 CW 2026-12-15 0816 RA3ABC 599 16 UA9QCB 599 17";
  const struct {
    std::string name;
    std::string bytes;
    std::string callsign;
  } cases[] = {
      {"a portable call", "START-OF-LOG: 3.0\r\nCALLSIGN: ra3abc/p\r\n" + qso, "ra3abc/p"},
      {"32 characters", "START-OF-LOG: 3.0\r\nCALLSIGN: " + std::string(32, '9') + "\r\n" + qso,
       std::string(32, '9')},
      {"lone LF and tabs", "start-of-log:\t3.0\nCALLSIGN:\tRA3ABC-1\n\t" + qso + "\n", "RA3ABC-1"},
      {"a form feed and a final Ctrl-Z",
       "START-OF-LOG: 3.0\r\nCALLSIGN: RA3ABC\r\n" + qso + "\r\n\f\r\nEND-OF-LOG:\r\n\x1A",
       "RA3ABC"},
      {"UTF-16 without a mark",
       test_support::Utf16Bytes(u"START-OF-LOG: 3.0\r\nCALLSIGN: RA3ABC\r\n"
                                u"QSO: 14025 CW 2026-12-15 0816 RA3ABC 599 16 UA9QCB 599 17",
                                false),
       "RA3ABC"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    const UploadCheck check = CheckUpload(c.bytes, 8);
    ASSERT_EQ(check.refusal, std::nullopt);
    // The callsign is expected as written: ra3abc/p is not turned into capitals.
    EXPECT_EQ(check.reading.callsign, c.callsign);
    EXPECT_EQ(check.reading.qso_lines, 1);
    EXPECT_TRUE(check.reading.unchecked.empty());
  }
}

}  // namespace
}  // namespace robot
