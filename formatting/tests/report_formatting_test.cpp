/*
 * Checks report formatting through its two entry points. FormatReport is held against a fixture
 * and a small table, FormatCabrilloLogInPlace against literal models of the same rules. The latter
 * must also visit exactly the lines that a walk over the finished text finds.
 */
#include "formatting/report_formatting.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "test_support/cabrillo_model.h"
#include "test_support/files.h"
#include "text/line_walk.h"

namespace formatting {
namespace {

using test_support::Fixture;

TEST(FormatReport, KeepsTheQsoLinesOfACabrilloLogAndASecondPassChangesNothing) {
  const FormattedReport formatted = FormatReport(Fixture("cabrillo/RA3ABC.cbr"));
  EXPECT_EQ(formatted.text, Fixture("cabrillo/RA3ABC_qso.txt"));
  EXPECT_EQ(formatted.cabrillo_qso_lines, 4u);

  // The kept text no longer counts as a log, so the second pass takes the path for ordinary text
  // and gives no count, not 4.
  const FormattedReport again = FormatReport(formatted.text);
  EXPECT_EQ(again.text, formatted.text);
  EXPECT_EQ(again.cabrillo_qso_lines, std::nullopt);
}

TEST(FormatReport, TreatsAnyOtherTextAsBefore) {
  // A log without QSO lines gives a count of 0, other text no count at all. The second row's tab
  // survives because only the QSO lines of a log treat it as a separator.
  const struct {
    const char* name;
    std::string text;
    std::string formatted;
    std::optional<std::size_t> qso_lines;
  } cases[] = {
      {"lone line breaks stay", "..a,\nb\r!", "a \nb\r ", std::nullopt},
      {"QSO lines without a log's start", "QSO: 1,\tA\r\nX", "QSO: 1 \tA\r\nX ", std::nullopt},
      {"a log without QSO lines", "START-OF-LOG: 3.0\r\nEND-OF-LOG:\r\n", "", 0u},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    const FormattedReport formatted = FormatReport(c.text);
    EXPECT_EQ(formatted.text, c.formatted);
    EXPECT_EQ(formatted.cabrillo_qso_lines, c.qso_lines);
  }
}

TEST(FormatCabrilloLogInPlace, FormatsAsBeginAndVisitsEachLineAsItStandsInTheText) {
  const struct {
    const char* name;
    std::string log;
  } cases[] = {
      {"the fixture", Fixture("cabrillo/RA3ABC.cbr")},
      {"tabs within runs, the last line ending in one",
       "START-OF-LOG: 3.0\r\n  QSO: 1\t.,A\t \r\nX-QSO: 2\r\nqso: 3..B?\r\nEND-OF-LOG:\r\n"},
      {"the last line ending in a word", "START-OF-LOG: 3.0\r\nQSO: 1 A\r\nQSO:\t2\tB"},
      {"no QSO line", "START-OF-LOG: 3.0\r\nEND-OF-LOG:\r\n"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    std::string log = c.log;
    std::vector<std::string> visited;
    // Each line is copied during the visit: the view points into the log, which is still being
    // rewritten.
    const std::size_t count =
        FormatCabrilloLogInPlace(log, [&](std::string_view line) { visited.emplace_back(line); });
    EXPECT_EQ(log, test_support::BegunLiterally(c.log));
    EXPECT_EQ(count, test_support::KeepQsoLinesLiterally(c.log).count);
    std::vector<std::string> lines;
    text::WalkLines(log, [&](std::string_view line, bool) {
      lines.emplace_back(line);
      return true;
    });
    EXPECT_EQ(visited, lines);
  }
}

}  // namespace
}  // namespace formatting
