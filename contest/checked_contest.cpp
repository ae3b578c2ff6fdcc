#include "contest/checked_contest.h"

#include <algorithm>
#include <exception>
#include <functional>
#include <memory>
#include <mutex>
#include <optional>
#include <utility>

#include "contest/check_participants.h"
#include "contest/check_report.h"
#include "contest/crosscheck_csv.h"
#include "contest/folder_names.h"
#include "contest/lines_as_logged.h"
#include "contest/log_scoring.h"
#include "contest/missing_logs_csv.h"
#include "contest/page_words.h"
#include "contest/parallel_runner.h"
#include "contest/score_before_check.h"
#include "contest/standings_folder.h"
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
// lines, read, which lie within the loaded log.
struct CheckReading {
  QsoLineNumbering line_numbers;
  std::unique_ptr<const std::string> loaded;  // where it is, the lines' texts stay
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

// Nothing for a log that cannot take part: one that does not load, or is no Cabrillo log. Its
// QSO lines read as the log holds them read as they will in its formatted report, so the log
// is not formatted for the check.
std::optional<CheckReading> ReadForCheck(std::string loaded) {
  if (!text::IsCabrilloLog(loaded)) return std::nullopt;
  CheckReading reading;
  reading.loaded = std::make_unique<const std::string>(std::move(loaded));
  std::vector<std::uint32_t> numbers;
  ForEachQsoLine(*reading.loaded, [&](std::uint32_t number, std::string_view line) {
    numbers.push_back(number);
    reading.lines.push_back(ReadQsoLine(line));
  });
  reading.line_numbers = QsoLineNumbering(std::move(numbers));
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
    if (!IsKept(logs, place)) return true;
    if (!checked.line_numbers.empty()) checked.text += "\r\n";
    checked.text += text;
    checked.line_numbers.push_back(logs.participants[participant].line_numbers[place.line]);
    return true;
  });
  return checked;
}

// The checked report scored with its four result files, and the whole report's totals as the
// score before the check; the answers are chosen on the whole report. A failure is the log's.
// Gives the zones and clubs that only the removed lines brought, which the whole report's
// scoring finds: nothing when it fails.
std::optional<LostValues> ScoreReports(const PreparedReport& prepared, const CheckedLogs& logs,
                                       std::uint32_t participant, const ContestArguments& arguments,
                                       const qsotally::ResultFolder& results, ContestLog& log) {
  // The lines of the report being scored, for an error that names one.
  std::function<std::vector<std::uint32_t>()> line_numbers = [&] {
    return logs.participants[participant].line_numbers.All();
  };
  CheckedReport checked_report = CheckedReportOf(prepared.text, logs, participant);
  std::optional<LostValues> lost;
  try {
    const qsotally::ScoringAnswers answers = AnswersFor(prepared, log.callsign, arguments);
    try {
      WholeReportScore whole = ScoreWholeReport(prepared.text, answers, [&](std::size_t line) {
        return IsKept(logs, {participant, static_cast<std::uint32_t>(line)});
      });
      log.check->before = whole.before_check;
      lost = std::move(whole.lost);
    } catch (const text::Error&) {
      // The score before the check stays empty; the checked report may still score.
    }
    qsotally::CalculatorState checked;
    checked.report.AdoptText(std::move(checked_report.text));
    line_numbers = [&] { return checked_report.line_numbers; };
    log.scored = ScoreReport(checked, answers, results);
  } catch (const text::Error& error) {
    RecordFailure(error, arguments.language, line_numbers, log);
  }
  return lost;
}

// The station's check report, text and page, beside its result files; a report that cannot be
// saved fails the log.
void SaveCheckReport(const CheckedLogs& logs, std::uint32_t participant, const LogTexts& texts,
                     const qsotally::ResultFolder& results, messages::Language language,
                     ContestLog& log) {
  const CheckReport check_report =
      CheckReportOf(logs, participant, log, texts, PageWordsIn(language));
  const std::string page_name = "C:\\" + log.callsign + "_check.html";
  try {
    results.SaveBytes(check_report.text, "C:\\" + log.callsign + "_check.txt");
    results.SaveBytes(check_report.page, page_name);
    log.check->page =
        log.folder + "/" + platform::PathToUtf8(results.FileFor(page_name)->filename());
  } catch (const text::Error& error) {
    log.scored.reset();
    RecordFailure(error, language, {}, log);
  }
}

