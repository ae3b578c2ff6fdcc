#include "contest/checked_contest.h"

#include <algorithm>
#include <exception>
#include <memory>
#include <mutex>
#include <optional>
#include <utility>

#include "contest/check_participants.h"
#include "contest/check_report.h"
#include "contest/crosscheck_csv.h"
#include "contest/folder_names.h"
#include "contest/log_scoring.h"
#include "contest/parallel_runner.h"
#include "contest/score_before_check.h"
#include "contest/standings_folder.h"
#include "formatting/report_formatting.h"
#include "platform/path_text.h"
#include "program_shell/conventions.h"
#include "qsotally/report_line_error.h"
#include "text/cabrillo.h"
#include "text/errors.h"
#include "text/line_walk.h"
#include "text/text_file.h"
#include "text/utf8.h"

namespace contest {
namespace {

// A log that takes part as the check reads it: its QSO lines' numbers in the log and the
// lines of its formatted report, read, which lie within the report.
struct CheckReading {
  std::vector<std::uint32_t> line_numbers;
  std::unique_ptr<const std::string> report;  // where it is, the lines' texts stay
  std::vector<QsoReading> lines;
};

// Each line of a formatted report, read as the check reads QSO lines.
std::vector<QsoReading> ReadReportLines(std::string_view report) {
  std::vector<QsoReading> lines;
  lines.reserve(std::size_t(std::count(report.begin(), report.end(), '\n')) + 1);
  text::WalkLines(report, [&](std::string_view line, bool) {
    lines.push_back(ReadQsoLine(line));
    return true;
  });
  return lines;
}

// Nothing for a log that cannot take part: one that does not load, or is no Cabrillo log.
std::optional<CheckReading> ReadForCheck(std::string loaded) {
  if (!text::IsCabrilloLog(loaded)) return std::nullopt;
  CheckReading reading;
  reading.line_numbers = QsoLineNumbers(loaded);
  reading.report =
      std::make_unique<const std::string>(formatting::FormatReport(std::move(loaded)).text);
  reading.lines = ReadReportLines(*reading.report);
  return reading;
}

// Reads every log (on the arguments' threads) and adds the ones that take part to the check,
// in log order.
CheckedLogs ReadContest(const std::vector<std::filesystem::path>& files,
                        const ContestArguments& arguments) {
  CheckedLogs logs;
  logs.participant_of_file.resize(files.size());
  InIndexOrder in_file_order;
  RunInParallel(
      files.size(), arguments.jobs,
      [&](std::size_t i) {
        LoadedLog loaded = LoadLog(files[i], arguments);
        std::optional<CheckReading> reading;
        if (loaded.text) reading = ReadForCheck(std::move(*loaded.text));
        in_file_order.TakeStep(i, [&] {
          if (!reading || logs.check.HasLog(loaded.log.callsign)) return;
          logs.check.AddLog(loaded.log.callsign, reading->lines);
          logs.participant_of_file[i] = std::uint32_t(logs.participants.size());
          logs.participants.push_back({text::WithValidUtf8(loaded.log.log_file),
                                       std::move(loaded.log.callsign),
                                       std::move(reading->line_numbers)});
        });
      },
      [](std::size_t) {});
  return logs;
}

// The formatted report's lines less those the check takes out, joined by CR LF, and the number
// in the log of each line kept.
struct CheckedReport {
  std::string text;
  std::vector<std::uint32_t> line_numbers;
};
CheckedReport CheckedReportOf(const std::string& report, const CheckedLogs& logs,
                              std::uint32_t participant) {
  CheckedReport checked;
  checked.text.reserve(report.size());
  std::uint32_t line = 0;
  text::WalkLines(report, [&](std::string_view text, bool) {
    const LinePlace place{participant, line++};
    if (IsRemoved(logs.check.Status(place))) return true;
    if (!checked.line_numbers.empty()) checked.text += "\r\n";
    checked.text += text;
    checked.line_numbers.push_back(logs.participants[participant].line_numbers[place.line]);
    return true;
  });
  return checked;
}

// Scores a log that takes part: the whole report for the score before the check, and the
// checked report with its four result files; the answers are chosen on the whole report.
// Writes its check report and gives its rows of crosscheck.csv.
std::string ScoreParticipant(const std::filesystem::path& file, const ContestArguments& arguments,
                             const CheckedLogs& logs, std::uint32_t participant,
                             const FolderClaim& claim_folder, ContestLog& log) {
  LoadedLog loaded = LoadLog(file, arguments);
  log = std::move(loaded.log);
  log.folder = claim_folder(log.callsign);
  log.check.emplace();
  log.check->counts = logs.check.CountStatuses(participant);
  const qsotally::ResultFolder results = LogResultFolder(arguments, log.folder);
  if (!loaded.text) return "";
  const PreparedReport prepared = PrepareReport(std::move(*loaded.text));
  const std::string& report = prepared.text;
  // The lines of the report being scored, for an error that names one.
  const std::vector<std::uint32_t>* line_numbers = &logs.participants[participant].line_numbers;
  CheckedReport checked_report = CheckedReportOf(report, logs, participant);
  try {
    const qsotally::ScoringAnswers answers = AnswersFor(prepared, log.callsign, arguments);
    try {
      log.check->before = ScoreBeforeCheck(report, answers);
    } catch (const text::Error&) {
      // The score before the check stays empty; the checked report may still score.
    }
    qsotally::CalculatorState checked;
    checked.report.AdoptText(std::move(checked_report.text));
    line_numbers = &checked_report.line_numbers;
    log.scored = ScoreReport(checked, answers, results);
  } catch (const qsotally::ReportLineError& error) {
    log.error = LineError(error.what(), error.report_line, *line_numbers);
  } catch (const text::Error& error) {
    log.error = program_shell::WithFullStop(error.what());
  }
  const CheckReport check_report = CheckReportOf(logs, participant, log);
  const std::string page_name = "C:\\" + log.callsign + "_check.html";
  try {
    results.SaveBytes(check_report.text, "C:\\" + log.callsign + "_check.txt");
    results.SaveBytes(check_report.page, page_name);
    log.check->page =
        log.folder + "/" + platform::PathToUtf8(results.FileFor(page_name)->filename());
  } catch (const text::Error& error) {
    log.scored.reset();
    log.error = program_shell::WithFullStop(error.what());
  }
  return CrossCheckCsvRows(logs, participant, ReadReportLines(report));
}

}  // namespace

std::vector<ContestLog> ScoreCheckedContest(const std::vector<std::filesystem::path>& files,
                                            const ContestArguments& arguments,
                                            const std::vector<std::string>& taken,
                                            ProgressBar& progress) {
  CheckedLogs logs = ReadContest(files, arguments);
  logs.check.Run(*arguments.cross_check_minutes);

  std::vector<ContestLog> results(files.size());
  FolderNames folder_names(taken);
  InIndexOrder folders_in_file_order;
  InIndexOrder rows_in_file_order;
  std::exception_ptr csv_failure;
  const std::filesystem::path csv = arguments.out / kCrossCheckCsvName;
  text::WriteFileReplacing(
      csv, platform::PathToUtf8(csv),
      [&](const text::ByteSink& write) {
        write(CrossCheckCsvStart());
        RunInParallel(
            files.size(), arguments.jobs,
            [&](std::size_t i) {
              const FolderClaim claim_folder = [&](std::string_view callsign) {
                std::string folder;
                folders_in_file_order.TakeStep(i, [&] { folder = folder_names.Claim(callsign); });
                return folder;
              };
              std::string rows;
              if (const auto participant = logs.participant_of_file[i]) {
                rows = ScoreParticipant(files[i], arguments, logs, *participant, claim_folder,
                                        results[i]);
              } else {
                results[i] = ScoreLog(files[i], arguments, claim_folder);
              }
              rows_in_file_order.TakeStep(i, [&] {
                if (csv_failure) return;
                try {
                  write(rows);
                } catch (const text::Error&) {
                  csv_failure = std::current_exception();
                }
              });
            },
            [&](std::size_t done) { progress.Show(done); });
        if (csv_failure) std::rethrow_exception(csv_failure);
      },
      text::Durability::kSyncLater);
  progress.Finish();
  return results;
}

}  // namespace contest
