/*
 * Renders the committee's page and its login page in memory, without a server, and searches the
 * markup for exact fragments. Each test builds the input, a CommitteeView or the refused flag, and
 * passes it with a PageFrame in the same language. The submissions test looks at the table's cells
 * and links, the run test at the sentence for each phase, and the login test at the form and its
 * refusal.
 */
#include "robot/committee_pages.h"

#include <gtest/gtest.h>

#include <chrono>
#include <string>

#include "program_shell/command_line.h"
#include "robot/robot_words.h"

namespace {

using messages::Id;
using messages::Language;
using messages::Message;
using Phase = robot::ContestRunState::Phase;

robot::PageFrame FrameIn(Language language) {
  return {robot::RobotWordsIn(language), "Field Day", "/committee"};
}

// Compares byte for byte, so spaces, quotes and the order of attributes in an expected part must
// be those of the page.
bool Holds(const std::string& page, const std::string& part) {
  return page.find(part) != std::string::npos;
}

// A submission with markup in what its sender chose, and one that could not be scored.
std::vector<robot::Submission> TwoSubmissions() {
  robot::Submission first;
  first.number = 7;
  first.time = "2026-12-17T16:46:45Z";
  first.size = 520;
  first.sha256 = std::string(64, 'a');
  first.file_name = "000007-UA1AAA.log";
  first.facts = {"UA1AAA", "SINGLE-OP <LOW> & \"QRP\"", 7, 616, "192.0.2.1"};
  // The copy keeps the first one's time, size, hash and file name; the number and the facts are
  // what tells the two apart.
  robot::Submission second = first;
  second.number = 8;
  // The missing score is what the page must show as "not scored".
  second.facts = {"RN3BB", "", 4, std::nullopt, "2001:db8::1"};
  return {first, second};
}

// 2026-12-17 16:00:00 UTC and 16:05:30 UTC.
const std::chrono::system_clock::time_point kStarted{std::chrono::seconds(1797523200)};
const std::chrono::system_clock::time_point kEnded = kStarted + std::chrono::seconds(330);

TEST(CommitteePage, ListsEverySubmissionWithItsDownload) {
  robot::CommitteeView view;
  view.submissions = TwoSubmissions();
  const std::string page =
      robot::CommitteePage(FrameIn(Language::kEnglish), Language::kEnglish, view);

  EXPECT_TRUE(Holds(page, "2 submissions received"));
  EXPECT_TRUE(Holds(page, ">SINGLE-OP &lt;LOW&gt; &amp; &quot;QRP&quot;</td>")) << page;
  // The escaped cell alone would not prove this: the raw text could still stand elsewhere on the
  // page.
  EXPECT_FALSE(Holds(page, "<LOW>"));
  // Each cell's part runs from ">" to "</td>", so the whole content must agree: ">520</td>" is not
  // found in a cell holding 1520. The second link ends in 8 although that submission's file name
  // says 000007, so it comes from the number.
  for (const char* cell : {">7</td>", ">2026-12-17T16:46:45Z</td>", ">UA1AAA</td>", ">520</td>",
                           ">616</td>", ">192.0.2.1</td>", ">2001:db8::1</td>", ">not scored</td>",
                           "<a href=\"/committee/submissions/7\">download</a>",
                           "<a href=\"/committee/submissions/8\">download</a>"}) {
    EXPECT_TRUE(Holds(page, cell)) << cell;
  }
  EXPECT_TRUE(Holds(page, ">" + std::string(64, 'a') + "</td>"));
}

TEST(CommitteePage, SaysWhereTheRunStandsAndLinksItsStandings) {
  robot::ContestRunState never;
  robot::ContestRunState running;
  running.phase = Phase::kRunning;
  running.started = kStarted;
  // Each state starts as a copy of the one before, so the failed one still carries the times and
  // the tally of the finished one.
  robot::ContestRunState finished = running;
  finished.phase = Phase::kFinished;
  finished.ended = kEnded;
  finished.tally = {12, 1};
  robot::ContestRunState failed = finished;
  failed.phase = Phase::kFailed;
  // The state holds a message id and no finished text, which lets the page word the failure in its
  // own language, as the last case checks in Russian.
  failed.error = Message::Of<Id::kLogFoldersHoldNoFile>();
  const std::string link = "<a href=\"/committee/results/standings.html\">";
  // The link is expected when standings exist and no run is under way: a run before the robot's
  // start still counts, while a running one hides the link even though the file is there.
  const struct {
    const char* name;
    robot::ContestRunState run;
    bool standings_exist;
    bool already_running;
    Language language;
    std::string says;
    bool linked;
  } cases[] = {
      {"never run, no standings", never, false, false, Language::kEnglish,
       "The contest has not been scored since the robot started.", false},
      {"never run since the start, standings of a run before", never, true, false,
       Language::kEnglish, "The contest has not been scored since the robot started.", true},
      {"running: the standings are being replaced", running, true, false, Language::kEnglish,
       "The contest is being scored, since 2026-12-17T16:00:00Z.", false},
      {"a press while running", running, true, true, Language::kEnglish,
       "A run is already under way: no second one was started.", false},
      {"finished", finished, true, false, Language::kEnglish,
       "The last run finished at 2026-12-17T16:05:30Z: 12 logs scored, 1 failed.", true},
      {"finished, in Russian", finished, true, false, Language::kRussian,
       "Последний подсчёт закончен 2026-12-17T16:05:30Z. Журналов подсчитано: 12, с ошибкой: 1.",
       true},
      {"failed, its message in the page's language", failed, false, false, Language::kRussian,
       "Последний подсчёт не удался 2026-12-17T16:05:30Z: в папках LOG нет ни одного файла", false},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    robot::CommitteeView view;
    view.run = c.run;
    view.standings_exist = c.standings_exist;
    view.already_running = c.already_running;
    const std::string page = robot::CommitteePage(FrameIn(c.language), c.language, view);
    EXPECT_TRUE(Holds(page, c.says)) << page;
    // Comparing with the flag checks both ways: the link is there when expected and absent
    // otherwise.
    EXPECT_EQ(Holds(page, link), c.linked);
    // The button's form stays on the page in every phase, also while a run is under way.
    EXPECT_TRUE(Holds(page, "<form method=\"post\" action=\"/committee/run\">"));
  }
}

TEST(CommitteeLoginPage, AsksForTheTokenAndSaysWhenOneWasWrong) {
  for (const bool refused : {false, true}) {
    SCOPED_TRACE(refused);
    const std::string page =
        robot::CommitteeLoginPage(FrameIn(Language::kEnglish), Language::kEnglish, refused);
    EXPECT_TRUE(Holds(page, "<form method=\"post\" action=\"/committee/login\">"));
    // The part stops before the tag's end, so further attributes may follow.
    EXPECT_TRUE(Holds(page, "<input type=\"password\" id=\"token\" name=\"token\""));
    // The first visit must not show the refusal.
    EXPECT_EQ(Holds(page, "That is not the committee's token."), refused);
  }
  EXPECT_TRUE(
      Holds(robot::CommitteeLoginPage(FrameIn(Language::kRussian), Language::kRussian, true),
            "Это не ключ судейской коллегии."));
}

}  // namespace
