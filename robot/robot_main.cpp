// qsotally-robot: the log robot of a contest, over HTTP.
#include <string>
#include <vector>

#include "messages/message.h"
#include "program_shell/command_line.h"
#include "robot/committee_routes.h"
#include "robot/robot_arguments.h"
#include "robot/robot_server.h"

// The arguments are parsed before ServeRobot opens the data folder or binds the port, so a bad
// option leaves both untouched. The language is set after the parse, which knows nothing of it.
// ServeRobot blocks while it serves.
int main(int argc, char** argv) {
  using messages::Id;
  using messages::Message;
  return program_shell::RunCommandLineTool(
      "qsotally-robot", Message::Of<Id::kQsotallyRobotUsage>(), argc, argv,
      [](const std::vector<std::string>& arguments, messages::Language language) {
        robot::RobotArguments parsed = robot::ParseRobotArguments(arguments);
        parsed.language = language;
        const robot::RouteAdder committee_routes[] = {robot::AddCommitteeRoutes};
        robot::ServeRobot(parsed, committee_routes);
        return 0;
      });
}
