/*
 * Turns the command line into a ContestArguments in one pass. The scan sorts the words into option
 * values, flags and operands, and one small reader per setting then looks into that same result,
 * returning a value or throwing UsageError. The readers share no other state, so their order
 * decides only which of several mistakes is reported. The language is not set here and keeps its
 * default until the caller fills it in.
 */
#include "contest/contest_arguments.h"

#include <algorithm>
#include <string_view>
#include <utility>

#include "platform/path_text.h"
#include "program_shell/command_line.h"
#include "text/decimal.h"
#include "text/errors.h"

namespace contest {

namespace {

using messages::Id;
using messages::Message;
using program_shell::UsageError;

// A whole number as a typed answer is read (text::StrToInt), kept as it was typed.
std::string WholeNumberAnswer(const program_shell::ScannedArguments& scanned,
                              std::string_view option) {
  std::string answer = program_shell::RequiredAnswer(scanned, option);
  try {
    // Called only to see whether the text converts, since the result is dropped. The scoring run
    // converts the kept text itself.
    text::StrToInt(answer);
  } catch (const text::Error&) {
    throw UsageError(Message::Of<Id::kNeedsAWholeNumber>(option));
  }
  return answer;
}

// Exactly one of the two options must be given. A zone stays text, as an answer for every log,
// while a column becomes a number at once.
std::variant<std::string, OwnZoneColumn> OwnZoneOption(
    const program_shell::ScannedArguments& scanned) {
  const bool zone = scanned.values.contains("--zone");
  const bool zone_column = scanned.values.contains("--zone-column");
  if (zone && zone_column) throw UsageError(Message::Of<Id::kZoneOptionsExcludeEachOther>());
  if (zone) return WholeNumberAnswer(scanned, "--zone");
  if (zone_column) {
    return OwnZoneColumn{text::StrToInt(WholeNumberAnswer(scanned, "--zone-column"))};
  }
  throw UsageError(Message::Of<Id::kZoneOptionMissing>());
}

// An empty result means no cross-check, so a window of 0 minutes still runs one. With
// --cross-check alone the result is 5.
std::optional<int> CrossCheckMinutes(const program_shell::ScannedArguments& scanned) {
  const bool minutes = scanned.values.contains("--minutes");
  if (!scanned.flags.contains("--cross-check")) {
    if (minutes) throw UsageError(Message::Of<Id::kMinutesNeedCrossCheck>());
    return std::nullopt;
  }
  if (!minutes) return kDefaultCrossCheckMinutes;
  return program_shell::BoundedNumberOption(scanned, "--minutes", 0, kMostCrossCheckMinutes);
}

bool ClockFitOption(const program_shell::ScannedArguments& scanned) {
  if (!scanned.flags.contains("--clock-fit")) return false;
  if (!scanned.flags.contains("--cross-check")) {
    throw UsageError(Message::Of<Id::kClockFitNeedsCrossCheck>());
  }
  return true;
}

std::optional<std::filesystem::path> RulingsOption(const program_shell::ScannedArguments& scanned) {
  const auto rulings = scanned.values.find("--rulings");
  if (rulings == scanned.values.end()) return std::nullopt;
  if (!scanned.flags.contains("--cross-check")) {
    throw UsageError(Message::Of<Id::kRulingsNeedCrossCheck>());
  }
  return platform::Utf8ToPath(rulings->second);
}

unsigned JobsOption(const program_shell::ScannedArguments& scanned, unsigned cores) {
  const auto given = scanned.values.find("--jobs");
  // The core count may be 0 when the system cannot tell it, so 0 becomes 1 thread, and 300 cores
  // become 256.
  if (given == scanned.values.end()) return std::clamp(cores, 1u, kMostJobs);
  return program_shell::BoundedNumberOption(scanned, "--jobs", 1u, kMostJobs);
}

}  // namespace

ContestArguments ParseContestArguments(const std::vector<std::string>& arguments, unsigned cores) {
  const program_shell::ScannedArguments given =
      program_shell::ScanArguments(arguments,
                                   {"--column", "--zone", "--zone-column", "--jobs", "--encoding",
                                    "--out", "--minutes", "--rulings"},
                                   {"--cross-check", "--clock-fit"});

  ContestArguments parsed;
  // With "auto" the column stays empty, which has each log use its suggested one.
  if (program_shell::RequiredAnswer(given, "--column") != "auto") {
    parsed.column = WholeNumberAnswer(given, "--column");
  }
  parsed.own_zone = OwnZoneOption(given);
  parsed.jobs = JobsOption(given, cores);
  parsed.cross_check_minutes = CrossCheckMinutes(given);
  parsed.clock_fit = ClockFitOption(given);
  parsed.rulings = RulingsOption(given);
  parsed.encoding = program_shell::EncodingOption(given);
  const auto out = given.values.find("--out");
  if (out == given.values.end()) throw UsageError(Message::Of<Id::kIsMissing>("--out"));
  parsed.out = platform::Utf8ToPath(out->second);
  // Only the presence of an operand is tested here. Folders that hold no file are refused later,
  // in RunContest.
  if (given.operands.empty()) throw UsageError(Message::Of<Id::kNoLogGiven>());
  for (const std::string& log : given.operands) parsed.logs.push_back(platform::Utf8ToPath(log));
  return parsed;
}

}  // namespace contest
