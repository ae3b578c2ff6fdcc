// logprep-batch [--encoding NAME] [--language ru|en] IN OUT: the formatter's load, separator
// normalisation and save, without a window.
#include <iostream>
#include <string>
#include <vector>

#include "logprep/report_file.h"
#include "messages/message.h"
#include "platform/path_text.h"
#include "program_shell/command_line.h"

namespace {

using messages::Id;
using messages::Message;

// Runs as the callback main hands to RunCommandLineTool, with the language already chosen, which
// is why only --encoding is named to the scan.
int Format(const std::vector<std::string>& arguments, messages::Language language) {
  const program_shell::ScannedArguments given =
      program_shell::ScanArguments(arguments, {"--encoding"});
  // The indexing of operands 0 and 1 below relies on this check: a lone IN would leave operand 1
  // missing, and a third path is refused rather than ignored.
  if (given.operands.size() != 2) {
    throw program_shell::UsageError(Message::Of<Id::kExpectsInAndOut>());
  }
  const auto qso_lines = logprep::FormatReportFile(platform::Utf8ToPath(given.operands[0]),
                                                   platform::Utf8ToPath(given.operands[1]),
                                                   program_shell::EncodingOption(given));
  // Tests that a count is present, not that it is above zero, so a count of 0 would still be
  // reported.
  if (qso_lines) {
    std::cerr << "logprep-batch: "
              << Message::Of<Id::kQsoLinesKept>(std::to_string(*qso_lines)).In(language) << '\n';
  }
  return 0;
}

}  // namespace

int main(int argc, char** argv) {
  return program_shell::RunCommandLineTool("logprep-batch", Message::Of<Id::kLogprepBatchUsage>(),
                                           argc, argv, Format);
}
