#include "contest/lost_values.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace contest {
namespace {

// RA1AA's lines to RB2BB that RB2BB never logged are removed; its others are kept. The
// received exchange is column 11.
TEST(LostWithRemovedLines, GivesTheCountingValuesOfRemovedLinesThatNoKeptLineHolds) {
  const std::vector<std::string> lines = {
      "QSO: 14025 CW 2026-12-12 0830 RA1AA 599 05ABC RB2BB 599 12XYZ",  // kept
      "QSO: 14030 CW 2026-12-12 0900 RA1AA 599 05ABC RB2BB 599 18QRP",
      "QSO: 7010 CW 2026-12-12 0910 RA1AA 599 05ABC RB2BB 599 12XYZ",  // as the first line's
      "QSO: 7020 CW 2026-12-12 0920 RA1AA 599 05ABC RB2BB 599 16ABC",
      // Kept, and credited as the line before: its code matches no pattern.
      "QSO: 21000 CW 2026-12-12 0930 RA1AA 599 05ABC DL1XX 599 !!",
      "QSO: 21010 CW 2026-12-12 0940 RA1AA 599 05ABC RB2BB 599 599",  // no zone, no club
      "QSO: 21020 CW 2026-12-12 0950 RA1AA 599 05ABC RB2BB 599 18QRP",
      "QSO: 21030 CW 2026-12-12 1000 RA1AA 599 05ABC RB2BB 599 14001",  // a zone, no club
  };
  const std::string other = "QSO: 14025 CW 2026-12-12 0830 RB2BB 599 12XYZ RA1AA 599 05ABC";
  CheckedLogs logs;
  std::vector<QsoReading> readings;
  std::string report;
  for (const std::string& line : lines) {
    readings.push_back(ReadQsoLine(line));
    report += (report.empty() ? "" : "\r\n") + line;
  }
  logs.check.AddLog("RA1AA", readings);
  logs.check.AddLog("RB2BB", std::vector<QsoReading>{ReadQsoLine(other)});
  logs.check.Run(5);
  std::vector<std::string> statuses;
  for (std::uint32_t i = 0; i < lines.size(); ++i) {
    statuses.emplace_back(StatusWord(logs.check.Status({0, i})));
  }
  ASSERT_EQ(statuses,
            (std::vector<std::string>{"ok", "not in log", "not in log", "not in log", "unique",
                                      "not in log", "not in log", "not in log"}));

  const LostValues lost = LostWithRemovedLines(report, {"11", "RA1AA", "05"}, logs, 0);
  // In the order the removed lines first give them.
  EXPECT_EQ(lost.zones, (std::vector<std::string>{"18", "14"}));
  EXPECT_EQ(lost.clubs, std::vector<std::string>{"QRP"});
}

}  // namespace
}  // namespace contest
