/*
 * Turns a program's UTF-8 arguments into an answer, a scanned form or an exit status.
 * RunCommandLineTool takes the language out first, then looks for --help and --version, and only
 * then hands the remaining arguments to the tool's body. ScanArguments sorts arguments into
 * values, flags and operands, and RequiredAnswer and EncodingOption read single values from its
 * result. Problems travel as exceptions, which RunCommandLineTool turns into a message and a
 * status.
 */
#include "program_shell/command_line.h"

#include <algorithm>
#include <iostream>

#include "platform/console.h"
#include "program_shell/conventions.h"
#include "program_shell/language.h"
#include "program_shell/version.h"
#include "text/cp1251.h"
#include "text/errors.h"

namespace program_shell {

using messages::Id;
using messages::Message;

std::optional<std::string> HelpOrVersion(const std::vector<std::string>& arguments,
                                         std::string_view program, std::string_view usage) {
  // This scan does not know which options take a value, so "--zone --help" is answered with the
  // usage, although ScanArguments would take "--help" as the zone.
  for (const std::string& argument : arguments) {
    if (argument == "--") break;
    if (argument == "--help") return std::string(usage);
    if (argument == "--version") return VersionLine(program);
  }
  return std::nullopt;
}

ScannedArguments ScanArguments(const std::vector<std::string>& arguments,
                               std::initializer_list<std::string_view> value_options,
                               std::initializer_list<std::string_view> flag_options) {
  ScannedArguments scanned;
  bool options_ended = false;
  for (std::size_t i = 0; i < arguments.size(); ++i) {
    const std::string& argument = arguments[i];
    // Only two dashes make an option: "-5" or a lone "-" is an operand. Once "--" has been seen
    // everything is one, a second "--" included.
    if (options_ended || !argument.starts_with("--")) {
      scanned.operands.push_back(argument);
      continue;
    }
    if (argument == "--") {
      options_ended = true;
      continue;
    }
    if (std::find(flag_options.begin(), flag_options.end(), argument) != flag_options.end()) {
      if (!scanned.flags.insert(argument).second) {
        throw UsageError(Message::Of<Id::kGivenTwice>(argument));
      }
      continue;
    }
    if (std::find(value_options.begin(), value_options.end(), argument) == value_options.end()) {
      throw UsageError(Message::Of<Id::kUnknownOption>(argument));
    }
    // Checked before the index moves on, so that a value option in last place throws instead of
    // reading past the end.
    if (i + 1 == arguments.size()) throw UsageError(Message::Of<Id::kNeedsAValue>(argument));
    // The increment consumes the value, so the loop never examines it: "--zone -- x" gives the
    // zone "--" and the operand "x", with the options still open. An option already present makes
    // emplace report false, which is how a repeat is noticed.
    if (!scanned.values.emplace(argument, arguments[++i]).second) {
      throw UsageError(Message::Of<Id::kGivenTwice>(argument));
    }
  }
  return scanned;
}

// Only an absent option throws; one given with an empty value counts as given.
std::string RequiredAnswer(const ScannedArguments& scanned, std::string_view option) {
  const auto value = scanned.values.find(option);
  if (value == scanned.values.end()) throw UsageError(Message::Of<Id::kIsMissing>(option));
  return text::Utf8ToCp1251(value->second);
}

std::optional<text::Encoding> EncodingOption(const ScannedArguments& scanned) {
  const auto name = scanned.values.find("--encoding");
  if (name == scanned.values.end()) return std::nullopt;
  const std::optional<text::Encoding> encoding = text::EncodingNamed(name->second);
  if (!encoding) {
    throw UsageError(Message::Of<Id::kUnknownEncoding>(name->second, text::EncodingNames()));
  }
  return encoding;
}

bool AnsweredHelpOrVersion(std::string_view program, const Message& usage, int argc, char** argv) {
  const std::optional<std::string> answer =
      HelpOrVersion(platform::Utf8Arguments(argc, argv), program, usage.In(UserLanguage()));
  if (!answer) return false;
  // The console must be attached before UseUtf8Output, which on Windows looks up that console's
  // code page and sets the streams to binary; reopening them afterwards would lose the binary
  // mode.
  platform::UseStartingConsoleForOutput();
  platform::UseUtf8Output();
  std::cout << *answer;
  return true;
}

int RunCommandLineTool(std::string_view program, const Message& usage, int argc, char** argv,
                       const ToolBody& body) {
  // Comes before anything is printed, so the answers and both kinds of error message go out as
  // UTF-8 too.
  platform::UseUtf8Output();
  std::vector<std::string> arguments = platform::Utf8Arguments(argc, argv);
  // A wrong --language is told in the user's language.
  messages::Language language = UserLanguage();
  try {
    language = TakeLanguageOption(arguments, language);
    if (const auto answer = HelpOrVersion(arguments, program, usage.In(language))) {
      std::cout << *answer;
      return 0;
    }
    return body(arguments, language);
  } catch (const UsageError& error) {
    std::cerr << program << ": " << error.message().In(language) << '\n' << usage.In(language);
    return 2;
  } catch (const text::Error& error) {
    std::cerr << WithFullStop(error.message().In(language)) << '\n';
    return 1;
  }
}

}  // namespace program_shell
