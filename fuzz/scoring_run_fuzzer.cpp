// A whole headless scoring run on arbitrary report bytes and answers, into a scratch result
// folder, held to the plain run: the same panes, fields and result files, and the same message
// when it stops, naming the report line it stopped at when it stopped at one; nothing is
// written outside the folder and no temporary file is left behind.
#include <fuzzer/FuzzedDataProvider.h>
#include <unistd.h>

#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <map>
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
#include "test_support/scoring_run_model.h"
#include "test_support/scripted_dialogue.h"
#include "text/cp1251.h"
#include "text/decimal.h"
#include "text/errors.h"

namespace {

namespace fs = std::filesystem;
using fuzz::Require;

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

// The window after the run, the files it wrote and the message it stopped with are the plain
// run's.
void CheckAgainstThePlainRun(const test_support::PlainRunResult& plain,
                             const qsotally::CalculatorState& state,
                             const test_support::ScriptedDialogue& dialogue,
                             const std::optional<std::string>& message, const fs::path& results) {
  const std::optional<std::string> expected =
      plain.error ? std::optional(test_support::UpToNul(text::Cp1251ToUtf8(*plain.error)))
                  : std::nullopt;
  if (message != expected) std::fprintf(stderr, "message: %s\n", message.value_or("").c_str());
  Require(message == expected, "the run stops where and as the plain run stops");
  Require(state.report.Text() == plain.report, "report pane");
  Require(state.zones.Text() == plain.zones, "zone pane");
  Require(state.clubs.Text() == plain.clubs, "club pane");
  Require((std::vector{state.total_points, state.callsign, state.zones_worked, state.clubs_worked,
                       state.total_score}) == plain.fields,
          "fields");
  Require(dialogue.presets.empty() == !plain.column_preset &&
              (dialogue.presets.empty() || dialogue.presets[0] == *plain.column_preset),
          "the column prompt offers the plain suggestion");
  Require(test_support::FilesIn(results) == plain.files, "result files");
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
  std::optional<std::string> message;
  try {
    qsotally::RunScoring(state, dialogue, qsotally::ResultFolder(results));
  } catch (const qsotally::ReportLineError& error) {
    message = error.what();
    CheckFailingLine(error, open_report ? test_support::LoadedLiterally(report) : "Memo1\r\n",
                     text::StrToInt(*answers[0]), state);
  } catch (const text::Error& error) {
    message = error.what();
  }
  CheckAgainstThePlainRun(
      test_support::PlainScoringRun(
          {.file_bytes = open_report ? std::optional(report) : std::nullopt, .answers = answers}),
      state, dialogue, message, results);

  // Every file of the run lands in the result folder, and no temporary file is left.
  for (const fs::directory_entry& entry : fs::recursive_directory_iterator(Scratch())) {
    const fs::path name = entry.path().filename();
    Require(entry.path() == report_file || entry.path() == results ||
                (entry.path().parent_path() == results && name.string().ends_with(".cbr")),
            "result files only, and only in the result folder");
  }
  return 0;
}
