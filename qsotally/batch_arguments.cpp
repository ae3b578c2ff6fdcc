/*
 * Turns the batch tool's argument list into typed settings: ScanArguments separates options from
 * operands, the operand count is checked, and then each option is converted.
 */
#include "qsotally/batch_arguments.h"

#include <utility>

#include "platform/path_text.h"
#include "program_shell/command_line.h"

namespace qsotally {

BatchArguments ParseBatchArguments(const std::vector<std::string>& arguments) {
  using messages::Id;
  using messages::Message;
  const program_shell::ScannedArguments given = program_shell::ScanArguments(
      arguments, {"--column", "--call", "--zone", "--out", "--encoding"});
  // Exactly one report is accepted, and this is settled before any option's value is looked at.
  if (given.operands.empty())
    throw program_shell::UsageError(Message::Of<Id::kIsMissing>("REPORT"));
  if (given.operands.size() > 1) {
    throw program_shell::UsageError(Message::Of<Id::kMoreThanOneReport>());
  }

  BatchArguments parsed;
  // The word "auto" is not stored: `column` stays empty, which asks for the suggested column.
  if (std::string answer = program_shell::RequiredAnswer(given, "--column"); answer != "auto") {
    parsed.column = std::move(answer);
  }
  parsed.callsign = program_shell::RequiredAnswer(given, "--call");
  parsed.own_zone = program_shell::RequiredAnswer(given, "--zone");
  // Without --out the default "." of BatchArguments stands.
  if (const auto out = given.values.find("--out"); out != given.values.end()) {
    parsed.out = platform::Utf8ToPath(out->second);
  }
  parsed.encoding = program_shell::EncodingOption(given);
  parsed.report = platform::Utf8ToPath(given.operands.front());
  return parsed;
}

}  // namespace qsotally
