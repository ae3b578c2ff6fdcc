// qsotally-batch: the calculator's scoring run from the command line.
#include <iostream>
#include <string>
#include <vector>

#include "qsotally/batch_arguments.h"
#include "qsotally/scoring_run.h"
#include "text/conventions.h"
#include "text/cp1251.h"
#include "text/errors.h"
#include "text/scripted_dialogue.h"
#include "text/version.h"

namespace {

// The summary line: the last line a completed run leaves in the report pane.
std::string Score(const qsotally::BatchArguments& arguments) {
  text::ScriptedDialogue dialogue;
  dialogue.files_to_open.push_back(arguments.report);
  dialogue.answers = {arguments.column, arguments.callsign, arguments.own_zone};
  qsotally::CalculatorState state;
  qsotally::RunScoring(state, dialogue, qsotally::ResultFolder(arguments.out), arguments.encoding);
  return state.Memo1.Line(state.Memo1.LineCount() - 1);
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
