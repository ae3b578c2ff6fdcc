/*
 * Runs the robot program as a child whose standard output comes back through a pipe. The
 * constructor blocks until the first line names the address, takes the port from it, and from then
 * on clients can connect. The process id tells whether a child is still to be killed, so killing
 * by hand and again in the destructor works.
 */
#include "robot/tests/posix/running_robot.h"

#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <stdexcept>

namespace robot {
namespace {

constexpr std::string_view kListening = "Listening on http://127.0.0.1:";

// The first line the child writes, without its line break; what came before the end when it
// ends first.
std::string FirstLine(int output) {
  std::string line;
  // Reads one byte at a time, so nothing after the line break is taken from the pipe.
  char c = 0;
  while (read(output, &c, 1) == 1 && c != '\n') line += c;
  return line;
}

}  // namespace

RunningRobot::RunningRobot(const std::filesystem::path& data,
                           const std::vector<std::string>& more_arguments) {
  std::vector<std::string> arguments = {QSOTALLY_ROBOT, "--data",     data.string(), "--listen",
                                        "127.0.0.1:0",  "--language", "en"};
  arguments.insert(arguments.end(), more_arguments.begin(), more_arguments.end());
  int pipe_ends[2];
  if (pipe(pipe_ends) != 0) throw std::runtime_error("no pipe for the robot's output");
  pid_ = fork();
  if (pid_ == 0) {
    dup2(pipe_ends[1], STDOUT_FILENO);
    close(pipe_ends[0]);
    close(pipe_ends[1]);
    std::vector<char*> argv;
    // execv wants writable pointers and a null at the end; they point into `arguments`, which
    // lives until the call.
    for (std::string& argument : arguments) argv.push_back(argument.data());
    argv.push_back(nullptr);
    execv(argv[0], argv.data());
    // Reached when execv fails. _exit skips the exit handlers and stream buffers copied from the
    // parent.
    _exit(127);
  }
  // While the parent held this end open, a child that died early would never give end of file, and
  // FirstLine would wait forever.
  close(pipe_ends[1]);
  output_ = pipe_ends[0];
  const std::string line = FirstLine(output_);
  if (!line.starts_with(kListening) || !line.ends_with("/")) {
    Kill();
    throw std::runtime_error("the robot did not say where it listens: '" + line + "'");
  }
  // stoi stops at the closing slash, so "43121/" gives 43121.
  port_ = std::stoi(line.substr(kListening.size()));
}

RunningRobot::~RunningRobot() {
  Kill();
  if (output_ >= 0) close(output_);
}

httplib::Client RunningRobot::Client() const {
  httplib::Client client("127.0.0.1", port_);
  client.set_read_timeout(60);
  client.set_write_timeout(60);
  return client;
}

void RunningRobot::Kill() {
  // Also keeps -1 from reaching kill, where it would signal every process the user may signal.
  if (pid_ <= 0) return;
  kill(pid_, SIGKILL);
  // Waiting reaps the child, so no zombie remains and its files are closed before a test opens
  // them.
  waitpid(pid_, nullptr, 0);
  pid_ = -1;
}

}  // namespace robot
