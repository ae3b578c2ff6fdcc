// qsotally-robot as participants meet it: started on a free port of the loopback with a
// scratch data folder, and spoken to by real HTTP.
#include <gtest/gtest.h>

#include <regex>
#include <string>
#include <thread>
#include <vector>

#include "robot/tests/posix/running_robot.h"
#include "test_support/files.h"
#include "test_support/posix/shell.h"
#include "test_support/programs.h"

namespace robot {
namespace {

using test_support::Fixture;
using test_support::NamesIn;
using test_support::ReadBytes;

// What a browser sends from the upload form: the file field (empty when no file was chosen)
// and the text field.
httplib::MultipartFormDataItems Form(const std::string& file_name, const std::string& file,
                                     const std::string& text = "") {
  // The text field is sent even when empty, so the robot has to tell an empty field from a filled
  // one.
  return {{"log", file, file_name, "application/octet-stream"}, {"text", text, "", ""}};
}

// A small Cabrillo log of `callsign` whose bytes differ with `serial`.
std::string SmallLog(const std::string& callsign, int serial) {
  // The serial goes into the SOAPBOX line alone, so logs of one callsign differ in their bytes
  // while their contact stays the same.
  return "START-OF-LOG: 3.0\r\nCALLSIGN: " + callsign +
         "\r\nCATEGORY: SINGLE-OP\r\nSOAPBOX: " + std::to_string(serial) +
         "\r\nQSO: 7010 CW 2026-12-15 0820 " + callsign +
         " 599 16ABC RN6BN 599 14XYZ\r\nEND-OF-LOG:\r\n";
}

// Whether xmllint reads the page as well-formed XML.
bool WellFormed(const test_support::ScratchFolder& scratch, const std::string& page) {
  // Lies beside the data folder and not in it, and is overwritten by each call.
  const std::filesystem::path file = scratch / "page.xhtml";
  test_support::WriteBytes(file, page);
  return test_support::RunProgram(XMLLINT, {"--noout", file.string()}).status == 0;
}

class RobotHttp : public ::testing::Test {
 protected:
  std::filesystem::path Data() const { return scratch_ / "data"; }
  // Holds each accepted upload under its number and callsign.
  std::filesystem::path Submissions() const { return Data() / "submissions"; }
  // Holds the latest log of each callsign, under the callsign alone.
  std::filesystem::path Logs() const { return Data() / "logs"; }

