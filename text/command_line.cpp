/*
 * Runs a tool's body between shared preparation and error reporting. RunCommandLineTool converts
 * the arguments to UTF-8, lets HelpOrVersion answer first, and otherwise returns the body's own
 * status or turns its exception into one. A body can call EncodingArgument and leave its
 * UsageError to be reported here.
 */
#include "text/command_line.h"

#include <iostream>

#include "text/console.h"
#include "text/conventions.h"
#include "text/errors.h"
#include "text/version.h"

namespace text {

std::optional<std::string> HelpOrVersion(const std::vector<std::string>& arguments,
                                         std::string_view program, std::string_view usage) {
  for (const std::string& argument : arguments) {
    // Whatever follows "--" is left to the body, even a word spelled "--help".
    if (argument == "--") break;
    if (argument == "--help") return std::string(usage);
    if (argument == "--version") return VersionLine(program);
  }
  return std::nullopt;
}

Encoding EncodingArgument(std::string_view name) {
  const std::optional<Encoding> encoding = EncodingNamed(name);
  if (!encoding) {
    throw UsageError("unknown encoding " + std::string(name) + "; the names are " +
                     EncodingNames());
  }
  return *encoding;
}

int RunCommandLineTool(std::string_view program, std::string_view usage, int argc, char** argv,
                       const std::function<int(const std::vector<std::string>&)>& body) {
  UseUtf8Output();
  const std::vector<std::string> arguments = Utf8Arguments(argc, argv);
  if (const std::optional<std::string> answer = HelpOrVersion(arguments, program, usage)) {
    std::cout << *answer;
    return 0;
  }
  try {
    return body(arguments);
  } catch (const UsageError& error) {
    std::cerr << program << ": " << error.what() << '\n' << usage;
    // Status 2 marks a wrong command line, answered with the usage text; 1 marks a failure of the
    // run itself.
    return 2;
  } catch (const Error& error) {
    std::cerr << WithFullStop(error.what()) << '\n';
    return 1;
  }
}

}  // namespace text
