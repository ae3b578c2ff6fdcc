/*
 * Answers the committee's requests: signing in, showing the page, handing out submissions and
 * results files, and starting contest runs. AddCommitteeRoutes makes one Committee that all its
 * handlers share, and a wrapper checks the cookie before a handler runs, except on the login
 * route, which issues that cookie. Handlers may run at once on several server threads: the token
 * and the contest settings are const, and ContestRuns locks its own state. The site is held by
 * reference, so it must outlive the routes.
 */
#include "robot/committee_routes.h"

#include <charconv>
#include <memory>
#include <optional>
#include <string>

#include "contest/standings_folder.h"
#include "platform/file_system.h"
#include "robot/committee_contest.h"
#include "robot/committee_pages.h"
#include "robot/committee_token.h"
#include "robot/contest_runs.h"
#include "robot/page_language.h"
#include "robot/results_files.h"

namespace robot {
namespace {

constexpr std::string_view kCookieName = "committee";
constexpr std::string_view kCommitteePath = "/committee";

// What the committee's routes share for as long as the server keeps them.
struct Committee {
  // The lambda keeps this and is called later on a run's thread, so the object must stay where it
  // was made, as it does under make_shared. Members are set in declaration order: site has to
  // precede contest, which is built from it.
  Committee(RobotSite& robot_site, CommitteeToken committee_token)
      : site(robot_site),
        token(std::move(committee_token)),
        contest{site.arguments.data, site.store.LogsFolder(), site.arguments.zone_column,
                site.arguments.cross_check_minutes},
        runs([this](messages::Language language) {
          return RunCommitteeContest(contest, language);
        }) {}