  test_support::ScratchFolder scratch_;
};

TEST_F(RobotHttp, AnswersAnUploadWithWhatWasReadItsScoreAndItsReceipt) {
  const std::string log = Fixture("robot/UA3XYZ_bad_time.cbr");
  RunningRobot robot(Data());
  httplib::Client client = robot.Client();
  const auto answer = client.Post("/upload", Form("UA3XYZ.cbr", log));
  ASSERT_TRUE(answer);
  EXPECT_EQ(answer->status, 200);
  EXPECT_EQ(answer->get_header_value("Content-Type"), "application/xhtml+xml; charset=utf-8");
  const std::string& page = answer->body;
  EXPECT_TRUE(WellFormed(scratch_, page)) << page;
  EXPECT_NE(page.find("<tr><th>Callsign</th><td>UA3XYZ</td></tr>"), page.npos) << page;
  EXPECT_NE(page.find("<tr><th>Categories</th><td>SINGLE-OP SSB</td></tr>"), page.npos);
  // The line with the time 2460 is among the three: a fault in the time is reported but does not
  // drop the line.
  EXPECT_NE(page.find("<tr><th>QSO lines kept</th><td>3</td></tr>"), page.npos);
  // Counted in words from "QSO:" as 1: in the line quoted below, 2460 is word 5, the sent exchange
  // 17ABC word 8 and the received 20DEF word 11.
  EXPECT_NE(page.find("<tr><th>Column of the received exchange</th><td>11</td></tr>"), page.npos);
  // Line 8 logs the time 2460; it scores all the same.
  EXPECT_NE(
      page.find("<tr><td class=\"number\">8</td><td><code>QSO: 14152 PH 2026-12-15 2460 "
                "UA3XYZ 59 17ABC RN6CC 59 20DEF</code></td><td>the time is no HHMM</td></tr>"),
      page.npos);
  // Own zone 17: zones 12, 17 and 20 are 5 + 1 + 3 points; clubs DEF and GHI; 9 x (3 + 2).
  EXPECT_NE(page.find("<tr><th>QSO points</th><td>9</td></tr>\n<tr><th>Zones</th><td>3</td></tr>\n"
                      "<tr><th>Clubs</th><td>2</td></tr>\n<tr><th>Score</th><td>45</td></tr>\n"
                      "<tr><th>Claimed score</th><td>99</td></tr>"),
            page.npos);
  EXPECT_NE(page.find("<tr><th>Number</th><td>1</td></tr>"), page.npos);
  EXPECT_NE(page.find("<tr><th>Size</th><td>305 bytes</td></tr>"), page.npos);
  // sha256sum testdata/robot/UA3XYZ_bad_time.cbr
  EXPECT_NE(page.find("c923af7d1630fe7b4a4faa2f1b8eb6a726e38de35faa0ed6c1538c6ed736085d"),
            page.npos);
  // The time of receipt changes with each run of the test, so its shape is checked: a date, a time
  // to the second and Z.
  EXPECT_TRUE(std::regex_search(
      page, std::regex("<tr><th>Received</th><td>20\\d\\d-\\d\\d-\\d\\dT\\d\\d:\\d\\d:\\d\\dZ<")));

  // The name is made of the number in six digits and the log's callsign; the sender's UA3XYZ.cbr
  // does not appear in it.
  EXPECT_EQ(NamesIn(Submissions()), std::vector<std::string>{"000001-UA3XYZ.log"});
  EXPECT_EQ(ReadBytes(Submissions() / "000001-UA3XYZ.log"), log);
  // Both copies are the bytes as sent, with the wrong time still in them.
  EXPECT_EQ(ReadBytes(Logs() / "UA3XYZ.log"), log);

  const auto list = client.Get("/logs");
  ASSERT_TRUE(list);
  EXPECT_TRUE(WellFormed(scratch_, list->body)) << list->body;
  EXPECT_NE(list->body.find(">UA3XYZ</td>"), list->body.npos) << list->body;
  // The public list names the callsign but must keep back the score of 45 that the sender was
  // shown.
  EXPECT_EQ(list->body.find(">45<"), list->body.npos) << "no score before the results";
}

TEST_F(RobotHttp, KeepsALogThatCannotBeScoredAndSaysWhy) {
  // Two words after the time make no sent and received half: no line votes for a column.
  const std::string no_column =
      "START-OF-LOG: 3.0\r\nCALLSIGN: RA3ABC\r\n"
      "QSO: 7010 CW 2026-12-15 0820 RA3ABC RN6BN\r\nEND-OF-LOG:\r\n";
  // The first log has a column for the exchange but no readable own zone, the second not even a
  // column. Each is asked for in another language, so the reasons are checked in English and in
  // Russian.
  const struct {
    std::string name;
    std::string log;
    std::string accept_language;
    std::vector<std::string> shown;
  } cases[] = {
      {"an own zone that is no number",
       Fixture("robot/UA9QCB_own_zone_unread.cbr"),
       "en",
       {"<tr><th>Column of the received exchange</th><td>11</td></tr>",
        "<tr><th>Score</th><td>The log cannot be scored: line 5: 'UA' is not a valid integer "
        "value.</td></tr>\n<tr><th>Claimed score</th><td>not given</td></tr>"}},
      {"no column",
       no_column,
       "ru",
       {"<tr><th>Столбец принятого контрольного номера</th><td>определить не удаётся</td></tr>",
        "<tr><td class=\"number\">3</td><td><code>QSO: 7010 CW 2026-12-15 0820 RA3ABC "
        "RN6BN</code></td><td>слова после времени не делятся на переданный и принятый "
        "номер</td></tr>",
        "<tr><th>Результат</th><td>Очки журнала подсчитать нельзя: Не удаётся определить "
        "столбец принятого контрольного номера.</td></tr>"}},
  };
  RunningRobot robot(Data());
  httplib::Client client = robot.Client();
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    // The log goes in as pasted text with no file, so its callsign is the one source for the name
    // it is kept under.
    const auto answer =
        client.Post("/upload", {{"Accept-Language", c.accept_language}}, Form("", "", c.log));
    ASSERT_TRUE(answer);
    // A log that cannot be scored is still received: the reason takes the score's place and the
    // status stays 200.
    EXPECT_EQ(answer->status, 200);
    for (const std::string& shown : c.shown) {
      EXPECT_NE(answer->body.find(shown), answer->body.npos) << shown << "\n" << answer->body;
    }
  }
  // Both were kept and took numbers in their order, just as logs with a score do.
  EXPECT_EQ(NamesIn(Submissions()),
            (std::vector<std::string>{"000001-UA9QCB.log", "000002-RA3ABC.log"}));
}

TEST_F(RobotHttp, RefusesEachBadUploadWithItsStatusAndKeepsNothing) {
  const std::string log = Fixture("robot/UA3XYZ_bad_time.cbr");
  // One byte over the upload's limit: 4194305 bytes. With the form around it the request stays
  // under 5 MiB, so it is the 4 MiB limit that answers.
  const std::string over_upload(4 * 1024 * 1024 + 1, 'x');
  // The spaces alone fill 5 MiB, so log and form together exceed the request's limit, and the page
  // must name 5 MiB and not 4.
  const std::string over_request = log + std::string(5 * 1024 * 1024, ' ');
  // Each form is bad in one respect, and the words looked for name that reason, so a refusal for
  // another one fails the case. The PNG header is given with its length of 16 because it holds
  // zero bytes, at which a plain literal would end.
  const struct {
    std::string name;
    httplib::MultipartFormDataItems form;
    int status;
    std::string why;
  } cases[] = {
      {"nothing sent", Form("", ""), 400, "Nothing was sent"},
      {"a file name with a folder", Form("../UA3XYZ.cbr", log), 400, "The file's name"},
      {"a file name with a drive", Form("C:UA3XYZ.cbr", log), 400, "The file's name"},
      {"no text", Form("log.png", std::string("\x89PNG\r\n\x1A\n\0\0\0\rIHDR", 16)), 400,
       "It is no text"},
      {"not Cabrillo", Form("", "", "RA9AA 599 12DEF\r\n"), 400, "It is no Cabrillo log"},
      {"no callsign",
       Form("x.cbr", "START-OF-LOG: 3.0\r\nQSO: 7010 CW 2026-12-15 0820 A 1 B 2\r\n"), 400,
       "no CALLSIGN:"},
      {"a callsign naming a path",
       Form("x.cbr",
            "START-OF-LOG: 3.0\r\nCALLSIGN: ../../etc\r\n"
            "QSO: 7010 CW 2026-12-15 0820 A 599 16ABC B 599 14XYZ\r\n"),
       400, "Its callsign may hold only"},
      {"no QSO line", Form("x.cbr", "START-OF-LOG: 3.0\r\nCALLSIGN: UA3XYZ\r\nEND-OF-LOG:\r\n"),
       400, "no QSO: line"},
      {"an upload over 4 MiB", Form("", "", over_upload), 413, "larger than 4 MiB"},
      {"a request over 5 MiB", Form("UA3XYZ.cbr", over_request), 413, "larger than 5 MiB"},
  };
  RunningRobot robot(Data());
  httplib::Client client = robot.Client();
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    const auto answer = client.Post("/upload", c.form);
    // An over-large request must get a real answer and not a broken connection; the text of the
    // transport error tells which happened.
    ASSERT_TRUE(answer) << httplib::to_string(answer.error());
    EXPECT_EQ(answer->status, c.status);
    EXPECT_NE(answer->body.find(c.why), answer->body.npos) << answer->body;
    EXPECT_NE(answer->body.find("Nothing of it was kept."), answer->body.npos);
    // The refusals are pages too and must parse as XML like the others.
    EXPECT_TRUE(WellFormed(scratch_, answer->body)) << answer->body;
  }
  // Looked at once after all cases: had one of them stored its upload, its file would be listed
  // here.
  EXPECT_EQ(NamesIn(Submissions()), std::vector<std::string>{});
  EXPECT_EQ(NamesIn(Logs()), std::vector<std::string>{});
}

