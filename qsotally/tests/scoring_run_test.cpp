/*
 * Plays whole scoring runs through a scripted dialogue and compares the error message, the fields
 * and panes of the state, and the bytes of the result files. A run loads the report, asks for
 * column, callsign and own zone, scores each code, writes the detail file, works out the tallies,
 * adds the summary line, and writes the score, zone and club files. Tests that stop it partway pin
 * down what the earlier steps have already changed. State, dialogue and folder last for a whole
 * test, so a second Run meets what the first one left.
 */
#include "qsotally/scoring_run.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <ostream>

#include <optional>
#include <string>
#include <vector>

#include "platform/path_text.h"
#include "test_support/files.h"
#include "test_support/scripted_dialogue.h"
#include "test_support/worked_example.h"
#include "text/cp1251.h"
#include "text/errors.h"

namespace qsotally {
namespace {

using test_support::Blanks;
using test_support::NamesIn;
using test_support::ReadBytes;
using test_support::ScratchFolder;
using test_support::WorkedExample;
using test_support::WriteBytes;
using Answers = std::vector<std::optional<std::string>>;
using Names = std::vector<std::string>;

// What a field shows once a run has cleared it. A state that no run has cleared yet holds empty
// strings instead, and the tests use the difference to tell how far a run came. It must be defined
// before the lists below, which copy it during static initialisation.
const std::string kEmptyField = Blanks(11);
const Names kClearedFields = {kEmptyField, kEmptyField, kEmptyField, kEmptyField, kEmptyField};

class ScoringRunTest : public ::testing::Test {
 protected:
  std::filesystem::path WriteReport(std::string_view bytes) {
    const std::filesystem::path report = scratch_.path() / "report.txt";
    WriteBytes(report, bytes);
    return report;
  }

  // One press of the button: the open dialog answers `report` (nothing cancels it) and the
  // prompts `answers`. Gives the message of the error that stopped the run.
  std::optional<std::string> Run(std::optional<std::filesystem::path> report, Answers answers) {
    // The answers replace those an earlier run left unused. What the dialogue records, such as its
    // presets, is not reset here, so a test that checks it after a second run has to clear it
    // first.
    dialogue_.files_to_open.push_back(std::move(report));
    dialogue_.answers.assign(answers.begin(), answers.end());
    try {
      RunScoring(state_, dialogue_, results_);
    } catch (const text::Error& error) {
      return error.what();
    }
    return std::nullopt;
  }

  // The expected lists follow this order: points, callsign, zones, clubs, score.
  Names Fields() const {
    return {state_.total_points, state_.callsign, state_.zones_worked, state_.clubs_worked,
            state_.total_score};
  }
  std::string Result(std::string_view name) const { return ReadBytes(folder_ / name); }
  Names ResultNames() const { return NamesIn(folder_); }

