// qsotally-contest as a process, on the fixture logs of testdata/contest: the standings, each
// log's files against the batch tools', the job count, the exit statuses and the folder rules.
#include <gtest/gtest.h>

#include <map>
#include <regex>
#include <string>
#include <vector>

#include "test_support/files.h"
#include "test_support/posix/shell.h"
#include "text/cp1251.h"

namespace contest {
namespace {

namespace fs = std::filesystem;
using Arguments = std::vector<std::string>;
using Names = std::vector<std::string>;

// Runs start in this folder, so a log keeps the same relative name, such as contest/UA1AAA.cbr, in
// the expected standings wherever the tests are built.
const fs::path kTestdata = test_support::FixturePath("");
const std::string kUsageStart = "Usage: qsotally-contest";

// Every file below a folder by its relative path, with its bytes.
std::map<std::string, std::string> FilesBelow(const fs::path& folder) {
  // The map sorts by path, so two folders compare equal whatever order the file system lists them
  // in. Empty folders leave no entry, so a comparison does not notice them; a folder that does not
  // exist throws.
  std::map<std::string, std::string> files;
  for (const auto& entry : fs::recursive_directory_iterator(folder)) {
    if (entry.is_regular_file()) {
      files[entry.path().lexically_relative(folder).string()] =
          test_support::ReadBytes(entry.path());
    }
  }
  return files;
}

class ContestProgramTest : public ::testing::Test {
 protected:
  // Runs qsotally-contest in the test data folder, so that "contest" names the fixture logs;
  // in English, whatever the machine's language.
  test_support::ProgramResult Contest(Arguments arguments) {
    arguments.insert(arguments.begin(), {"--language", "en"});
    // The umask fixes the permissions of new files, which the job count test checks as 0755 and
    // 0644. It is set inside the shell, so the test process keeps its own.
    return test_support::RunCommand("umask 022 && cd " + test_support::Quoted(kTestdata.string()) +
                                    " && " +
                                    test_support::CommandLine(QSOTALLY_CONTEST, arguments));
  }
  test_support::ProgramResult ContestOnFixtures(const fs::path& out, Arguments more = {}) {
    Arguments arguments = {"--column", "auto", "--zone-column", "8", "--out", out.string()};
    arguments.insert(arguments.end(), more.begin(), more.end());
    arguments.push_back("contest");
    return Contest(arguments);
  }

