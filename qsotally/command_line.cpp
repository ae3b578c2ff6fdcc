/*
 * Sorts a tool's arguments into option values and operands, then reads single options back from
 * the result. ScanArguments runs first and checks only the shape of the command line;
 * RequiredAnswer and EncodingOption look options up in its map by name. The faults they find are
 * thrown as UsageError.
 */
#include "qsotally/command_line.h"

#include <algorithm>

#include "text/cp1251.h"

namespace qsotally {

std::variant<ScannedArguments, HelpRequest, VersionRequest> ScanArguments(
    const std::vector<std::string>& arguments,
    std::initializer_list<std::string_view> value_options) {
  ScannedArguments scanned;
  bool options_ended = false;
  for (std::size_t i = 0; i < arguments.size(); ++i) {
    const std::string& argument = arguments[i];
    if (options_ended || !argument.starts_with("--")) {
      scanned.operands.push_back(argument);
      continue;
    }
    if (argument == "--help") return HelpRequest{};
    if (argument == "--version") return VersionRequest{};
    // Only the first "--" gets here: a later one is an operand, because options_ended is tested
    // before anything else.
    if (argument == "--") {
      options_ended = true;
      continue;
    }
    if (std::find(value_options.begin(), value_options.end(), argument) == value_options.end()) {
      throw UsageError("unknown option " + argument);
    }
    if (i + 1 == arguments.size()) throw UsageError(argument + " needs a value");
    // The increment steps over the value, so the loop never takes it for an option: with "--zone",
    // "-5" at i = 0, "-5" is stored and the scan goes on at 2.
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

}  // namespace qsotally
