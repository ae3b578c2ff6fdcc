/*
 * Checks how a column is suggested for a report of Cabrillo QSO lines. ColumnVotedBy names, for
 * one line, the column of the last field of the received exchange, or nothing when the fields do
 * not divide evenly. SuggestedColumn gathers these votes over a line document and gives the column
 * with the most. Columns are counted as PickColumn counts them, so the first test feeds each vote
 * back to it.
 */
#include "qsotally/column_suggestion.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>

#include "qsotally/column_picker.h"

namespace qsotally {
namespace {

// The first five fields of every line: QSO:, frequency, mode, date, time.
const std::string kHead = "QSO: 14012 CW 2026-12-15 0815 ";

// The fields after the time split into two equal halves, sent and received. With two-field
// exchanges that is 3 + 3 fields after the first 5, so column 11. An odd count is accepted only
// when the last field is a transmitter number, which is left out. Doubled blanks add empty
// columns, which moves 16XYZ from 11 to 14.
TEST(ColumnVotedBy, FindsTheLastFieldOfTheReceivedExchange) {
  const struct {
    const char* name;
    std::string line;
    std::optional<std::int32_t> column;
    const char* picked;  // what the column picker finds there
  } cases[] = {
      {"one-field exchanges", kHead + "RA3ABC 15ABCD RZ3DX 16XYZ", 9, "16XYZ"},
      {"two-field exchanges", kHead + "RA3ABC 599 15ABCD RZ3DX 599 16XYZ", 11, "16XYZ"},
      {"three-field exchanges", kHead + "RA3ABC 599 001 UU RZ3DX 599 002 UW", 13, "UW"},
      {"transmitter number", kHead + "RA3ABC 599 15ABCD RZ3DX 599 16XYZ 1", 11, "16XYZ"},
      {"blanks doubled", kHead + "RA3ABC  599 15ABCD RZ3DX 599   16XYZ ", 14, "16XYZ"},
      {"leading blank", " " + kHead + "RA3ABC 599 15ABCD RZ3DX 599 16XYZ", 12, "16XYZ"},
      {"lower-case tag", "qso: 7000 PH 2026-12-15 0900 A 59 B 59", 9, "59"},
      {"odd count without a transmitter number", kHead + "RA3ABC 599 15ABCD RZ3DX 16XYZ",
       std::nullopt, ""},
      {"too short", kHead + "RA3ABC 15ABCD", std::nullopt, ""},
      {"too short with a transmitter number", kHead + "RA3ABC RZ3DX 1", std::nullopt, ""},
      {"nothing after the time", kHead, std::nullopt, ""},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(ColumnVotedBy(c.line), c.column);
    // A line without a vote has no column to pick, and reading an empty optional is undefined.
    if (c.column) {
      EXPECT_EQ(PickColumn(c.line, ' ', *c.column), c.picked);
    }
  }
}

// Lines too short to vote do no harm, but one non-empty line that does not begin as a QSO line,
// X-QSO included, withdraws the suggestion whatever the others voted.
TEST(SuggestedColumn, TakesTheMostVotesAndTheSmallerColumnOnATie) {
  const std::string two = kHead + "RA3ABC 599 15ABCD RZ3DX 599 16XYZ";  // column 11
  const std::string one = kHead + "RA3ABC 15ABCD RZ3DX 16XYZ";          // column 9
  const std::string short_line = kHead + "RA3ABC";
  const struct {
    const char* name;
    std::string report;
    std::optional<std::int32_t> column;
  } cases[] = {
      {"all agree", two + "\r\n" + two + "\r\n", 11},
      {"most votes", one + "\r\n" + two + "\r\n" + two, 11},
      {"a tie", two + "\r\n" + one, 9},
      {"lines too short do not vote", short_line + "\r\n" + two + "\r\n" + short_line, 11},
      {"empty lines are passed over", "\r\n" + two + "\r\n\r\n", 11},
      {"no line votes", short_line + "\r\n" + short_line, std::nullopt},
      {"a line that is not a QSO line", "START-OF-LOG: 3.0\r\n" + two, std::nullopt},
      {"an X-QSO line", two + "\r\nX-QSO: 14012 CW 2026-12-15 0815 A 599 1 B 599 2", std::nullopt},
      {"a formatted report", "1 QQ1AA 12001\r\n2 QQ2BB 15ABCD", std::nullopt},
      {"empty report", "", std::nullopt},
      {"only empty lines", "\r\n\r\n", std::nullopt},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(SuggestedColumn(text::LineDocument(c.report)), c.column);
  }
}

}  // namespace
}  // namespace qsotally
