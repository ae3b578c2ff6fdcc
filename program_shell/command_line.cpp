#include "program_shell/command_line.h"

#include <algorithm>
#include <iostream>

#include "platform/console.h"
#include "program_shell/conventions.h"
#include "program_shell/version.h"
#include "text/cp1251.h"
#include "text/errors.h"

namespace program_shell {

std::optional<std::string> HelpOrVersion(const std::vector<std::string>& arguments,
                                         std::string_view program, std::string_view usage) {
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
    if (options_ended || !argument.starts_with("--")) {
      scanned.operands.push_back(argument);
      continue;
    }
    if (argument == "--") {
      options_ended = true;
      continue;
    }
    if (std::find(flag_options.begin(), flag_options.end(), argument) != flag_options.end()) {
      if (!scanned.flags.insert(argument).second) throw UsageError(argument + " given twice");
      continue;
    }
    if (std::find(value_options.begin(), value_options.end(), argument) == value_options.end()) {
      throw UsageError("unknown option " + argument);
    }
    if (i + 1 == arguments.size()) throw UsageError(argument + " needs a value");
    if (!scanned.values.emplace(argument, arguments[++i]).second) {
      throw UsageError(argument + " given twice");
    }
  }
  return scanned;
}

std::string RequiredAnswer(const ScannedArguments& scanned, std::string_view option) {
  const auto value = scanned.values.find(option);
  if (value == scanned.values.end()) throw UsageError(std::string(option) + " is missing");
  return text::Utf8ToCp1251(value->second);
}

std::optional<text::Encoding> EncodingOption(const ScannedArguments& scanned) {
  const auto name = scanned.values.find("--encoding");
  if (name == scanned.values.end()) return std::nullopt;
  const std::optional<text::Encoding> encoding = text::EncodingNamed(name->second);
  if (!encoding) {
    throw UsageError("unknown encoding " + name->second + "; the names are " +
                     text::EncodingNames());
  }
  return encoding;
}

bool AnsweredHelpOrVersion(std::string_view program, std::string_view usage, int argc,
                           char** argv) {
  const std::optional<std::string> answer =
      HelpOrVersion(platform::Utf8Arguments(argc, argv), program, usage);
  if (!answer) return false;
  platform::UseStartingConsoleForOutput();
  platform::UseUtf8Output();
  std::cout << *answer;
  return true;
}

int RunCommandLineTool(std::string_view program, std::string_view usage, int argc, char** argv,
                       const std::function<int(const std::vector<std::string>&)>& body) {
  platform::UseUtf8Output();
  const std::vector<std::string> arguments = platform::Utf8Arguments(argc, argv);
  if (const std::optional<std::string> answer = HelpOrVersion(arguments, program, usage)) {
    std::cout << *answer;
    return 0;
  }
  try {
    return body(arguments);
  } catch (const UsageError& error) {
    std::cerr << program << ": " << error.what() << '\n' << usage;
    return 2;
  } catch (const text::Error& error) {
    std::cerr << WithFullStop(error.what()) << '\n';
    return 1;
  }
}

}  // namespace program_shell
