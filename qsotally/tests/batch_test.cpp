/*
 * Checks the command line of the batch scorer at two levels. The BatchArguments tests call the
 * parser in this process and look at the fields it fills or the UsageError it throws. The
 * BatchProgramTest tests start the program through RunBatch and compare its exit status, both
 * output streams and the files it leaves: status 0 for a completed run, 1 for one that failed, 2
 * for a wrong command line. Results go to a folder apart from the report, so that its listing
 * shows nothing else.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "messages/message.h"
#include "platform/path_text.h"
#include "program_shell/command_line.h"
#include "qsotally/batch_arguments.h"
#include "test_support/files.h"
#include "test_support/programs.h"
#include "test_support/utf16.h"
#include "test_support/worked_example.h"
#include "text/cp1251.h"

namespace qsotally {
namespace {

using test_support::NamesIn;
using test_support::ReadBytes;
using test_support::ScratchFolder;
using test_support::WorkedExample;
using test_support::WriteBytes;
using Arguments = std::vector<std::string>;

TEST(BatchArguments, TakesTheAnswersInWindows1251AndTheReport) {
  // "-5" is the value of --zone here, though it starts like an option, and "3 " keeps its blank.
  const BatchArguments arguments = ParseBatchArguments(
      {"r.txt", "--zone", "-5", "--call", "ПЁС", "--column", "3 ", "--out", "results"});

  EXPECT_EQ(arguments.column, "3 ");
  // "auto" is told by the absence of a column, which differs from the empty answer in the next
  // test.
  EXPECT_EQ(ParseBatchArguments({"r.txt", "--column", "auto", "--call", "Q", "--zone", "1"}).column,
            std::nullopt);
  // The three Windows-1251 bytes of ПЁС, which takes six in UTF-8.
  EXPECT_EQ(arguments.callsign, "\xCF\xA8\xD1");
  EXPECT_EQ(arguments.own_zone, "-5");
  EXPECT_EQ(arguments.out, "results");
  EXPECT_EQ(arguments.report, "r.txt");
}

TEST(BatchArguments, DefaultsToTheCurrentFolderAndAcceptsEmptyAnswers) {
  const BatchArguments arguments =
      ParseBatchArguments({"--column", "", "--call", "", "--zone", "", "--", "--odd name"});

  // An empty answer counts as given; leaving the option out is refused in the next test.
  EXPECT_EQ(arguments.column, "");
  EXPECT_EQ(arguments.out, ".");
  // "--" ends the options, so what follows is the report even with dashes in front.
  EXPECT_EQ(arguments.report, "--odd name");
}

TEST(BatchArguments, RefusesIncompleteOrUnknownCommandLines) {
  const struct {
    const char* name;
    Arguments arguments;
  } cases[] = {
      {"nothing", {}},
      {"no report", {"--column", "3", "--call", "Q", "--zone", "1"}},
      {"no zone", {"--column", "3", "--call", "Q", "r.txt"}},
      {"unknown option", {"--colum", "3", "--call", "Q", "--zone", "1", "r.txt"}},
      {"value missing", {"--call", "Q", "--zone", "1", "r.txt", "--column"}},
      {"two reports", {"--column", "3", "--call", "Q", "--zone", "1", "r.txt", "s.txt"}},
      {"option twice", {"--column", "3", "--column", "4", "--call", "Q", "--zone", "1", "r.txt"}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_THROW(ParseBatchArguments(c.arguments), program_shell::UsageError);
  }
}

using Outcome = test_support::ProgramResult;

// Runs qsotally-batch in `folder`, in English whatever the machine's language.
class BatchProgramTest : public ::testing::Test {
 protected:
  static Outcome RunBatch(const std::filesystem::path& folder, Arguments arguments) {
    arguments.insert(arguments.begin(), {"--language", "en"});
    return test_support::RunProgram(QSOTALLY_BATCH, arguments, folder);
  }

  std::filesystem::path WriteReport() {
    const std::filesystem::path report = scratch_.path() / "report.txt";
    WriteBytes(report, WorkedExample::Report(true));
    return report;
  }

  // GoogleTest builds a new fixture for each test, so tests share no files; the cases of a loop
  // within one test do share this folder.
  ScratchFolder scratch_;
};

TEST_F(BatchProgramTest, ScoresIntoTheCurrentFolderAndPrintsTheSummaryLine) {
  const std::filesystem::path report = WriteReport();
  const std::filesystem::path work = scratch_.path() / "work";
  std::filesystem::create_directory(work);

  const Outcome outcome = RunBatch(
      work, {"--column", "3", "--call", "QQ9XX", "--zone", "12", platform::PathToUtf8(report)});

  EXPECT_EQ(outcome.status, 0);
  EXPECT_EQ(outcome.out, WorkedExample::SummaryLine() + "\n");
  EXPECT_EQ(outcome.err, "");
  // The callsign's files are built with two trailing blanks, as in "C:\QQ9XX_itog.cbr  ", and
  // stored without them.
  EXPECT_EQ(NamesIn(work), (std::vector<std::string>{"Ball_OSO.cbr", "QQ9XX_club.cbr",
                                                     "QQ9XX_itog.cbr", "QQ9XX_zone.cbr"}));
  EXPECT_EQ(ReadBytes(work / "Ball_OSO.cbr"), WorkedExample::Detail(true));
  EXPECT_EQ(ReadBytes(work / "QQ9XX_itog.cbr"), WorkedExample::Score());
  EXPECT_EQ(ReadBytes(work / "QQ9XX_zone.cbr"), WorkedExample::Zones(true));
  EXPECT_EQ(ReadBytes(work / "QQ9XX_club.cbr"), WorkedExample::Clubs(true));
}

TEST_F(BatchProgramTest, CyrillicCallsignReachesTheFilesAndTheSummaryInUtf8) {
  const std::filesystem::path out = scratch_.path() / "out";

  const Outcome outcome =
      RunBatch(scratch_.path(), {"--column", "3", "--call", "ПЁС", "--zone", "12", "--out",
                                 platform::PathToUtf8(out), platform::PathToUtf8(WriteReport())});

  EXPECT_EQ(outcome.status, 0);
  // QQ9XX has five characters, so substr(5) drops the callsign and keeps the rest from the blanks
  // after it on.
  EXPECT_EQ(outcome.out, "ПЁС" + WorkedExample::SummaryLine().substr(5) + "\n");
  // The file's name is converted from Windows-1251 while its text stays in it, so the same
  // callsign is compared in two encodings.
  EXPECT_EQ(ReadBytes(out / platform::Utf8ToPath("ПЁС_itog.cbr")),
            WorkedExample::Lines(WorkedExample::AnnotatedLines(), true) +
                text::Utf8ToCp1251("ПЁС") + WorkedExample::SummaryLine().substr(5));
}

TEST_F(BatchProgramTest, ErrorsGoToStandardErrorWithTheFilesWrittenSoFar) {
  // The column is read before anything is saved, so the first case leaves no file. In the second
  // the lines are scored and Ball_OSO.cbr, whose name has no callsign in it, is saved before the
  // name with a/b is refused.
  const struct {
    const char* name;
    std::string column;
    std::string callsign;
    std::string message;
    std::vector<std::string> files;
  } cases[] = {
      {"column with trailing blank", "3 ", "QQ9XX", "'3 ' is not a valid integer value.\n", {}},
      // The name as built ends in blanks, so the message gets no full stop.
      {"callsign that cannot name a file",
       "3",
       "a/b",
       "Cannot create file C:\\a/b_itog.cbr  \n",
       {"Ball_OSO.cbr"}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    ScratchFolder out;

    const Outcome outcome = RunBatch(
        scratch_.path(), {"--column", c.column, "--call", c.callsign, "--zone", "12", "--out",
                          platform::PathToUtf8(out.path()), platform::PathToUtf8(WriteReport())});

    EXPECT_EQ(outcome.status, 1);
    EXPECT_EQ(outcome.out, "");
    EXPECT_EQ(outcome.err, c.message);
    EXPECT_EQ(NamesIn(out.path()), c.files);
  }
}

// N counts the lines of the file as the programs read them, whatever the run removed or
// decoded before the failing code.
TEST_F(BatchProgramTest, AZoneThatDoesNotConvertNamesTheReportAndItsLine) {
  const struct {
    const char* name;
    std::string report;
    std::string column;
    std::string message;
  } cases[] = {
      {"the first line", "1-ABC\r\n12ABC\r\n", "1",
       "report.txt:1: '1-' is not a valid integer value."},
      {"after lines the run removes, empty ones and one without the column",
       "x 12ABC\r\n\r\nno_column\r\n\r\nx 1-ABC\r\nx 599\r\n", "2",
       "report.txt:5: '1-' is not a valid integer value."},
      {"the last line, without a line break", "599\r\n12ABC\r\n1-ABC", "1",
       "report.txt:3: '1-' is not a valid integer value."},
      {"lone CR and lone LF", "599\r12ABC\n\n\r\n1-ABC\n", "1",
       "report.txt:5: '1-' is not a valid integer value."},
      {"UTF-16 without a mark, Cyrillic on the failing line",
       test_support::Utf16Bytes(u"599\r\n12ABC\r\n\r\n1-ЖУК\r\n", true), "1",
       "report.txt:4: '1-' is not a valid integer value."},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    ScratchFolder out;
    WriteBytes(scratch_.path() / "report.txt", c.report);

    const Outcome outcome =
        RunBatch(scratch_.path(), {"--column", c.column, "--call", "QQ9XX", "--zone", "12", "--out",
                                   platform::PathToUtf8(out.path()), "report.txt"});

    EXPECT_EQ(outcome.status, 1);
    EXPECT_EQ(outcome.out, "");
    // A failure at a line carries the program's name in front, unlike the messages of the test
    // above.
    EXPECT_EQ(outcome.err, "qsotally-batch: " + c.message + "\n");
    // The scoring of the lines stops before the first save, so not even Ball_OSO.cbr is written.
    EXPECT_EQ(NamesIn(out.path()), std::vector<std::string>{});
  }
}

TEST_F(BatchProgramTest, ReadsTheReportInTheEncodingItsBytesTellOrTheOneNamed) {
  const std::string cp1251 = WorkedExample::Report(true);
  std::string utf16le = "\xFF\xFE";
  // A zero byte after each character gives UTF-16 LE only for ASCII: "1" becomes 31 00. The other
  // cases rest on ASCII too, as its bytes are the same in UTF-8 and CP866.
  for (const char c : cp1251) utf16le += std::string{c, '\0'};
  const struct {
    const char* name;
    std::string report;
    Arguments options;
  } cases[] = {
      {"UTF-16 LE with a mark", utf16le, {}},
      {"UTF-8 with a mark", "\xEF\xBB\xBF" + cp1251, {}},
      {"CP866 named", cp1251, {"--encoding", "cp866"}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    ScratchFolder out;
    const std::filesystem::path report = scratch_.path() / "report.txt";
    WriteBytes(report, c.report);
    Arguments arguments = {"--column",
                           "3",
                           "--call",
                           "QQ9XX",
                           "--zone",
                           "12",
                           "--out",
                           platform::PathToUtf8(out.path()),
                           platform::PathToUtf8(report)};
    arguments.insert(arguments.begin(), c.options.begin(), c.options.end());

    const Outcome outcome = RunBatch(scratch_.path(), arguments);

    EXPECT_EQ(outcome.status, 0) << outcome.err;
    // Byte for byte the file of a plain report, so neither the mark nor the encoding leaves a
    // trace in it.
    EXPECT_EQ(ReadBytes(out.path() / "QQ9XX_itog.cbr"), WorkedExample::Score());
  }
}

TEST_F(BatchProgramTest, AutoColumnScoresQsoLinesAndRefusesAnyOtherReport) {
  const std::filesystem::path qso_lines = test_support::FixturePath("cabrillo/RA3ABC_qso.txt");
  ScratchFolder out;

  const Outcome suggested = RunBatch(
      scratch_.path(), {"--column", "auto", "--call", "RA3ABC", "--zone", "16", "--out",
                        platform::PathToUtf8(out.path()), platform::PathToUtf8(qso_lines)});
  EXPECT_EQ(suggested.status, 0);
  // The chosen column goes to standard error, so standard output holds the summary line alone.
  EXPECT_EQ(suggested.err, "qsotally-batch: column 11\n");
  // (3 zones + 3 clubs) * 8 points = 48.
  EXPECT_EQ(suggested.out, "RA3ABC   8  ball for QSO   3   zone  3  club          Itog:  48\n");

  ScratchFolder none;
  const Outcome refused = RunBatch(
      scratch_.path(), {"--column", "auto", "--call", "QQ9XX", "--zone", "12", "--out",
                        platform::PathToUtf8(none.path()), platform::PathToUtf8(WriteReport())});
  EXPECT_EQ(refused.status, 1);
  EXPECT_EQ(refused.out, "");
  EXPECT_EQ(refused.err, "No column of the received exchange can be suggested.\n");
  EXPECT_EQ(NamesIn(none.path()), std::vector<std::string>{});
}

TEST_F(BatchProgramTest, WrongCommandLineExitsWithTwoAndHelpExplains) {
  const Outcome usage = RunBatch(scratch_.path(), {"--column", "3", "report.txt"});
  EXPECT_EQ(usage.status, 2);
  EXPECT_EQ(usage.out, "");
  // Searched for rather than compared whole, since the message and the usage text both go to
  // standard error.
  EXPECT_NE(usage.err.find("--call is missing"), std::string::npos) << usage.err;
  EXPECT_NE(usage.err.find("Usage: qsotally-batch"), std::string::npos) << usage.err;

  const Outcome encoding = RunBatch(scratch_.path(), {"--column", "3", "--call", "Q", "--zone", "1",
                                                      "--encoding", "latin1", "report.txt"});
  EXPECT_EQ(encoding.status, 2);
  // The line break in the expected text pins the end of the list, so a further name would fail the
  // test.
  EXPECT_NE(encoding.err.find("unknown encoding latin1; the names are CP1251, CP866, KOI8-R, "
                              "ISO-8859-5, UTF-8, UTF-16LE, UTF-16BE\n"),
            std::string::npos)
      << encoding.err;

  const Outcome help = RunBatch(scratch_.path(), {"--help"});
  EXPECT_EQ(help.status, 0);
  EXPECT_EQ(help.out, messages::Message::Of<messages::Id::kQsotallyBatchUsage>().In(
                          messages::Language::kEnglish));
  EXPECT_EQ(help.err, "");
  // No report.txt was ever made here, so both errors come from the command line alone and not from
  // opening the file.
  EXPECT_EQ(NamesIn(scratch_.path()), std::vector<std::string>{});
}

}  // namespace
}  // namespace qsotally