TEST_F(RobotHttp, RefusesUploadsPastTheDeadline) {
  // A date long past, so the result does not depend on the clock of the machine.
  RunningRobot robot(Data(), {"--deadline", "2000-01-01T00:00Z"});
  httplib::Client client = robot.Client();
  // The log itself is a good one, so the refusal can come from the deadline alone.
  const auto answer = client.Post("/upload", Form("UA3XYZ.cbr", SmallLog("UA3XYZ", 1)));
  ASSERT_TRUE(answer);
  EXPECT_EQ(answer->status, 403);
  EXPECT_NE(answer->body.find("The deadline has passed"), answer->body.npos);
  // The start page still answers after the deadline, but offers nothing to send.
  const auto form = client.Get("/");
  ASSERT_TRUE(form);
  EXPECT_EQ(form->body.find("<form"), form->body.npos) << "no form past the deadline";
  EXPECT_EQ(NamesIn(Submissions()), std::vector<std::string>{});
}

TEST_F(RobotHttp, RefusesTheUploadsOfAnAddressBeyondItsMinute) {
  // A limit of two keeps the test short: the uploads with serials 1 and 2 pass and the third is
  // refused.
  RunningRobot robot(Data(), {"--uploads-per-minute", "2"});
  httplib::Client client = robot.Client();
  for (int serial = 1; serial <= 2; ++serial) {
    const auto answer = client.Post("/upload", Form("a.cbr", SmallLog("UA3XYZ", serial)));
    ASSERT_TRUE(answer);
    EXPECT_EQ(answer->status, 200);
  }
  const auto answer = client.Post("/upload", Form("a.cbr", SmallLog("UA3XYZ", 3)));
  ASSERT_TRUE(answer);
  EXPECT_EQ(answer->status, 429);
  // A missing header would give an empty text, on which stoi throws and so fails the test.
  const int retry_after = std::stoi(answer->get_header_value("Retry-After"));
  // The wait is given in whole seconds: at least 1, so that a client does not come back at once,
  // and no more than the minute the limit is counted over.
  EXPECT_GE(retry_after, 1);
  EXPECT_LE(retry_after, 60);
  EXPECT_NE(answer->body.find("More than 2 logs a minute"), answer->body.npos) << answer->body;
  // The refused third log took no number and left no file.
  EXPECT_EQ(NamesIn(Submissions()),
            (std::vector<std::string>{"000001-UA3XYZ.log", "000002-UA3XYZ.log"}));
}

