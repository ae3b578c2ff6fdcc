#pragma once

#include <cstdint>
#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "contest/contest_arguments.h"
#include "contest/contest_log.h"
#include "qsotally/column_suggestion.h"
#include "qsotally/result_folder.h"
#include "qsotally/scoring_run.h"
#include "text/cabrillo.h"
#include "text/errors.h"
#include "text/line_walk.h"

namespace contest {

// Gives the folder (native, inside the standings folder) of the log with this callsign.
using FolderClaim = std::function<std::string(std::string_view callsign)>;

// A log as it is read, before it is scored: the texts the standings show of it, and its
// loaded text (Windows-1251, CR LF), or nothing and the error when it cannot be read.
struct LoadedLog {
  ContestLog log;
  std::optional<std::string> text;
};
LoadedLog LoadLog(const std::filesystem::path& file, const ContestArguments& arguments);

// A log prepared for its run: what the formatter's Begin makes of a Cabrillo log, while any
// other file is already a formatted report, as qsotally-batch takes it; and what the answers
// are read from, gathered in the same walk over its lines.
struct PreparedReport {
  std::string text;
  qsotally::ColumnVotes column_votes;
  // The report's first line that is not empty, and its number (from 1); 0 when there is none.
  std::string first_line;
  int first_line_number = 0;
};
PreparedReport PrepareReport(std::string loaded);

// The three answers for a prepared report: the column and own zone given, or read from it.
// Throws text::Error when no column can be suggested, and qsotally::ReportLineError for an own
// zone read from the report's first line that does not convert.
qsotally::ScoringAnswers AnswersFor(const PreparedReport& report, const std::string& callsign,
                                    const ContestArguments& arguments);

// The scoring run on the prepared report the state holds, with its answers, its four result
// files saved into `results`. Throws what the run throws.
ContestLog::Scored ScoreReport(qsotally::CalculatorState& state,
                               const qsotally::ScoringAnswers& answers,
                               const qsotally::ResultFolder& results);

// The line of the log file itself at which a run stopped; nothing for a failure at no line.
// `qso_line_numbers` gives the number in the log of each line of the report the run scored, or
// nothing for a report whose lines are the log's own; it is asked only for a failure at a
// line, and may be empty where none can be.
std::optional<std::int64_t> FailureLine(
    const text::Error& error, const std::function<std::vector<std::uint32_t>()>& qso_line_numbers);

// A failed run as the standings word it in `language`: the error box's message, after
// "line N: " when the run stopped at line N of the log file.
std::string FailureText(const messages::Message& message, std::optional<std::int64_t> line,
                        messages::Language language);

// The status of a log whose run failed, kept as the log's error in English and in `language`
// (FailureText at FailureLine).
void RecordFailure(const text::Error& error, messages::Language language,
                   const std::function<std::vector<std::uint32_t>()>& qso_line_numbers,
                   ContestLog& log);

// The number (from 1) in the loaded log of each of its QSO lines, the lines Begin keeps.
std::vector<std::uint32_t> QsoLineNumbers(std::string_view loaded);

// Calls visit(number, line) for each QSO line of the loaded log, with its number as
// QsoLineNumbers gives it.
template <typename Visit>
void ForEachQsoLine(std::string_view loaded, Visit visit) {
  std::uint32_t number = 1;
  text::WalkLines(loaded, [&](std::string_view line, bool) {
    if (text::IsQsoLine(line)) visit(number, line);
    ++number;
    return true;
  });
}

// The result folder of a log's files inside DIR.
qsotally::ResultFolder LogResultFolder(const ContestArguments& arguments,
                                       const std::string& folder);

// Scores one log of the contest on its own and writes its four result files into its folder,
// which it claims once it knows its callsign (also when it cannot be read). A failure is kept
// in the result, never thrown.
ContestLog ScoreLog(const std::filesystem::path& file, const ContestArguments& arguments,
                    const FolderClaim& claim_folder);

}  // namespace contest
