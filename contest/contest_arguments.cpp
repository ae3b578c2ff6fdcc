#include "contest/contest_arguments.h"

#include <algorithm>
#include <charconv>
#include <string_view>
#include <utility>

#include "platform/path_text.h"
#include "program_shell/command_line.h"
#include "text/decimal.h"
#include "text/errors.h"

namespace contest {

const char* const kContestUsage =
    "Usage: qsotally-contest (--column N | --column auto) (--zone N | --zone-column N)\n"
    "                        [--cross-check [--minutes N]] [--jobs N] [--encoding NAME]\n"
    "                        --out DIR LOG...\n"
    "  or:  qsotally-contest --help | --version\n"
    "Scores every LOG of a contest, each on its own, as qsotally-batch scores a report, and\n"
    "writes the standings of all of them into DIR as standings.csv and standings.html.\n"
    "A LOG that is a folder stands for every file in it, in name order.\n"
    "A Cabrillo log (START-OF-LOG: first) is scored on its QSO: lines, formatted as\n"
    "logprep-batch formats them; any other file is taken as a formatted report. The callsign\n"
    "is the log's CALLSIGN:, or else its file name without the extension.\n"
    "  --column N       the column of the received reports; auto: each log's suggested column\n"
    "  --zone N         the own zone of every log\n"
    "  --zone-column N  each log's own zone: the first two characters of column N of its\n"
    "                   first QSO: line (of its first line that is not empty, for a report)\n"
    "  --cross-check    check the Cabrillo logs against each other first: each log is scored\n"
    "                   without its contacts that are not in the other station's log or\n"
    "                   hold a call or exchange copied wrong; writes DIR/crosscheck.csv and\n"
    "                   a check report per log\n"
    "  --minutes N      how far two logs' clocks may differ for one contact (0 to 1440;\n"
    "                   default 5)\n"
    "  --jobs N         logs scored at once (1 to 256; default: the number of cores)\n"
    "  --encoding NAME  the encoding of every log: CP1251, CP866, KOI8-R, ISO-8859-5, UTF-8,\n"
    "                   UTF-16LE or UTF-16BE (default: told by each log's bytes)\n"
    "  --out DIR        created when missing; it must be empty or hold an earlier run, which\n"
    "                   is replaced\n"
    "Each log's four result files go into DIR/CALLSIGN/, the callsign made safe as a file\n"
    "name. One failing log never stops the others. Exits 0 when every log scored, 1 when one\n"
    "failed (the standings are written all the same), 2 for a wrong command line.\n";

namespace {

// A whole number as a typed answer is read (text::StrToInt), kept as it was typed.
std::string WholeNumberAnswer(const program_shell::ScannedArguments& scanned,
                              std::string_view option) {
  std::string answer = program_shell::RequiredAnswer(scanned, option);
  try {
    text::StrToInt(answer);
  } catch (const text::Error&) {
    throw program_shell::UsageError(std::string(option) + " needs a whole number");
  }
  return answer;
}

std::variant<std::string, OwnZoneColumn> OwnZoneOption(
    const program_shell::ScannedArguments& scanned) {
  const bool zone = scanned.values.contains("--zone");
  const bool zone_column = scanned.values.contains("--zone-column");
  if (zone && zone_column)
    throw program_shell::UsageError("--zone and --zone-column exclude each other");
  if (zone) return WholeNumberAnswer(scanned, "--zone");
  if (zone_column) {
    return OwnZoneColumn{text::StrToInt(WholeNumberAnswer(scanned, "--zone-column"))};
  }
  throw program_shell::UsageError("--zone or --zone-column is missing");
}

// A whole number from `least` to `most`, written in plain digits.
template <typename Number>
Number BoundedNumber(const program_shell::ScannedArguments& scanned, std::string_view option,
                     Number least, Number most) {
  const std::string& value = scanned.values.find(option)->second;
  Number number = 0;
  const auto [end, error] = std::from_chars(value.data(), value.data() + value.size(), number);
  if (error != std::errc() || end != value.data() + value.size() || number < least ||
      number > most) {
    throw program_shell::UsageError(std::string(option) + " needs a whole number from " +
                                    std::to_string(least) + " to " + std::to_string(most));
  }
  return number;
}

std::optional<int> CrossCheckMinutes(const program_shell::ScannedArguments& scanned) {
  const bool minutes = scanned.values.contains("--minutes");
  if (!scanned.flags.contains("--cross-check")) {
    if (minutes) throw program_shell::UsageError("--minutes needs --cross-check");
    return std::nullopt;
  }
  if (!minutes) return kDefaultCrossCheckMinutes;
  return BoundedNumber(scanned, "--minutes", 0, kMostCrossCheckMinutes);
}

unsigned JobsOption(const program_shell::ScannedArguments& scanned, unsigned cores) {
  const auto given = scanned.values.find("--jobs");
  if (given == scanned.values.end()) return std::clamp(cores, 1u, kMostJobs);
  return BoundedNumber(scanned, "--jobs", 1u, kMostJobs);
}

}  // namespace

ContestArguments ParseContestArguments(const std::vector<std::string>& arguments, unsigned cores) {
  const program_shell::ScannedArguments given = program_shell::ScanArguments(
      arguments,
      {"--column", "--zone", "--zone-column", "--jobs", "--encoding", "--out", "--minutes"},
      {"--cross-check"});

  ContestArguments parsed;
  if (program_shell::RequiredAnswer(given, "--column") != "auto") {
    parsed.column = WholeNumberAnswer(given, "--column");
  }
  parsed.own_zone = OwnZoneOption(given);
  parsed.jobs = JobsOption(given, cores);
  parsed.cross_check_minutes = CrossCheckMinutes(given);
  parsed.encoding = program_shell::EncodingOption(given);
  const auto out = given.values.find("--out");
  if (out == given.values.end()) throw program_shell::UsageError("--out is missing");
  parsed.out = platform::Utf8ToPath(out->second);
  if (given.operands.empty()) throw program_shell::UsageError("no LOG given");
  for (const std::string& log : given.operands) parsed.logs.push_back(platform::Utf8ToPath(log));
  return parsed;
}

}  // namespace contest
