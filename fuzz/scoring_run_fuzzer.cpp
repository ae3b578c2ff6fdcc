// A whole headless scoring run on arbitrary report bytes and answers, into a scratch result
// folder. The run either completes, with result files that hold exactly what the panes show,
// or stops with one of its documented messages, naming the report line it stopped at when it
// stopped at one; nothing is written outside the folder and no temporary file is left behind.
#include <fuzzer/FuzzedDataProvider.h>
#include <unistd.h>

#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "fuzz/require.h"
#include "qsotally/report_line_error.h"
#include "qsotally/result_folder.h"
#include "qsotally/scoring_run.h"
#include "test_support/cabrillo_model.h"
#include "test_support/files.h"
#include "test_support/plain_rules.h"
#include "test_support/scripted_dialogue.h"
#include "text/cp1251.h"
#include "text/decimal.h"
#include "text/errors.h"

namespace {

namespace fs = std::filesystem;
using fuzz::Require;
using test_support::ReadBytes;

const fs::path& Scratch() {
  static const fs::path folder =
      fs::temp_directory_path() / ("scoring_run_fuzzer." + std::to_string(::getpid()));
  return folder;
}

// Answers as typed; now and then one that is known to matter.
std::optional<std::string> ConsumeAnswer(FuzzedDataProvider& in) {
  static constexpr const char* kEdges[] = {"1",  "2",   "3",  "0",          "-1",
                                           "",   "15",  " 3", "2147483648", "../x",
                                           "C:", "a/b", "*",  "QQ9XX",      "$F"};
  switch (in.ConsumeIntegralInRange<int>(0, 9)) {
    case 0:
      return std::nullopt;  // Cancel
    case 1:
    case 2:
    case 3:
      return in.PickValueInArray(kEdges);
    default:
      return in.ConsumeRandomLengthString(24);
  }
}

std::vector<std::string> ErrorsTheRunMayShow(const std::vector<std::optional<std::string>>& answers,
                                             const std::string& report) {
  std::vector<std::string> messages = {"Integer overflow"};
  for (const auto& answer : answers) {
    if (answer)
      messages.push_back("'" + text::Cp1251ToUtf8(*answer) + "' is not a valid integer value");
  }
  if (answers.size() == 3 && answers[1]) {
    for (const char* ending : {"C:\\Ball_OSO.cbr", "_itog.cbr  ", "_zone.cbr  ", "_club.cbr  "}) {
      const std::string name = ending[0] == 'C' ? ending : "C:\\" + *answers[1] + ending;
      messages.push_back("Cannot create file " + text::Cp1251ToUtf8(name));
    }
  }
  // A zone number that does not convert is named by its two characters; any line may hold it.
  for (const std::string& line :
       test_support::LiteralLines(test_support::NormaliseLiterally(test_support::UpToNul(report)))
           .Lines()) {
    for (std::size_t start = 0; start < line.size(); ++start) {
      messages.push_back("'" + text::Cp1251ToUtf8(line.substr(start, 2)) +
                         "' is not a valid integer value");
    }
  }
  return messages;
}

void CheckCompleteRun(const qsotally::CalculatorState& state, const std::string& callsign,
                      const fs::path& results) {
  qsotally::ScoreTotals totals{.total_points = text::StrToInt(state.total_points),
                               .zones = text::StrToInt(state.zones_worked),
                               .clubs = text::StrToInt(state.clubs_worked),
                               .total_score = text::StrToInt(state.total_score)};
  Require(totals.total_score == (totals.zones + totals.clubs) * totals.total_points,
          "total score is (zones + clubs) times the QSO points");
  Require(state.callsign == callsign, "callsign shown as typed");
  Require(state.report.LineView(state.report.LineCount() - 1) ==
              qsotally::SummaryLine(callsign, totals),
          "the report pane ends with the summary line");
  const qsotally::ResultFolder folder(results);
  Require(ReadBytes(*folder.FileFor("C:\\" + callsign + "_itog.cbr  ")) == state.report.Text(),
          "score file holds the report pane");
  Require(ReadBytes(*folder.FileFor("C:\\" + callsign + "_zone.cbr  ")) == state.zones.Text(),
          "zone file holds the zone pane");
  Require(ReadBytes(*folder.FileFor("C:\\" + callsign + "_club.cbr  ")) == state.clubs.Text(),
          "club file holds the club pane");
}

// A run that stops at a report line names it twice: where it stood in the report the run was
// given, and where the failed run left it in the pane, less the lines whose code was empty.
void CheckFailingLine(const qsotally::ReportLineError& error, const std::string& report_given,
                      std::int32_t column, const qsotally::CalculatorState& state) {
  const std::vector<std::string> lines = test_support::LiteralLines(report_given).Lines();
  Require(error.report_line >= 1 && error.report_line <= static_cast<int>(lines.size()),
          "the failing line is a line of the report");
  const auto code_of = [column](const std::string& line) {
    const std::vector<std::string> fields = test_support::PickerFields(line);
    const bool picked = column >= 1 && static_cast<std::size_t>(column) <= fields.size();
    return picked ? fields[static_cast<std::size_t>(column) - 1].substr(0, 9) : std::string();
  };
  int kept = 0;
  for (int i = 0; i < error.report_line; ++i) kept += code_of(lines[i]).empty() ? 0 : 1;
  const std::string code = code_of(lines[error.report_line - 1]);
  Require(!code.empty() && error.pane_line == kept,
          "the pane line is the report line less the empty codes before it");
  Require(state.report.LineView(error.pane_line - 1) == code,
          "the failing line keeps its code in the pane");
  Require(error.what() ==
              "'" + text::Cp1251ToUtf8(code.substr(0, 2)) + "' is not a valid integer value",
          "the failing code's zone number does not convert");
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  FuzzedDataProvider in(data, size);
  std::vector<std::optional<std::string>> answers;
  for (int i = 0; i < 3 && (answers.empty() || answers.back()); ++i) {
    answers.push_back(ConsumeAnswer(in));
  }
  const bool open_report = in.ConsumeBool();
  const std::string report = in.ConsumeRemainingBytesAsString();

  fs::remove_all(Scratch());
  const fs::path results = Scratch() / "drive_c";
  const fs::path report_file = Scratch() / "report.txt";
  fs::create_directories(Scratch());
  test_support::WriteBytes(report_file, report);

  test_support::ScriptedDialogue dialogue;
  dialogue.files_to_open.push_back(open_report ? std::optional(report_file) : std::nullopt);
  dialogue.answers.assign(answers.begin(), answers.end());
  qsotally::CalculatorState state;
  bool completed = false;
  try {
    qsotally::RunScoring(state, dialogue, qsotally::ResultFolder(results));
    completed = answers.size() == 3 && answers.back().has_value();
  } catch (const qsotally::ReportLineError& error) {
    CheckFailingLine(error, open_report ? test_support::LoadedLiterally(report) : "Memo1\r\n",
                     text::StrToInt(*answers[0]), state);
  } catch (const text::Error& error) {
    bool documented = false;
    for (const std::string& message : ErrorsTheRunMayShow(answers, report)) {
      documented = documented || test_support::UpToNul(message) == error.what();
    }
    if (!documented) std::fprintf(stderr, "message: %s\n", error.what());
    Require(documented, "the run stops only with a documented message");
  }
  if (completed) CheckCompleteRun(state, *answers[1], results);

  // Every file of the run lands in the result folder, and no temporary file is left.
  for (const fs::directory_entry& entry : fs::recursive_directory_iterator(Scratch())) {
    const fs::path name = entry.path().filename();
    Require(entry.path() == report_file || entry.path() == results ||
                (entry.path().parent_path() == results && name.string().ends_with(".cbr")),
            "result files only, and only in the result folder");
  }
  return 0;
}
