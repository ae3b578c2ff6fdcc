#pragma once

#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <string_view>

#include "contest/contest_arguments.h"
#include "contest/contest_log.h"
#include "qsotally/result_folder.h"
#include "qsotally/scoring_run.h"
#include "text/line_document.h"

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

// What the formatter's Begin makes of a Cabrillo log; any other file is already a formatted
// report, as qsotally-batch takes it.
std::string PreparedReport(std::string loaded);

// The three answers for a prepared report: the column and own zone given, or read from it.
// Throws text::Error when no column can be suggested.
qsotally::ScoringAnswers AnswersFor(const text::LineDocument& report, const std::string& callsign,
                                    const ContestArguments& arguments);

// The scoring run on the prepared report the state holds, with its answers, its four result
// files saved into `results`. Throws what the run throws.
ContestLog::Scored ScoreReport(qsotally::CalculatorState& state,
                               const qsotally::ScoringAnswers& answers,
                               const qsotally::ResultFolder& results);

// The result folder of a log's files inside DIR.
qsotally::ResultFolder LogResultFolder(const ContestArguments& arguments,
                                       const std::string& folder);

// Scores one log of the contest on its own and writes its four result files into its folder,
// which it claims once it knows its callsign (also when it cannot be read). A failure is kept
// in the result, never thrown.
ContestLog ScoreLog(const std::filesystem::path& file, const ContestArguments& arguments,
                    const FolderClaim& claim_folder);

}  // namespace contest
