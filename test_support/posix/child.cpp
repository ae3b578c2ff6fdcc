/*
 * Runs a callable in a forked copy of the process and carries the strings it returns back through
 * a pipe. The child applies the limits, calls the body, writes the serialised result and exits;
 * the parent reads to the end, reaps the child and parses. Limits and changes to memory end with
 * the child, so the parent keeps its own user and file size limit.
 */
#include "test_support/posix/child.h"

#include <grp.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <exception>
#include <stdexcept>
#include <string_view>

namespace test_support {
namespace {

constexpr uid_t kNobody = 65534;

void WriteAllTo(int fd, std::string_view bytes) {
  while (!bytes.empty()) {
    const ssize_t written = ::write(fd, bytes.data(), bytes.size());
    if (written < 0 && errno == EINTR) continue;
    if (written <= 0) return;
    // write may take fewer bytes than it was given, so the rest goes round again.
    bytes.remove_prefix(static_cast<std::size_t>(written));
  }
}

std::string ReadAllFrom(int fd) {
  std::string bytes;
  char buffer[4096];
  for (;;) {
    const ssize_t got = ::read(fd, buffer, sizeof buffer);
    if (got < 0 && errno == EINTR) continue;
    // 0 means that no write end is open any more; an error also ends the text with what has
    // arrived.
    if (got <= 0) return bytes;
    bytes.append(buffer, static_cast<std::size_t>(got));
  }
}

// Each text as its length, a newline and its bytes.
std::string Serialise(const std::vector<std::string>& texts) {
  std::string bytes;
  // {"ab", ""} becomes "2\nab0\n"; with the length known, a text may itself contain newlines.
  for (const std::string& text : texts) bytes += std::to_string(text.size()) + '\n' + text;
  return bytes;
}

std::vector<std::string> Deserialise(std::string_view bytes) {
  std::vector<std::string> texts;
  while (!bytes.empty()) {
    const std::size_t newline = bytes.find('\n');
    const std::size_t length = std::stoul(std::string(bytes.substr(0, newline)));
    // For "2\nab0\n" the newline is at 1 and the length is 2, so "ab" is taken and four bytes are
    // dropped, leaving "0\n".
    texts.emplace_back(bytes.substr(newline + 1, length));
    bytes.remove_prefix(newline + 1 + length);
  }
  return texts;
}

void ApplyLimits(const ChildLimits& limits) {
  if (limits.unprivileged && ::geteuid() == 0) {
    // The user goes last: once it is no longer root, the process may not change its groups.
    if (::setgroups(0, nullptr) != 0 || ::setgid(kNobody) != 0 || ::setuid(kNobody) != 0) {
      throw std::runtime_error("cannot drop to the unprivileged user");
    }
  }
  if (limits.file_size_limit != RLIM_INFINITY) {
    ::signal(SIGXFSZ, SIG_IGN);
    const rlimit limit{limits.file_size_limit, limits.file_size_limit};
    if (::setrlimit(RLIMIT_FSIZE, &limit) != 0) throw std::runtime_error("cannot limit file size");
  }
}

}  // namespace

std::vector<std::string> InChild(const ChildLimits& limits,
                                 const std::function<std::vector<std::string>()>& body) {
  int pipe_ends[2];
  if (::pipe(pipe_ends) != 0) throw std::runtime_error("pipe failed");
  const pid_t child = ::fork();
  if (child < 0) throw std::runtime_error("fork failed");
  if (child == 0) {
    ::close(pipe_ends[0]);
    std::vector<std::string> seen;
    try {
      ApplyLimits(limits);
      seen = body();
    } catch (const std::exception& error) {
      // The exception travels as an ordinary text, and the child still exits with 0.
      seen = {std::string("child threw: ") + error.what()};
    }
    WriteAllTo(pipe_ends[1], Serialise(seen));
    ::_exit(0);
  }
  ::close(pipe_ends[1]);
  // The parent's write end must be closed by now, or this read would never end. Reading comes
  // before waitpid because a child with more output than the pipe holds would block for ever.
  const std::string bytes = ReadAllFrom(pipe_ends[0]);
  ::close(pipe_ends[0]);
  int status = 0;
  ::waitpid(child, &status, 0);
  if (!WIFEXITED(status) || WEXITSTATUS(status) != 0) {
    return {"child died with status " + std::to_string(status)};
  }
  return Deserialise(bytes);
}

}  // namespace test_support
