#pragma once

#include <cstddef>
#include <cstdint>
#include <string_view>

#include "qsotally/classification.h"
#include "qsotally/column_picker.h"
#include "qsotally/scoring_run.h"
#include "text/decimal.h"
#include "text/line_walk.h"

namespace contest {

// Calls visit(line, classification) for each line of `report` (its index, from 0) that a
// scoring run with these answers scores, with what its code credits as the run classifies it:
// a line without a code the run removes, and a code that matches no pattern inherits the
// previous one's credit. Throws what the run would throw: text::Error for an answer or a zone
// number that does not convert.
template <typename Visit>
void ClassifyReportLines(std::string_view report, const qsotally::ScoringAnswers& answers,
                         Visit visit) {
  const std::int32_t column = text::StrToInt(answers.column);
  const std::int32_t own_zone = text::StrToInt(answers.own_zone);
  qsotally::Classification classification;
  std::size_t line = 0;
  text::WalkLines(report, [&](std::string_view text, bool) {
    const std::string_view code =
        qsotally::FieldOf(text, ' ', column).substr(0, qsotally::kCodeLength);
    if (!code.empty()) {
      classification = qsotally::ClassifyReport(code, own_zone, classification);
      visit(line, classification);
    }
    ++line;
    return true;
  });
}

}  // namespace contest
