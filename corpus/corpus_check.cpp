// Puts real contest logs of other projects through the programs as a committee would, and holds
// every result to the plain run:
//   - each log through logprep-batch;
//   - the formatted log scored at its suggested column and own zone 15 three ways, by
//   qsotally-batch (coded
//     panes), by the window's run driven in-process (text panes) and by the plain run, which
//     must leave the same four files and summary line, or stop with the same message;
//   - qsotally-contest --column auto --zone-column 8 on the whole folder, without and with
//     --cross-check: each log's files are qsotally-batch's on the report the contest scores
//     it on (the checked report, with the check), its callsign and own zone.
// A log that cannot be scored is listed with its message; a crash or a difference fails.
//   corpus_check LOG_FOLDER
#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <map>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "qsotally/result_folder.h"
#include "qsotally/scoring_run.h"
#include "test_support/cabrillo_model.h"
#include "test_support/csv_reader.h"
#include "test_support/files.h"
#include "test_support/log_header_model.h"
#include "test_support/plain_rules.h"
#include "test_support/programs.h"
#include "test_support/scoring_run_model.h"
#include "test_support/scripted_dialogue.h"
#include "text/cp1251.h"
#include "text/errors.h"

namespace {

namespace fs = std::filesystem;
using test_support::ProgramResult;
using Files = std::map<std::string, std::string>;  // by name (UTF-8)

const fs::path kLogprepBatch = LOGPREP_BATCH;
const fs::path kQsotallyBatch = QSOTALLY_BATCH;
const fs::path kQsotallyContest = QSOTALLY_CONTEST;
const std::string kOwnZone = "15";

// What the check found, counted and printed as it goes.
struct Findings {
  int logs = 0;
  int compared_files = 0;
  int differences = 0;
  std::vector<std::string> not_scored;

  void Difference(const std::string& log, const std::string& what) {
    ++differences;
    std::printf("DIFFERENT %s: %s\n", log.c_str(), what.c_str());
  }
  // Compares two sets of result files; `what` names the two sides.
  void CompareFiles(const std::string& log, const std::string& what, const Files& got,
                    const Files& expected) {
    std::set<std::string> names;
    for (const auto& [name, bytes] : got) names.insert(name);
    for (const auto& [name, bytes] : expected) names.insert(name);
    for (const std::string& name : names) {
      ++compared_files;
      const auto a = got.find(name);
      const auto b = expected.find(name);
      if (a == got.end() || b == expected.end()) {
        Difference(log, what + ": " + name + " written by one side only");
      } else if (a->second != b->second) {
        Difference(log, what + ": " + name + " differs (" + std::to_string(a->second.size()) +
                            " and " + std::to_string(b->second.size()) + " bytes)");
      }
    }
  }
};

// A log of the corpus and what the programs are asked about it.
struct CorpusLog {
  fs::path file;
  std::string name;
  std::string loaded;  // as every tool reads it: Windows-1251, CR LF
  bool cabrillo = false;
  std::string callsign;  // the header's, or else the file's name without its extension
  fs::path formatted;    // logprep-batch's output
  std::string formatted_bytes;
  std::string formatted_text;  // as every tool reads it
};

std::string Utf8(const std::string& cp1251) { return text::Cp1251ToUtf8(cp1251); }

// The report a run scores: a Cabrillo log formatted, any other log as it is.
struct ScoredReport {
  fs::path file;
  std::string text;  // as loaded
};

// The contest's answers for a report: its suggested column and the first two characters of
// column 8 of its first line that is not empty.
struct Answers {
  std::optional<std::int32_t> column;
  std::string own_zone;
};
Answers AnswersFor(const std::string& report) {
  Answers answers{test_support::SuggestedColumnLiterally(report), ""};
  for (const std::string& line : test_support::LiteralLines(report).Lines()) {
    if (line.empty()) continue;
    const std::vector<std::string> fields = test_support::PickerFields(line);
    answers.own_zone = fields.size() >= 8 ? fields[7].substr(0, 2) : "";
    break;
  }
  return answers;
}

Files FilesWithoutCheckReports(const fs::path& folder) {
  Files files = test_support::FilesIn(folder);
  std::erase_if(files, [](const auto& file) {
    return file.first.ends_with("_check.txt") || file.first.ends_with("_check.html");
  });
  return files;
}

class CorpusCheck {
 public:
  CorpusCheck(fs::path logs, fs::path scratch) : logs_(std::move(logs)), scratch_(scratch) {}