TEST_F(RobotHttp, ALaterLogOfTheCallsignInOtherCaseReplacesTheLatestAndBothAreKept) {
  const std::string first = SmallLog("UA3XYZ", 1);
  // The same callsign in lower case, with another serial, so the two logs can be told apart by
  // their bytes.
  const std::string second = SmallLog("ua3xyz", 2);
  RunningRobot robot(Data());
  httplib::Client client = robot.Client();
  for (const std::string* log : {&first, &second}) {
    const auto answer = client.Post("/upload", Form("", "", *log));
    ASSERT_TRUE(answer);
    ASSERT_EQ(answer->status, 200) << answer->body;
  }
  const std::vector<std::string> kept = NamesIn(Submissions());
  // Stops the test on another count, since the next lines index the list.
  ASSERT_EQ(kept.size(), 2u);
  // The names begin with the number, so the first upload comes first in the list.
  EXPECT_EQ(ReadBytes(Submissions() / kept[0]), first);
  EXPECT_EQ(ReadBytes(Submissions() / kept[1]), second);
  // Both spellings lead to one file, named in upper case; a second file here would enter the
  // callsign twice.
  EXPECT_EQ(NamesIn(Logs()), std::vector<std::string>{"UA3XYZ.log"});
  // The later upload wins, although its callsign was written otherwise.
  EXPECT_EQ(ReadBytes(Logs() / "UA3XYZ.log"), second);
  const auto list = client.Get("/logs");
  ASSERT_TRUE(list);
  // The list counts callsigns and not uploads: two logs came in, and it says 1.
  EXPECT_NE(list->body.find("1 callsign has sent a log"), list->body.npos) << list->body;
}

