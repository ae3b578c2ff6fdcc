#pragma once

#include <httplib.h>

#include "robot/robot_site.h"

namespace robot {

// The committee's pages, each behind the token of DIR/committee-token (made at the first
// start): GET /committee (the login form, or with the cookie the committee's page), POST
// /committee/login, GET /committee/submissions/N (a submission's bytes), POST /committee/run
// (a contest run into DIR/results) and GET /committee/results/PATH (that run's files).
// Throws text::Error when the token cannot be read or made.
void AddCommitteeRoutes(httplib::Server& server, RobotSite& site);

}  // namespace robot
