#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "contest/check_participants.h"
#include "qsotally/scoring_run.h"

namespace contest {

// The zones and clubs that a log's removed lines alone brought: the distinct values that count
// among its removed lines and stand in none of its kept lines, so that the check took them
// away with the lines. Windows-1251, each in the order the removed lines first give it.
struct LostValues {
  std::vector<std::string> zones;
  std::vector<std::string> clubs;
};

// `report` is the log's formatted report, a line for each of its QSO lines, whose lines are
// classified with `answers` as the scoring run of the whole report classifies them. Throws as
// ScoreBeforeCheck does.
LostValues LostWithRemovedLines(std::string_view report, const qsotally::ScoringAnswers& answers,
                                const CheckedLogs& logs, std::uint32_t participant);

}  // namespace contest
