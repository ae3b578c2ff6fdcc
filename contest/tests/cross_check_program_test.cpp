// qsotally-contest --cross-check as a process, on the fixture contest of testdata/crosscheck:
// three Cabrillo logs that take part (one in UTF-16), a later log that repeats a callsign and
// a report that is no Cabrillo log, which take no part.
#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

#include "contest/csv_fields.h"
#include "test_support/files.h"
#include "test_support/posix/shell.h"

namespace contest {
namespace {

namespace fs = std::filesystem;
using Arguments = std::vector<std::string>;

const fs::path kTestdata = test_support::FixturePath("");

class CrossCheckProgramTest : public ::testing::Test {
 protected:
  // Runs qsotally-contest on a fixture contest, from the test data folder.
  test_support::ProgramResult CheckFixtures(const fs::path& out, Arguments more = {},
                                            const std::string& contest = "crosscheck") {
    Arguments arguments = {"--column",      "auto",  "--zone-column", "8",
                           "--cross-check", "--out", out.string()};
    arguments.insert(arguments.end(), more.begin(), more.end());
    arguments.push_back(contest);
    return test_support::RunCommand("cd " + test_support::Quoted(kTestdata.string()) + " && " +
                                    test_support::CommandLine(QSOTALLY_CONTEST, arguments));
  }

  // The records of a CSV file, the byte order mark left out.
  static std::vector<std::vector<std::string>> ReadCsv(const fs::path& file) {
    const std::string csv = test_support::ReadBytes(file);
    EXPECT_TRUE(csv.starts_with(kUtf8ByteOrderMark));
    return CsvRecords(std::string_view(csv).substr(kUtf8ByteOrderMark.size()));
  }

