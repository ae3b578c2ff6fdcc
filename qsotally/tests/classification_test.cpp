/*
 * Checks how report codes become points, first one code at a time and then over whole reports.
 * ClassifyReport turns a code into points, a club and a zone, measured against the own zone, and
 * returns the values it was given when no shape matches. ScoreLines feeds it line by line, passing
 * the last classification on, and writes the results into the report and the zone and club panes
 * while summing the points. Because of that carry-over the order of lines matters, and a line that
 * fails stops the run with the earlier ones already rewritten.
 */
#include "qsotally/classification.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <limits>
#include <string>
#include <vector>

#include "text/errors.h"

namespace qsotally {
namespace {

std::string Blanks(std::size_t count) { return std::string(count, ' '); }

// Points for a code with a zone are its distance from this number, so zone 12 gives 3, zone 5
// gives 10 and zone -5 gives 20. The own zone itself gives 1, not 0.
constexpr std::int32_t kOwnZone = 15;

TEST(ClassifyReport, SortsEachCodeByItsShape) {
  // Codes without a zone score a flat 5 and get 13 blanks in its place. A zone is read from the
  // first two characters and written back as a number, so "05" becomes "5" and "$5" is read as
  // hexadecimal. Clubs stop at seven characters: "RADIOCLUB" gives "RADIOCL". The characters '/'
  // and ':' sit just outside the digits, so "12/AB" and "12:AB" probe both ends of that range.
  const struct {
    std::string code;
    std::int64_t points;
    std::string club;
    std::string zone;
  } cases[] = {
      {"599", 5, Blanks(11), Blanks(13)},
      {"123", 5, Blanks(11), Blanks(13)},  // C needs a fourth character
      {"5/9", 5, Blanks(11), Blanks(13)},
      {"12345", 3, Blanks(6), "12"},  // A, then C replaces it
      {"1234", 3, Blanks(6), "12"},   // a fifth position past the end reads as 0
      {"123A", 3, Blanks(6), "12"},
      {"123AB", 5, Blanks(11), Blanks(13)},
      {"12-45", 3, Blanks(6), "12"},
      {"0000", 15, Blanks(6), "0"},
      {"99-45", 84, Blanks(6), "99"},
      {"12ABC", 3, "ABC", "12"},
      {"15ABC", 1, "ABC", "15"},
      {"05XYZ", 10, "XYZ", "5"},
      {"-5ABC", 20, "ABC", "-5"},
      {"+5ABC", 10, "ABC", "5"},
      {"$5ABC", 10, "ABC", "5"},
      {" 5ABC", 10, "ABC", "5"},  // the conversion skips leading blanks
      {"12A", 3, "A", "12"},
      {"12ABCDEFG", 3, "ABCDEFG", "12"},
      {"RADIOCLUB", 5, "RADIOCL", Blanks(13)},
      {"AB;", 5, "AB;", Blanks(13)},
      // Cyrillic letters rank above the digits by their unsigned byte value.
      {"\xD0\xC0\xC4\xC8\xCE\xCA\xCB\xD3\xC1", 5, "\xD0\xC0\xC4\xC8\xCE\xCA\xCB", Blanks(13)},
      {"\xA8\xB8\xFF", 5, "\xA8\xB8\xFF", Blanks(13)},
      {"12\xC0\xC1", 3, "\xC0\xC1", "12"},
      {"123\xC0", 3, Blanks(6), "12"},
      {"5", 0, "", ""},
      {"A1B", 0, "", ""},
      {"12:AB", 0, "", ""},
      {"12/AB", 0, "", ""},
      {"1x2", 0, "", ""},
      {"", 0, "", ""},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE("code \"" + c.code + "\"");
    // Starting from an empty classification makes a code without a match visible as 0 points and
    // two empty strings, distinct from the runs of blanks that a match writes.
    const Classification classification = ClassifyReport(c.code, kOwnZone, Classification{});
    EXPECT_EQ(classification.points, c.points);
    EXPECT_EQ(classification.club, c.club);
    EXPECT_EQ(classification.zone, c.zone);
  }
}

TEST(ClassifyReport, FailsWhenTheZoneNumberIsNoInteger) {
  // These shapes do match, so their first two characters go to the number conversion and are
  // quoted in the message, blanks included.
  const struct {
    std::string code;
    std::string message;
  } cases[] = {
      {"1-ABC", "'1-' is not a valid integer value"},
      {"5/934", "'5/' is not a valid integer value"},
      {"1 345", "'1 ' is not a valid integer value"},
      {"--ABC", "'--' is not a valid integer value"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE("code \"" + c.code + "\"");
    try {
      ClassifyReport(c.code, kOwnZone, Classification{});
      // Recorded without leaving the function, so the remaining codes are still tried.
      ADD_FAILURE() << "no error";
    } catch (const text::Error& error) {
      EXPECT_EQ(std::string(error.what()), c.message);
    }
  }
}

TEST(ClassifyReport, ACodeWithoutMatchInheritsThePreviousValues) {
  const Classification previous = ClassifyReport("12ABC", kOwnZone, Classification{});
  // The same code gives 0 points when nothing precedes it; here it repeats the 3 points, club and
  // zone of "12ABC".
  const Classification inherited = ClassifyReport("A1B", kOwnZone, previous);
  EXPECT_EQ(inherited.points, 3);
  EXPECT_EQ(inherited.club, "ABC");
  EXPECT_EQ(inherited.zone, "12");
}

TEST(ClassifyReport, ZoneDistanceIsExactAtThe32BitLimits) {
  constexpr std::int32_t kMin = std::numeric_limits<std::int32_t>::min();
  constexpr std::int32_t kMax = std::numeric_limits<std::int32_t>::max();
  // The distance from -2147483648 to 0 is 2147483648, one more than a signed 32-bit integer holds,
  // so the subtraction itself has to be done in 64 bits.
  EXPECT_EQ(ClassifyReport("00ABC", kMin, {}).points, 2147483648);
  EXPECT_EQ(ClassifyReport("99ABC", kMin, {}).points, 2147483747);
  EXPECT_EQ(ClassifyReport("-9ABC", kMax, {}).points, 2147483656);
}

// The three panes as the scoring run hands them over: the zone and club panes empty.
struct Panes {
  // Scoring changes all three members in place, so a test builds a new set for each report.
  explicit Panes(const std::string& codes) : report(codes) {}
  text::LineDocument report;
  CodedPane zones;
  CodedPane clubs;
};

// The lines as a pane's text, each followed by a line break.
std::string TextOf(const std::vector<std::string>& lines) {
  std::string text;
  for (const std::string& line : lines) text += line + "\r\n";
  return text;
}

// A report line as scoring leaves it: the line, 10 blanks, the points, 6 blanks, the club
// value, 4 blanks, the zone value.
std::string Annotated(const std::string& line, const Classification& classification) {
  // An empty club or zone leaves its neighbouring blanks in place, so the points are followed by 6
  // + 4 = 10 blanks when both are empty.
  return line + Blanks(10) + std::to_string(classification.points) + Blanks(6) +
         classification.club + Blanks(4) + classification.zone;
}

TEST(ScoreLines, JoinsLinePointsClubAndZoneWithFixedBlankRuns) {
  Panes panes(TextOf({"", "12ABC", "599"}));
  ScoreLines(panes.report, panes.zones, panes.clubs, kOwnZone);
  EXPECT_EQ(panes.report.Text(),
            TextOf({Blanks(10) + "0" + Blanks(10),
                    "12ABC" + Blanks(10) + "3" + Blanks(6) + "ABC" + Blanks(4) + "12",
                    "599" + Blanks(10) + "5" + Blanks(6) + Blanks(11) + Blanks(4) + Blanks(13)}));
  // 3 for the code, 10 blanks, 1 digit, 6 blanks, 11 for the club, 4 blanks and 13 for the zone
  // make 48.
  EXPECT_EQ(panes.report.LineView(2).size(), 48u);
}

TEST(ScoreLines, AnnotatesEveryLineAndFillsTheZoneAndClubPanes) {
  Panes panes(TextOf({"A1B", "12ABC", "A1B", "599", "12345678901"}));
  // The second A1B adds 3, inherited from 12ABC, where the first adds 0; the sum is 14.
  EXPECT_EQ(ScoreLines(panes.report, panes.zones, panes.clubs, kOwnZone), 0 + 3 + 3 + 5 + 3);
  // The first line precedes every match; the annotation keeps the whole line, not just its code.
  EXPECT_EQ(panes.report.Text(),
            TextOf({Annotated("A1B", {.points = 0, .zone = "", .club = ""}),
                    Annotated("12ABC", {.points = 3, .zone = "12", .club = "ABC"}),
                    Annotated("A1B", {.points = 3, .zone = "12", .club = "ABC"}),
                    Annotated("599", {.points = 5, .zone = Blanks(13), .club = Blanks(11)}),
                    Annotated("12345678901", {.points = 3, .zone = "12", .club = Blanks(6)})}));
  // Both side panes get one entry per report line, with inherited values repeated and empty ones
  // kept, so their line numbers match the report's.
  EXPECT_EQ(panes.zones.Text(), TextOf({"", "12", "12", Blanks(13), "12"}));
  EXPECT_EQ(panes.clubs.Text(), TextOf({"", "ABC", "ABC", Blanks(11), Blanks(6)}));
}

TEST(ScoreLines, StopsAtTheLineWhoseZoneNumberFails) {
  Panes panes(TextOf({"12ABC", "599", "1-ABC", "05XYZ"}));
  try {
    ScoreLines(panes.report, panes.zones, panes.clubs, kOwnZone);
    FAIL() << "no error";
  } catch (const text::Error& error) {
    EXPECT_EQ(std::string(error.what()), "'1-' is not a valid integer value");
  }
  // Lines before the failing one are done; the failing line's entries hold 26 blanks; later
  // lines are untouched.
  EXPECT_EQ(panes.report.Text(),
            TextOf({Annotated("12ABC", {.points = 3, .zone = "12", .club = "ABC"}),
                    Annotated("599", {.points = 5, .zone = Blanks(13), .club = Blanks(11)}),
                    "1-ABC", "05XYZ"}));
  // Entries past the failing line still hold the report's own lines: the side panes start as
  // copies of the report and are overwritten one line at a time.
  EXPECT_EQ(panes.zones.Text(), TextOf({"12", Blanks(13), Blanks(26), "05XYZ"}));
  EXPECT_EQ(panes.clubs.Text(), TextOf({"ABC", Blanks(11), Blanks(26), "05XYZ"}));
}

TEST(ScoreLines, TotalIsExactBeyond16And32Bits) {
  std::string codes;
  // 13108 lines of 5 points make 65540, just past the 65535 that 16 bits can hold.
  for (int i = 0; i < 13108; ++i) codes += "599\r\n";
  Panes many(codes);
  EXPECT_EQ(ScoreLines(many.report, many.zones, many.clubs, kOwnZone), 65540);

  // Two distances of 2147483648 add up to 4294967296, which is 2 to the 32nd and would wrap to 0
  // in 32 bits. The last line counts although no line break follows it.
  Panes far("00ABC\r\n00ABC");
  EXPECT_EQ(ScoreLines(far.report, far.zones, far.clubs, std::numeric_limits<std::int32_t>::min()),
            4294967296);
  EXPECT_EQ(far.report.LineView(0),
            "00ABC" + Blanks(10) + "2147483648" + Blanks(6) + "ABC" + Blanks(4) + "0");
}

TEST(ScoreLines, AnEmptyReportScoresNothing) {
  // Without any line there is nothing to annotate, and the panes stay empty instead of gaining a
  // blank entry.
  Panes empty("");
  EXPECT_EQ(ScoreLines(empty.report, empty.zones, empty.clubs, kOwnZone), 0);
  EXPECT_EQ(empty.report.Text(), "");
  EXPECT_EQ(empty.zones.Text(), "");
}

}  // namespace
}  // namespace qsotally