TEST_F(RobotHttp, PagesComeInTheReadersLanguage) {
  RunningRobot robot(Data());
  httplib::Client client = robot.Client();
  // A language asked for in the address is remembered in a cookie; one taken from the browser's
  // header or from a cookie sent along sets none. In the second case German is not offered, so
  // English with q 0.5 comes before Russian with 0.4. The address that leads nowhere shows that
  // the error page follows the reader's language too.
  const struct {
    std::string path;
    httplib::Headers headers;
    std::string words;
    std::string cookie;  // the lang cookie set, if any
  } cases[] = {
      {"/", {{"Accept-Language", "ru-RU,ru;q=0.9,en;q=0.8"}}, "Отправьте свой журнал", ""},
      {"/", {{"Accept-Language", "de-DE,en;q=0.5,ru;q=0.4"}}, "Send your log", ""},
      {"/?lang=en", {{"Accept-Language", "ru"}}, "Send your log", "lang=en"},
      {"/logs?lang=ru", {}, "Пока не получено ни одного журнала", "lang=ru"},
      {"/logs", {{"Cookie", "lang=ru"}, {"Accept-Language", "en"}}, "Полученные журналы", ""},
      {"/nowhere", {{"Accept-Language", "ru"}}, "Такой страницы нет", ""},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.path);
    const auto page = client.Get(c.path, c.headers);
    ASSERT_TRUE(page);
    EXPECT_NE(page->body.find(c.words), page->body.npos) << page->body;
    // The cookie's attributes may follow the value. With no cookie expected this line passes by
    // itself, and the next one does the checking.
    EXPECT_TRUE(page->get_header_value("Set-Cookie").starts_with(c.cookie));
    EXPECT_EQ(page->has_header("Set-Cookie"), !c.cookie.empty());
    EXPECT_TRUE(WellFormed(scratch_, page->body)) << page->body;
  }
  // The answer to a refused upload follows the header as well, not just the pages fetched with
  // GET.
  const auto refused = client.Post("/upload", {{"Accept-Language", "ru"}}, Form("", ""));
  ASSERT_TRUE(refused);
  EXPECT_NE(refused->body.find("Ничего не прислано"), refused->body.npos) << refused->body;
}

TEST_F(RobotHttp, ASecondRobotCannotTakeThePortOfTheFirst) {
  RunningRobot first(Data());
  // The second robot gets a data folder of its own, so the port is the one thing the two share.
  const std::string address = "127.0.0.1:" + std::to_string(first.port());
  // Should it listen all the same, it is ended after a while and the status tells.
  const test_support::ProgramResult second = test_support::RunCommand(test_support::CommandLine(
      "/usr/bin/timeout", {"60", QSOTALLY_ROBOT, "--data", (scratch_ / "other").string(),
                           "--listen", address, "--language", "en"}));
  // The timeout command gives 124 when it has to end the program, so 1 is the robot's own status
  // for having given up.
  EXPECT_EQ(second.status, 1);
  EXPECT_EQ(second.out, "");
  // The whole error output is compared, so nothing else may be written there; --language en fixes
  // its wording.
  EXPECT_EQ(second.err, "cannot listen on http://" + address + "/.\n");
}

}  // namespace
}  // namespace robot