  test_support::ScratchFolder scratch_;
};

using Records = std::vector<std::vector<std::string>>;

TEST_F(CrossCheckProgramTest, GivesEveryQsoLineOfTheLogsThatTakePartItsVerdict) {
  const fs::path out = scratch_ / "out";
  const test_support::ProgramResult result = CheckFixtures(out);
  // The report, which suggests no column, fails as without the check.
  EXPECT_EQ(result.status, 1) << result.err;
  const std::string rn = "crosscheck/RN3BB.log";
  const std::string ua = "crosscheck/UA1AAA.log";
  const std::string ur = "crosscheck/UR5EE.log";
  EXPECT_EQ(
      ReadCsv(out / "crosscheck.csv"),
      (Records{
          {"log file", "line", "callsign", "worked", "band", "mode", "time", "status", "other log",
           "other line", "detail"},
          {rn, "5", "RN3BB", "ua1aaa", "20m", "CW", "2026-12-12 0832", "ok", ua, "4", ""},
          {rn, "6", "RN3BB", "UA1AAA", "20m", "CW", "2026-12-12 0851", "ok", ua, "6", ""},
          {rn, "7", "RN3BB", "DL1XYZ", "15m", "CW", "2026-12-12 0912", "no log", "", "", ""},
          {rn, "8", "RN3BB", "UR5EE", "40m", "PH", "2026-12-12 0940", "ok", ur, "5", ""},
          {ua, "4", "UA1AAA", "RN3BB", "20m", "CW", "2026-12-12 0830", "ok", rn, "5", ""},
          {ua, "5", "UA1AAA", "UR5EE", "40m", "CW", "2026-12-12 0840", "busted exchange", ur, "4",
           "logged 05QRP, sent 05QRQ"},
          {ua, "6", "UA1AAA", "RN3B", "20m", "CW", "2026-12-12 0850", "busted call", rn, "6",
           "RN3BB"},
          {ua, "7", "UA1AAA", "UR5EE", "15m", "CW", "2026-12-12 0900", "not in log", "", "", ""},
          {ua, "8", "UA1AAA", "DL1XYZ", "15m", "CW", "2026-12-12 0910", "no log", "", "", ""},
          {ua, "9", "UA1AAA", "OH2ZZZ", "15m", "CW", "2026-12-12 0920", "unique", "", "", ""},
          {ua, "10", "UA1AAA", "SP9AAA", "", "", "2026-12-32 0930", "unchecked", "", "", ""},
          {ur, "4", "UR5EE", "UA1AAA", "40m", "CW", "2026-12-12 0841", "ok", ua, "5", ""},
          {ur, "5", "UR5EE", "RN3BB", "40m", "PH", "2026-12-12 0945", "ok", rn, "8", ""},
          {ur, "6", "UR5EE", "UA1AAA", "20m", "CW", "2026-12-12 0950", "not in log", "", "", ""},
      }));
}

TEST_F(CrossCheckProgramTest, ANarrowerWindowLeavesAPairWhoseClocksDifferMoreUnmade) {
  const fs::path out = scratch_ / "out";
  ASSERT_EQ(CheckFixtures(out, {"--minutes", "4"}).status, 1);
  const Records records = ReadCsv(out / "crosscheck.csv");
  ASSERT_EQ(records.size(), 15u);
  // The PH contact 5 minutes apart.
  EXPECT_EQ(records[4][7], "not in log");
  EXPECT_EQ(records[13][7], "not in log");
  // The 20m contact 2 minutes apart stays.
  EXPECT_EQ(records[1][7], "ok");
}

// The lines of a text cut at CR LF.
std::vector<std::string> Lines(const std::string& text) {
  std::vector<std::string> lines;
  std::size_t start = 0;
  for (std::size_t end; (end = text.find("\r\n", start)) != std::string::npos; start = end + 2) {
    lines.push_back(text.substr(start, end - start));
  }
  lines.push_back(text.substr(start));
  return lines;
}

// Each log that takes part scores, with its four files, as qsotally-batch scores its
// formatted report less the lines the check takes out, with the answers of the whole report;
// the score before the check is that of the whole report.
TEST_F(CrossCheckProgramTest, ScoresEachLogOnItsReportLessTheLinesTakenOut) {
  const fs::path out = scratch_ / "out";
  ASSERT_EQ(CheckFixtures(out).status, 1);
  const Records verdicts = ReadCsv(out / "crosscheck.csv");
  const Records standings = ReadCsv(out / "standings.csv");
  const struct {
    const char* callsign;
    const char* own_zone;
  } cases[] = {{"RN3BB", "03"}, {"UA1AAA", "01"}, {"UR5EE", "05"}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.callsign);
    const fs::path batch = scratch_ / c.callsign;
    fs::create_directories(batch / "whole");
    const fs::path formatted = batch / "formatted.txt";
    ASSERT_EQ(test_support::RunCommand(
                  test_support::CommandLine(
                      LOGPREP_BATCH,
                      {(kTestdata / "crosscheck" / (std::string(c.callsign) + ".log")).string(),
                       formatted.string()}))
                  .status,
              0);
    std::string checked;
    std::size_t line = 0;
    for (const std::string& text : Lines(test_support::ReadBytes(formatted))) {
      std::size_t row = 1;
      while (verdicts[row][2] != c.callsign) ++row;
      const std::string& status = verdicts[row + line++][7];
      if (status == "not in log" || status == "busted call" || status == "busted exchange") {
        continue;
      }
      checked += (checked.empty() ? "" : "\r\n") + text;
    }
    const fs::path checked_report = batch / "checked.txt";
    test_support::WriteBytes(checked_report, checked);
    const auto score = [&](const fs::path& report, const fs::path& results) {
      return test_support::RunCommand(test_support::CommandLine(
          QSOTALLY_BATCH, {"--column", "11", "--call", c.callsign, "--zone", c.own_zone, "--out",
                           results.string(), report.string()}));
    };
    ASSERT_EQ(score(checked_report, batch).status, 0);
    const test_support::ProgramResult whole = score(formatted, batch / "whole");
    ASSERT_EQ(whole.status, 0);

    for (const std::string name : {"Ball_OSO.cbr", "_itog.cbr", "_zone.cbr", "_club.cbr"}) {
      const std::string file = name[0] == '_' ? c.callsign + name : name;
      EXPECT_EQ(test_support::ReadBytes(out / c.callsign / file),
                test_support::ReadBytes(batch / file))
          << file;
    }
    std::size_t row = 1;
    while (standings[row][1] != c.callsign) ++row;
    // The score column, then the score before the check.
    EXPECT_TRUE(whole.out.ends_with("Itog:  " + standings[row][13] + "\n")) << whole.out;
  }
}

TEST_F(CrossCheckProgramTest, StandingsCountTheVerdictsOfTheLogsThatTakePart) {
  const fs::path out = scratch_ / "out";
  ASSERT_EQ(CheckFixtures(out).status, 1);
  const Records standings = ReadCsv(out / "standings.csv");
  ASSERT_EQ(standings.size(), 6u);
  EXPECT_EQ(standings[0], (std::vector<std::string>{"rank",
                                                    "callsign",
                                                    "category",
                                                    "log file",
                                                    "folder",
                                                    "QSO lines",
                                                    "QSO points",
                                                    "zones",
                                                    "clubs",
                                                    "score",
                                                    "claimed score",
                                                    "difference",
                                                    "status",
                                                    "score before check",
                                                    "not in log",
                                                    "busted call",
                                                    "busted exchange",
                                                    "unique",
                                                    "no log",
                                                    "unchecked"}));
  // Callsign, QSO lines, status and the check's six counts, by rank.
  std::vector<std::vector<std::string>> rows;
  for (std::size_t i = 1; i < standings.size(); ++i) {
    const std::vector<std::string>& r = standings[i];
    rows.push_back({r[1], r[5], r[12], r[14], r[15], r[16], r[17], r[18], r[19]});
  }
  EXPECT_EQ(rows, (std::vector<std::vector<std::string>>{
                      {"UA1AAA", "4", "ok", "1", "1", "1", "1", "1", "1"},
                      {"RN3BB", "4", "ok", "0", "0", "0", "0", "1", "0"},
                      {"UR5EE", "2", "ok", "1", "0", "0", "0", "0", "0"},
                      {"ua1aaa", "1", "repeated callsign", "", "", "", "", "", ""},
                      {"report", "", "No column of the received exchange can be suggested.", "", "",
                       "", "", "", ""}}));
}

TEST_F(CrossCheckProgramTest, WritesACheckReportForEachLogThatTakesPart) {
  const fs::path out = scratch_ / "out";
  ASSERT_EQ(CheckFixtures(out).status, 1);
  const std::string text = test_support::ReadBytes(out / "UA1AAA" / "UA1AAA_check.txt");
  EXPECT_NE(text.find("busted call"), std::string::npos) << text;
  EXPECT_NE(text.find("logged 05QRP, sent 05QRQ"), std::string::npos) << text;
  // UR5EE's page lists the line of UA1AAA's that copied its exchange wrong, the log by its
  // name; and links back to the standings, one folder up.
  const std::string page = test_support::ReadBytes(out / "UR5EE" / "UR5EE_check.html");
  EXPECT_NE(page.find("<td data-label=\"log file\">UA1AAA.log</td><td data-label=\"line\">5</td>"),
            std::string::npos)
      << page;
  EXPECT_NE(page.find("<a href=\"../standings.html\">"), std::string::npos) << page;
  EXPECT_EQ(page.find("crosscheck/"), std::string::npos) << page;
  EXPECT_EQ(text.find("crosscheck/"), std::string::npos) << text;
  for (const fs::path& file : {out / "UR5EE" / "UR5EE_check.html", out / "standings.html"}) {
    const test_support::ProgramResult parsed = test_support::RunCommand(
        std::string(XMLLINT) + " --noout " + test_support::Quoted(file.string()));
    EXPECT_EQ(parsed.status, 0) << parsed.err;
  }
  EXPECT_NE(test_support::ReadBytes(out / "standings.html")
                .find("<a href=\"UR5EE/UR5EE_check.html\">UR5EE</a>"),
            std::string::npos);
  EXPECT_FALSE(fs::exists(out / "ua1aaa~2" / "ua1aaa_check.txt"));
}

// UA1AAA's report of testdata/crosscheck: its lines as it wrote them (line 7 with a tab and
// two blanks, line 10 with Cyrillic in Windows-1251), a zone and two clubs that only its removed
// lines brought, three bands and an unchecked line.
TEST_F(CrossCheckProgramTest, GivesEachStationAReportItCanActOn) {
  const fs::path out = scratch_ / "out";
  ASSERT_EQ(CheckFixtures(out).status, 1);
  EXPECT_EQ(test_support::ReadBytes(out / "UA1AAA" / "UA1AAA_check.txt"),
            R"(Cross-check of UA1AAA

  Log file                UA1AAA.log
  Claimed score           100
  Score before the check  616
  Score after the check   368
  Clock offset            0 minutes
  ok                      1
  not in log              1
  busted call             1
  busted exchange         1
  unique                  1
  no log                  1
  unchecked               1

QSO lines by band:
  band       before the check  after the check
  40m        1                 0
  20m        2                 1
  15m        3                 2
  unchecked  1                 1
  total      7                 4

Zones and clubs that only your removed lines brought:
  zones  5
  clubs  QRP, QRQ

Your lines that are not ok:
  line  status           other log  other line  detail                    as logged
  5     busted exchange  UR5EE.log  4           logged 05QRP, sent 05QRQ  QSO: 7010 CW 2026-12-12 0840 UA1AAA 599 01ABC UR5EE 599 05QRP
  6     busted call      RN3BB.log  6           RN3BB                     QSO: 14030 CW 2026-12-12 0850 UA1AAA 599 01ABC RN3B 599 03XYZ
  7     not in log                                                        QSO: 21010)"
            "\t"
            R"(CW 2026-12-12 0900 UA1AAA 599 01ABC  UR5EE 599 05QRQ
  8     no log                                                            QSO: 21020 CW 2026-12-12 0910 UA1AAA 599 01ABC DL1XYZ 599 14DEF
  9     unique                                                            QSO: 21030 CW 2026-12-12 0920 UA1AAA 599 01ABC OH2ZZZ 599 18FFF
  10    unchecked                                                         QSO: 21040 CW 2026-12-32 0930 UA1AAA 599 01ABC SP9AAA 599 15ЖЖЖ

Lines of other logs that copied you wrong:
  None.
)");

