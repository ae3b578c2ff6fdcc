// Awkward reports and answers through the headless scoring run, the formatter and both batch
// tools: binary bytes, a byte 0, CR-only and LF-only files, a 5 MB line, 300 fields, Windows-1251
// Cyrillic, and answers with blanks, signs, hexadecimal forms, overflow and nothing at all.
#include <filesystem>
#include <optional>
#include <ostream>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "logprep/formatter.h"
#include "qsotally/result_folder.h"
#include "qsotally/scoring_run.h"
#include "test_support/errors.h"
#include "test_support/files.h"
#include "test_support/posix/child.h"
#include "test_support/posix/shell.h"
#include "test_support/scripted_dialogue.h"
#include "test_support/worked_example.h"
#include "text/cp1251.h"
#include "text/line_document.h"

namespace faults {
namespace {

using namespace test_support;

namespace fs = std::filesystem;

std::string BadInput(std::string_view name) { return Fixture("bad_input/" + std::string(name)); }

// One line of 5 MB with the exchange in its second field; built here rather than committed.
std::string FiveMegabyteLine() { return std::string(5 << 20, 'A') + " 12ABC"; }

// Literals in this source are UTF-8, while reports and answers reach the scoring code as
// Windows-1251 bytes.
std::string Cp1251(std::string_view utf8) { return text::Utf8ToCp1251(utf8); }

// What a run leaves behind: the text of the error that stopped it, empty if it completed, and the
// state as it stood at that moment.
struct Scored {
  std::string message;
  qsotally::CalculatorState state;
};

// Writes the report to disk and runs the scoring with a scripted operator, who opens that file and
// then gives the answers in order. Result files go to "results" inside the scratch folder.
Scored Score(const ScratchFolder& scratch, const std::string& report,
             const std::vector<std::string>& answers) {
  WriteBytes(scratch / "report.txt", report);
  test_support::ScriptedDialogue dialogue;
  dialogue.files_to_open = {scratch / "report.txt"};
  dialogue.answers.assign(answers.begin(), answers.end());
  Scored scored;
  // The state is passed by reference and filled in place, so it can still be examined after the
  // run throws.
  scored.message = MessageOf([&] {
    qsotally::RunScoring(scored.state, dialogue, qsotally::ResultFolder(scratch / "results"));
  });
  return scored;
}

// One case for either suite below. A non-empty message means the run must stop with it, and the
// totals are then not compared; an empty message means the run must complete with these totals.
struct BadRun {
  const char* name;
  std::string report;
  std::vector<std::string> answers;  // column, callsign, own zone (Windows-1251)
  std::string message;
  // Total QSO points, zones, clubs and total score when the run completes.
  std::vector<std::string> totals;
};

// Test names say which case it is; the bytes would say nothing.
void PrintTo(const BadRun& run, std::ostream* out) { *out << run.name; }

// Eleven blanks, which is what each total still holds when a run stops early.
const std::string kField = Blanks(11);
const std::vector<std::string> kZeros = {"0", "0", "0", "0"};
// The total score is points times the sum of zones and clubs: 17 * (2 + 2) = 68.
const std::vector<std::string> kWorked = {"17", "2", "2", "68"};

// Checks a finished run against its case. A stopped run must leave the four totals blank and
// create no result folder; a completed one must give the expected totals, keep the callsign and
// write its files.
void ExpectOutcome(const BadRun& run, const ScratchFolder& scratch, const Scored& scored) {
  const qsotally::CalculatorState& state = scored.state;
  EXPECT_EQ(scored.message, run.message);
  if (!run.message.empty()) {
    // Joining the four fields checks them at once: the result must be 44 blanks.
    EXPECT_EQ(state.total_points + state.zones_worked + state.clubs_worked + state.total_score,
              kField + kField + kField + kField);
    EXPECT_FALSE(fs::exists(scratch / "results")) << "no file is written";
    return;
  }
  EXPECT_EQ((std::vector<std::string>{state.total_points, state.zones_worked, state.clubs_worked,
                                      state.total_score}),
            run.totals);
  EXPECT_EQ(state.callsign, run.answers[1]);
  // The result files hold exactly what the panes show, under the names as built.
  const qsotally::ResultFolder results(scratch / "results");
  const std::string& callsign = run.answers[1];
  // The names are passed as the program builds them, with a drive and two trailing blanks, and
  // ResultFolder maps them to files in the scratch folder.
  EXPECT_EQ(ReadBytes(*results.FileFor("C:\\" + callsign + "_itog.cbr  ")), state.report.Text());
  EXPECT_EQ(ReadBytes(*results.FileFor("C:\\" + callsign + "_zone.cbr  ")), state.zones.Text());
  EXPECT_EQ(ReadBytes(*results.FileFor("C:\\" + callsign + "_club.cbr  ")), state.clubs.Text());
  // Three files carry the callsign; the fourth is Ball_OSO.cbr.
  EXPECT_EQ(NamesIn(scratch / "results").size(), 4u);
}

// Holds only reports that score to the end: the test below expects the batch tool to exit with 0,
// so a case with an error message belongs in BadAnswers.
class BadReports : public ::testing::TestWithParam<BadRun> {};

TEST_P(BadReports, ScoreWithoutFaultAsTheirBytesSayAndTheBatchToolAgrees) {
  const ScratchFolder scratch;
  const Scored scored = Score(scratch, GetParam().report, GetParam().answers);
  ExpectOutcome(GetParam(), scratch, scored);

  const std::vector<std::string>& answers = GetParam().answers;
  // The batch tool reads the same report.txt that Score wrote. It takes the callsign as UTF-8, so
  // the Windows-1251 answer is converted back for the command line.
  const ProgramResult batch = RunCommand(
      Quoted(QSOTALLY_BATCH) + " --column " + Quoted(answers[0]) + " --call " +
      Quoted(text::Cp1251ToUtf8(answers[1])) + " --zone " + Quoted(answers[2]) + " --out " +
      Quoted((scratch / "batch").string()) + " " + Quoted((scratch / "report.txt").string()));
  EXPECT_EQ(batch.status, 0) << batch.err;
  const text::LineDocument& report = scored.state.report;
  // Standard output is just the last line of the report pane, in UTF-8 with a line feed.
  EXPECT_EQ(batch.out, text::Cp1251ToUtf8(report.LineView(report.LineCount() - 1)) + "\n");
  // Goes by the names the headless run produced, so a file the batch tool failed to write shows up
  // as a difference.
  for (const std::string& name : NamesIn(scratch / "results")) {
    EXPECT_EQ(ReadBytes(scratch / "batch" / name), ReadBytes(scratch / "results" / name)) << name;
  }
}

// With own zone 12, the report 599 scores 5, 12ABC scores 1 for the same zone, and 15XYZ scores
// its distance of 3. CrOnly therefore has 9 points, zones 12 and 15 and two clubs: 9 * (2 + 2) =
// 36. ByteZero loses the 15XYZ line, leaving 6 * (1 + 1) = 12. A column beyond the last field is
// no error; it finds nothing and gives zeros.
INSTANTIATE_TEST_SUITE_P(
    Fixtures, BadReports,
    ::testing::Values(
        // Nothing in it matches a pattern: every line scores 0 and the run completes.
        BadRun{"Binary", BadInput("binary.bin"), {"1", "QQ9XX", "12"}, "", kZeros},
        // 599 and 12ABC: the text ends at the byte 0, 15XYZ is never seen.
        BadRun{"ByteZero",
               BadInput("nul_inside.txt"),
               {"3", "QQ9XX", "12"},
               "",
               {"6", "1", "1", "12"}},
        BadRun{"CrOnly", BadInput("cr_only.txt"), {"3", "QQ9XX", "12"}, "", {"9", "2", "2", "36"}},
        BadRun{"LfOnly", BadInput("lf_only.txt"), {"3", "QQ9XX", "12"}, "", {"9", "2", "2", "36"}},
        BadRun{"Field257Of300",
               BadInput("fields_300.txt"),
               {"257", "QQ9XX", "50"},
               "",
               {"7", "1", "1", "14"}},
        BadRun{"Field300Of300",
               BadInput("fields_300.txt"),
               {"300", "QQ9XX", "50"},
               "",
               {"5", "0", "1", "5"}},
        BadRun{"PastTheLastField", BadInput("fields_300.txt"), {"301", "QQ9XX", "50"}, "", kZeros},
        BadRun{"FiveMegabyteField",
               FiveMegabyteLine(),
               {"1", "QQ9XX", "12"},
               "",
               {"5", "0", "1", "5"}},
        BadRun{"FieldAfterFiveMegabytes",
               FiveMegabyteLine(),
               {"2", "QQ9XX", "12"},
               "",
               {"1", "1", "1", "2"}},
        BadRun{"CyrillicEverywhere",
               BadInput("cyrillic_cp1251.txt"),
               {"3", Cp1251("УА9Х"), "12"},
               "",
               {"6", "1", "2", "18"}}),
    [](const auto& param) { return std::string(param.param.name); });

class BadAnswers : public ::testing::TestWithParam<BadRun> {};

// On a bad answer the pane must equal the loaded report byte for byte, which shows that the
// answers are converted before scoring adds anything to it.
TEST_P(BadAnswers, AreReadByTheConversionRulesBeforeTheReportChanges) {
  const ScratchFolder scratch;
  const Scored scored = Score(scratch, GetParam().report, GetParam().answers);
  ExpectOutcome(GetParam(), scratch, scored);
  if (!scored.message.empty()) {
    EXPECT_EQ(scored.state.report.Text(), GetParam().report) << "the report pane is as loaded";
  }
}

// Builds a case on the worked example's report, so that only the answers vary. Failing cases leave
// out the totals, which are not compared for them.
BadRun Answers(const char* name, std::vector<std::string> answers, std::string message,
               std::vector<std::string> totals = {}) {
  return {name, WorkedExample::Report(), std::move(answers), std::move(message), std::move(totals)};
}

// The message as thrown, without the full stop that is added when it is shown to the operator.
std::string NotAnInteger(std::string_view text) {
  return "'" + std::string(text) + "' is not a valid integer value";
}

// Leading blanks, a plus sign and both hexadecimal forms read as 3 and give the worked totals; a
// trailing blank, a tab or a sign before the dollar is refused. $FFFFFFFF sets all 32 bits, which
// is -1 as a signed number, and scores zeros as -1 does, while 2147483648 is one too large and
// fails. In ZoneMostNegative, 2147483648 points times (1 + 1) is 4294967296, so the totals need
// more than 32 bits.
INSTANTIATE_TEST_SUITE_P(
    Answers, BadAnswers,
    ::testing::Values(
        Answers("ColumnLeadingBlank", {" 3", "QQ9XX", "12"}, "", kWorked),
        Answers("ColumnPlus", {"+3", "QQ9XX", "12"}, "", kWorked),
        Answers("ColumnDollarHex", {"$3", "QQ9XX", "12"}, "", kWorked),
        Answers("ColumnZeroXHex", {"0x3", "QQ9XX", "12"}, "", kWorked),
        Answers("ColumnMinusOne", {"-1", "QQ9XX", "12"}, "", kZeros),
        Answers("ColumnAllOnesHex", {"$FFFFFFFF", "QQ9XX", "12"}, "", kZeros),
        Answers("ColumnTrailingBlank", {"3 ", "QQ9XX", "12"}, NotAnInteger("3 ")),
        Answers("ColumnTab", {"\t3", "QQ9XX", "12"}, NotAnInteger("\t3")),
        Answers("ColumnEmpty", {"", "QQ9XX", "12"}, NotAnInteger("")),
        Answers("ColumnOverflow", {"2147483648", "QQ9XX", "12"}, NotAnInteger("2147483648")),
        Answers("ColumnSignThenHex", {"-$3", "QQ9XX", "12"}, NotAnInteger("-$3")),
        Answers("ZoneEmpty", {"3", "QQ9XX", ""}, NotAnInteger("")),
        Answers("ZoneOverflow", {"3", "QQ9XX", "2147483648"}, NotAnInteger("2147483648")),
        Answers("ZoneTrailingBlank", {"3", "QQ9XX", "12 "}, NotAnInteger("12 ")),
        // Own zone 0: zone reports score their zone number, 12 + 15 + 15, plus 5 + 5.
        Answers("ZoneMinusZero", {"3", "QQ9XX", "-0"}, "", {"52", "2", "2", "208"}),
        Answers("CallsignWithBlanks", {"3", " QQ 9 ", "12"}, "", kWorked),
        Answers("CallsignEmpty", {"3", "", "12"}, "", kWorked),
        // The most negative own zone: zone 00 is 2147483648 away, exactly.
        BadRun{"ZoneMostNegative",
               "1 QQ1AA 00ABC\r\n",
               {"3", "QQ9XX", "-2147483648"},
               "",
               {"2147483648", "1", "1", "4294967296"}}),
    [](const auto& param) { return std::string(param.param.name); });

// The blanks before and inside the callsign stay in the file names; only those at the end of the
// built name go. This plain test can share the suite name because the parameterised tests run
// under the prefix "Answers/".
TEST(BadAnswers, CallsignWithBlanksNamesItsFilesAsBuiltLessTrailingBlanks) {
  const ScratchFolder scratch;
  const Scored scored = Score(scratch, WorkedExample::Report(), {"3", " QQ 9 ", "12"});
  ASSERT_EQ(scored.message, "");
  EXPECT_EQ(NamesIn(scratch / "results"),
            (std::vector<std::string>{" QQ 9 _club.cbr", " QQ 9 _itog.cbr", " QQ 9 _zone.cbr",
                                      "Ball_OSO.cbr"}));
}

// What the formatter promises of any text: no full stop, comma, exclamation or question mark
// is left, no two blanks stand together, the text does not begin with a blank and ends with
// one, and every other byte, line breaks included, is kept in its order.
void ExpectFormatted(const std::string& original, const std::string& formatted) {
  const auto is_separator = [](char c) {
    // The search covers only the five characters shown, so a zero byte counts as kept text. With
    // strchr it would match the string's terminator.
    return std::string_view(" .,!?").find(c) != std::string_view::npos;
  };
  EXPECT_EQ(formatted.find_first_of(".,!?"), std::string::npos);
  EXPECT_EQ(formatted.find("  "), std::string::npos);
  EXPECT_FALSE(formatted.starts_with(' '));
  EXPECT_TRUE(formatted.empty() || formatted.ends_with(' '));
  // Both texts are compared with blanks and punctuation removed, as the formatter may change only
  // those. For "a,b. c" both sides reduce to "abc", so "a b c " passes, while a lost or swapped
  // letter fails.
  std::string kept_before, kept_after;
  for (const char c : original) {
    if (!is_separator(c)) kept_before += c;
  }
  for (const char c : formatted) {
    if (!is_separator(c)) kept_after += c;
  }
  EXPECT_EQ(kept_after, kept_before);
}

TEST(BadReports, FormatterAndLogprepBatchAgreeOnEveryFixture) {
  const struct {
    const char* name;
    std::string bytes;
    // An empty string means that the loaded text is not compared for this fixture; the other
    // checks still apply.
    std::string loaded;  // what the pane holds after the load
  } reports[] = {
      {"binary", BadInput("binary.bin"), ""},
      {"byte zero", BadInput("nul_inside.txt"), "1 QQ1AA 599\r\n2 QQ2BB 12ABC"},
      {"CR only", BadInput("cr_only.txt"), "1 QQ1AA 599\r\n2 QQ2BB 12ABC\r\n3 QQ3CC 15XYZ\r\n"},
      {"LF only", BadInput("lf_only.txt"), "1 QQ1AA 599\r\n2 QQ2BB 12ABC\r\n3 QQ3CC 15XYZ\r\n"},
      {"300 fields", BadInput("fields_300.txt"), ""},
      {"Cyrillic", BadInput("cyrillic_cp1251.txt"), ""},
      {"5 MB line", FiveMegabyteLine(), ""},
  };
  for (const auto& report : reports) {
    SCOPED_TRACE(report.name);
    const ScratchFolder scratch;
    WriteBytes(scratch / "raw.txt", report.bytes);

    // Loads the file a second time on its own, because Begin both loads and formats and so leaves
    // no unformatted text to compare with. Loading also turns lone CR or LF line ends into CR LF,
    // so the raw bytes would not serve.
    text::LineDocument as_loaded;
    as_loaded.Load(scratch / "raw.txt");
    const std::string loaded = as_loaded.Text();
    test_support::ScriptedDialogue dialogue;
    dialogue.files_to_open = {scratch / "raw.txt"};
    logprep::FormatterState state;
    EXPECT_EQ(MessageOf([&] { logprep::Begin(state, dialogue); }), "");
    if (!report.loaded.empty()) {
      EXPECT_EQ(loaded, report.loaded);
    }
    EXPECT_EQ(dialogue.messages.size(), 1u) << "the instruction is shown";
    ExpectFormatted(loaded, state.report.Text());

    const ProgramResult batch =
        RunCommand(Quoted(LOGPREP_BATCH) + " " + Quoted((scratch / "raw.txt").string()) + " " +
                   Quoted((scratch / "formatted.txt").string()));
    EXPECT_EQ(batch.status, 0) << batch.err;
    // The batch tool must write exactly the bytes the headless formatter left in its pane.
    EXPECT_EQ(ReadBytes(scratch / "formatted.txt"), state.report.Text());
  }
}

TEST(BadReports, QsotallyBatchTakesCyrillicAnswersAndNamesTheFilesInUnicode) {
  const ScratchFolder scratch;
  WriteBytes(scratch / "report.txt", BadInput("cyrillic_cp1251.txt"));
  const ProgramResult result = RunCommand(
      Quoted(QSOTALLY_BATCH) + " --column 3 --call УА9Х --zone 12 --out " +
      Quoted((scratch / "out").string()) + " " + Quoted((scratch / "report.txt").string()));
  EXPECT_EQ(result.status, 0) << result.err;
  // The two clubs and one zone give 6 * (1 + 2) = 18, the same totals as the CyrillicEverywhere
  // case.
  EXPECT_EQ(result.out, "УА9Х   6  ball for QSO   1   zone  2  club          Itog:  18\n");
  EXPECT_EQ(NamesIn(scratch / "out"), (std::vector<std::string>{"Ball_OSO.cbr", "УА9Х_club.cbr",
                                                                "УА9Х_itog.cbr", "УА9Х_zone.cbr"}));
  // The files hold Windows-1251 bytes, as the report did.
  EXPECT_EQ(ReadBytes(scratch / "out" / "УА9Х_club.cbr"), Cp1251("АБВГДЕЖ\r\nЖУК\r\n"));
}

// The single quotes in the command keep the blank after the 3, which is what makes the answer
// invalid. The language is set explicitly because the message is compared word for word.
TEST(BadReports, QsotallyBatchStopsOnABadAnswerWithTheMessageAndNoFile) {
  const ScratchFolder scratch;
  WriteBytes(scratch / "report.txt", WorkedExample::Report());
  const ProgramResult result = RunCommand(
      Quoted(QSOTALLY_BATCH) + " --language en --column '3 ' --call QQ9XX --zone 12 --out " +
      Quoted((scratch / "out").string()) + " " + Quoted((scratch / "report.txt").string()));
  EXPECT_EQ(result.status, 1);
  EXPECT_EQ(result.err, "'3 ' is not a valid integer value.\n");
  // The output folder itself must be absent, so the tool may not create it before the answers have
  // been converted.
  EXPECT_FALSE(fs::exists(scratch / "out"));
}

}  // namespace
}  // namespace faults