  // Members are built in the order they are declared, so scratch_ has to stand before folder_, and
  // folder_ before results_. The fixture does not create folder_ on disk: tests of runs that must
  // write nothing check that it still does not exist.
  ScratchFolder scratch_;
  std::filesystem::path folder_ = scratch_.path() / "drive_c";
  ResultFolder results_{folder_};
  CalculatorState state_;
  test_support::ScriptedDialogue dialogue_;
};

const Names kWorkedExampleFiles = {"Ball_OSO.cbr", "QQ9XX_club.cbr", "QQ9XX_itog.cbr",
                                   "QQ9XX_zone.cbr"};

// The parameter tells whether the report ends in a line break. That choice carries through to the
// detail, zone and club files but not to the score file, where the summary line needs a break
// before it in either case.
class WorkedExampleTest : public ScoringRunTest, public ::testing::WithParamInterface<bool> {};

TEST_P(WorkedExampleTest, ShowsTheTotalsAndReplacesTheFourFilesByteForByte) {
  const bool final_line_break = GetParam();
  // An earlier, longer score file must be replaced, not overwritten in place.
  std::filesystem::create_directories(folder_);
  WriteBytes(folder_ / "QQ9XX_itog.cbr", std::string(1000, 'x'));
  const std::filesystem::path report = WriteReport(WorkedExample::Report(final_line_break));

  EXPECT_EQ(Run(report, {"3", "QQ9XX", "12"}), std::nullopt);

  EXPECT_EQ(state_.title, platform::PathToUtf8(report));
  // With own zone 12 the codes 12001, 15ABCD, ABCDEFGHI, 15ABCD and 599 earn 1, 3, 5, 3 and 5
  // points, 17 in all. Zones 12 and 15 and clubs ABCD and ABCDEFG count once each, so the score is
  // (2 + 2) * 17 = 68.
  EXPECT_EQ(Fields(), (Names{"17", "QQ9XX", "2", "2", "68"}));
  EXPECT_EQ(ResultNames(), kWorkedExampleFiles);
  EXPECT_EQ(Result("Ball_OSO.cbr"), WorkedExample::Detail(final_line_break));
  EXPECT_EQ(Result("QQ9XX_itog.cbr"), WorkedExample::Score());
  EXPECT_EQ(Result("QQ9XX_zone.cbr"), WorkedExample::Zones(final_line_break));
  EXPECT_EQ(Result("QQ9XX_club.cbr"), WorkedExample::Clubs(final_line_break));
  // The five annotated lines hold 34 + 33 + 50 + 33 + 48 = 198 bytes, and five line breaks make
  // 208, or 206 without the last. The score file is those 208 bytes and the 63 of the summary
  // line, 271 whichever way the report ended.
  EXPECT_EQ(Result("Ball_OSO.cbr").size(), final_line_break ? 208u : 206u);
  EXPECT_EQ(Result("QQ9XX_itog.cbr").size(), 271u);
  EXPECT_EQ(Result("QQ9XX_zone.cbr").size(), final_line_break ? 49u : 47u);
  EXPECT_EQ(Result("QQ9XX_club.cbr").size(), final_line_break ? 49u : 47u);
  // The window shows what the files hold.
  EXPECT_EQ(state_.report.Text(), WorkedExample::Score());
  EXPECT_EQ(state_.zones.Text(), WorkedExample::Zones(final_line_break));
  EXPECT_EQ(state_.clubs.Text(), WorkedExample::Clubs(final_line_break));
}

// The empty first argument leaves the test names without an instantiation prefix.
INSTANTIATE_TEST_SUITE_P(, WorkedExampleTest, ::testing::Bool(), [](const auto& test) {
  return test.param ? "EndingInLineBreak" : "WithoutFinalLineBreak";
});

// The same report in Windows-1251, UTF-8 and UTF-16 scores to the same bytes.
TEST_F(ScoringRunTest, ScoresAReportInAnyEncodingItsBytesTell) {
  const std::string report = "1 RA3AA 15КЛУБ\r\n2 RA3BB 599\r\n";
  std::string utf16be = "\xFE\xFF";
  // In Windows-1251 each character is one byte, so the loop can turn the report into UTF-16 a byte
  // at a time. The bytes of Cyrillic letters are above 0x7F and may be negative as char, hence the
  // cast to unsigned char. The high byte goes first, as the mark FE FF announces.
  for (const char c : text::Utf8ToCp1251(report)) {
    const char16_t unit = text::Cp1251ToUnicode(static_cast<unsigned char>(c));
    utf16be += static_cast<char>(unit >> 8);
    utf16be += static_cast<char>(unit & 0xFF);
  }
  const std::string club = "\xCA\xCB\xD3\xC1";  // КЛУБ
  const std::string detail = "15" + club + Blanks(10) + "3" + Blanks(6) + club + Blanks(4) +
                             "15\r\n599" + Blanks(10) + "5" + Blanks(34) + "\r\n";
  for (const std::string& file :
       {text::Utf8ToCp1251(report), report, "\xEF\xBB\xBF" + report, utf16be}) {
    SCOPED_TRACE(::testing::PrintToString(file));
    EXPECT_EQ(Run(WriteReport(file), {"3", "QQ9XX", "12"}), std::nullopt);
    EXPECT_EQ(Result("Ball_OSO.cbr"), detail);
  }
}

// Confirming the offered column scores a report of Cabrillo QSO lines.
TEST_F(ScoringRunTest, OffersTheSuggestedColumnOnlyForAReportOfQsoLines) {
  const std::filesystem::path qso_lines = test_support::FixturePath("cabrillo/RA3ABC_qso.txt");
  EXPECT_EQ(Run(qso_lines, {"11", "RA3ABC", "16"}), std::nullopt);
  // Only the column prompt gets a preset; callsign and own zone start empty.
  EXPECT_EQ(dialogue_.presets, (Names{"11", "", ""}));
  // Lines are counted from 0, so the summary line stands after four scored ones. Its score is 8 *
  // (3 + 3) = 48.
  EXPECT_EQ(state_.report.LineView(4),
            "RA3ABC   8  ball for QSO   3   zone  3  club          Itog:  48");

  // One line that is not a QSO line, and the prompt starts empty as before.
  dialogue_.presets.clear();
  // Cancelling the column prompt ends the run there, so a single preset is recorded.
  EXPECT_EQ(Run(WriteReport(ReadBytes(qso_lines) + "\r\n1 QQ1AA 12001"), {std::nullopt}),
            std::nullopt);
  EXPECT_EQ(dialogue_.presets, Names{""});
}

TEST_F(ScoringRunTest, AsksTheThreeQuestionsInWindows1251) {
  ASSERT_EQ(Run(WriteReport(WorkedExample::Report(true)), {"3", "QQ9XX", "12"}), std::nullopt);

  const std::string title = text::Utf8ToCp1251("Введение данных для дальнейшей работы.");
  // The sizes are in bytes. Windows-1251 spends one byte on a Cyrillic letter where UTF-8 spends
  // two, so 38 is also the number of characters and shows that the text was converted.
  EXPECT_EQ(title.size(), 38u);
  EXPECT_EQ(dialogue_.captions, (Names{title, title, title}));
  EXPECT_EQ(dialogue_.prompts,
            (Names{text::Utf8ToCp1251("Укажите номер столбца, где находятся полученные рапорта. "
                                      "Несложно, но нужно аккуратно, последний пробел тоже "
                                      "считается."),
                   text::Utf8ToCp1251("Укажите call(позывной) , "),
                   text::Utf8ToCp1251("Укажите N условной зоны, ")}));
  // EXPECT_EQ lets the test go on after a mismatch; this stops it before the indexing below could
  // run past the end.
  ASSERT_EQ(dialogue_.prompts.size(), 3u);
  EXPECT_EQ(dialogue_.prompts[0].size(), 119u);
  EXPECT_EQ(dialogue_.prompts[1].size(), 25u);
  EXPECT_EQ(dialogue_.prompts[2].size(), 25u);
}

struct NoCodeLineCase {
  // Becomes the name of the test, so it must be unique in its suite and made of letters, digits
  // and underscores only.
  const char* name;
  std::string report;
  std::string column;
};

// GoogleTest finds this overload through the namespace of the type, so it has to stay beside it.
// Without it a failure would print the parameter as raw bytes.
void PrintTo(const NoCodeLineCase& c, std::ostream* out) { *out << c.name; }

class NoCodeLineTest : public ScoringRunTest,
                       public ::testing::WithParamInterface<NoCodeLineCase> {};

// A report without a single code is no error: the panes are emptied, the totals are 0 and all four
// files are made. The score file holds the summary line with no line break before it, as there is
// no scored line to end.
TEST_P(NoCodeLineTest, ScoresNothingAndWritesTheSummaryLineAlone) {
  ASSERT_EQ(Run(WriteReport(GetParam().report), {GetParam().column, "QQ9XX", "12"}), std::nullopt);

  EXPECT_EQ(Fields(), (Names{"0", "QQ9XX", "0", "0", "0"}));
  EXPECT_EQ(state_.zones.Text(), "");
  EXPECT_EQ(state_.clubs.Text(), "");
  EXPECT_EQ(ResultNames(), kWorkedExampleFiles);
  EXPECT_EQ(Result("Ball_OSO.cbr"), "");
  EXPECT_EQ(Result("QQ9XX_zone.cbr"), "");
  EXPECT_EQ(Result("QQ9XX_club.cbr"), "");
  EXPECT_EQ(Result("QQ9XX_itog.cbr"),
            "QQ9XX   0  ball for QSO   0   zone  0  club          Itog:  0");
}

INSTANTIATE_TEST_SUITE_P(
    , NoCodeLineTest,
    ::testing::Values(NoCodeLineCase{"EmptyReport", "", "3"},
                      NoCodeLineCase{"ColumnZero", WorkedExample::Report(true), "0"},
                      NoCodeLineCase{"ColumnPastEveryField", WorkedExample::Report(false), "4"},
                      NoCodeLineCase{"Column256", WorkedExample::Report(true), "256"},
                      NoCodeLineCase{"NegativeColumn", WorkedExample::Report(true), "-1"}),
    [](const auto& test) { return test.param.name; });

TEST_F(ScoringRunTest, NamesTheFilesAfterTheCallsignAsTyped) {
  const struct {
    std::string callsign;   // Windows-1251, as typed
    std::string file_stem;  // on disk, UTF-8
  } cases[] = {
      {"", ""},
      {"qq9xx", "qq9xx"},
      {text::Utf8ToCp1251("ПЁС"), "ПЁС"},
      {"R 1", "R 1"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE("callsign '" + c.file_stem + "'");
    // Each case gets a folder of its own, so that the listing below holds the files of this
    // callsign only.
    ScratchFolder folder;
    ResultFolder results(folder.path());
    CalculatorState state;
    test_support::ScriptedDialogue dialogue;
    dialogue.files_to_open = {WriteReport(WorkedExample::Report(true))};
    dialogue.answers = {"3", c.callsign, "12"};

    RunScoring(state, dialogue, results);

    EXPECT_EQ(state.callsign, c.callsign);
    EXPECT_EQ(NamesIn(folder.path()),
              (Names{"Ball_OSO.cbr", c.file_stem + "_club.cbr", c.file_stem + "_itog.cbr",
                     c.file_stem + "_zone.cbr"}));
    // The summary line begins with the callsign, and substr(5) takes off the five letters of QQ9XX
    // to put another in their place. The bytes in the file stay Windows-1251, though the file's
    // name on disk is UTF-8.
    const std::string summary = c.callsign + WorkedExample::SummaryLine().substr(5);
    EXPECT_EQ(ReadBytes(folder / (c.file_stem + "_itog.cbr")),
              WorkedExample::Lines(WorkedExample::AnnotatedLines(), true) + summary);
    EXPECT_EQ(ReadBytes(folder / (c.file_stem + "_zone.cbr")), WorkedExample::Zones(true));
  }
}

// Runs that stop before anything is scored leave the zone and club panes alone and write nothing.
struct EarlyStopCase {
  const char* name;
  Answers answers;
  // Empty when the run ends without an error, as it does when a prompt is cancelled.
  std::optional<std::string> message;
  Names fields;
};

void PrintTo(const EarlyStopCase& c, std::ostream* out) { *out << c.name; }

class EarlyStopTest : public ScoringRunTest, public ::testing::WithParamInterface<EarlyStopCase> {};

// The fields are cleared before the callsign is stored, and it is stored before the own zone is
// asked for. So cancelling at the callsign leaves five blank fields, and cancelling at the own
// zone leaves the callsign showing. The column's text is checked only after all three answers are
// in, which is why a bad column also leaves the callsign.
TEST_P(EarlyStopTest, KeepsTheLoadedReportAndWritesNothing) {
  const std::filesystem::path report = WriteReport(WorkedExample::Report(true));

  EXPECT_EQ(Run(report, GetParam().answers), GetParam().message);

  EXPECT_EQ(state_.title, platform::PathToUtf8(report));
  EXPECT_EQ(Fields(), GetParam().fields);
  EXPECT_EQ(state_.report.Text(), WorkedExample::Report(true));
  // The panes still hold the text they start with; a run that had begun to score would have
  // replaced it.
  EXPECT_EQ(state_.zones.Text(), "Memo2\r\n");
  EXPECT_EQ(state_.clubs.Text(), "Memo3\r\n");
  EXPECT_FALSE(std::filesystem::exists(folder_));
}

const Names kCallsignShown = {kEmptyField, "QQ9XX", kEmptyField, kEmptyField, kEmptyField};

INSTANTIATE_TEST_SUITE_P(
    , EarlyStopTest,
    ::testing::Values(
        EarlyStopCase{"ColumnCancelled", {std::nullopt}, std::nullopt, kClearedFields},
        EarlyStopCase{"CallsignCancelled", {"3", std::nullopt}, std::nullopt, kClearedFields},
        EarlyStopCase{
            "OwnZoneCancelled", {"3", "QQ9XX", std::nullopt}, std::nullopt, kCallsignShown},
        EarlyStopCase{"ColumnWithTrailingBlank",
                      {"3 ", "QQ9XX", "12"},
                      "'3 ' is not a valid integer value",
                      kCallsignShown},
        // The own zone is read before the report pane is rewritten, so the report survives.
        EarlyStopCase{
            "EmptyOwnZone", {"3", "QQ9XX", ""}, "'' is not a valid integer value", kCallsignShown},
        EarlyStopCase{"ColumnErrorStandsOverOwnZoneError",
                      {"x", "QQ9XX", "y"},
                      "'x' is not a valid integer value",
                      kCallsignShown}),
    [](const auto& test) { return test.param.name; });

TEST_F(ScoringRunTest, ReportThatCannotBeOpenedChangesOnlyTheTitle) {
  const std::filesystem::path missing = scratch_.path() / "missing.txt";

  EXPECT_EQ(Run(missing, {}), "Cannot open file " + platform::PathToUtf8(missing));

  EXPECT_EQ(state_.title, platform::PathToUtf8(missing));
  // Empty strings, not blanks: the title is set before the file is opened, but the fields are
  // cleared only after the report has loaded.
  EXPECT_EQ(Fields(), (Names{"", "", "", "", ""}));
  EXPECT_EQ(state_.report.Text(), "Memo1\r\n");
  EXPECT_FALSE(std::filesystem::exists(folder_));
}

TEST_F(ScoringRunTest, PaneTooLargeToNormaliseStopsBeforeThePrompts) {
  // Every lone LF doubles, so this pane cannot hold its normalised text.
  constexpr std::size_t kSmallCapacity = 1024;
  state_ = CalculatorState(kSmallCapacity);
  // 513 line feeds fit in the pane, but as CR LF pairs they would need 1026 bytes, two more than
  // its capacity.
  const std::string lone_breaks(kSmallCapacity / 2 + 1, '\n');
  state_.report.SetText(lone_breaks);

  EXPECT_EQ(Run(std::nullopt, {}), "Text exceeds memo capacity");

  EXPECT_EQ(state_.report.Text(), lone_breaks);
  EXPECT_EQ(Fields(), (Names{"", "", "", "", ""}));
  EXPECT_FALSE(std::filesystem::exists(folder_));
}

// The first two characters of 1-ABC are read as a zone number and fail. By then the first line is
// scored, with zone 12 against own zone 15 giving 3 points, and the lines after it still hold
// their codes.
TEST_F(ScoringRunTest, UnreadableZoneNumberStopsTheScoringAtItsLine) {
  const std::filesystem::path report = WriteReport("12ABC\r\n1-ABC\r\n599\r\n");

  EXPECT_EQ(Run(report, {"1", "QQ9XX", "15"}), "'1-' is not a valid integer value");

  EXPECT_EQ(state_.report.Text(),
            "12ABC" + Blanks(10) + "3" + Blanks(6) + "ABC" + Blanks(4) + "12\r\n1-ABC\r\n599\r\n");
  // The zone pane is filled line by line over the codes: the first line has its zone, the failing
  // one is left as 26 blanks, and 599 is still the untouched code.
  EXPECT_EQ(state_.zones.Text(), "12\r\n" + Blanks(26) + "\r\n599\r\n");
  EXPECT_EQ(Fields(), kCallsignShown);
  EXPECT_FALSE(std::filesystem::exists(folder_));
}

// A result file that cannot be created stops the run there; the files before it stay written.
struct FileFailureCase {
  const char* name;
  const char* blocked_file;
  bool blocked_by_folder;  // otherwise by a read-only file
  std::string message;
  Names written;
};

void PrintTo(const FileFailureCase& c, std::ostream* out) { *out << c.name; }

class FileFailureTest : public ScoringRunTest,
                        public ::testing::WithParamInterface<FileFailureCase> {};

TEST_P(FileFailureTest, StopsAtTheFileThatCannotBeCreated) {
  const FileFailureCase& c = GetParam();
  const std::filesystem::path blocked = folder_ / c.blocked_file;
  std::filesystem::create_directories(folder_);
  if (c.blocked_by_folder) {
    std::filesystem::create_directory(blocked);
  } else {
    WriteBytes(blocked, "earlier");
    std::filesystem::permissions(blocked, std::filesystem::perms(0444));
  }

  EXPECT_EQ(Run(WriteReport(WorkedExample::Report(true)), {"3", "QQ9XX", "12"}), c.message);

  // The blocked name is in the listing too, since the folder or read-only file that blocks it
  // stays in place.
  Names expected_names = c.written;
  expected_names.push_back(c.blocked_file);
  std::sort(expected_names.begin(), expected_names.end());
  EXPECT_EQ(ResultNames(), expected_names);
  // The club file is written last, so no case lists it as written and it needs no entry. A name
  // without an entry would make at() throw.
  const std::map<std::string, std::string> expected_bytes = {
      {"Ball_OSO.cbr", WorkedExample::Detail(true)},
      {"QQ9XX_itog.cbr", WorkedExample::Score()},
      {"QQ9XX_zone.cbr", WorkedExample::Zones(true)}};
  for (const std::string& name : c.written) {
    EXPECT_EQ(Result(name), expected_bytes.at(name)) << name;
  }
  if (!c.blocked_by_folder) {
    EXPECT_EQ(Result(c.blocked_file), "earlier");
  }

  if (c.written.empty()) {
    // The detail file comes before the tallies: the panes are scored but not yet reduced.
    EXPECT_EQ(Fields(), kCallsignShown);
    EXPECT_EQ(state_.report.Text(), WorkedExample::Detail(true));
    EXPECT_EQ(state_.zones.Text(),
              WorkedExample::Lines({"12", "15", Blanks(13), "15", Blanks(13)}, true));
  } else {
    // Totals and summary line are in the state before the score file is created, so they show even
    // when that file is the one that fails.
    EXPECT_EQ(Fields(), (Names{"17", "QQ9XX", "2", "2", "68"}));
    EXPECT_EQ(state_.report.Text(), WorkedExample::Score());
  }
}

INSTANTIATE_TEST_SUITE_P(
    , FileFailureTest,
    ::testing::Values(
        FileFailureCase{
            "DetailFile", "Ball_OSO.cbr", true, "Cannot create file C:\\Ball_OSO.cbr", {}},
        FileFailureCase{"ScoreFile",
                        "QQ9XX_itog.cbr",
                        true,
                        "Cannot create file C:\\QQ9XX_itog.cbr  ",
                        {"Ball_OSO.cbr"}},
        FileFailureCase{"ZoneFile",
                        "QQ9XX_zone.cbr",
                        false,
                        "Cannot create file C:\\QQ9XX_zone.cbr  ",
                        {"Ball_OSO.cbr", "QQ9XX_itog.cbr"}},
        FileFailureCase{"ClubFile",
                        "QQ9XX_club.cbr",
                        false,
                        "Cannot create file C:\\QQ9XX_club.cbr  ",
                        {"Ball_OSO.cbr", "QQ9XX_itog.cbr", "QQ9XX_zone.cbr"}}),
    [](const auto& test) { return test.param.name; });

TEST_F(ScoringRunTest, CallsignThatCannotNameAFileStopsAfterTheDetailFile) {
  for (const std::string callsign :
       {"a/b", "a\\b", "a:b", "a*b", "a?b", "a\"b", "a<b", "a>b", "a|b", "a\tb", "\x1f", "../up"}) {
    SCOPED_TRACE("callsign " + callsign);
    // Removes the detail file of the callsign before, so that the one found below is from this
    // run.
    std::filesystem::remove_all(folder_);

    EXPECT_EQ(Run(WriteReport(WorkedExample::Report(true)), {"3", callsign, "12"}),
              "Cannot create file C:\\" + callsign + "_itog.cbr  ");

    EXPECT_EQ(ResultNames(), Names{"Ball_OSO.cbr"});
    // Nothing escaped the result folder either.
    EXPECT_EQ(NamesIn(scratch_.path()), (Names{"drive_c", "report.txt"}));
    // The score is worked out before the file name is tried, so it is shown although no score file
    // was made.
    EXPECT_EQ(state_.total_score, "68");
  }
}

TEST_F(ScoringRunTest, ResultFolderThatMakesNamesSafeCompletesTheRunWithTheCallsignAsTyped) {
  results_ = ResultFolder(folder_, UnsafeNames::kMadeSafe);
  const struct {
    std::string callsign;
    std::string safe_form;
  } cases[] = {{"LZ1ABC/P", "LZ1ABC-P"},
               {"../up", "..-up"},
               {"a\\b:c*d?e\"f<g>h|i\tj", "a-b-c-d-e-f-g-h-i-j"}};
  for (const auto& c : cases) {
    SCOPED_TRACE("callsign " + c.callsign);
    std::filesystem::remove_all(folder_);

    EXPECT_EQ(Run(WriteReport(WorkedExample::Report(true)), {"3", c.callsign, "12"}), std::nullopt);

    Names files = {"Ball_OSO.cbr", c.safe_form + "_club.cbr", c.safe_form + "_itog.cbr",
                   c.safe_form + "_zone.cbr"};
    // The place of the detail file in the sorted listing depends on the callsign: "..-up" sorts
    // before "Ball", "LZ1ABC-P" after it.
    std::sort(files.begin(), files.end());
    EXPECT_EQ(ResultNames(), files);
    EXPECT_EQ(Result(c.safe_form + "_itog.cbr"),
              WorkedExample::Lines(WorkedExample::AnnotatedLines(), true) + c.callsign +
                  WorkedExample::SummaryLine().substr(5));
  }
  EXPECT_EQ(NamesIn(scratch_.path()), (Names{"drive_c", "report.txt"}));
}

// The failed run leaves the loaded report in its pane. The second run cancels the open dialog,
// which does not end it: it scores what the pane holds, and the title still names the first file.
TEST_F(ScoringRunTest, SecondRunScoresTheReportThatAFailedOwnZoneLeft) {
  const std::filesystem::path report = WriteReport(WorkedExample::Report(true));
  ASSERT_EQ(Run(report, {"3", "QQ9XX", ""}), "'' is not a valid integer value");

  EXPECT_EQ(Run(std::nullopt, {"3", "QQ9XX", "12"}), std::nullopt);

  EXPECT_EQ(state_.title, platform::PathToUtf8(report));
  EXPECT_EQ(Fields(), (Names{"17", "QQ9XX", "2", "2", "68"}));
  EXPECT_EQ(Result("QQ9XX_itog.cbr"), WorkedExample::Score());
}

TEST_F(ScoringRunTest, SecondRunScoresTheCodesOfAnEarlierRunWithColumnOne) {
  // Column 1 of an annotated line is its code; that of the summary line, QQ9XX, matches no
  // pattern and repeats the values of the 599 before it.
  ASSERT_EQ(Run(WriteReport(WorkedExample::Report(true)), {"3", "QQ9XX", "12"}), std::nullopt);

  EXPECT_EQ(Run(std::nullopt, {"1", "QQ9XX", "12"}), std::nullopt);

  // The summary line is scored as a sixth code worth 5 points, so 17 becomes 22. It adds no zone
  // or club, and the score is 22 * (2 + 2) = 88.
  EXPECT_EQ(Fields(), (Names{"22", "QQ9XX", "2", "2", "88"}));
  // The blanks are the gap of 6, a club value of 11, the gap of 4 and a zone value of 13.
  EXPECT_EQ(state_.report.LineView(5), "QQ9XX" + Blanks(10) + "5" + Blanks(6 + 11 + 4 + 13));
}

TEST_F(ScoringRunTest, FirstRunWithoutAReportScoresThePanesInitialText) {
  EXPECT_EQ(Run(std::nullopt, {"1", "QQ9XX", "12"}), std::nullopt);

  EXPECT_EQ(state_.title, "");
  // The pane starts as the single line Memo1, which is taken for a code: 5 points, a club but no
  // zone, so 5 * (0 + 1) = 5.
  EXPECT_EQ(Fields(), (Names{"5", "QQ9XX", "0", "1", "5"}));
  EXPECT_EQ(Result("Ball_OSO.cbr"),
            "Memo1" + Blanks(10) + "5" + Blanks(6) + "Memo1" + Blanks(4) + Blanks(13) + "\r\n");
}

TEST_F(ScoringRunTest, TotalsAreExact) {
  const struct {
    const char* name;
    std::string report;
    std::string own_zone;
    Names fields;
  } cases[] = {
      // Zone distance from the most negative own zone needs more than 32 bits.
      {"FarOwnZone", "00A\r\n", "-2147483648", {"2147483648", "QQ9XX", "1", "0", "2147483648"}},
      {"PointsPast16Bits",
       [] {
         std::string report;
         // 13108 contacts of 5 points make 65540, just past 65535. With no zone and no club to
         // multiply by, the score is 0.
         for (int i = 0; i < 13108; ++i) report += "599\r\n";
         return report;
       }(),
       "12",
       {"65540", "QQ9XX", "0", "0", "0"}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(Run(WriteReport(c.report), {"1", "QQ9XX", c.own_zone}), std::nullopt);
    EXPECT_EQ(Fields(), c.fields);
  }
}

TEST_F(ScoringRunTest, ScoreBeyond64BitsStopsWithIntegerOverflow) {
  // 70000 distinct clubs, each contact worth 2^31 points: (1 + 70000) * 70000 * 2^31 > 2^63.
  std::string report;
  for (int i = 0; i < 70000; ++i) {
    report += "00";
    // Writes i as four letters in base 26, lowest digit first. That gives 26^4 = 456976 different
    // clubs, enough for 70000 without a repeat.
    for (int n = i, digit = 0; digit < 4; ++digit, n /= 26) report += char('A' + n % 26);
    report += "\r\n";
  }

  EXPECT_EQ(Run(WriteReport(report), {"1", "QQ9XX", "-2147483648"}), "Integer overflow");

  // Points, zones and clubs are shown before the multiplication fails, and only the score stays
  // blank. The detail file is already written, while the summary line has not been added, hence
  // the 70000 lines below.
  EXPECT_EQ(Fields(), (Names{"150323855360000", "QQ9XX", "1", "70000", kEmptyField}));
  EXPECT_EQ(ResultNames(), Names{"Ball_OSO.cbr"});
  EXPECT_EQ(state_.report.LineCount(), 70000);
}

// The command-line tools want the zone and club panes only in their files, which are the
// window's; a failed run shows them as it left them all the same.
TEST_F(ScoringRunTest, PanesWantedOnlySavedAreTheWindowsFilesAndShownWhenTheRunFails) {
  state_.report.SetText(WorkedExample::Report(true));
  ScoreAnswered(state_, {"3", "QQ9XX", "12"}, results_, ZoneAndClubPanes::kOnlySaved);
  EXPECT_EQ(ResultNames(), kWorkedExampleFiles);
  EXPECT_EQ(Result("QQ9XX_itog.cbr"), WorkedExample::Score());
  EXPECT_EQ(Result("QQ9XX_zone.cbr"), WorkedExample::Zones(true));
  EXPECT_EQ(Result("QQ9XX_club.cbr"), WorkedExample::Clubs(true));
  EXPECT_EQ(state_.zones.Text(), "Memo2\r\n");
  EXPECT_EQ(state_.clubs.Text(), "Memo3\r\n");

  // The first run left its result in the report pane, so the pane is given a new report before the
  // failing run.
  state_.report.SetText("12ABC\r\n1-ABC\r\n");
  EXPECT_THROW(ScoreAnswered(state_, {"1", "QQ9XX", "15"}, results_, ZoneAndClubPanes::kOnlySaved),
               ReportLineError);
  EXPECT_EQ(state_.zones.Text(), "12\r\n" + Blanks(26) + "\r\n");
  EXPECT_EQ(state_.clubs.Text(), "ABC\r\n" + Blanks(26) + "\r\n");
}

// The command-line tools' run holds the report pane coded until saved; a failed run shows it
// as the window's run leaves it: the lines scored and the codes after them, and the summary
// line once the run has added it.
TEST_F(ScoringRunTest, ReportPaneWantedOnlySavedIsShownAsTheWindowsWhenTheRunFails) {
  // The cases stop the run at three later and later points: while scoring, at the detail file, and
  // at the score file, when the summary line is already in the pane.
  const struct {
    const char* name;
    std::string report;
    ScoringAnswers answers;
    const char* blocked_file;  // a folder stands in its place
    std::string message;
    std::string pane;
  } cases[] = {
      {"AtAZoneNumber",
       "12ABC\r\n1-ABC\r\n599\r\n",
       {"1", "QQ9XX", "15"},
       nullptr,
       "'1-' is not a valid integer value",
       "12ABC" + Blanks(10) + "3" + Blanks(6) + "ABC" + Blanks(4) + "12\r\n1-ABC\r\n599\r\n"},
      {"AtTheDetailFile",
       WorkedExample::Report(false),
       {"3", "QQ9XX", "12"},
       "Ball_OSO.cbr",
       "Cannot create file C:\\Ball_OSO.cbr",
       WorkedExample::Detail(false)},
      {"AtTheScoreFile",
       WorkedExample::Report(false),
       {"3", "a/b", "12"},
       nullptr,
       "Cannot create file C:\\a/b_itog.cbr  ",
       WorkedExample::Lines(WorkedExample::AnnotatedLines()) + "a/b" +
           WorkedExample::SummaryLine().substr(5)},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    // Clears away the folder that blocked the detail file in the case before, as well as files
    // already written.
    std::filesystem::remove_all(folder_);
    if (c.blocked_file) std::filesystem::create_directories(folder_ / c.blocked_file);
    state_.report.SetText(c.report);
    try {
      ScoreAnswered(state_, c.answers, results_, ZoneAndClubPanes::kOnlySaved);
      // Without this a run that threw nothing would leave the message unchecked.
      ADD_FAILURE() << "no error";
    } catch (const text::Error& error) {
      EXPECT_EQ(std::string(error.what()), c.message);
    }
    EXPECT_EQ(state_.report.Text(), c.pane);
  }
}

}  // namespace
}  // namespace qsotally
