#pragma once

#include <cstddef>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "qsotally/scoring_run.h"

namespace contest {

// The zones and clubs that a log's removed lines alone brought: the distinct values that count
// among its removed lines and stand in none of its kept lines, so that the check took them
// away with the lines. Windows-1251, each in the order the removed lines first give it.
struct LostValues {
  std::vector<std::string> zones;
  std::vector<std::string> clubs;
};

// What the whole report gives besides the checked report's own run.
struct WholeReportScore {
  qsotally::ScoreTotals before_check;
  LostValues lost;
};

// The totals a scoring run of the whole report would give with these answers, and the values
// only its removed lines brought, found in one walk over its lines without the run's panes and
// files: the QSO points summed, and the distinct zone and club values that count. `report` has
// a line for each QSO line, which `is_kept(line)` (from 0) says the checked report keeps.
// Throws what the run would throw: text::Error for an answer or a zone number that does not
// convert, or "Integer overflow".
WholeReportScore ScoreWholeReport(std::string_view report, const qsotally::ScoringAnswers& answers,
                                  const std::function<bool(std::size_t line)>& is_kept);

// The same totals of a report no check has touched.
qsotally::ScoreTotals ScoreBeforeCheck(std::string_view report,
                                       const qsotally::ScoringAnswers& answers);

}  // namespace contest
