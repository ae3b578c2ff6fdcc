/*
 * Feeds log lines and whole logs to the Cabrillo functions and compares what comes back. The first
 * three tests only read: one splits a line into tag and value, one judges a whole text by its
 * opening, one recognises a contact line. The last edits a string through KeepQsoLines, which
 * hands the lines it keeps to a writer callback, built here by FirstBytes.
 */
#include "text/cabrillo.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstddef>
#include <cstring>
#include <optional>
#include <string>
#include <string_view>

namespace text {
namespace {

// Blanks before the tag are dropped, but one inside it or before the colon means no tag line. The
// value is kept untouched: " \tCategory-Power:low: x" gives "low: x", second colon included.
TEST(Cabrillo, TakesATagLineApartAtItsFirstColon) {
  const struct {
    const char* line;
    bool tag_line;
    const char* tag;
    const char* value;
  } cases[] = {
      {"CALLSIGN: RA3ABC", true, "CALLSIGN", " RA3ABC"},
      {" \tCategory-Power:low: x", true, "Category-Power", "low: x"},
      {"QSO:", true, "QSO", ""},
      {"CALL SIGN: R1", false, "", ""},
      {"QSO :", false, "", ""},
      {"  : value", false, "", ""},
      {"599 015", false, "", ""},
      {"", false, "", ""},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.line);
    const std::optional<TagLine> tag_line = TagLineOf(c.line);
    // Stops the test on a mismatch; the empty tag and value of the false cases are never compared.
    ASSERT_EQ(tag_line.has_value(), c.tag_line);
    if (tag_line) {
      EXPECT_EQ(tag_line->tag, c.tag);
      EXPECT_EQ(tag_line->value, c.value);
    }
  }
}

// Empty and blank lines are skipped, then one line decides: START-OF-LOG below a CALLSIGN line no
// longer counts.
TEST(Cabrillo, RecognisesALogByItsFirstLineThatHoldsAnything) {
  const struct {
    const char* text;
    bool cabrillo;
  } cases[] = {
      {"START-OF-LOG: 3.0\r\nCALLSIGN: RA3ABC", true},
      {"\r\n  \r\n \tstart-of-log:2.0", true},
      {"Start-Of-Log:", true},
      {"X START-OF-LOG: 3.0", false},
      {"CALLSIGN: RA3ABC\r\nSTART-OF-LOG: 3.0", false},
      {"START-OF-LOG 3.0", false},
      {"", false},
      {"  \r\n", false},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.text);
    EXPECT_EQ(IsCabrilloLog(c.text), c.cabrillo);
  }
}

TEST(Cabrillo, KnowsAQsoLineInAnyCaseAfterLeadingBlanks) {
  EXPECT_TRUE(IsQsoLine("QSO: 14012 CW"));
  EXPECT_TRUE(IsQsoLine("  \tqso:14012"));
  EXPECT_FALSE(IsQsoLine("X-QSO: 14012 CW"));
  EXPECT_FALSE(IsQsoLine("QSO 14012"));
  EXPECT_FALSE(IsQsoLine(""));
}

// Writes a kept line's first `length` bytes as they are.
QsoLineWrite FirstBytes(std::size_t length) {
  return [length](std::string_view line, char* to) {
    // With npos the whole line is kept; with 4, "QSO: 3 B" becomes "QSO:".
    const std::size_t kept = std::min(length, line.size());
    // memmove allows source and destination to overlap, as they may when a string is rewritten in
    // place.
    std::memmove(to, line.data(), kept);
    return kept;
  };
}

TEST(Cabrillo, KeepsTheQsoLinesWithoutLeadingBlanksAsTheWriterWritesThem) {
  const std::string log =
      "START-OF-LOG: 3.0\r\nQSO: 1\tA\r\nX-QSO: 2\r\n  QSO: 3 B\r\n\t qso:\t4\r\nEND-OF-LOG:\r\n";
  std::string whole = log;
  EXPECT_EQ(KeepQsoLines(whole, FirstBytes(std::string::npos)), 3u);
  // CR LF stands only between kept lines, so the last has none; tabs inside a line survive.
  EXPECT_EQ(whole, "QSO: 1\tA\r\nQSO: 3 B\r\nqso:\t4");
  std::string tags = log;
  EXPECT_EQ(KeepQsoLines(tags, FirstBytes(4)), 3u);
  EXPECT_EQ(tags, "QSO:\r\nQSO:\r\nqso:");
  std::string empty_log = "START-OF-LOG: 3.0\r\nEND-OF-LOG:\r\n";
  EXPECT_EQ(KeepQsoLines(empty_log, FirstBytes(std::string::npos)), 0u);
  EXPECT_EQ(empty_log, "");
}

}  // namespace
}  // namespace text