  RobotSite& site;
  const CommitteeToken token;
  const CommitteeContest contest;
  ContestRuns runs;  // last, so that a run under way ends before what it uses goes
};

bool SignedIn(const Committee& committee, const httplib::Request& request) {
  // CookieValue returns a view, so the header's text is kept in a local until the comparison is
  // done. A request without the cookie counts as not signed in.
  const std::string cookies = request.get_header_value("Cookie");
  const std::optional<std::string_view> presented = CookieValue(cookies, kCookieName);
  return presented && committee.token.Matches(*presented);
}

void SendLoginPage(const Committee& committee, const httplib::Request& request,
                   httplib::Response& response, bool refused) {
  SendPage(request, response, 401,
           CommitteeLoginPage(FrameOf(request, committee.site, kCommitteePath), LanguageOf(request),
                              refused));
}

void SendCommitteePage(Committee& committee, const httplib::Request& request,
                       httplib::Response& response, int status, bool already_running) {
  CommitteeView view;
  view.submissions = committee.site.store.All();
  // The state is read before the standings file is looked for, so when it says finished, the
  // look-up comes after that run's end.
  view.run = committee.runs.State();
  view.standings_exist =
      ResultsFile(ResultsFolder(committee.contest.data_folder), contest::kStandingsPageName)
          .has_value();
  view.already_running = already_running;
  SendPage(
      request, response, status,
      CommitteePage(FrameOf(request, committee.site, kCommitteePath), LanguageOf(request), view));
}

void SeeCommitteePage(httplib::Response& response) {
  // Status 303 makes the browser fetch the page with GET after a POST, so reloading it does not
  // send the form again.
  response.set_redirect(std::string(kCommitteePath), 303);
}

// A submission's file name as a Content-Disposition may carry it whatever the callsign held:
// ASCII letters, digits, "-", "_" and "." only.
std::string AttachmentName(std::string_view file_name) {
  // Works byte by byte: "R1ABC/P.log" becomes "R1ABC_P.log", and a two-byte UTF-8 letter becomes
  // two underscores. A quote or line break let through would end the quoted name or the header
  // early.
  std::string name(file_name);
  for (char& c : name) {
    const bool kept = (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') ||
                      c == '-' || c == '_' || c == '.';
    if (!kept) c = '_';
  }
  return name;
}

void ServeCommitteePage(Committee& committee, const httplib::Request& request,
                        httplib::Response& response) {
  SendCommitteePage(committee, request, response, 200, false);
}

void LogIn(Committee& committee, const httplib::Request& request, httplib::Response& response) {
  const std::string presented = request.get_param_value("token");
  // Past this check the text presented equals the token, so the cookie set below holds the token
  // itself, which is what SignedIn compares.
  if (!committee.token.Matches(presented)) return SendLoginPage(committee, request, response, true);
  // Only the committee's own pages ever see the cookie, and no other site's page can make the
  // browser send it.
  response.set_header("Set-Cookie", std::string(kCookieName) + "=" + presented +
                                        "; HttpOnly; SameSite=Strict; Path=/committee");
  SeeCommitteePage(response);
}

void ServeSubmission(Committee& committee, const httplib::Request& request,
                     httplib::Response& response) {
  const std::string number_text = request.matches[1].str();
  std::int64_t number = 0;
  const std::from_chars_result read =
      std::from_chars(number_text.data(), number_text.data() + number_text.size(), number);
  // The route admits digits only, so reading fails just on overflow: 9223372036854775808 is one
  // too many for the 64-bit number. That answers 404, like a number the store does not find.
  const std::optional<Submission> submission =
      read.ec == std::errc() ? committee.site.store.Find(number) : std::nullopt;
  if (!submission) {
    response.status = 404;
    return;
  }
  const std::optional<std::string> bytes = platform::ReadWholeFile(
      platform::NativeFileSystem(), committee.site.store.FileOf(*submission));
  // The store knows the submission but its file could not be read, hence 500 and not 404.
  if (!bytes) {
    response.status = 500;
    return;
  }
  response.set_header("Content-Disposition",
                      "attachment; filename=\"" + AttachmentName(submission->file_name) + "\"");
  response.set_content(*bytes, "application/octet-stream");
}

void StartRun(Committee& committee, const httplib::Request& request, httplib::Response& response) {
  // Start itself decides whether a run is under way, so two presses at once cannot both begin one.
  // The run that refused this press may end before the page reads the state, which then shows it
  // finished beside the notice.
  if (!committee.runs.Start(LanguageOf(request))) {
    return SendCommitteePage(committee, request, response, 409, true);
  }
  SeeCommitteePage(response);
}

void ServeResultsFile(Committee& committee, const httplib::Request& request,
                      httplib::Response& response) {
  const std::optional<std::filesystem::path> file =
      ResultsFile(ResultsFolder(committee.contest.data_folder), request.matches[1].str());
  const std::optional<std::string> bytes =
      file ? platform::ReadWholeFile(platform::NativeFileSystem(), *file) : std::nullopt;
  if (!bytes) {
    response.status = 404;
    return;
  }
  // Bytes are there only when a file was found, so file holds a value here.
  response.set_content(*bytes, std::string(ResultsContentType(*file)));
}

using CommitteeHandler = void (*)(Committee&, const httplib::Request&, httplib::Response&);

}  // namespace

// The token is read or made before the first route is added, so a throw leaves the server without
// any of these routes.
void AddCommitteeRoutes(httplib::Server& server, RobotSite& site) {
  // Held by every route, so that it lives as long as the server does.
  const auto shared = std::make_shared<Committee>(
      site, CommitteeToken::ReadOrCreate(site.arguments.data / "committee-token"));
  const auto for_anyone = [shared](CommitteeHandler handle) {
    return [shared, handle](const httplib::Request& request, httplib::Response& response) {
      handle(*shared, request, response);
    };
  };
  // Every route but the login answers only a request that carries the token's cookie.
  const auto signed_in = [shared](CommitteeHandler handle) {
    return [shared, handle](const httplib::Request& request, httplib::Response& response) {
      // The handler is not called without a matching cookie: a post to /committee/run then gets
      // the login page with 401 and starts nothing.
      if (!SignedIn(*shared, request)) return SendLoginPage(*shared, request, response, false);
      handle(*shared, request, response);
    };
  };
  server.Get("/committee", signed_in(ServeCommitteePage));
  server.Post("/committee/login", for_anyone(LogIn));
  server.Get(R"(/committee/submissions/(\d+))", signed_in(ServeSubmission));
  server.Post("/committee/run", signed_in(StartRun));
  server.Get(R"(/committee/results/(.*))", signed_in(ServeResultsFile));
}

}  // namespace robot