  const fs::path page = out / "UA1AAA" / "UA1AAA_check.html";
  const test_support::ProgramResult parsed = test_support::RunCommand(
      std::string(XMLLINT) + " --noout " + test_support::Quoted(page.string()));
  EXPECT_EQ(parsed.status, 0) << parsed.err;
  const std::string markup = test_support::ReadBytes(page);
  const auto band_row = [](const std::string& band, int before, int after) {
    return "<tr><td data-label=\"band\">" + band + "</td><td data-label=\"before the check\">" +
           std::to_string(before) + "</td><td data-label=\"after the check\">" +
           std::to_string(after) + "</td></tr>\n";
  };
  for (const std::string& fact : {
           std::string("<tr><th>Clock offset</th><td>0 minutes</td></tr>"),
           band_row("40m", 1, 0) + band_row("20m", 2, 1) + band_row("15m", 3, 2) +
               band_row("unchecked", 1, 1) + band_row("total", 7, 4),
           std::string("<tr><th>zones</th><td>5</td></tr>\n<tr><th>clubs</th><td>QRP, "
                       "QRQ</td></tr>"),
           std::string("<td data-label=\"as logged\">QSO: 21010&#9;CW 2026-12-12 0900 UA1AAA "
                       "599 01ABC  UR5EE 599 05QRQ</td>"),
           std::string("<td data-label=\"as logged\">QSO: 21040 CW 2026-12-32 0930 UA1AAA 599 "
                       "01ABC SP9AAA 599 15ЖЖЖ</td>"),
       }) {
    EXPECT_NE(markup.find(fact), std::string::npos) << fact;
  }
}

