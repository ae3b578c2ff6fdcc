#pragma once

// qsotally-robot started as a child process on a free port of the loopback, as a script would
// start it, for tests that speak HTTP to it.

#include <httplib.h>
#include <sys/types.h>

#include <filesystem>
#include <string>
#include <vector>

namespace robot {

class RunningRobot {
 public:
  // Starts the robot on `data` at 127.0.0.1:0 with `more_arguments`, and waits for the line
  // that names its address. Throws std::runtime_error when it ends before saying it.
  explicit RunningRobot(const std::filesystem::path& data,
                        const std::vector<std::string>& more_arguments = {});
  RunningRobot(const RunningRobot&) = delete;
  RunningRobot& operator=(const RunningRobot&) = delete;
  ~RunningRobot();

  int port() const { return port_; }
  // A client of the robot, which waits long enough for a busy machine.
  httplib::Client Client() const;
  // Ends the robot at once, as a power cut or `kill -9` would, and waits until it is gone.
  void Kill();

 private:
  pid_t pid_ = -1;
  int output_ = -1;  // the read end of its standard output
  int port_ = 0;
};

}  // namespace robot
