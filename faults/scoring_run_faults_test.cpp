// A scoring run whose report or result files the file system refuses: the message, what the
// window holds afterwards, and the result folder byte for byte, for every step that touches
// a file.
#include <filesystem>
#include <functional>
#include <map>
#include <ostream>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "qsotally/result_folder.h"
#include "qsotally/scoring_run.h"
#include "test_support/errors.h"
#include "test_support/files.h"
#include "test_support/posix/child.h"
#include "test_support/posix/shell.h"
#include "test_support/scripted_dialogue.h"
#include "test_support/worked_example.h"
#include "text/line_document.h"

namespace faults {
namespace {

using namespace test_support;

// The panes' capacity here: small, so that a report past it is small too.
constexpr std::size_t kSmallCapacity = 4096;

namespace fs = std::filesystem;
using Files = std::map<std::string, std::string>;
using Window = std::vector<std::string>;  // title, Memo1 to Memo3, Edit1 to Edit5

// Placed in a result file before the run. Finding these bytes there afterwards shows that the
// refused step neither emptied the file nor overwrote part of it.
const std::string kOld = "bytes from an earlier run\r\n";
// An edit field once classification is done but its figure is not yet known: 11 blanks, unlike the
// empty text it holds before the run.
const std::string kField = Blanks(11);

// "%s" in a title stands for the report's path.
const Window kBeforeTheRun = {"%s", "Memo1\r\n", "Memo2\r\n", "Memo3\r\n", "", "", "", "", ""};
// The callsign is already in, the four figures are still blank. A run that cannot write the detail
// file stops here.
const Window kClassified = {"%s",
                            WorkedExample::Detail(),
                            WorkedExample::ZonesPerLine(),
                            WorkedExample::ClubsPerLine(),
                            kField,
                            "QQ9XX",
                            kField,
                            kField,
                            kField};
// The faults in the score, zone and club files all expect this window, so the panes and figures
// must be filled in before the first of those files is written.
const Window kComplete = {"%s",
                          WorkedExample::Score(),
                          WorkedExample::Zones(),
                          WorkedExample::Clubs(),
                          "17",
                          "QQ9XX",
                          "2",
                          "2",
                          "68"};

// The order must match Window and the three constants above, because the vectors are compared
// position by position. The title stays first: the test puts the report's path into element 0
// only.
Window Observe(const qsotally::CalculatorState& state) {
  return {state.title,        state.report.Text(), state.zones.Text(),
          state.clubs.Text(), state.total_points,  state.callsign,
          state.zones_worked, state.clubs_worked,  state.total_score};
}

// Where a run reads and writes; each fault bends one of them.
struct Paths {
  // When a fault points this elsewhere, the dialogue, the expected message and the expected title
  // all follow, since they are built after the fault is prepared.
  fs::path report;
  // Need not exist beforehand: the run creates it, as the callsign test below shows with two
  // missing levels.
  fs::path results;
};

constexpr fs::perms kReadOnly = fs::perms::owner_read | fs::perms::group_read;
// Grants nothing to others, which is what ReportUnreadable relies on.
constexpr fs::perms kWritable = fs::perms::owner_read | fs::perms::owner_write;

// One row of the table: what to spoil, and the message, window and folder contents that must
// follow.
struct RunFault {
  const char* name;
  // Applied to the child process that does the scoring, not to the test's own process.
  ChildLimits limits;
  // Runs in the test's own process before the child starts. It may change files on disk or,
  // through the reference, redirect a path.
  std::function<void(const ScratchFolder&, Paths&)> prepare;
  // Empty when the run must succeed in spite of the set-up, as with the linked detail file.
  const char* message;  // "%s" stands for the report's path
  Window window;
  Files files;  // the result folder afterwards
};

// Test names say which fault it is; the bytes would say nothing.
void PrintTo(const RunFault& fault, std::ostream* out) { *out << fault.name; }

class ScoringRunFaults : public ::testing::TestWithParam<RunFault> {};

// The parent sets up the files, a child scores the report under the fault's limits and hands back
// the message and window as strings, and the parent compares them and reads the result folder
// itself. The child keeps a file size limit or dropped privileges away from the tests that follow.
TEST_P(ScoringRunFaults, StopWithTheMessageAndLeaveWindowAndFilesAsTheFinishedStepsLeftThem) {
  const RunFault& fault = GetParam();
  const ScratchFolder scratch;
  Paths paths{scratch / "report.txt", scratch / "drive_c"};
  WriteBytes(paths.report, WorkedExample::Report());
  // Others may read the report, so that the unprivileged child of ResultFolderNotWritable gets
  // past it. ReportUnreadable sets kWritable alone, which replaces these bits and takes that right
  // away again.
  fs::permissions(paths.report, kWritable | fs::perms::others_read);
  // Must follow the writing of the good report, or that would undo the fault: ReportOverCapacity,
  // for one, replaces it with 4096 + 1 bytes.
  fault.prepare(scratch, paths);

  const Window seen = InChild(fault.limits, [&]() -> std::vector<std::string> {
    test_support::ScriptedDialogue dialogue;
    dialogue.files_to_open = {paths.report};
    dialogue.answers = {WorkedExample::kColumn, WorkedExample::kCallsign, WorkedExample::kOwnZone};
    // Lives outside the call that may throw, so the window can still be read after the run has
    // stopped.
    qsotally::CalculatorState state(kSmallCapacity);
    const std::string message = MessageOf(
        [&] { qsotally::RunScoring(state, dialogue, qsotally::ResultFolder(paths.results)); });
    Window window = Observe(state);
    // The message travels as element 0, ahead of the nine window texts, which makes the ten
    // strings expected below.
    window.insert(window.begin(), message);
    return window;
  });

  // Has to stop the test on a mismatch, because the checks below index into the vector.
  ASSERT_EQ(seen.size(), 10u) << seen.front();
  EXPECT_EQ(seen[0], WithPath(fault.message, paths.report));
  Window expected = fault.window;
  expected[0] = WithPath(expected[0], paths.report);
  EXPECT_EQ(Window(seen.begin() + 1, seen.end()), expected);
  // The whole folder is compared, so a leftover under another name fails too. A folder that could
  // not be created and one that stayed empty both count as no files.
  EXPECT_EQ(FilesIn(paths.results), fault.files) << "no file lost a byte, none was left over";
}

// This name is fixed, while the other three begin with the callsign. The run writes the four files
// in the order given here.
const std::string kDetail = "Ball_OSO.cbr";
const std::string kScore = "QQ9XX_itog.cbr";
const std::string kZone = "QQ9XX_zone.cbr";
const std::string kClub = "QQ9XX_club.cbr";

// The rows follow the order of the run: files of finished steps hold new bytes, the refused one
// keeps its old bytes, and later ones are absent. A limit of 100 bytes already stops the detail
// file; 250 lets it through and stops the longer score file.
INSTANTIATE_TEST_SUITE_P(
    EveryFileStep, ScoringRunFaults,
    ::testing::Values(
        RunFault{"ReportMissing",
                 {},
                 [](auto& s, Paths& p) { p.report = s / "missing.txt"; },
                 "Cannot open file %s",
                 kBeforeTheRun,
                 {}},
        RunFault{"ReportIsAFolder",
                 {},
                 [](auto& s, Paths& p) { p.report = s.path(); },
                 "Cannot open file %s",
                 kBeforeTheRun,
                 {}},
        RunFault{"ReportUnreadable",
                 {.unprivileged = true},
                 [](auto&, Paths& p) { fs::permissions(p.report, kWritable); },
                 "Cannot open file %s",
                 kBeforeTheRun,
                 {}},
        RunFault{
            "ReportOverCapacity",
            {},
            [](auto&, Paths& p) { WriteBytes(p.report, std::string(kSmallCapacity + 1, '5')); },
            "Text exceeds memo capacity",
            kBeforeTheRun,
            {}},
        RunFault{"ResultFolderCannotBeCreated",
                 {},
                 [](auto& s, Paths& p) {
                   // A plain file where a parent folder is needed: no folder can be made below it,
                   // whatever the privileges.
                   WriteBytes(s / "a_file", "");
                   p.results = s / "a_file" / "drive_c";
                 },
                 "Cannot create file C:\\Ball_OSO.cbr",
                 kClassified,
                 {}},
        RunFault{"ResultFolderNotWritable",
                 {.unprivileged = true},
                 [](auto&, Paths& p) { fs::create_directory(p.results); },
                 "Cannot create file C:\\Ball_OSO.cbr",
                 kClassified,
                 {}},
        RunFault{"DetailFileReadOnly",
                 {},
                 [](auto&, Paths& p) { PlaceFile(p.results / kDetail, kOld, kReadOnly); },
                 "Cannot create file C:\\Ball_OSO.cbr",
                 kClassified,
                 {{kDetail, kOld}}},
        RunFault{"DiskFullInTheDetailFile",
                 {.file_size_limit = 100},
                 [](auto&, Paths& p) { PlaceFile(p.results / kDetail, kOld, kWritable); },
                 "Stream write error",
                 kClassified,
                 {{kDetail, kOld}}},
        RunFault{"ScoreFileReadOnly",
                 {},
                 [](auto&, Paths& p) { PlaceFile(p.results / kScore, kOld, kReadOnly); },
                 "Cannot create file C:\\QQ9XX_itog.cbr  ",
                 kComplete,
                 {{kDetail, WorkedExample::Detail()}, {kScore, kOld}}},
        RunFault{"DiskFullInTheScoreFile",
                 {.file_size_limit = 250},
                 [](auto&, Paths& p) { PlaceFile(p.results / kScore, kOld, kWritable); },
                 "Stream write error",
                 kComplete,
                 {{kDetail, WorkedExample::Detail()}, {kScore, kOld}}},
        RunFault{
            "ZoneFileReadOnly",
            {},
            [](auto&, Paths& p) { PlaceFile(p.results / kZone, kOld, kReadOnly); },
            "Cannot create file C:\\QQ9XX_zone.cbr  ",
            kComplete,
            {{kDetail, WorkedExample::Detail()}, {kScore, WorkedExample::Score()}, {kZone, kOld}}},
        RunFault{"ClubFileReadOnly",
                 {},
                 [](auto&, Paths& p) { PlaceFile(p.results / kClub, kOld, kReadOnly); },
                 "Cannot create file C:\\QQ9XX_club.cbr  ",
                 kComplete,
                 {{kDetail, WorkedExample::Detail()},
                  {kScore, WorkedExample::Score()},
                  {kZone, WorkedExample::Zones()},
                  {kClub, kOld}}},
        RunFault{"DetailFileIsALinkToAFileElsewhere",
                 {},
                 [](auto& s, Paths& p) {
                   PlaceFile(s / "elsewhere.cbr", kOld, kWritable);
                   // Creating a link does not create its parent folder, so this has to come first.
                   fs::create_directory(p.results);
                   // A relative target is resolved from the link's own folder, so this one leads
                   // to the file just placed in the scratch folder.
                   fs::create_symlink("../elsewhere.cbr", p.results / kDetail);
                 },
                 "",
                 kComplete,
                 {{kDetail, WorkedExample::Detail()},
                  {kScore, WorkedExample::Score()},
                  {kZone, WorkedExample::Zones()},
                  {kClub, WorkedExample::Clubs()}}}),
    [](const ::testing::TestParamInfo<RunFault>& param) { return std::string(param.param.name); });

// A callsign that would name a path stops the run before any callsign file is written, and
// nothing lands outside the result folder.
TEST(ScoringRunBadCallsigns, StopAtTheScoreFileAndWriteNothingOutsideTheFolder) {
  // The last one is too long for the file system to take as a name.
  for (const std::string& callsign : std::vector<std::string>{
           "../x", "a/b", "C:", "*", "a\\b", "x?", "tab\there", std::string(300, 'A')}) {
    SCOPED_TRACE(callsign);
    // New for each callsign, so the listings below show what this round alone has left.
    const ScratchFolder scratch;
    WriteBytes(scratch / "report.txt", WorkedExample::Report());
    test_support::ScriptedDialogue dialogue;
    dialogue.files_to_open = {scratch / "report.txt"};
    dialogue.answers = {WorkedExample::kColumn, callsign, WorkedExample::kOwnZone};
    qsotally::CalculatorState state;
    const std::string message = MessageOf([&] {
      qsotally::RunScoring(state, dialogue, qsotally::ResultFolder(scratch / "results" / "c"));
    });
    // The callsign appears unchanged in the message. A POSIX file system would accept names with
    // *, ? or a colon, so for those the refusal must come from the program itself.
    EXPECT_EQ(message, "Cannot create file C:\\" + callsign + "_itog.cbr  ");
    EXPECT_EQ(state.callsign, callsign);
    EXPECT_EQ(state.total_score, "68") << "the window shows the complete result";
    EXPECT_EQ(NamesIn(scratch.path()), (std::vector<std::string>{"report.txt", "results"}));
    // The extra level is there to catch an escape: ../x, if followed from c, would leave
    // x_itog.cbr in results.
    EXPECT_EQ(NamesIn(scratch / "results"), std::vector<std::string>{"c"});
    // The detail file is complete because its step comes first and its name does not contain the
    // callsign.
    EXPECT_EQ(FilesIn(scratch / "results" / "c"), (Files{{kDetail, WorkedExample::Detail()}}));
  }
}

}  // namespace
}  // namespace faults