// testdata/missing_logs: three logs that take part and a later one that repeats a callsign,
// whose lines count for nothing. A call one log worked, a call only an unchecked line of a
// second log worked, and a log's own call, in any case, are no missing log.
TEST_F(CrossCheckProgramTest, ListsTheCallsThatSentNoLogByLogsThenLinesThenCall) {
  const fs::path out = scratch_ / "out";
  const test_support::ProgramResult result = CheckFixtures(out, {}, "missing_logs");
  ASSERT_EQ(result.status, 0) << result.err;
  EXPECT_EQ(test_support::ReadBytes(out / "missing-logs.csv"),
            "\xEF\xBB\xBF"
            "callsign,logs,lines\r\n"
            "DL1XX,3,3\r\n"
            "\xD0\xA3\xD0\x90"
            "9\xD0\x96,2,3\r\n"  // "УА9Ж", written in Windows-1251
            "'=R9X,2,2\r\n"
            "F5AAA,2,2\r\n"
            "OH2ZZ,2,2\r\n");
  const std::string page = test_support::ReadBytes(out / "standings.html");
  EXPECT_NE(page.find("<a href=\"missing-logs.csv\">"), std::string::npos) << page;
  EXPECT_NE(page.find("<td class=\"callsign\" data-label=\"Callsign\">DL1XX</td>"),
            std::string::npos)
      << page;
}

// The words of each QSO line of a log file, by its line number.
std::map<std::size_t, std::vector<std::string>> QsoWordsByLine(const fs::path& log) {
  std::map<std::size_t, std::vector<std::string>> lines;
  std::size_t number = 0;
  for (const std::string& line : Lines(test_support::ReadBytes(log))) {
    ++number;
    if (!line.starts_with("QSO:")) continue;
    std::vector<std::string>& words = lines[number];
    for (std::size_t start = 0, end; start < line.size(); start = end + 1) {
      end = std::min(line.find(' ', start), line.size());
      if (end > start) words.push_back(line.substr(start, end - start));
    }
  }
  return lines;
}

