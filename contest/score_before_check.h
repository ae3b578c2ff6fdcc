#pragma once

#include <string_view>

#include "qsotally/scoring_run.h"

namespace contest {

// The totals a scoring run of the whole report would give with these answers, found without
// the run's panes and files: the QSO points summed, and the distinct zone and club values that
// count. Throws what the run would throw: text::Error for an answer or a zone number that does
// not convert, or "Integer overflow".
qsotally::ScoreTotals ScoreBeforeCheck(std::string_view report,
                                       const qsotally::ScoringAnswers& answers);

}  // namespace contest
