#include "qsotally/batch_arguments.h"

#include <optional>
#include <string_view>
#include <utility>

#include "text/command_line.h"
#include "text/cp1251.h"
#include "text/path_text.h"

namespace qsotally {

const char* const kBatchUsage =
    "Usage: qsotally-batch --column TEXT|auto --call TEXT --zone TEXT [--out DIR]\n"
    "                      [--encoding NAME] REPORT\n"
    "  or:  qsotally-batch --help | --version\n"
    "Scores the formatted report REPORT as the calculator's open-and-score button does, with\n"
    "the three answers given: the column of the received reports, the callsign and the own zone.\n"
    "Writes Ball_OSO.cbr and CALL_itog.cbr, CALL_zone.cbr, CALL_club.cbr into DIR (default: the\n"
    "current folder) and prints the summary line. On an error prints its message and exits 1;\n"
    "a wrong command line exits 2.\n"
    "--column auto takes the column of the received exchange that a report of Cabrillo QSO:\n"
    "lines suggests, and names it on standard error.\n"
    "REPORT may be Windows-1251, UTF-8 or UTF-16, told by its bytes; --encoding NAME says\n"
    "which outright: CP1251, CP866, KOI8-R, ISO-8859-5, UTF-8, UTF-16LE or UTF-16BE.\n";

namespace {

void SetOnce(std::optional<std::string>& answer, std::string_view option,
             const std::string& value) {
  if (answer) throw text::UsageError(std::string(option) + " given twice");
  answer = value;
}

std::string Required(const std::optional<std::string>& answer, std::string_view option) {
  if (!answer) throw text::UsageError(std::string(option) + " is missing");
  return text::Utf8ToCp1251(*answer);
}

}  // namespace

BatchArguments ParseBatchArguments(const std::vector<std::string>& arguments) {
  std::optional<std::string> column, callsign, own_zone, out, encoding, report;
  bool options_ended = false;
  for (std::size_t i = 0; i < arguments.size(); ++i) {
    const std::string& argument = arguments[i];
    if (options_ended || !argument.starts_with("--")) {
      if (report) throw text::UsageError("more than one REPORT given");
      report = argument;
      continue;
    }
    if (argument == "--") {
      options_ended = true;
      continue;
    }
    std::optional<std::string>* target = nullptr;
    if (argument == "--column") target = &column;
    if (argument == "--call") target = &callsign;
    if (argument == "--zone") target = &own_zone;
    if (argument == "--out") target = &out;
    if (argument == "--encoding") target = &encoding;
    if (target == nullptr) throw text::UsageError("unknown option " + argument);
    // The value is the next argument whatever it looks like, so "--zone -5" works.
    if (i + 1 == arguments.size()) throw text::UsageError(argument + " needs a value");
    SetOnce(*target, argument, arguments[++i]);
  }
  if (!report) throw text::UsageError("REPORT is missing");

  BatchArguments parsed;
  if (std::string answer = Required(column, "--column"); answer != "auto") {
    parsed.column = std::move(answer);
  }
  parsed.callsign = Required(callsign, "--call");
  parsed.own_zone = Required(own_zone, "--zone");
  if (out) parsed.out = text::Utf8ToPath(*out);
  if (encoding) parsed.encoding = text::EncodingArgument(*encoding);
  parsed.report = text::Utf8ToPath(*report);
  return parsed;
}

}  // namespace qsotally