// testdata/clock_fit: four logs whose clocks agree, RA1AA's twelve contacts with the three
// others among them; clock_fit_hour_late/RA1AA.log is RA1AA's log with every time an hour
// later.
TEST_F(CrossCheckProgramTest, FitsTheClockOfALogAnHourLateToItsPartnersLogs) {
  const std::string late_log = "clock_fit_hour_late/RA1AA.log";
  // The logs in this order: RA1AA's, then the others'.
  const auto check = [&](const std::string& name, const std::string& ra1aa_log, Arguments more) {
    const fs::path out = scratch_ / name;
    more.insert(more.end(), {ra1aa_log, "clock_fit/UB2BB.log", "clock_fit/UC3CC.log"});
    const test_support::ProgramResult result = CheckFixtures(out, more, "clock_fit/UD4DD.log");
    EXPECT_EQ(result.status, 0) << result.err;
    return ReadCsv(out / "crosscheck.csv");
  };
  const Records on_time = check("on_time", "clock_fit/RA1AA.log", {});
  const Records fitted = check("fitted", late_log, {"--clock-fit"});
  const Records unfitted = check("unfitted", late_log, {});
  ASSERT_EQ(on_time.size(), 1u + 12 + 3 * 10);
  ASSERT_EQ(fitted.size(), on_time.size());
  ASSERT_EQ(unfitted.size(), on_time.size());
  const auto late_lines = QsoWordsByLine(kTestdata / late_log);
  for (std::size_t row = 1; row < on_time.size(); ++row) {
    SCOPED_TRACE(row);
    ASSERT_EQ(on_time[row][7], "ok");
    // Fitted, every line pairs as on time; the late log's rows give its own times.
    std::vector<std::string> expected = on_time[row];
    for (std::string& file : expected) {
      if (file == "clock_fit/RA1AA.log") file = late_log;
    }
    const bool late = on_time[row][2] == "RA1AA";
    if (late) {
      const std::vector<std::string>& words = late_lines.at(std::stoul(on_time[row][1]));
      expected[6] = words[3] + " " + words[4];
    }
    EXPECT_EQ(fitted[row], expected);
    // Without the fit, neither the late log's lines nor its partners' pair.
    const bool with_late = late || on_time[row][3] == "RA1AA";
    EXPECT_EQ(unfitted[row][7], with_late ? "not in log" : "ok");
  }
  // Each check report says the minutes the check added to its log's times.
  const struct {
    std::string run, callsign, offset;
  } reports[] = {
      {"fitted", "RA1AA", "-60 minutes"},
      {"fitted", "UB2BB", "0 minutes"},
      {"unfitted", "RA1AA", "0 minutes"},
  };
  for (const auto& report : reports) {
    const std::string text = test_support::ReadBytes(scratch_ / report.run / report.callsign /
                                                     (report.callsign + "_check.txt"));
    EXPECT_NE(text.find("\n  Clock offset            " + report.offset + "\n"), std::string::npos)
        << report.run << " " << text;
  }
}

// A log's folder never takes the name of a file of the run, and the next run, even one
// without the check, leaves none of the checked run's files.
TEST_F(CrossCheckProgramTest, ReservesTheRunsFilesAndAnEarlierRunLeavesNoneOfThem) {
  const fs::path logs = scratch_ / "logs";
  fs::create_directory(logs);
  fs::copy_file(kTestdata / "crosscheck" / "RN3BB.log", logs / "RN3BB.log");
  for (const std::string name : {"missing-logs.csv", "crosscheck.csv"}) {
    test_support::WriteBytes(logs / (name + ".log"),
                             "QSO: 14025 CW 2026-12-12 0832 RN3BB 599 03XYZ ua1aaa 599 01ABC\r\n");
  }
  const fs::path out = scratch_ / "out";
  const auto contest = [&](Arguments more) {
    Arguments arguments = {"--column", "11", "--zone", "3", "--out", out.string()};
    arguments.insert(arguments.end(), more.begin(), more.end());
    arguments.push_back(logs.string());
    return test_support::RunCommand(test_support::CommandLine(QSOTALLY_CONTEST, arguments));
  };
  ASSERT_EQ(contest({"--cross-check"}).status, 0);
  EXPECT_EQ(
      test_support::NamesIn(out),
      (std::vector<std::string>{"RN3BB", "crosscheck.csv", "crosscheck.csv~2", "missing-logs.csv",
                                "missing-logs.csv~2", "standings.csv", "standings.html"}));
  ASSERT_EQ(contest({}).status, 0);
  EXPECT_EQ(test_support::NamesIn(out),
            (std::vector<std::string>{"RN3BB", "crosscheck.csv~2", "missing-logs.csv~2",
                                      "standings.csv", "standings.html"}));
}

// Every file below a folder by its relative path, with its bytes.
std::map<std::string, std::string> FilesBelow(const fs::path& folder) {
  std::map<std::string, std::string> files;
  for (const auto& entry : fs::recursive_directory_iterator(folder)) {
    if (entry.is_regular_file()) {
      files[entry.path().lexically_relative(folder).string()] =
          test_support::ReadBytes(entry.path());
    }
  }
  return files;
}

