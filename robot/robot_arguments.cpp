/*
 * Turns the command line into RobotArguments, starting from the struct's defaults and overwriting
 * them with the options given. ScanArguments first splits the words into option values and
 * operands; the options are then read one by one, and a bad value throws, so the caller gets a
 * complete set or none. The `language` field is not read here and keeps its default until the
 * caller sets it.
 */
#include "robot/robot_arguments.h"

#include <string_view>

#include "contest/contest_arguments.h"
#include "platform/path_text.h"
#include "program_shell/command_line.h"
#include "text/decimal.h"
#include "text/errors.h"

namespace robot {
namespace {

using messages::Id;
using messages::Message;
using program_shell::UsageError;

// The option's value as a whole number from `least` to `most`, or `fallback` when the option is
// not given.
int NumberOrDefault(const program_shell::ScannedArguments& scanned, std::string_view option,
                    int least, int most, int fallback) {
  // The fallback is returned as it is, without being held to `least` and `most`.
  if (!scanned.values.contains(option)) return fallback;
  return program_shell::BoundedNumberOption(scanned, option, least, most);
}

}  // namespace

RobotArguments ParseRobotArguments(const std::vector<std::string>& arguments) {
  const program_shell::ScannedArguments given =
      program_shell::ScanArguments(arguments, {"--data", "--listen", "--zone-column", "--deadline",
                                               "--title", "--uploads-per-minute", "--minutes"});
  // The robot takes options only, so a stray word is an error, and the first one is named.
  if (!given.operands.empty()) {
    throw UsageError(Message::Of<Id::kUnknownOption>(given.operands.front()));
  }

  RobotArguments parsed;
  const auto data = given.values.find("--data");
  // The data folder is the one option that must be given.
  if (data == given.values.end()) throw UsageError(Message::Of<Id::kIsMissing>("--data"));
  parsed.data = platform::Utf8ToPath(data->second);
  if (const auto listen = given.values.find("--listen"); listen != given.values.end()) {
    const std::optional<ListenAddress> address = ReadListenAddress(listen->second);
    if (!address) throw UsageError(Message::Of<Id::kNeedsHostAndPort>("--listen"));
    parsed.listen = *address;
  }
  if (const auto column = given.values.find("--zone-column"); column != given.values.end()) {
    // Read as qsotally-contest reads its --zone-column, so that both score a log alike.
    try {
      // No range is checked here. What StrToInt refuses becomes a usage error that names the
      // option.
      parsed.zone_column = text::StrToInt(column->second);
    } catch (const text::Error&) {
      throw UsageError(Message::Of<Id::kNeedsAWholeNumber>("--zone-column"));
    }
  }
  if (const auto deadline = given.values.find("--deadline"); deadline != given.values.end()) {
    // ReadUtcMinute gives nothing for a text it cannot read, and an empty `deadline` means uploads
    // stay open. Without the check below, a mistyped deadline would silently be no deadline.
    parsed.deadline = ReadUtcMinute(deadline->second);
    if (!parsed.deadline) throw UsageError(Message::Of<Id::kNeedsUtcMinute>("--deadline"));
  }
  if (const auto title = given.values.find("--title"); title != given.values.end()) {
    parsed.title = title->second;
  }
  // The fallback is the struct's own default of 30. The least is 1, so 0 is refused and cannot
  // stand for "no limit".
  parsed.uploads_per_minute = NumberOrDefault(given, "--uploads-per-minute", 1,
                                              kMostUploadsPerMinute, parsed.uploads_per_minute);
  // Here 0 is accepted, and the fallback is the contest's constant, which replaces the struct's
  // own default.
  parsed.cross_check_minutes = NumberOrDefault(
      given, "--minutes", 0, contest::kMostCrossCheckMinutes, contest::kDefaultCrossCheckMinutes);
  return parsed;
}

}  // namespace robot
