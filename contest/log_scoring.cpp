/*
 * Takes one log from its file to its scored result. ScoreLog loads the text and header fields,
 * claims a folder, prepares the report, reads the answers from it and runs the scoring on a state
 * of its own. The text is moved from the loaded log to the report and on to the state, so each
 * step leaves its source spent. A text::Error on the way becomes the log's error texts, with a
 * report line turned back into a line of the log file.
 */
#include "contest/log_scoring.h"

#include <optional>
#include <utility>
#include <variant>

#include "contest/log_header.h"
#include "formatting/report_formatting.h"
#include "messages/message.h"
#include "platform/path_text.h"
#include "program_shell/conventions.h"
#include "qsotally/column_picker.h"
#include "qsotally/column_suggestion.h"
#include "qsotally/report_line_error.h"
#include "text/cabrillo.h"
#include "text/cp1251.h"
#include "text/decimal.h"
#include "text/errors.h"
#include "text/line_walk.h"
#include "text/text_file.h"

namespace contest {
namespace {

// The own-zone answer: the one given, or the first two characters of the column of the
// report's first line that is not empty (for a Cabrillo log, its first QSO line), which must
// convert, as the run converts it, before the run starts.
std::string OwnZoneAnswer(const PreparedReport& report,
                          const std::variant<std::string, OwnZoneColumn>& own_zone) {
  if (const auto* given = std::get_if<std::string>(&own_zone)) return *given;
  // A report with no line but empty ones has nothing to read a zone from, and the answer is empty.
  if (report.first_line_number == 0) return "";
  std::string answer(
      qsotally::PickColumn(report.first_line, ' ', std::get<OwnZoneColumn>(own_zone).column)
          .substr(0, 2));
  // The number is not used: the conversion is there for its exception, which is thrown again with
  // the report line so that FailureLine can place it.
  try {
    text::StrToInt(answer);
  } catch (const text::Error& error) {
    throw qsotally::ReportLineError(error, report.first_line_number, report.first_line_number);
  }
  return answer;
}

}  // namespace

LoadedLog LoadLog(const std::filesystem::path& file, const ContestArguments& arguments) {
  LoadedLog loaded;
  ContestLog& log = loaded.log;
  log.log_file = platform::PathToUtf8(file);
  try {
    loaded.text = text::ReadNormalisedText(file, log.log_file, text::LineDocument::kCapacity,
                                           arguments.encoding);
  } catch (const text::Error& error) {
    // An empty function is passed for the line numbers, and calling it would throw. FailureLine
    // calls it only for a ReportLineError, so this relies on the reading not throwing one.
    RecordFailure(error, arguments.language, {}, log);
  }
  const LogHeader header = loaded.text ? ReadLogHeader(*loaded.text) : LogHeader{};
  // Without a callsign in the header, or without a readable text, the log goes by its file name
  // less the extension, in Windows-1251 as the header's texts are.
  log.callsign = header.callsign.empty() ? text::Utf8ToCp1251(platform::PathToUtf8(file.stem()))
                                         : header.callsign;
  log.category = header.category;
  log.claimed_score = header.claimed_score;
  return loaded;
}

std::vector<std::uint32_t> QsoLineNumbers(std::string_view loaded) {
  std::vector<std::uint32_t> numbers;
  ForEachQsoLine(loaded,
                 [&](std::uint32_t number, std::string_view) { numbers.push_back(number); });
  return numbers;
}

std::optional<std::int64_t> FailureLine(
    const text::Error& error, const std::function<std::vector<std::uint32_t>()>& qso_line_numbers) {
  // Returning early for other errors also spares the caller's function, which in ScoreLog reads
  // the whole file again.
  const auto* at_line = dynamic_cast<const qsotally::ReportLineError*>(&error);
  if (!at_line) return std::nullopt;
  const std::vector<std::uint32_t> numbers = qso_line_numbers();
  const int report_line = at_line->report_line;
  const bool numbered =
      !numbers.empty() && report_line >= 1 && std::size_t(report_line) <= numbers.size();
  return numbered ? numbers[std::size_t(report_line) - 1] : report_line;
}

std::string FailureText(const messages::Message& message, std::optional<std::int64_t> line,
                        messages::Language language) {
  std::string text = program_shell::WithFullStop(message.In(language));
  if (!line) return text;
  return messages::Message::Of<messages::Id::kFailedAtLine>(text::IntToStr(*line), text)
      .In(language);
}

void RecordFailure(const text::Error& error, messages::Language language,
                   const std::function<std::vector<std::uint32_t>()>& qso_line_numbers,
                   ContestLog& log) {
  // Found once for both wordings, since finding it can mean reading the log again.
  const std::optional<std::int64_t> line = FailureLine(error, qso_line_numbers);
  log.error = FailureText(error.message(), line, messages::Language::kEnglish);
  log.error_shown = FailureText(error.message(), line, language);
}

PreparedReport PrepareReport(std::string loaded) {
  PreparedReport report;
  int number = 0;
  const auto read_line = [&](std::string_view line) {
    // Empty lines count too, so that first_line_number is a place among all the lines, not among
    // the filled ones.
    ++number;
    report.column_votes.Count(line);
    if (report.first_line_number == 0 && !line.empty()) {
      // The assignment copies the line, so it stays good whatever becomes of `loaded`.
      report.first_line = line;
      report.first_line_number = number;
    }
  };
  if (text::IsCabrilloLog(loaded)) {
    formatting::FormatCabrilloLogInPlace(loaded, read_line);
  } else {
    text::WalkLines(loaded, [&](std::string_view line, bool) {
      read_line(line);
      return true;
    });
  }
  // Moved only after the walk, whose lines are views into `loaded`.
  report.text = std::move(loaded);
  return report;
}

qsotally::ScoringAnswers AnswersFor(const PreparedReport& report, const std::string& callsign,
                                    const ContestArguments& arguments) {
  // A braced list is evaluated from left to right, so when both the column and the own zone fail,
  // the column's error is the one reported.
  return {qsotally::ColumnAnswer(report.column_votes, arguments.column), callsign,
          OwnZoneAnswer(report, arguments.own_zone)};
}

ContestLog::Scored ScoreReport(qsotally::CalculatorState& state,
                               const qsotally::ScoringAnswers& answers,
                               const qsotally::ResultFolder& results) {
  ContestLog::Scored scored;
  scored.totals = qsotally::ScoreAnswered(state, answers, results);
  scored.qso_lines = state.report.LineCount() - 1;  // all but the summary line
  return scored;
}

qsotally::ResultFolder LogResultFolder(const ContestArguments& arguments,
                                       const std::string& folder) {
  return qsotally::ResultFolder(arguments.out / platform::Utf8ToPath(folder),
                                qsotally::UnsafeNames::kMadeSafe, text::Durability::kSyncLater);
}

ContestLog ScoreLog(const std::filesystem::path& file, const ContestArguments& arguments,
                    const FolderClaim& claim_folder) {
  LoadedLog loaded = LoadLog(file, arguments);
  ContestLog& log = loaded.log;
  log.folder = claim_folder(log.callsign);
  // The error is already recorded by LoadLog. `log` is a reference into `loaded`, so without
  // std::move the return would copy it.
  if (!loaded.text) return std::move(log);
  try {
    PreparedReport report = PrepareReport(std::move(*loaded.text));
    // Answers that cannot be had throw here, before LogResultFolder is called for this log.
    const qsotally::ScoringAnswers answers = AnswersFor(report, log.callsign, arguments);
    qsotally::CalculatorState state;
    state.report.AdoptText(std::move(report.text));
    log.scored = ScoreReport(state, answers, LogResultFolder(arguments, log.folder));
  } catch (const text::Error& error) {
    // Rare: the log is read again for its line numbers rather than every log keeping them.
    RecordFailure(
        error, arguments.language,
        [&] {
          LoadedLog again = LoadLog(file, arguments);
          const bool cabrillo = again.text && text::IsCabrilloLog(*again.text);
          // A file that is not Cabrillo was scored line for line as it stands, so an empty list
          // lets FailureLine keep the report's number. The same happens if the second reading
          // fails.
          return cabrillo ? QsoLineNumbers(*again.text) : std::vector<std::uint32_t>{};
        },
        log);
  }
  return std::move(log);
}

}  // namespace contest
