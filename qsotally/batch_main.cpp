// qsotally-batch: the calculator's scoring run from the command line.
#include <iostream>
#include <string>
#include <vector>

#include "qsotally/answered_run.h"
#include "qsotally/batch_arguments.h"
#include "text/conventions.h"
#include "text/cp1251.h"
#include "text/errors.h"
#include "text/version.h"

namespace {

// Gives the summary line of the completed run. The report is loaded as the open dialog's
// choice would be, so that its column can be suggested before the prompts.
std::string Score(const qsotally::BatchArguments& arguments) {
  qsotally::CalculatorState state;
  state.report.Load(arguments.report, arguments.encoding);
  const std::string column = qsotally::ColumnAnswer(state.report, arguments.column);
  if (!arguments.column) std::cerr << "qsotally-batch: column " << column << '\n';
  const qsotally::ScoreTotals totals =
      qsotally::RunAnswered(state, {column, arguments.callsign, arguments.own_zone},
                            qsotally::ResultFolder(arguments.out));
  return qsotally::SummaryLine(arguments.callsign, totals);
}

}  // namespace

int main(int argc, char** argv) {
  qsotally::BatchRequest request;
  try {
    request = qsotally::ParseBatchArguments(std::vector<std::string>(argv + 1, argv + argc));
  } catch (const qsotally::UsageError& error) {
    std::cerr << "qsotally-batch: " << error.what() << '\n' << qsotally::kBatchUsage;
    return 2;
  }
  if (std::holds_alternative<qsotally::HelpRequest>(request)) {
    std::cout << qsotally::kBatchUsage;
    return 0;
  }
  if (std::holds_alternative<qsotally::VersionRequest>(request)) {
    std::cout << text::VersionLine("qsotally-batch");
    return 0;
  }
  try {
    const std::string summary = Score(std::get<qsotally::BatchArguments>(request));
    std::cout << text::Cp1251ToUtf8(summary) << '\n';
  } catch (const text::Error& error) {
    std::cerr << text::WithFullStop(error.what()) << '\n';
    return 1;
  }
  return 0;
}
