#include "contest/score_before_check.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "contest/check_participants.h"
#include "test_support/scoring_run_model.h"

namespace contest {
namespace {

// RA1AA's lines to RB2BB that RB2BB never logged are removed; its others are kept. The
// received exchange is column 11.
TEST(ScoreWholeReport, GivesTheWholeRunsTotalsAndTheCountingValuesOnlyRemovedLinesHold) {
  const std::vector<std::string> lines = {
      "QSO: 14025 CW 2026-12-12 0830 RA1AA 599 05ABC RB2BB 599 12XYZ",  // kept
      "QSO: 14030 CW 2026-12-12 0900 RA1AA 599 05ABC RB2BB 599 18QRP",
      "QSO: 7010 CW 2026-12-12 0910 RA1AA 599 05ABC RB2BB 599 12XYZ",  // as the first line's
      "QSO: 7020 CW 2026-12-12 0920 RA1AA 599 05ABC RB2BB 599 16ABC",
      // Kept, and credited as the line before: its code matches no pattern.
      "QSO: 21000 CW 2026-12-12 0930 RA1AA 599 05ABC DL1XX 599 **",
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

  const qsotally::ScoringAnswers answers{"11", "RA1AA", "05"};
  const WholeReportScore whole = ScoreWholeReport(report, answers, [&](std::size_t line) {
    return IsKept(logs, {0, std::uint32_t(line)});
  });
  // In the order the removed lines first give them.
  EXPECT_EQ(whole.lost.zones, (std::vector<std::string>{"18", "14"}));
  EXPECT_EQ(whole.lost.clubs, std::vector<std::string>{"QRP"});
  // The removed lines count in the totals before the check as in a run of the whole report.
  const test_support::PlainRunResult plain =
      test_support::PlainScoringRun({.report = report, .answers = {"11", "RA1AA", "05"}});
  ASSERT_FALSE(plain.error.has_value());
  EXPECT_EQ(std::to_string(whole.before_check.total_points), plain.fields[0]);
  EXPECT_EQ(std::to_string(whole.before_check.zones), plain.fields[2]);
  EXPECT_EQ(std::to_string(whole.before_check.clubs), plain.fields[3]);
  EXPECT_EQ(std::to_string(whole.before_check.total_score), plain.fields[4]);
}

}  // namespace
}  // namespace contest