  int Run() {
    for (const fs::directory_entry& entry : fs::directory_iterator(logs_)) {
      if (entry.is_regular_file()) files_.push_back(entry.path());
    }
    std::sort(files_.begin(), files_.end());
    std::vector<CorpusLog> logs;
    for (const fs::path& file : files_) {
      if (std::optional<CorpusLog> log = Format(file)) {
        ScoreThreeWays(*log);
        logs.push_back(std::move(*log));
      }
    }
    CheckContest(logs, false);
    CheckContest(logs, true);

    for (const std::string& line : findings_.not_scored)
      std::printf("not scored %s\n", line.c_str());
    std::printf("corpus: %d logs, %zu not scored, %d result files compared, %d differences\n",
                findings_.logs, findings_.not_scored.size(), findings_.compared_files,
                findings_.differences);
    return findings_.differences == 0 ? 0 : 1;
  }

 private:
  fs::path Folder(const std::string& name) {
    const fs::path folder = scratch_ / name;
    fs::create_directories(folder);
    return folder;
  }

  // The log through logprep-batch; nothing when it cannot be formatted.
  std::optional<CorpusLog> Format(const fs::path& file) {
    ++findings_.logs;
    CorpusLog log;
    log.file = file;
    log.name = file.filename().string();
    log.loaded = test_support::LoadedLiterally(test_support::ReadBytes(file));
    log.cabrillo = test_support::IsCabrilloLogLiterally(log.loaded);
    log.callsign = test_support::ReadLogHeaderLiterally(log.loaded).callsign;
    if (log.callsign.empty()) log.callsign = text::Utf8ToCp1251(file.stem().string());
    log.formatted = Folder("formatted") / (log.name + "_qso.txt");
    const ProgramResult formatting =
        test_support::RunProgram(kLogprepBatch, {file.string(), log.formatted.string()});
    if (formatting.status != 0) {
      if (formatting.status < 0) findings_.Difference(log.name, "logprep-batch crashed");
      findings_.not_scored.push_back(log.name + ": " + formatting.err);
      return std::nullopt;
    }
    log.formatted_bytes = test_support::ReadBytes(log.formatted);
    log.formatted_text = test_support::LoadedLiterally(log.formatted_bytes);
    return log;
  }

  // qsotally-batch's run on a report with the contest's answers for `answers_of`, into a new
  // folder: its result files, and its summary line or error message.
  struct BatchRun {
    ProgramResult result;
    Files files;
  };
  BatchRun RunBatch(const CorpusLog& log, const fs::path& report, const Answers& answers,
                    const std::string& folder_name) {
    const fs::path out = Folder(folder_name);
    const std::string column = answers.column ? std::to_string(*answers.column) : "auto";
    BatchRun run;
    // In English, as the plain run words its messages, whatever the machine's language.
    run.result = test_support::RunProgram(
        kQsotallyBatch, {"--language", "en", "--column", column, "--call", Utf8(log.callsign),
                         "--zone", Utf8(answers.own_zone), "--out", out.string(), report.string()});
    if (run.result.status < 0) findings_.Difference(log.name, "qsotally-batch crashed");
    run.files = test_support::FilesIn(out);
    return run;
  }

