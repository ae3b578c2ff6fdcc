/*
 * Serves the upload form, the upload itself and the list of logs. An upload passes through the
 * rate limit, the deadline, the reading of the form, the check of the log and the store, in that
 * order, and the first step that fails sends its page and ends the request. Pages take their words
 * from FrameOf and leave through SendPage, which also sets the status.
 */
#include "robot/public_routes.h"

#include <chrono>
#include <iostream>
#include <string_view>
#include <variant>

#include "robot/answer_page.h"
#include "robot/logs_page.h"
#include "robot/upload_check.h"
#include "robot/upload_form.h"
#include "robot/upload_page.h"
#include "text/errors.h"

namespace robot {
namespace {

// The deadline's own instant is already too late. The clock is read at each call, so a form opened
// in time can still be refused when it is sent.
bool DeadlinePassed(const RobotArguments& arguments) {
  return arguments.deadline && std::chrono::system_clock::now() >= *arguments.deadline;
}

// A log can be read and kept without being scored; `facts.score` is then left as SubmissionFacts
// sets it.
SubmissionFacts FactsOf(const UploadReading& reading, const std::string& address) {
  SubmissionFacts facts;
  facts.callsign = reading.callsign;
  facts.category = reading.category;
  facts.qso_lines = reading.qso_lines;
  if (reading.score) facts.score = reading.score->total_score;
  facts.address = address;
  return facts;
}

// Answers an upload: each refusal has its status and leaves nothing behind; an accepted log
// is answered only once the store holds it for good, so that no receipt ever names a log a
// crash could still lose. The check runs before the store is touched, outside its lock.
void Upload(const httplib::Request& request, httplib::Response& response, RobotSite& site) {
  // The answer's language links lead to "/", because a link sends a GET and /upload is routed for
  // POST only.
  const PageFrame frame = FrameOf(request, site, "/");
  const RobotWords& words = frame.words;
  const auto refuse = [&](int status, std::string_view why) {
    SendPage(request, response, status,
             NoticePage(frame, words.refused_heading, {why, words.nothing_kept}));
  };
  // Asked first, so that an address over its limit costs neither a check of its log nor a write to
  // the store. The same count of seconds goes into the header and the page.
  if (const auto wait = site.limiter.Admit(request.remote_addr, UploadLimiter::Clock::now())) {
    response.set_header("Retry-After", std::to_string(wait->count()));
    return refuse(429, words.too_many_uploads(site.arguments.uploads_per_minute, wait->count()));
  }
  if (DeadlinePassed(site.arguments)) return refuse(403, words.deadline_passed);

  const httplib::MultipartFormData file = request.get_file_value("log");
  const httplib::MultipartFormData text = request.get_file_value("text");
  const auto log = UploadedLog({file.filename, file.content, text.content});
  if (const FormProblem* problem = std::get_if<FormProblem>(&log)) {
    // The problem's value is the index of its text, so `form_problems` must keep the order of
    // FormProblem in each language. The refusals below are found the same way.
    return refuse(*problem == FormProblem::kTooLarge ? 413 : 400,
                  words.form_problems[static_cast<std::size_t>(*problem)]);
  }
  // This is a view, not a copy: `file` and `text` stay as locals so that the uploaded bytes live
  // until the store and the answer are done with them.
  const std::string_view bytes = std::get<std::string_view>(log);
  const UploadCheck check = CheckUpload(bytes, site.arguments.zone_column);
  if (check.refusal) return refuse(400, words.refusals[static_cast<std::size_t>(*check.refusal)]);

  Submission receipt;
  try {
    receipt = site.store.Keep(bytes, FactsOf(check.reading, request.remote_addr));
  } catch (const text::Error& error) {
    // The cause goes to standard error for whoever runs the robot; the sender is told only that
    // the log was not kept.
    std::cerr << "qsotally-robot: " << error.what() << std::endl;
    return SendPage(request, response, 500,
                    NoticePage(frame, words.error_heading, {words.not_kept_fault}));
  }
  SendPage(request, response, 200, AnswerPage(frame, LanguageOf(request), check.reading, receipt));
}

}  // namespace

// The handlers hold `site` by reference, so it must outlive the server's serving.
void AddPublicRoutes(httplib::Server& server, RobotSite& site) {
  server.Get("/", [&site](const httplib::Request& request, httplib::Response& response) {
    SendPage(request, response, 200,
             UploadPage(FrameOf(request, site), site.arguments.deadline,
                        DeadlinePassed(site.arguments)));
  });
  server.Post("/upload", [&site](const httplib::Request& request, httplib::Response& response) {
    Upload(request, response, site);
  });
  server.Get("/logs", [&site](const httplib::Request& request, httplib::Response& response) {
    SendPage(request, response, 200, LogsPage(FrameOf(request, site), site.store.Latest()));
  });
}

}  // namespace robot
