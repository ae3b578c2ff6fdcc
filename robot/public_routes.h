#pragma once

#include <httplib.h>

#include "robot/robot_site.h"

namespace robot {

// The pages anyone may open: GET / (the upload form), POST /upload (a log sent, answered at
// once) and GET /logs (the logs received).
void AddPublicRoutes(httplib::Server& server, RobotSite& site);

}  // namespace robot
