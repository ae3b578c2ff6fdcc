#pragma once

#include <optional>
#include <string>

#include "qsotally/result_folder.h"
#include "qsotally/scoring_run.h"
#include "text/line_document.h"

namespace qsotally {

// The scoring run without an operator, as the command-line tools make it: the open dialog
// cancelled, so that the run scores the report the state holds, and the three prompts
// answered with given texts (Windows-1251), read exactly as typed answers are.

struct GivenAnswers {
  std::string column;
  std::string callsign;
  std::string own_zone;
};

// The column answer for the report: `given`, or for nothing the column SuggestedColumn finds.
// Throws text::Error "No column of the received exchange can be suggested." when it finds none.
std::string ColumnAnswer(const text::LineDocument& report, const std::optional<std::string>& given);

// Throws what RunScoring throws.
ScoreTotals RunAnswered(CalculatorState& state, const GivenAnswers& answers,
                        const ResultFolder& results);

}  // namespace qsotally
