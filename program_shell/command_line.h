#pragma once

// One form for every program's command line: --help and --version, wrong command lines and
// errors, the same in the batch tools and, for --help and --version, in the windows.

#include <charconv>
#include <functional>
#include <initializer_list>
#include <map>
#include <optional>
#include <set>
#include <string>
#include <string_view>
#include <system_error>
#include <vector>

#include "messages/message.h"
#include "text/encoding.h"

namespace program_shell {

// A command line that does not say what to do; its message tells what is wrong.
class UsageError : public messages::MessageError {
 public:
  using messages::MessageError::MessageError;
};

// The answer to the first --help or --version among `arguments` (UTF-8, without the
// program's name; "--" ends the options): the usage, or the program's name and version on
// one line. Nothing when neither is there.
std::optional<std::string> HelpOrVersion(const std::vector<std::string>& arguments,
                                         std::string_view program, std::string_view usage);

// A command line taken apart: the value of each option given (by its name, "--zone") and the
// operands in their order. Texts are as given, UTF-8.
struct ScannedArguments {
  std::map<std::string, std::string, std::less<>> values;
  std::set<std::string, std::less<>> flags;  // the options given that take no value
  std::vector<std::string> operands;
};

// `arguments` excludes the program name; "--" ends the options. Each of `value_options` takes
// the next argument as its value whatever it looks like, so "--zone -5" works. Throws
// UsageError for an unknown option, an option given twice and a value missing. Each of
// `flag_options` stands alone.
ScannedArguments ScanArguments(const std::vector<std::string>& arguments,
                               std::initializer_list<std::string_view> value_options,
                               std::initializer_list<std::string_view> flag_options = {});

// The value of an option that was given, as a whole number from `least` to `most` written in
// plain digits. Throws UsageError "<option> needs a whole number from <least> to <most>".
template <typename Number>
Number BoundedNumberOption(const ScannedArguments& scanned, std::string_view option, Number least,
                           Number most) {
  const std::string& value = scanned.values.find(option)->second;
  Number number = 0;
  const auto [end, error] = std::from_chars(value.data(), value.data() + value.size(), number);
  if (error != std::errc() || end != value.data() + value.size() || number < least ||
      number > most) {
    throw UsageError(messages::Message::Of<messages::Id::kNeedsAWholeNumberFromTo>(
        option, std::to_string(least), std::to_string(most)));
  }
  return number;
}

// The value of an option that must be given, in Windows-1251 as an answer typed at a prompt.
// Throws UsageError "<option> is missing".
std::string RequiredAnswer(const ScannedArguments& scanned, std::string_view option);

// The encoding --encoding names among the scanned arguments; nothing when it is not given.
// Throws UsageError, listing the names, for one we do not know.
std::optional<text::Encoding> EncodingOption(const ScannedArguments& scanned);

// The start of a window program's main, before any window: answers --help or --version as
// HelpOrVersion does, the usage in the user's language, on the standard output or, when that
// goes nowhere, on the console the program was started from, and gives true then.
bool AnsweredHelpOrVersion(std::string_view program, const messages::Message& usage, int argc,
                           char** argv);

// What a command-line tool does with its arguments (--language taken out) in the language
// chosen; it gives the tool's exit status.
using ToolBody =
    std::function<int(const std::vector<std::string>& arguments, messages::Language language)>;

// The main of a command-line tool. Takes --language out of the arguments (LanguageOption),
// answers --help and --version, and otherwise gives the status that `body` gives. A
// UsageError prints "<program>: <problem>" and the usage to standard error and gives 2; a
// text::Error prints its message with the error box's full stop to standard error and gives 1;
// both in the language chosen.
// The arguments reach `body` in UTF-8, and what the tool writes goes out as UTF-8 bytes, on
// every system (platform/console.h).
int RunCommandLineTool(std::string_view program, const messages::Message& usage, int argc,
                       char** argv, const ToolBody& body);

}  // namespace program_shell
