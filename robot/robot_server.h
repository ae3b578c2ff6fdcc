#pragma once

#include <httplib.h>

#include <functional>
#include <span>

#include "robot/robot_arguments.h"
#include "robot/robot_site.h"

namespace robot {

// Adds routes of their own to the robot's server, given what the robot's routes share: the
// committee's pages come in through one of these.
using RouteAdder = std::function<void(httplib::Server& server, RobotSite& site)>;

// Opens the data folder, listens on the address, prints "Listening on URL" as the first line
// of standard output and serves the public pages and `more_routes` until the process ends.
// Throws text::Error when the folder or the address cannot be used.
void ServeRobot(const RobotArguments& arguments, std::span<const RouteAdder> more_routes);

}  // namespace robot