  void ScoreThreeWays(const CorpusLog& log) {
    // Few real logs hold a zone number in column 8, so these runs take one that converts.
    const Answers answers = {AnswersFor(log.formatted_text).column, kOwnZone};
    const BatchRun batch =
        RunBatch(log, log.formatted, {std::nullopt, answers.own_zone}, "batch/" + log.name);
    if (!answers.column) {
      if (batch.result.status != 1) {
        findings_.Difference(log.name,
                             "qsotally-batch --column auto scored a report that "
                             "suggests no column");
      }
      findings_.not_scored.push_back(log.name + ": " + batch.result.err);
      return;
    }
    const std::string column = std::to_string(*answers.column);
    const test_support::PlainRunResult plain = test_support::PlainScoringRun(
        {.file_bytes = log.formatted_bytes, .answers = {column, log.callsign, answers.own_zone}});

    // The window's run: the open dialog chooses the formatted log, the column prompt's offer
    // is confirmed.
    const fs::path window_folder = Folder("window/" + log.name);
    test_support::ScriptedDialogue dialogue;
    dialogue.files_to_open.push_back(log.formatted);
    dialogue.answers = {column, log.callsign, answers.own_zone};
    qsotally::CalculatorState window;
    std::optional<std::string> window_error;
    try {
      qsotally::RunScoring(window, dialogue, qsotally::ResultFolder(window_folder));
    } catch (const text::Error& error) {
      window_error = error.what();
    }
    if (dialogue.presets.empty() || dialogue.presets[0] != column) {
      findings_.Difference(log.name, "the window's column prompt did not offer column " + column);
    }

    const Files& plain_files = plain.files;
    findings_.CompareFiles(log.name, "qsotally-batch and the plain run", batch.files, plain_files);
    findings_.CompareFiles(log.name, "the window and the plain run",
                           test_support::FilesIn(window_folder), plain_files);
    if (plain.error) {
      const std::string message = Utf8(*plain.error);
      if (window_error != message) {
        findings_.Difference(log.name, "the window's run did not stop with: " + message);
      }
      if (batch.result.status != 1 || batch.result.err.find(message) == std::string::npos) {
        findings_.Difference(log.name, "qsotally-batch did not stop with: " + message);
      }
      findings_.not_scored.push_back(log.name + ": " + message);
      return;
    }
    const std::string summary = Utf8(test_support::LiteralLines(plain.report).Lines().back());
    if (window_error) findings_.Difference(log.name, "the window's run stopped: " + *window_error);
    if (batch.result.out != summary + "\n") {
      findings_.Difference(log.name, "qsotally-batch printed " + batch.result.out +
                                         " for the plain run's " + summary);
    }
    if (Utf8(std::string(window.report.LineView(window.report.LineCount() - 1))) != summary) {
      findings_.Difference(log.name, "the window's summary line is not the plain run's");
    }
  }

  // The report the contest scores a log on, written beside the others: a Cabrillo log's
  // formatted report less the lines the check removed, any other log as it is.
  ScoredReport ReportScoredByContest(const CorpusLog& log, const std::set<std::uint32_t>& removed,
                                     bool checked) {
    if (!log.cabrillo) return {log.file, log.loaded};
    const std::string& formatted = log.formatted_text;
    if (!checked) return {log.formatted, formatted};
    // The formatted report's lines are the log's QSO lines, in order.
    std::vector<std::uint32_t> qso_line_numbers;
    const std::vector<std::string> log_lines = test_support::LiteralLines(log.loaded).Lines();
    for (std::size_t i = 0; i < log_lines.size(); ++i) {
      if (test_support::BeginsWithTagLiterally(log_lines[i], "QSO:")) {
        qso_line_numbers.push_back(static_cast<std::uint32_t>(i + 1));
      }
    }
    std::string kept;
    const std::vector<std::string> lines = test_support::LiteralLines(formatted).Lines();
    bool first = true;
    for (std::size_t i = 0; i < lines.size(); ++i) {
      if (i < qso_line_numbers.size() && removed.contains(qso_line_numbers[i])) continue;
      if (!first) kept += "\r\n";
      kept += lines[i];
      first = false;
    }
    const fs::path file = Folder("checked") / (log.name + "_checked.txt");
    test_support::WriteBytes(file, kept);
    return {file, kept};
  }

  // A CSV file the contest wrote, its byte order mark aside; nothing, and a difference, when it
  // cannot be read or holds not even a header.
  std::optional<test_support::CsvTable> ReadCsvFile(const fs::path& file, const std::string& run) {
    std::string csv = test_support::ReadBytes(file);
    if (csv.starts_with("\xEF\xBB\xBF")) csv.erase(0, 3);
    std::optional<test_support::CsvTable> table = test_support::ReadCsvStrictly(csv);
    if (table && !table->empty()) return table;
    findings_.Difference(run, file.filename().string() + " cannot be read");
    return std::nullopt;
  }

  // The lines of each log (by file name) that crosscheck.csv says the check removed.
  std::map<std::string, std::set<std::uint32_t>> RemovedLines(const fs::path& csv_file,
                                                              const std::string& run) {
    std::map<std::string, std::set<std::uint32_t>> removed;
    const std::optional<test_support::CsvTable> table = ReadCsvFile(csv_file, run);
    if (!table) return removed;
    for (std::size_t row = 1; row < table->size(); ++row) {
      const std::vector<std::string>& fields = (*table)[row];
      if (fields.size() < 8) continue;
      const std::string& status = fields[7];
      if (status == "not in log" || status == "busted call" || status == "busted exchange") {
        removed[fs::path(fields[0]).filename().string()].insert(
            static_cast<std::uint32_t>(std::stoul(fields[1])));
      }
    }
    return removed;
  }

