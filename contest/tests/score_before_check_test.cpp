/*
 * Scores the same report with the same answers twice, by ScoreBeforeCheck and by the plain scoring
 * run of the test support, and holds the first to the second. Both must give totals or both must
 * stop. When they give totals, the numbers are compared as text with the fields of the plain run.
 */
#include "contest/score_before_check.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>

#include "test_support/scoring_run_model.h"
#include "test_support/worked_example.h"
#include "text/errors.h"

namespace contest {
namespace {

using test_support::WorkedExample;

// The totals without the run's panes are those a whole scoring run shows, held to the plain
// run; a report the run stops on stops them too.
TEST(ScoreBeforeCheck, GivesTheTotalsOfAWholeRunOrStopsWhereItStops) {
  const struct {
    const char* name;
    std::string report;
    // The column and the zone are text, so that a case can give answers that do not convert, such
    // as "3 " or "x". A case that leaves them out gets these defaults.
    std::string column = "3";
    std::string own_zone = "15";
  } cases[] = {
      {"WorkedExample", WorkedExample::Report(true)},
      {"WithoutFinalLineBreak", WorkedExample::Report(false)},
      {"EmptyValuesFirstThenRepeats", "1 A 5\r\n2 B A1B\r\n3 C 599\r\n4 D 12ABC\r\n5 E 12ABC"},
      {"PlaceholderClubsAndCyrillic", "1 A 599\r\n2 B \xC0\xC1\xC2\xC3\r\n3 C 5/9\r\n4 D 05XYZ"},
      {"EmptyReport", ""},
      {"ColumnPastEveryField", WorkedExample::Report(true), "9"},
      {"ZoneNumberThatDoesNotConvert", "1 A 12ABC\r\n2 B 1-ABC\r\n"},
      {"OwnZoneThatDoesNotConvert", WorkedExample::Report(true), "3", "x"},
      {"ColumnThatDoesNotConvert", WorkedExample::Report(true), "3 "},
      {"FarOwnZone", "1 A 00A\r\n2 B 99Z\r\n", "3", "-2147483648"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    const test_support::PlainRunResult plain = test_support::PlainScoringRun(
        {.report = c.report, .answers = {c.column, "QQ9XX", c.own_zone}});
    std::optional<qsotally::ScoreTotals> totals;
    // An error leaves totals empty, which stands for a stopped run below. Only text::Error counts
    // as stopping; another exception fails the test.
    try {
      totals = ScoreBeforeCheck(c.report, {c.column, "QQ9XX", c.own_zone});
    } catch (const text::Error&) {
    }
    ASSERT_EQ(totals.has_value(), !plain.error.has_value());
    // Both runs stopped, so there are no numbers to compare.
    if (!totals) continue;
    EXPECT_EQ(std::to_string(totals->total_points), plain.fields[0]);
    EXPECT_EQ(std::to_string(totals->zones), plain.fields[2]);
    EXPECT_EQ(std::to_string(totals->clubs), plain.fields[3]);
    EXPECT_EQ(std::to_string(totals->total_score), plain.fields[4]);
  }
}

}  // namespace
}  // namespace contest