  // GoogleTest builds a new fixture object for each test, so no test sees another's output.
  test_support::ScratchFolder scratch_;
};

TEST_F(ContestProgramTest, ScoresEveryFixtureLogIntoTheStandings) {
  const fs::path out = scratch_ / "out";

  const test_support::ProgramResult result = ContestOnFixtures(out);

  // One failed log, UT7FF, is enough for status 1, yet the standings are written in full.
  EXPECT_EQ(result.status, 1) << result.err;
  // The seconds vary from run to run, hence a pattern. regex_match must cover the whole output, so
  // an extra line would fail too.
  EXPECT_TRUE(std::regex_match(
      result.out, std::regex("logs scored: 7, failed: 1, seconds: [0-9]+\\.[0-9]{2}\n")))
      << result.out;
  EXPECT_EQ(result.err, "") << "a progress bar, though standard error is no terminal";
  // The file starts with a UTF-8 byte order mark and ends its lines with CRLF. A score is the
  // points times the sum of zones and clubs: for UA1AAA 42 * (4 + 4) = 336, and 336 - 1234 gives
  // the difference of -898. Without a claimed score both of those cells stay empty. ua1aaa repeats
  // UA1AAA despite its case, so its folder gets "~2". The failed log comes last, with no rank or
  // numbers and its error as the status.
  EXPECT_EQ(test_support::ReadBytes(out / "standings.csv"),
            "\xEF\xBB\xBF"
            "rank,callsign,category,log file,folder,QSO lines,QSO points,zones,clubs,score,"
            "claimed score,difference,status\r\n"
            "1,UA1AAA,SINGLE-OP CW,contest/UA1AAA.cbr,UA1AAA,5,42,4,4,336,1234,-898,ok\r\n"
            "2,RZ9CC,SINGLE-OP ALL LOW,contest/RZ9CC_utf16.log,RZ9CC,3,36,3,3,216,40,176,ok\r\n"
            "3,LZ1ABC/P,SINGLE-OP CW,contest/LZ1ABC_P.log,LZ1ABC-P,2,34,2,2,136,60,76,ok\r\n"
            "4,RN3BB,SINGLE-OP CW,contest/RN3BB_utf8.log,RN3BB,3,20,3,3,120,120,0,ok\r\n"
            "5,UR5EE,SINGLE-OP 40M НОВИЧОК,contest/UR5EE.log,UR5EE,2,19,2,2,76,15,61,ok\r\n"
            "6,ua1aaa,SINGLE-OP CW,contest/ua1aaa_second.log,ua1aaa~2,2,17,2,2,68,,,"
            "repeated callsign\r\n"
            "7,RK6DD,,contest/RK6DD.txt,RK6DD,2,12,2,2,48,,,ok\r\n"
            ",UT7FF,SINGLE-OP CW,contest/UT7FF.log,UT7FF,,,,,,,,line 5: 'ZZ' is not a valid "
            "integer "
            "value.\r\n");
  // xmllint exits with a status other than 0 when the page is not well-formed XML, so one
  // unescaped "<" or "&" from a log would show here.
  const test_support::ProgramResult parsed = test_support::RunCommand(
      std::string(XMLLINT) + " --noout " + test_support::Quoted((out / "standings.html").string()));
  EXPECT_EQ(parsed.status, 0) << parsed.err;
  // A log that failed before its first result file leaves no folder.
  EXPECT_EQ(test_support::NamesIn(out),
            (Names{"LZ1ABC-P", "RK6DD", "RN3BB", "RZ9CC", "UA1AAA", "UR5EE", "standings.csv",
                   "standings.html", "ua1aaa~2"}));
  // The "/" of LZ1ABC/P becomes "-" in the folder and file names, since it would otherwise split
  // the path.
  EXPECT_EQ(test_support::NamesIn(out / "LZ1ABC-P"),
            (Names{"Ball_OSO.cbr", "LZ1ABC-P_club.cbr", "LZ1ABC-P_itog.cbr", "LZ1ABC-P_zone.cbr"}));
  EXPECT_TRUE(
      test_support::ReadBytes(out / "LZ1ABC-P" / "LZ1ABC-P_itog.cbr")
          .ends_with("\r\nLZ1ABC/P   34  ball for QSO   2   zone  2  club          Itog:  136"));
}

// Each log's four files are those of logprep-batch (for a Cabrillo log) and qsotally-batch
// with the log's callsign and own zone.
TEST_F(ContestProgramTest, ScoresEachLogAsTheBatchToolsScoreIt) {
  const fs::path out = scratch_ / "out";
  // The comparisons below need this run's files, so the test stops here if it went wrong.
  ASSERT_EQ(ContestOnFixtures(out).status, 1);
  // The batch tools are told the callsign and own zone that the contest program finds by itself.
  // For ua1aaa_second.log the callsign stays ua1aaa while the folder is ua1aaa~2, so the suffix
  // must not reach the names or contents of the files inside.
  const struct {
    const char* log;
    bool cabrillo;
    const char* callsign;
    const char* own_zone;
    const char* folder;
  } cases[] = {
      {"UA1AAA.cbr", true, "UA1AAA", "01", "UA1AAA"},
      {"RN3BB_utf8.log", true, "RN3BB", "03", "RN3BB"},
      {"RZ9CC_utf16.log", true, "RZ9CC", "17", "RZ9CC"},
      {"UR5EE.log", true, "UR5EE", "05", "UR5EE"},
      {"ua1aaa_second.log", true, "ua1aaa", "01", "ua1aaa~2"},
      {"RK6DD.txt", false, "RK6DD", "08", "RK6DD"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.log);
    const fs::path log = kTestdata / "contest" / c.log;
    const fs::path batch = scratch_ / "batch" / c.folder;
    fs::create_directories(batch);
    // A log that is not Cabrillo, RK6DD.txt, goes to qsotally-batch as it is. The others are
    // converted first, and their report is put beside the batch folder, not in it, where it would
    // count as an extra file in the comparison.
    fs::path report = log;
    if (c.cabrillo) {
      report = batch.parent_path() / (std::string(c.folder) + "_qso.txt");
      ASSERT_EQ(test_support::RunCommand(
                    test_support::CommandLine(LOGPREP_BATCH, {log.string(), report.string()}))
                    .status,
                0);
    }
    ASSERT_EQ(test_support::RunCommand(
                  test_support::CommandLine(QSOTALLY_BATCH,
                                            {"--column", "auto", "--call", c.callsign, "--zone",
                                             c.own_zone, "--out", batch.string(), report.string()}))
                  .status,
              0);
    // Names and bytes are both compared, so a missing, extra or differing file fails the case.
    EXPECT_EQ(FilesBelow(out / c.folder), FilesBelow(batch));
  }
}

TEST_F(ContestProgramTest, WritesTheSameFilesWhateverTheJobCount) {
  // Copies of the fixtures after a long log of a callsign they repeat, so that with more than
  // one job its copies reach their folders while the long one is still being read.
  const fs::path logs = scratch_ / "logs";
  fs::create_directory(logs);
  std::string long_log = "START-OF-LOG: 3.0\r\nCALLSIGN: UA1AAA\r\n";
  for (int i = 0; i < 40000; ++i) {
    long_log += "QSO: 14010 CW 2026-12-15 0800 UA1AAA 599 01ZZZ RA3ABC 599 16ABC\r\n";
  }
  // This name sorts before all the copies, such as 0UA1AAA.cbr, because "0" comes before the
  // letters.
  test_support::WriteBytes(logs / "00long.log", long_log);
  // The copy's number in front keeps the names apart. Each round adds 8 logs, of which UT7FF.log
  // fails, so every run below ends with status 1.
  for (int copy = 0; copy < 6; ++copy) {
    for (const auto& fixture : fs::directory_iterator(kTestdata / "contest")) {
      fs::copy_file(fixture.path(),
                    logs / (std::to_string(copy) + fixture.path().filename().string()));
    }
  }
  std::map<std::string, std::string> first;
  for (const char* jobs : {"1", "2", "7"}) {
    SCOPED_TRACE(std::string("jobs ") + jobs);
    // Each job count has a folder of its own, so no run replaces the files of another. The logs'
    // folder is shared, which keeps the paths in the standings equal.
    const fs::path out = scratch_ / (std::string("out") + jobs);
    ASSERT_EQ(Contest({"--column", "auto", "--zone-column", "8", "--jobs", jobs, "--out",
                       out.string(), logs.string()})
                  .status,
              1);
    // Paths are relative to the run's folder, so out1 and out7 can be compared directly. The run
    // with one job sets the measure for the other two.
    const std::map<std::string, std::string> files = FilesBelow(out);
    if (first.empty()) first = files;
    EXPECT_EQ(files, first);
  }
  // The long log and 6 copies of 7 scored logs, 4 files each, and the two standings.
  EXPECT_EQ(first.size(), (1 + 6u * 7) * 4 + 2);
  // Threads that create files at once leave each other's permissions alone.
  for (const auto& entry : fs::recursive_directory_iterator(scratch_ / "out7")) {
    // With the umask of 022, folders come out as 0777 less 022, that is 0755, and files as 0666
    // less 022, that is 0644.
    EXPECT_EQ(static_cast<int>(entry.status().permissions()), entry.is_directory() ? 0755 : 0644)
        << entry.path();
  }
}

TEST_F(ContestProgramTest, ExitsZeroWhenEveryLogScored) {
  // Single files from two folders are given here instead of a folder, with a column and zone that
  // hold for both.
  const test_support::ProgramResult result =
      Contest({"--column", "11", "--zone", "16", "--out", (scratch_ / "out").string(),
               "contest/UA1AAA.cbr", "cabrillo/RA3ABC.cbr"});
  EXPECT_EQ(result.status, 0) << result.err;
  EXPECT_TRUE(result.out.starts_with("logs scored: 2, failed: 0, seconds: ")) << result.out;
}

TEST_F(ContestProgramTest, AutoColumnFailsALogThatSuggestsNone) {
  const fs::path logs = scratch_ / "logs";
  fs::create_directory(logs);
  fs::copy_file(kTestdata / "contest" / "UA1AAA.cbr", logs / "UA1AAA.cbr");
  // These lines carry no header, so the callsign UA9XX in the expected row can only come from the
  // file's name, and the category stays empty.
  test_support::WriteBytes(logs / "UA9XX.txt", "1 RA3ABC 16ABCD\r\n2 RZ3DX 15XYZ\r\n");

  const test_support::ProgramResult result = Contest(
      {"--column", "auto", "--zone", "16", "--out", (scratch_ / "out").string(), logs.string()});

  // A column that can't be suggested fails the log, not the command line: the status is 1, not 2,
  // and the reason stands in the log's row, which as a failed one is the last.
  EXPECT_EQ(result.status, 1);
  EXPECT_TRUE(
      test_support::ReadBytes(scratch_ / "out" / "standings.csv")
          .ends_with(",UA9XX,," + (logs / "UA9XX.txt").string() +
                     ",UA9XX,,,,,,,,No column of the received exchange can be suggested.\r\n"));
}

TEST_F(ContestProgramTest, RefusesAWrongCommandLineAndWritesNothing) {
  fs::create_directory(scratch_ / "empty");
  // No file called "log" exists in the scratch folder, yet the message is about the option, so the
  // options are judged before the logs are looked for.
  const struct {
    const char* name;
    Arguments arguments;
    const char* problem;
  } cases[] = {
      {"no log",
       {"--language", "en", "--column", "3", "--zone", "1", "--out", "out"},
       "no LOG given"},
      {"an empty folder",
       {"--language", "en", "--column", "3", "--zone", "1", "--out", "out", "empty"},
       "the LOG folders hold no file"},
      {"no out", {"--language", "en", "--column", "3", "--zone", "1", "log"}, "--out is missing"},
      {"jobs 0",
       {"--language", "en", "--column", "3", "--zone", "1", "--jobs", "0", "--out", "out", "log"},
       "--jobs needs a whole number from 1 to 256"},
      {"a clock fit without the check",
       {"--language", "en", "--column", "3", "--zone", "1", "--clock-fit", "--out", "out", "log"},
       "--clock-fit needs --cross-check"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    // The command runs in the scratch folder, unlike those of Contest, so that the relative "out"
    // would appear there and be caught by the last check of the loop.
    const test_support::ProgramResult result =
        test_support::RunCommand("cd " + test_support::Quoted(scratch_.path().string()) + " && " +
                                 test_support::CommandLine(QSOTALLY_CONTEST, c.arguments));
    // Status 2 marks a refused command line, apart from the 1 of a run in which a log failed.
    EXPECT_EQ(result.status, 2);
    EXPECT_EQ(result.out, "");
    EXPECT_TRUE(
        result.err.starts_with("qsotally-contest: " + std::string(c.problem) + "\n" + kUsageStart))
        << result.err;
    EXPECT_EQ(test_support::NamesIn(scratch_.path()), Names{"empty"});
  }
}

TEST_F(ContestProgramTest, CreatesAMissingFolderAndRefusesOneThatHoldsSomethingElse) {
  // None of the three levels exists yet, so the program has to create the parents too.
  const fs::path nested = scratch_ / "a" / "b" / "out";
  EXPECT_EQ(ContestOnFixtures(nested).status, 1);
  EXPECT_TRUE(fs::exists(nested / "standings.csv"));

  // Three targets are refused: a plain file, a folder with files but no standings, and a folder
  // whose standings.csv has other columns. The last shows that the name alone does not mark a
  // folder as an earlier result.
  const fs::path file = scratch_ / "file";
  test_support::WriteBytes(file, "x");
  const fs::path strange = scratch_ / "strange";
  fs::create_directory(strange);
  test_support::WriteBytes(strange / "notes.txt", "mine");
  const fs::path foreign_csv = scratch_ / "foreign";
  fs::create_directory(foreign_csv);
  test_support::WriteBytes(foreign_csv / "standings.csv", "name,value\r\nhome,/\r\n");
  for (const fs::path& out : {file, strange, foreign_csv}) {
    SCOPED_TRACE(out);
    // Taken anew for each target and over the whole scratch folder, so that a changed, added or
    // deleted file anywhere in it shows after the refusal.
    const std::map<std::string, std::string> before = FilesBelow(scratch_.path());
    const test_support::ProgramResult result = ContestOnFixtures(out);
    EXPECT_EQ(result.status, 2);
    EXPECT_TRUE(result.err.starts_with("qsotally-contest: --out " + out.string() + " is not"))
        << result.err;
    EXPECT_NE(result.err.find(kUsageStart), std::string::npos);
    EXPECT_EQ(FilesBelow(scratch_.path()), before);
  }
}

TEST_F(ContestProgramTest, ReplacesAnEarlierRunWholeAndNothingElse) {
  const fs::path out = scratch_ / "out";
  ASSERT_EQ(ContestOnFixtures(out).status, 1);
  // This file alone would have the folder refused, as in the test before; beside the standings of
  // an earlier run it is accepted and must survive. The one written into UA1AAA goes with that
  // log's folder.
  test_support::WriteBytes(out / "notes.txt", "the committee's own");
  test_support::WriteBytes(out / "UA1AAA" / "checked.txt", "inside a log's folder");
  fs::create_directory(out / "RA3ABC");  // will stand in the way of the next run's RA3ABC

  const test_support::ProgramResult result =
      Contest({"--column", "11", "--zone", "16", "--out", out.string(), "cabrillo/RA3ABC.cbr",
               "contest/UA1AAA.cbr"});

  EXPECT_EQ(result.status, 0) << result.err;
  // Folders of the first run whose logs are not given now, such as RK6DD, are gone. The RA3ABC
  // made by hand belongs to no run, so it stays and the new log moves to RA3ABC~2.
  EXPECT_EQ(test_support::NamesIn(out), (Names{"RA3ABC", "RA3ABC~2", "UA1AAA", "notes.txt",
                                               "standings.csv", "standings.html"}));
  EXPECT_EQ(test_support::NamesIn(out / "RA3ABC"), Names{});
  // checked.txt is missing from the list: a log's folder is replaced as a whole, not file by file.
  EXPECT_EQ(test_support::NamesIn(out / "UA1AAA"),
            (Names{"Ball_OSO.cbr", "UA1AAA_club.cbr", "UA1AAA_itog.cbr", "UA1AAA_zone.cbr"}));
  // The standings must name the folder really used, or their reader would look in the empty
  // RA3ABC.
  EXPECT_NE(test_support::ReadBytes(out / "standings.csv").find(",RA3ABC~2,"), std::string::npos);
}

TEST_F(ContestProgramTest, ShowsAProgressBarOnATerminalOnly) {
  // The command line is quoted twice, once for its own words and once more as the single argument
  // of script's -c. What script records goes to /dev/null, and the terminal's output arrives on
  // standard output, so the bar is looked for there.
  const fs::path out = scratch_ / "out";
  // script(1) gives the command a terminal and copies what it writes there.
  const test_support::ProgramResult result = test_support::RunCommand(
      "cd " + test_support::Quoted(kTestdata.string()) + " && script -qec " +
      test_support::Quoted(test_support::CommandLine(
          QSOTALLY_CONTEST, {"--language", "en", "--column", "auto", "--zone-column", "8", "--out",
                             out.string(), "contest"})) +
      " /dev/null");
  // The carriage return redraws the bar in place, so earlier stages come before this one and a
  // search is needed. The count reaches 8 of 8 because the failed log counts as done.
  EXPECT_NE(result.out.find("\r[####################] 8/8 logs"), std::string::npos) << result.out;
}

}  // namespace
}  // namespace contest