// Scores a log that takes part and writes its check report; gives its rows of crosscheck.csv.
std::string ScoreParticipant(const std::filesystem::path& file, const ContestArguments& arguments,
                             const CheckedLogs& logs, std::uint32_t participant,
                             const CrossCheckCsv& csv, const FolderClaim& claim_folder,
                             ContestLog& log) {
  LoadedLog loaded = LoadLog(file, arguments);
  log = std::move(loaded.log);
  log.folder = claim_folder(log.callsign);
  log.check.emplace();
  log.check->counts = logs.check.CountStatuses(participant);
  if (logs.rulings) log.check->ruling = (*logs.rulings)[participant].whole_log;
  if (!loaded.text) return "";
  const qsotally::ResultFolder results = LogResultFolder(arguments, log.folder);
  LogTexts texts;
  texts.as_logged = QuestionedLinesAsLogged(*loaded.text, logs, participant);
  const PreparedReport prepared = PrepareReport(std::move(*loaded.text));
  const std::vector<QsoReading> lines = ReadReportLines(prepared.text);
  texts.lines = lines;
  texts.lost = ScoreReports(prepared, logs, participant, arguments, results, log);
  SaveCheckReport(logs, participant, texts, results, arguments.language, log);
  return csv.RowsOf(participant, lines);
}

// The scoring of a checked contest, log by log on the arguments' threads: each log claims its
// folder and adds its rows to crosscheck.csv in log order, whichever thread scores it.
class CheckedScoring {
 public:
  CheckedScoring(const std::vector<std::filesystem::path>& files, const ContestArguments& arguments,
                 const CheckedLogs& logs, const std::vector<std::string>& taken)
      : files_(files), arguments_(arguments), logs_(logs), csv_(logs), folder_names_(taken) {}

  // Scores every log into `results`, writing the rows through `write`.
  void ScoreEveryLog(const text::ByteSink& write, ProgressBar& progress,
                     std::vector<ContestLog>& results) {
    write(csv_.Start());
    RunInParallel(
        files_.size(), arguments_.jobs,
        [&](std::size_t i) { WriteRows(i, ScoreLogFile(i, results[i]), write); },
        [&](std::size_t done) { progress.Show(done); });
    if (csv_failure_) std::rethrow_exception(csv_failure_);
  }

 private:
  // The log's crosscheck.csv rows: none for a log that takes no part.
  std::string ScoreLogFile(std::size_t i, ContestLog& log) {
    const FolderClaim claim_folder = [&](std::string_view callsign) {
      std::string folder;
      folders_in_file_order_.TakeStep(i, [&] { folder = folder_names_.Claim(callsign); });
      return folder;
    };
    if (const auto participant = logs_.participant_of_file[i]) {
      return ScoreParticipant(files_[i], arguments_, logs_, *participant, csv_, claim_folder, log);
    }
    log = ScoreLog(files_[i], arguments_, claim_folder);
    return "";
  }

  // After a failed write the rows of later logs are dropped; the failure ends the run.
  void WriteRows(std::size_t i, const std::string& rows, const text::ByteSink& write) {
    rows_in_file_order_.TakeStep(i, [&] {
      if (csv_failure_) return;
      try {
        write(rows);
      } catch (const text::Error&) {
        csv_failure_ = std::current_exception();
      }
    });
  }

  const std::vector<std::filesystem::path>& files_;
  const ContestArguments& arguments_;
  const CheckedLogs& logs_;
  const CrossCheckCsv csv_;
  FolderNames folder_names_;
  InIndexOrder folders_in_file_order_;
  InIndexOrder rows_in_file_order_;
  std::exception_ptr csv_failure_;
};

}  // namespace

CheckedLogs ReadCheckedContest(const std::vector<std::filesystem::path>& files,
                               const ContestArguments& arguments) {
  CheckedLogs logs = ReadContest(files, arguments);
  if (arguments.rulings) logs.rulings = ReadRulings(*arguments.rulings, logs.participants);
  return logs;
}

// Check, then score and write.
ScoredContest ScoreCheckedContest(const std::vector<std::filesystem::path>& files,
                                  const ContestArguments& arguments, CheckedLogs& logs,
                                  const std::vector<std::string>& taken, ProgressBar& progress) {
  logs.check.Run(*arguments.cross_check_minutes,
                 arguments.clock_fit ? cross_check::ClockFit::kFit : cross_check::ClockFit::kNone,
                 arguments.jobs);
  std::vector<MissingLog> missing_logs = logs.check.MissingLogs();
  const std::filesystem::path missing_logs_csv = arguments.out / kMissingLogsCsvName;
  text::WriteFileReplacing(missing_logs_csv, platform::PathToUtf8(missing_logs_csv),
                           MissingLogsCsv(missing_logs), text::Durability::kSyncLater);

  std::vector<ContestLog> results(files.size());
  CheckedScoring scoring(files, arguments, logs, taken);
  const std::filesystem::path csv = arguments.out / kCrossCheckCsvName;
  text::WriteFileReplacing(
      csv, platform::PathToUtf8(csv),
      [&](const text::ByteSink& write) { scoring.ScoreEveryLog(write, progress, results); },
      text::Durability::kSyncLater);
  progress.Finish();
  return {std::move(results), std::move(missing_logs)};
}

}  // namespace contest
