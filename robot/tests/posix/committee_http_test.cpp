// The committee's side of qsotally-robot as a committee meets it: the robot started on a free
// port of the loopback with a scratch data folder, logs uploaded and the committee's pages
// opened by real HTTP.
#include <gtest/gtest.h>

#include <chrono>
#include <string>
#include <thread>
#include <vector>

#include "robot/tests/posix/running_robot.h"
#include "test_support/files.h"
#include "test_support/programs.h"

namespace robot {
namespace {

using test_support::Fixture;

// Uploaded in this order, they become submissions 1, 2 and 3; the download of number 2 below
// relies on it.
constexpr const char* kLogs[] = {"RN3BB.log", "UA1AAA.log", "UR5EE.log"};

bool Holds(const std::string& text, const std::string& part) {
  return text.find(part) != std::string::npos;
}

// Whether xmllint reads the page as well-formed XML.
bool WellFormed(const test_support::ScratchFolder& scratch, const std::string& page) {
  const std::filesystem::path file = scratch / "page.xhtml";
  test_support::WriteBytes(file, page);
  // With --noout xmllint prints no document, and its exit status is 0 when the page parses.
  return test_support::RunProgram(XMLLINT, {"--noout", file.string()}).status == 0;
}

// The login form, which every committee URL answers without the token.
bool IsLoginForm(const httplib::Result& answer) {
  // The result is tested first, because without an answer there is no response to look into.
  return answer && answer->status == 401 &&
         answer->get_header_value("Content-Type") == "application/xhtml+xml; charset=utf-8" &&
         Holds(answer->body, "<form method=\"post\" action=\"/committee/login\">") &&
         Holds(answer->body, "name=\"token\"");
}

class CommitteeHttp : public ::testing::Test {
 protected:
  // A folder below the scratch folder, so that the page written for xmllint does not land among
  // the robot's data.
  std::filesystem::path Data() const { return scratch_ / "data"; }

  // The token as the committee reads it from the file, the line break left out.
  std::string Token() const {
    std::string token = test_support::ReadBytes(Data() / "committee-token");
    while (!token.empty() && (token.back() == '\n' || token.back() == '\r')) token.pop_back();
    return token;
  }

  // Reads the token file at each call, so the robot must have started and written it.
  httplib::Headers WithCookie() const { return {{"Cookie", "committee=" + Token()}}; }

  // The committee's page once its run has ended, asked again until it has.
  std::string PageOnceTheRunHasEnded(httplib::Client& client) const {
    // Has no limit of its own: it goes on until the page no longer says that the run is under way.
    // A failed request ends it with an empty text, on which the caller's checks then fail. The
    // sentence is the English one, which the robot gives as the request names no language.
    for (;;) {
      const auto page = client.Get("/committee", WithCookie());
      if (!page || page->status != 200) return "";
      if (!Holds(page->body, "The contest is being scored")) return page->body;
      std::this_thread::sleep_for(std::chrono::milliseconds(50));
    }
  }