TEST_F(CrossCheckProgramTest, WritesTheSameFilesWhateverTheJobCount) {
  // A long log first, which works every station of the fixtures, so that with more than one
  // job the others are read and scored while it still is.
  const fs::path logs = scratch_ / "crosscheck";
  fs::create_directory(logs);
  std::string long_log = "START-OF-LOG: 3.0\r\nCALLSIGN: RA3ABC\r\n";
  for (int i = 0; i < 20000; ++i) {
    const char* worked[] = {"UA1AAA", "RN3BB", "UR5EE", "UA1AAB"};
    long_log += "QSO: 14030 CW 2026-12-12 0850 RA3ABC 599 16ABC " + std::string(worked[i % 4]) +
                " 599 01ABC\r\n";
  }
  test_support::WriteBytes(logs / "00long.log", long_log);
  for (const auto& fixture : fs::directory_iterator(kTestdata / "crosscheck")) {
    fs::copy_file(fixture.path(), logs / fixture.path().filename());
  }
  std::map<std::string, std::string> first;
  for (const char* jobs : {"1", "2", "5"}) {
    SCOPED_TRACE(std::string("jobs ") + jobs);
    const fs::path out = scratch_ / (std::string("out") + jobs);
    ASSERT_EQ(test_support::RunCommand(
                  test_support::CommandLine(
                      QSOTALLY_CONTEST, {"--column", "auto", "--zone-column", "8", "--cross-check",
                                         "--jobs", jobs, "--out", out.string(), logs.string()}))
                  .status,
              1);
    const std::map<std::string, std::string> files = FilesBelow(out);
    if (first.empty()) first = files;
    EXPECT_EQ(files, first);
  }
  EXPECT_TRUE(first.contains("RA3ABC/RA3ABC_check.txt"));
}

// The committee's rulings on the fixture contest, each with its reason.
class RulingsProgramTest : public CrossCheckProgramTest {
 protected:
  // Checks the fixture contest into `out` with a rulings file of these rows after the header.
  test_support::ProgramResult CheckWithRulings(const fs::path& out, const std::string& rows) {
    WriteRulings(rows);
    return CheckFixtures(out, {"--language", "en", "--rulings", rulings_.string()});
  }

  void WriteRulings(const std::string& rows) {
    test_support::WriteBytes(rulings_, "callsign,line,ruling,reason\r\n" + rows);
  }

  // The row of `callsign` in standings.csv.
  static std::vector<std::string> StandingsRow(const fs::path& out, std::string_view callsign) {
    for (const std::vector<std::string>& row : ReadCsv(out / "standings.csv")) {
      if (row.size() > 1 && row[1] == callsign) return row;
    }
    return {};
  }

  const fs::path rulings_ = scratch_ / "rulings.csv";
};

TEST_F(RulingsProgramTest, ARemovedOkLineLeavesTheCheckedReportAndTheScore) {
  const fs::path plain = scratch_ / "plain";
  ASSERT_EQ(CheckFixtures(plain).status, 1);
  const fs::path out = scratch_ / "out";
  // RN3BB's line 5 is ok.
  ASSERT_EQ(CheckWithRulings(out, "rn3bb,5,remove,duplicate contact\r\n").status, 1);
  const std::vector<std::string> before = StandingsRow(plain, "RN3BB");
  const std::vector<std::string> after = StandingsRow(out, "RN3BB");
  EXPECT_EQ(before[5], "4");
  EXPECT_EQ(after[5], "3");
  EXPECT_LT(std::stoll(after[9]), std::stoll(before[9]));
  // The score before the check and the check's counts stay.
  EXPECT_EQ(std::vector<std::string>(after.begin() + 13, after.end()),
            std::vector<std::string>(before.begin() + 13, before.end()));
  // Its result files are those of the report without the line.
  const std::string itog = test_support::ReadBytes(out / "RN3BB" / "RN3BB_itog.cbr");
  EXPECT_NE(itog, test_support::ReadBytes(plain / "RN3BB" / "RN3BB_itog.cbr"));
  // The other logs keep their scores: the line still confirmed UA1AAA's.
  EXPECT_EQ(StandingsRow(out, "UA1AAA"), StandingsRow(plain, "UA1AAA"));
}

TEST_F(RulingsProgramTest, AnAcceptedNotInLogLineScores) {
  const fs::path plain = scratch_ / "plain";
  ASSERT_EQ(CheckFixtures(plain).status, 1);
  const fs::path out = scratch_ / "out";
  // UA1AAA's line 7 is not in UR5EE's log.
  ASSERT_EQ(CheckWithRulings(out, "UA1AAA,7,accept,UR5EE's log lost it\r\n").status, 1);
  EXPECT_EQ(StandingsRow(plain, "UA1AAA")[5], "4");
  EXPECT_EQ(StandingsRow(out, "UA1AAA")[5], "5");
  EXPECT_GT(std::stoll(StandingsRow(out, "UA1AAA")[9]),
            std::stoll(StandingsRow(plain, "UA1AAA")[9]));
  const Records verdicts = ReadCsv(out / "crosscheck.csv");
  // The check's verdict stays; the ruling stands beside it.
  EXPECT_EQ(verdicts[8][7], "not in log");
  EXPECT_EQ(verdicts[8][11], "accept: UR5EE's log lost it");
}