  // The folder each log's files went to, by the log's file name.
  std::map<std::string, std::string> FoldersOfLogs(const fs::path& standings,
                                                   const std::string& run) {
    std::map<std::string, std::string> folders;
    const std::optional<test_support::CsvTable> table = ReadCsvFile(standings, run);
    if (!table) return folders;
    const std::vector<std::string>& header = table->front();
    const auto column = [&](const std::string& name) {
      return static_cast<std::size_t>(std::find(header.begin(), header.end(), name) -
                                      header.begin());
    };
    const std::size_t log_file = column("log file");
    const std::size_t folder = column("folder");
    const auto unguarded = [](std::string field) {
      if (field.size() > 1 && field[0] == '\'') field.erase(0, 1);
      return field;
    };
    for (std::size_t row = 1; row < table->size(); ++row) {
      const std::vector<std::string>& fields = (*table)[row];
      if (fields.size() <= std::max(log_file, folder)) continue;
      folders[fs::path(unguarded(fields[log_file])).filename().string()] =
          unguarded(fields[folder]);
    }
    return folders;
  }

  void CheckContest(const std::vector<CorpusLog>& logs, bool cross_check) {
    const std::string run = cross_check ? "qsotally-contest --cross-check" : "qsotally-contest";
    const fs::path out = scratch_ / (cross_check ? "contest-checked" : "contest");
    std::vector<std::string> arguments = {"--column", "auto",  "--zone-column",
                                          "8",        "--out", out.string()};
    if (cross_check) arguments.push_back("--cross-check");
    arguments.push_back(logs_.string());
    const ProgramResult contest = test_support::RunProgram(kQsotallyContest, arguments);
    // 1 says that some log failed, which the standings show.
    if (contest.status != 0 && contest.status != 1) {
      findings_.Difference(run,
                           "exit status " + std::to_string(contest.status) + ": " + contest.err);
      return;
    }
    const std::map<std::string, std::string> folders = FoldersOfLogs(out / "standings.csv", run);
    const std::map<std::string, std::set<std::uint32_t>> removed =
        cross_check ? RemovedLines(out / "crosscheck.csv", run)
                    : std::map<std::string, std::set<std::uint32_t>>{};
    for (const CorpusLog& log : logs) {
      const auto folder = folders.find(log.name);
      if (folder == folders.end()) {
        findings_.Difference(log.name, run + " gave no standings row");
        continue;
      }
      const auto lines = removed.find(log.name);
      const ScoredReport report = ReportScoredByContest(
          log, lines == removed.end() ? std::set<std::uint32_t>{} : lines->second, cross_check);
      // The answers are chosen on the whole report, also for the checked one.
      const Answers answers = AnswersFor(log.cabrillo ? log.formatted_text : log.loaded);
      findings_.CompareFiles(log.name, run + " and " + Expectation(log),
                             FilesWithoutCheckReports(out / folder->second),
                             ExpectedFiles(log, report, answers, cross_check));
    }
  }

  static bool NamesAFile(const CorpusLog& log) {
    return test_support::PlainResultFileName("C:\\" + log.callsign + "_itog.cbr  ").has_value();
  }
  static std::string Expectation(const CorpusLog& log) {
    return NamesAFile(log) ? "qsotally-batch" : "the plain run with safe names";
  }

  // qsotally-batch's files for the report, or, for a callsign that cannot name a file (which
  // qsotally-batch refuses and the contest makes safe), the plain run's under safe names.
  Files ExpectedFiles(const CorpusLog& log, const ScoredReport& report, const Answers& answers,
                      bool cross_check) {
    if (!NamesAFile(log)) {
      if (!answers.column) return {};
      return test_support::PlainScoringRun(
                 {.file_bytes = report.text,
                  .answers = {std::to_string(*answers.column), log.callsign, answers.own_zone},
                  .unsafe_names_made_safe = true})
          .files;
    }
    const std::string folder = (cross_check ? "expected-checked/" : "expected/") + log.name;
    return RunBatch(log, report.file, answers, folder).files;
  }

  fs::path logs_;
  fs::path scratch_;
  std::vector<fs::path> files_;
  Findings findings_;
};

}  // namespace

int main(int argc, char** argv) {
  if (argc != 2) {
    std::fprintf(stderr, "usage: corpus_check LOG_FOLDER\n");
    return 2;
  }
  const test_support::ScratchFolder scratch;
  return CorpusCheck(argv[1], scratch.path()).Run();
}
