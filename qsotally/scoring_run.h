#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "qsotally/result_folder.h"
#include "text/line_document.h"
#include "text/operator_dialogue.h"

namespace qsotally {

// Everything a scoring run reads and writes in the calculator window.
struct CalculatorState {
  std::string title;  // UTF-8: the window title, which a run sets to the report's path
  text::LineDocument Memo1{"Memo1\r\n"};  // report pane
  text::LineDocument Memo2{"Memo2\r\n"};  // zone pane
  text::LineDocument Memo3{"Memo3\r\n"};  // club pane
  std::string Edit1;                      // total QSO points (Windows-1251, as every field)
  std::string Edit2;                      // callsign
  std::string Edit3;                      // zones worked
  std::string Edit4;                      // clubs worked
  std::string Edit5;                      // total score
};

struct ScoreTotals {
  std::int64_t total_points = 0;
  std::int64_t zones = 0;
  std::int64_t clubs = 0;
  std::int64_t total_score = 0;
};

// The line a completed run appends to the report pane: callsign, totals and score, with the
// fixed texts between them.
std::string SummaryLine(std::string_view callsign, const ScoreTotals& totals);

// One press of the open-and-score button: open a report (optional), ask the column, the
// callsign and the own zone, score, show the totals and write the four result files into
// `results`. A cancelled prompt ends it quietly; a failure throws text::Error and leaves
// the state as the finished steps left it.
void RunScoring(CalculatorState& state, text::OperatorDialogue& dialogue,
                const ResultFolder& results);

}  // namespace qsotally