TEST_F(RulingsProgramTest, CrossCheckCsvGainsTheRulingColumn) {
  const fs::path out = scratch_ / "out";
  ASSERT_EQ(
      CheckWithRulings(out,
                       "UR5EE,6,remove,\"logged twice, \"\"UA1AAA\"\"\nsays the recording\"\r\n"
                       "UR5EE,4,accept,\r\n")
          .status,
      1);
  const Records verdicts = ReadCsv(out / "crosscheck.csv");
  ASSERT_EQ(verdicts.size(), 15u);
  EXPECT_EQ(verdicts[0].back(), "ruling");
  for (std::size_t row = 0; row < verdicts.size(); ++row) {
    SCOPED_TRACE(row);
    ASSERT_EQ(verdicts[row].size(), 12u);
    // The rows but UR5EE's last two have no ruling.
    if (row > 0 && row < 12) {
      EXPECT_EQ(verdicts[row][11], "");
    }
  }
  EXPECT_EQ(verdicts[12][11], "accept");
  EXPECT_EQ(verdicts[13][11], "");
  EXPECT_EQ(verdicts[14][11], "remove: logged twice, \"UA1AAA\"\nsays the recording");
}

TEST_F(RulingsProgramTest, ADisqualifiedOrCheckLogHasNoRankButItsScore) {
  const fs::path plain = scratch_ / "plain";
  ASSERT_EQ(CheckFixtures(plain).status, 1);
  const fs::path out = scratch_ / "out";
  ASSERT_EQ(CheckWithRulings(out,
                             "UA1AAA,,check log,\r\n"
                             "RN3BB,,check log,sent for the check\r\n"
                             "ua1aaa,,disqualify,unsportsmanlike conduct\r\n")
                .status,
            1);
  const Records standings = ReadCsv(out / "standings.csv");
  // Rank, callsign, score and status: the ranked logs first, then the unranked ones by score,
  // then the failed one.
  std::vector<std::vector<std::string>> rows;
  for (std::size_t i = 1; i < standings.size(); ++i) {
    rows.push_back({standings[i][0], standings[i][1], standings[i][9], standings[i][12]});
  }
  const std::string ua_score = StandingsRow(plain, "UA1AAA")[9];
  const std::string rn_score = StandingsRow(plain, "RN3BB")[9];
  EXPECT_EQ(rows, (std::vector<std::vector<std::string>>{
                      {"1", "UR5EE", StandingsRow(plain, "UR5EE")[9], "ok"},
                      {"2", "ua1aaa", StandingsRow(plain, "ua1aaa")[9], "repeated callsign"},
                      {"", "UA1AAA", ua_score, "disqualified"},
                      {"", "RN3BB", rn_score, "check log"},
                      {"", "report", "", "No column of the received exchange can be suggested."},
                  }));
  // The logs still took part: every verdict is as without the rulings.
  const Records plain_verdicts = ReadCsv(plain / "crosscheck.csv");
  const Records verdicts = ReadCsv(out / "crosscheck.csv");
  for (std::size_t row = 0; row < verdicts.size(); ++row) {
    EXPECT_EQ(std::vector<std::string>(verdicts[row].begin(), verdicts[row].end() - 1),
              plain_verdicts[row]);
  }
  const std::string page = test_support::ReadBytes(out / "standings.html");
  EXPECT_NE(page.find(">disqualified: unsportsmanlike conduct<"), std::string::npos);
  EXPECT_NE(page.find(">check log: sent for the check<"), std::string::npos);
  // The chart of the highest scores has the two ranked logs' bars only.
  std::size_t bars = 0;
  for (std::size_t at = 0; (at = page.find("<rect ", at)) != std::string::npos; ++at) ++bars;
  EXPECT_EQ(bars, 2u);
}

