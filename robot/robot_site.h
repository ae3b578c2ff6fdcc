#pragma once

#include <httplib.h>

#include <string>

#include "messages/catalogue.h"
#include "robot/page_frame.h"
#include "robot/robot_arguments.h"
#include "robot/submission_store.h"
#include "robot/upload_limiter.h"

namespace robot {

// What every route of the robot shares, the committee's too.
struct RobotSite {
  const RobotArguments& arguments;
  SubmissionStore& store;
  UploadLimiter limiter;
};

// The language the page answering `request` is in: ?lang=, else the lang cookie, else the
// browser's Accept-Language, else English.
messages::Language LanguageOf(const httplib::Request& request);

// The frame of the page answering `request`: its reader's words, the contest's name, and the
// page's own path for the language switch (`path`, or the request's own when empty).
PageFrame FrameOf(const httplib::Request& request, const RobotSite& site,
                  std::string_view path = {});

// Answers with an XHTML page; a ?lang= that names a language is kept as the lang cookie, so
// that every later page, an upload's answer too, comes in it.
void SendPage(const httplib::Request& request, httplib::Response& response, int status,
              std::string page);

}  // namespace robot