  // Belongs to the fixture and so outlives the robot declared in a test's body, which still has
  // its folder while it ends.
  test_support::ScratchFolder scratch_;
};

TEST_F(CommitteeHttp, EveryCommitteeUrlAsksForTheTokenWithoutIt) {
  RunningRobot robot(Data());
  httplib::Client client = robot.Client();
  const httplib::Headers wrong_cookie = {{"Cookie", "committee=" + std::string(64, '0')}};
  for (const httplib::Headers& headers : {httplib::Headers{}, wrong_cookie}) {
    SCOPED_TRACE(headers.empty() ? "no cookie" : "a wrong cookie");
    // Nothing has been uploaded or scored yet, and still the answer is the login form and not 404:
    // without the token a request does not learn what exists.
    for (const char* path :
         {"/committee", "/committee/submissions/1", "/committee/results/standings.html"}) {
      SCOPED_TRACE(path);
      EXPECT_TRUE(IsLoginForm(client.Get(path, headers)));
    }
    EXPECT_TRUE(IsLoginForm(client.Post("/committee/run", headers, "", "text/plain")));
  }
  // Shows that the refused posts above did not start a run behind the login form.
  EXPECT_FALSE(std::filesystem::exists(Data() / "results")) << "a run started without the token";

  const auto wrong = client.Post("/committee/login", httplib::Params{{"token", "not-the-token"}});
  EXPECT_TRUE(IsLoginForm(wrong));
  EXPECT_TRUE(Holds(wrong->body, "That is not the committee's token."));
  // A refused login must not hand out a cookie.
  EXPECT_FALSE(wrong->has_header("Set-Cookie"));
  EXPECT_TRUE(WellFormed(scratch_, wrong->body));
}

TEST_F(CommitteeHttp, TheCommitteeDownloadsTheLogsAndScoresTheContest) {
  RunningRobot robot(Data());
  httplib::Client client = robot.Client();
  for (const char* log : kLogs) {
    // Both fields of the upload form are sent, the text field empty, as a browser does when a file
    // was chosen.
    const auto answer = client.Post(
        "/upload",
        httplib::MultipartFormDataItems{
            {"log", Fixture(std::string("crosscheck/") + log), log, "application/octet-stream"},
            {"text", "", "", ""}});
    ASSERT_TRUE(answer);
    // Stops the test here, since a refused log would shift the numbers used below.
    ASSERT_EQ(answer->status, 200) << log;
  }

  const auto login = client.Post("/committee/login", httplib::Params{{"token", Token()}});
  ASSERT_TRUE(login);
  // After 303 a browser fetches the new address with GET, so reloading the page does not send the
  // token again.
  EXPECT_EQ(login->status, 303);
  EXPECT_EQ(login->get_header_value("Location"), "/committee");
  // The cookie carries the token itself. HttpOnly keeps it from scripts, SameSite=Strict from
  // requests that other sites cause, and Path limits it to the committee's pages.
  EXPECT_EQ(login->get_header_value("Set-Cookie"),
            "committee=" + Token() + "; HttpOnly; SameSite=Strict; Path=/committee");

  // The client keeps no cookies between requests, so each one is given the cookie by hand.
  const auto page = client.Get("/committee", WithCookie());
  ASSERT_TRUE(page);
  EXPECT_EQ(page->status, 200);
  EXPECT_TRUE(WellFormed(scratch_, page->body));
  for (const char* part : {">RN3BB</td>", ">UA1AAA</td>", ">UR5EE</td>", ">127.0.0.1</td>",
                           "href=\"/committee/submissions/1\"", "href=\"/committee/submissions/3\"",
                           "The contest has not been scored since the robot started."}) {
    EXPECT_TRUE(Holds(page->body, part)) << part;
  }

  const auto download = client.Get("/committee/submissions/2", WithCookie());
  ASSERT_TRUE(download);
  EXPECT_EQ(download->status, 200);
  // The download gives back the uploaded bytes unchanged.
  EXPECT_EQ(download->body, Fixture("crosscheck/UA1AAA.log"));
  EXPECT_EQ(download->get_header_value("Content-Disposition"),
            "attachment; filename=\"000002-UA1AAA.log\"");
  // One past the last submission: with the token a missing one is told as 404.
  EXPECT_EQ(client.Get("/committee/submissions/4", WithCookie())->status, 404);

  const auto run = client.Post("/committee/run", WithCookie(), "", "text/plain");
  ASSERT_TRUE(run);
  EXPECT_EQ(run->status, 303);
  EXPECT_EQ(run->get_header_value("Location"), "/committee");
  // The post answers before the scoring has to be done, so the result is read from the page once
  // the run has ended.
  const std::string after = PageOnceTheRunHasEnded(client);
  EXPECT_TRUE(Holds(after, "3 logs scored, 0 failed.")) << after;
  EXPECT_TRUE(Holds(after, "<a href=\"/committee/results/standings.html\">"));

  const auto standings = client.Get("/committee/results/standings.html", WithCookie());
  ASSERT_TRUE(standings);
  EXPECT_EQ(standings->status, 200);
  EXPECT_EQ(standings->get_header_value("Content-Type"), "text/html; charset=utf-8");
  for (const char* callsign : {"RN3BB", "UA1AAA", "UR5EE"}) {
    EXPECT_TRUE(Holds(standings->body, callsign)) << callsign;
  }
  const auto csv = client.Get("/committee/results/standings.csv", WithCookie());
  ASSERT_TRUE(csv);
  EXPECT_EQ(csv->get_header_value("Content-Type"), "text/csv; charset=utf-8");
  // The line break before it pins the match to the start of a row: 1 in the first column and
  // UA1AAA in the second.
  EXPECT_TRUE(Holds(csv->body, "\n1,UA1AAA,")) << csv->body;

  // Ways out of the results folder: plain dots, encoded dots, an encoded slash, an encoded
  // absolute path and a climb through a subfolder to the token's own file.
  for (const char* escape :
       {"/committee/results/../robot.sqlite", "/committee/results/%2e%2e/robot.sqlite",
        "/committee/results/..%2Frobot.sqlite", "/committee/results/%2Fetc%2Fpasswd",
        "/committee/results/UA1AAA", "/committee/results/UA1AAA/../../committee-token"}) {
    SCOPED_TRACE(escape);
    const auto refused = client.Get(escape, WithCookie());
    ASSERT_TRUE(refused);
    EXPECT_EQ(refused->status, 404);
    // Even the refusal's page must not give the token away.
    EXPECT_FALSE(Holds(refused->body, Token()));
  }
}

}  // namespace
}  // namespace robot
