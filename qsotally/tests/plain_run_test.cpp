// The scoring run on the edges of the line document that a run meets, held to the plain run of
// test_support: the window's run (its panes shown as text) and the command-line tools' run
// (its zone and club panes only saved) must leave the same files, panes and fields.
#include <gtest/gtest.h>

#include <filesystem>
#include <map>
#include <optional>
#include <ostream>
#include <string>
#include <vector>

#include "qsotally/result_folder.h"
#include "qsotally/scoring_run.h"
#include "test_support/files.h"
#include "test_support/scoring_run_model.h"
#include "test_support/scripted_dialogue.h"
#include "test_support/worked_example.h"
#include "text/errors.h"

namespace qsotally {
namespace {

using test_support::Blanks;
using test_support::FilesIn;
using test_support::PlainRunResult;
using test_support::ScratchFolder;
using test_support::WorkedExample;
using test_support::WriteBytes;

struct PlainRunCase {
  const char* name;
  std::string report;  // the file's bytes
  std::string column = "3";
};

void PrintTo(const PlainRunCase& c, std::ostream* out) { *out << c.name; }

// Each line is "N QQ1AA CODE": the code stands in column 3.
std::string ReportOfCodes(const std::vector<std::string>& codes, const char* line_break = "\r\n",
                          bool final_line_break = true) {
  std::string report;
  for (std::size_t i = 0; i < codes.size(); ++i) {
    if (i > 0) report += line_break;
    report += std::to_string(i + 1) + " QQ1AA " + codes[i];
  }
  return final_line_break && !codes.empty() ? report + line_break : report;
}

// `distinct` club names (pattern B, 7 letters), then each of the first ten once more.
std::vector<std::string> DistinctClubs(int distinct) {
  std::vector<std::string> codes;
  for (int i = 0; i < distinct + 10; ++i) {
    std::string code = "Q";
    for (int n = i % distinct, letter = 0; letter < 6; ++letter, n /= 26) {
      code += static_cast<char>('A' + n % 26);
    }
    codes.push_back(code);
  }
  return codes;
}

class PlainRunTest : public ::testing::TestWithParam<PlainRunCase> {
 protected:
  ScratchFolder scratch_;
  std::filesystem::path report_file_ = scratch_.path() / "report.txt";
  const std::vector<std::optional<std::string>> answers_ = {GetParam().column, "QQ9XX", "15"};
};

TEST_P(PlainRunTest, WindowAndCommandLineRunsLeaveWhatThePlainRunLeaves) {
  WriteBytes(report_file_, GetParam().report);
  const PlainRunResult plain =
      test_support::PlainScoringRun({.file_bytes = GetParam().report, .answers = answers_});
  ASSERT_EQ(plain.error, std::nullopt);

  // The window: the button, the open dialog and the three prompts; the panes shown.
  const std::filesystem::path window_folder = scratch_.path() / "window";
  test_support::ScriptedDialogue dialogue;
  dialogue.files_to_open.push_back(report_file_);
  dialogue.answers.assign(answers_.begin(), answers_.end());
  CalculatorState window;
  RunScoring(window, dialogue, ResultFolder(window_folder));
  EXPECT_EQ(FilesIn(window_folder), plain.files);
  EXPECT_EQ(window.report.Text(), plain.report);
  EXPECT_EQ(window.zones.Text(), plain.zones);
  EXPECT_EQ(window.clubs.Text(), plain.clubs);
  EXPECT_EQ((std::vector{window.total_points, window.callsign, window.zones_worked,
                         window.clubs_worked, window.total_score}),
            plain.fields);

  // The command-line tools: the report loaded, the answers given, the panes only saved.
  const std::filesystem::path batch_folder = scratch_.path() / "batch";
  CalculatorState batch;
  batch.report.Load(report_file_);
  ScoreAnswered(batch, {GetParam().column, "QQ9XX", "15"}, ResultFolder(batch_folder),
                ZoneAndClubPanes::kOnlySaved);
  EXPECT_EQ(FilesIn(batch_folder), plain.files);
}

const std::string kCodes = ReportOfCodes({"12ABC", "599", "15ABCD"});

INSTANTIATE_TEST_SUITE_P(
    , PlainRunTest,
    ::testing::Values(
        PlainRunCase{"WorkedExampleEndingInLineBreak", WorkedExample::Report(true)},
        PlainRunCase{"WorkedExampleWithoutFinalLineBreak", WorkedExample::Report(false)},
        PlainRunCase{"LoneCrLineBreaks", ReportOfCodes({"12ABC", "599", "15ABCD"}, "\r", false)},
        PlainRunCase{"LoneLfLineBreaks", ReportOfCodes({"12ABC", "599", "15ABCD"}, "\n", true)},
        PlainRunCase{"EmptyAndBlankLinesAtTheStart", "\r\n   \r\n" + kCodes},
        PlainRunCase{"EmptyAndBlankLinesInTheMiddle", ReportOfCodes({"12ABC"}) + "\r\n" +
                                                          Blanks(3) + "\r\n" +
                                                          ReportOfCodes({"599", "12ABC"})},
        PlainRunCase{"EmptyAndBlankLinesAtTheEnd", kCodes + "\r\n" + Blanks(3) + "\r\n"},
        PlainRunCase{"BlankLastLineWithoutFinalLineBreak", kCodes + Blanks(3)},
        PlainRunCase{"EmptyValuesOnTheFirstLine", ReportOfCodes({"5", "599", "12ABC", "599"})},
        PlainRunCase{"EmptyValuesOnAMiddleLine",
                     ReportOfCodes({"5", "A1B", "599", "5"}, "\r\n", false)},
        PlainRunCase{"EmptyValuesOnTheLastLineWithoutFinalLineBreak",
                     ReportOfCodes({"5", "A1B", "1x2"}, "\r\n", false)},
        PlainRunCase{"EmptyValuesOnTheLastLineEndingInLineBreak",
                     ReportOfCodes({"5", "A1B", "1x2"})},
        PlainRunCase{"OneLineWithoutFinalLineBreak", ReportOfCodes({"12ABC"}, "\r\n", false)},
        PlainRunCase{"OneLineOfEmptyValuesWithoutFinalLineBreak",
                     ReportOfCodes({"5"}, "\r\n", false)},
        // A signal report's club value is the blank-out's 11 blanks themselves.
        PlainRunCase{"LinesEqualToThePlaceholder",
                     ReportOfCodes({"599", "12ABC", "5/9", "12ABC", "599"}, "\r\n", false)},
        PlainRunCase{"ColumnPastEveryField", WorkedExample::Report(false), "4"},
        // Past 256 distinct texts a coded pane's numbers take two bytes, past 65,536 four; the
        // blank-out's placeholder can be the text that needs the wider number.
        PlainRunCase{"ClubsJustBelowTheFirstWidening",
                     ReportOfCodes(DistinctClubs(255), "\r\n", false)},
        PlainRunCase{"ClubsAtTheFirstWidening", ReportOfCodes(DistinctClubs(256), "\r\n", false)},
        PlainRunCase{"ClubsJustBelowTheSecondWidening", ReportOfCodes(DistinctClubs(65535))},
        PlainRunCase{"ClubsAtTheSecondWidening",
                     ReportOfCodes(DistinctClubs(65536), "\r\n", false)}),
    [](const auto& test) { return test.param.name; });

}  // namespace
}  // namespace qsotally
