// qsotally-batch: the calculator's scoring run from the command line.
#include <cstdint>
#include <iostream>
#include <optional>
#include <string>
#include <vector>

#include "qsotally/batch_arguments.h"
#include "qsotally/column_suggestion.h"
#include "qsotally/scoring_run.h"
#include "text/command_line.h"
#include "text/cp1251.h"
#include "text/decimal.h"
#include "text/errors.h"
#include "text/scripted_dialogue.h"

namespace {

// Gives the summary line of the completed run: no prompt is cancelled here. The report
// is loaded as the open dialog's choice would be, so that its column can be suggested before
// the prompts; the run then scores what the pane holds.
std::string Score(const qsotally::BatchArguments& arguments) {
  qsotally::CalculatorState state;
  state.report.Load(arguments.report, arguments.encoding);
  std::string column;
  if (arguments.column) {
    column = *arguments.column;
  } else {
    const std::optional<std::int32_t> suggested = qsotally::SuggestedColumn(state.report);
    if (!suggested) throw text::Error("No column of the received exchange can be suggested.");
    column = text::IntToStr(*suggested);
    std::cerr << "qsotally-batch: column " << column << '\n';
  }
  text::ScriptedDialogue dialogue;
  dialogue.files_to_open.push_back(std::nullopt);
  dialogue.answers = {column, arguments.callsign, arguments.own_zone};
  const std::optional<qsotally::ScoreTotals> totals =
      qsotally::RunScoring(state, dialogue, qsotally::ResultFolder(arguments.out));
  return qsotally::SummaryLine(arguments.callsign, *totals);
}

}  // namespace

int main(int argc, char** argv) {
  return text::RunCommandLineTool("qsotally-batch", qsotally::kBatchUsage, argc, argv,
                                  [](const std::vector<std::string>& arguments) {
                                    const std::string summary =
                                        Score(qsotally::ParseBatchArguments(arguments));
                                    std::cout << text::Cp1251ToUtf8(summary) << '\n';
                                    return 0;
                                  });
}