TEST_F(RulingsProgramTest, TheCheckReportsShowTheRulingsWithTheirReasons) {
  const fs::path out = scratch_ / "out";
  ASSERT_EQ(CheckWithRulings(out,
                             "UA1AAA,7,accept,UR5EE's log lost it\r\n"
                             "UA1AAA,4,remove,<b>twice</b>\r\n"
                             "UA1AAA,,disqualify,\"two\r\nlines\"\r\n")
                .status,
            1);
  const std::string text = test_support::ReadBytes(out / "UA1AAA" / "UA1AAA_check.txt");
  const std::size_t summary_row = text.find("\n  Ruling on the log ");
  EXPECT_NE(summary_row, std::string::npos) << text;
  EXPECT_EQ(text.find("disqualified: two lines\n"), text.find('\n', summary_row + 1) - 23) << text;
  EXPECT_NE(text.find("The committee's rulings:\n"
                      "  line  ruling  reason\n"
                      "  4     remove  <b>twice</b>\n"
                      "  7     accept  UR5EE's log lost it\n"),
            std::string::npos)
      << text;
  const std::string page = test_support::ReadBytes(out / "UA1AAA" / "UA1AAA_check.html");
  EXPECT_NE(page.find("<h2>The committee's rulings</h2>"), std::string::npos) << page;
  EXPECT_NE(page.find("&lt;b&gt;twice&lt;/b&gt;"), std::string::npos) << page;
  EXPECT_NE(page.find("<th>Ruling on the log</th><td>disqualified: two lines</td>"),
            std::string::npos)
      << page;
  for (const fs::path& file : {out / "UA1AAA" / "UA1AAA_check.html", out / "standings.html"}) {
    const test_support::ProgramResult parsed = test_support::RunCommand(
        std::string(XMLLINT) + " --noout " + test_support::Quoted(file.string()));
    EXPECT_EQ(parsed.status, 0) << parsed.err;
  }
  // A log without rulings says so.
  EXPECT_NE(test_support::ReadBytes(out / "RN3BB" / "RN3BB_check.txt")
                .find("The committee's rulings:\n  None.\n"),
            std::string::npos);
  // Without --rulings the reports have no such section.
  const fs::path plain = scratch_ / "plain";
  ASSERT_EQ(CheckFixtures(plain).status, 1);
  EXPECT_EQ(test_support::ReadBytes(plain / "RN3BB" / "RN3BB_check.txt").find("rulings"),
            std::string::npos);
}

TEST_F(RulingsProgramTest, ABadRulingsFileStopsTheRunAndLeavesAnEarlierOneAsItWas) {
  const fs::path out = scratch_ / "out";
  ASSERT_EQ(CheckFixtures(out).status, 1);
  const std::map<std::string, std::string> earlier = FilesBelow(out);
  const struct {
    const char* name;
    std::string rows;
    std::string failure;
  } cases[] = {
      {"no such log", "UA1AAA,4,remove,\r\nRA9XYZ,,disqualify,\r\n",
       ":3: no log that takes part in the check has the callsign RA9XYZ"},
      // Line 3 is the QSO line of ua1aaa_again.log, which takes no part; UA1AAA names the
      // earlier log, whose line 3 is its claimed score.
      {"a line of a log that takes no part", "UA1AAA,3,remove,\r\n",
       ":2: line 3 is no QSO line of the log of UA1AAA"},
      {"an unknown ruling", "\r\nUR5EE,5,penalty,\r\n",
       ":3: unknown ruling penalty; the rulings are accept, remove, disqualify and check log"},
      {"a line with a whole-log ruling", "RN3BB,5,check log,\r\n",
       ":2: check log is a ruling on a whole log: leave its line empty"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    const test_support::ProgramResult result = CheckWithRulings(out, c.rows);
    EXPECT_EQ(result.status, 2);
    EXPECT_EQ(result.err, rulings_.string() + c.failure + "\n");
    EXPECT_EQ(result.out, "");
    EXPECT_EQ(FilesBelow(out), earlier);
  }
  // A file that cannot be opened is named without a line.
  fs::remove(rulings_);
  const test_support::ProgramResult result =
      CheckFixtures(out, {"--language", "en", "--rulings", rulings_.string()});
  EXPECT_EQ(result.status, 2);
  EXPECT_EQ(result.err, rulings_.string() + ": cannot open the file\n");
  EXPECT_EQ(FilesBelow(out), earlier);
  // A new folder is not even made.
  const fs::path fresh = scratch_ / "fresh";
  WriteRulings("XX1X,,disqualify,\r\n");
  EXPECT_EQ(CheckFixtures(fresh, {"--rulings", rulings_.string()}).status, 2);
  EXPECT_FALSE(fs::exists(fresh));
}

TEST_F(RulingsProgramTest, RulingsNeedTheCrossCheck) {
  WriteRulings("");
  const test_support::ProgramResult result = test_support::RunCommand(test_support::CommandLine(
      QSOTALLY_CONTEST,
      {"--column", "auto", "--zone-column", "8", "--language", "en", "--rulings", rulings_.string(),
       "--out", (scratch_ / "out").string(), (kTestdata / "crosscheck").string()}));
  EXPECT_EQ(result.status, 2);
  EXPECT_TRUE(result.err.starts_with("qsotally-contest: --rulings needs --cross-check\n"))
      << result.err;
  EXPECT_FALSE(fs::exists(scratch_ / "out"));
}

}  // namespace
}  // namespace contest
