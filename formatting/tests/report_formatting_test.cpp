#include "formatting/report_formatting.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>

#include "test_support/files.h"

namespace formatting {
namespace {

using test_support::Fixture;

TEST(FormatReport, KeepsTheQsoLinesOfACabrilloLogAndASecondPassChangesNothing) {
  const FormattedReport formatted = FormatReport(Fixture("cabrillo/RA3ABC.cbr"));
  EXPECT_EQ(formatted.text, Fixture("cabrillo/RA3ABC_qso.txt"));
  EXPECT_EQ(formatted.cabrillo_qso_lines, 4u);

  const FormattedReport again = FormatReport(formatted.text);
  EXPECT_EQ(again.text, formatted.text);
  EXPECT_EQ(again.cabrillo_qso_lines, std::nullopt);
}

TEST(FormatReport, TreatsAnyOtherTextAsBefore) {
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

}  // namespace
}  // namespace formatting
