// qsotally-batch: the calculator's scoring run from the command line.
#include <iostream>
#include <string>
#include <vector>

#include "messages/message.h"
#include "platform/path_text.h"
#include "program_shell/command_line.h"
#include "program_shell/conventions.h"
#include "qsotally/batch_arguments.h"
#include "qsotally/column_suggestion.h"
#include "qsotally/scoring_run.h"
#include "text/cp1251.h"
#include "text/errors.h"

namespace {

using messages::Id;
using messages::Language;
using messages::Message;

// Gives the summary line of the completed run. The report is loaded as the open dialog's
// choice would be, so that its column can be suggested.
std::string Score(const qsotally::BatchArguments& arguments, Language language) {
  qsotally::CalculatorState state;
  state.report.Load(arguments.report, arguments.encoding);
  const std::string column = qsotally::ColumnAnswer(state.report, arguments.column);
  if (!arguments.column) {
    std::cerr << "qsotally-batch: " << Message::Of<Id::kColumnSuggested>(column).In(language)
              << '\n';
  }
  const qsotally::ScoreTotals totals = qsotally::ScoreAnswered(
      state, {column, arguments.callsign, arguments.own_zone},
      qsotally::ResultFolder(arguments.out), qsotally::ZoneAndClubPanes::kOnlySaved);
  return qsotally::SummaryLine(arguments.callsign, totals);
}

// A failure at a report line is named as compilers name a source line, REPORT:N: MESSAGE, so
// that a committee can go straight to it; every other failure keeps the tools' common form.
int ScoreAndPrint(const std::vector<std::string>& arguments, Language language) {
  const qsotally::BatchArguments parsed = qsotally::ParseBatchArguments(arguments);
  try {
    std::cout << text::Cp1251ToUtf8(Score(parsed, language)) << '\n';
  } catch (const qsotally::ReportLineError& error) {
    std::cerr << "qsotally-batch: " << platform::PathToUtf8(parsed.report) << ':'
              << error.report_line << ": "
              << program_shell::WithFullStop(error.message().In(language)) << '\n';
    return 1;
  }
  return 0;
}

}  // namespace

int main(int argc, char** argv) {
  return program_shell::RunCommandLineTool("qsotally-batch", Message::Of<Id::kQsotallyBatchUsage>(),
                                           argc, argv, ScoreAndPrint);
}
