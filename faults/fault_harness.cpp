/*
 * Gives fault tests a folder to work in, byte-exact file access and two ways to run something that
 * is expected to fail. InChild forks, applies the limits in the child alone and carries the body's
 * texts back over a pipe as length-prefixed bytes, so the limits end with the child. RunCommand
 * starts a whole command line through the shell and collects its streams from files in a
 * ScratchFolder of its own. A child that fails is reported as a text, not as an exception.
 */
#include "faults/fault_harness.h"

#include <grp.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstdlib>
#include <exception>
#include <fstream>
#include <iterator>
#include <stdexcept>
#include <string>

#include "text/errors.h"

namespace faults {
namespace {

constexpr uid_t kNobody = 65534;

// A pipe may take only part of the bytes, so the loop drops what was written and offers the rest.
// An interrupted call is repeated; another failure ends the loop without a report.
void WriteAllTo(int fd, std::string_view bytes) {
  while (!bytes.empty()) {
    const ssize_t written = ::write(fd, bytes.data(), bytes.size());
    if (written < 0 && errno == EINTR) continue;
    if (written <= 0) return;
    bytes.remove_prefix(static_cast<std::size_t>(written));
  }
}

// End of file comes only when every write end of the pipe is closed, so the caller must close its
// own copy first or this never returns.
std::string ReadAllFrom(int fd) {
  std::string bytes;
  char buffer[4096];
  for (;;) {
    const ssize_t got = ::read(fd, buffer, sizeof buffer);
    if (got < 0 && errno == EINTR) continue;
    if (got <= 0) return bytes;
    bytes.append(buffer, static_cast<std::size_t>(got));
  }
}

// Each text as its length, a newline and its bytes.
std::string Serialise(const std::vector<std::string>& texts) {
  std::string bytes;
  // The length in front lets a text hold newlines or be empty: "ab" and "" become "2\nab0\n".
  for (const std::string& text : texts) bytes += std::to_string(text.size()) + '\n' + text;
  return bytes;
}

// Takes only what Serialise wrote. For "2\nab0\n" the newline is at 1 and the length is 2, so "ab"
// is taken and four bytes are dropped, which leaves "0\n" for the empty text.
std::vector<std::string> Deserialise(std::string_view bytes) {
  std::vector<std::string> texts;
  while (!bytes.empty()) {
    const std::size_t newline = bytes.find('\n');
    const std::size_t length = std::stoul(std::string(bytes.substr(0, newline)));
    texts.emplace_back(bytes.substr(newline + 1, length));
    bytes.remove_prefix(newline + 1 + length);
  }
  return texts;
}

// Call it only in a forked child, because a dropped user and a lowered hard limit cannot be taken
// back.
void ApplyLimits(const ChildLimits& limits) {
  if (limits.unprivileged && ::geteuid() == 0) {
    // The user must change last: after setuid the process no longer has the right to change its
    // groups.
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

ScratchFolder::ScratchFolder() {
  std::string pattern = (std::filesystem::temp_directory_path() / "faults.XXXXXX").string();
  // mkdtemp writes the unique name into the pattern itself and makes the folder for its owner
  // only, hence the wider permissions below. Others may pass through by name but not list it.
  if (::mkdtemp(pattern.data()) == nullptr) throw std::runtime_error("mkdtemp failed");
  path_ = pattern;
  // The unprivileged child must be able to reach what a test puts here.
  std::filesystem::permissions(path_, std::filesystem::perms::owner_all |
                                          std::filesystem::perms::group_exec |
                                          std::filesystem::perms::others_exec);
}

ScratchFolder::~ScratchFolder() {
  // Tests take permissions away; give them back so everything can go.
  std::error_code error;
  // The error_code overloads keep exceptions out of the destructor. Each folder gets its
  // permissions back before the increment tries to enter it.
  for (auto it = std::filesystem::recursive_directory_iterator(path_, error);
       it != std::filesystem::recursive_directory_iterator(); it.increment(error)) {
    // Changing permissions follows a link, which could alter a file outside the scratch folder.
    if (!it->is_symlink()) {
      std::filesystem::permissions(it->path(), std::filesystem::perms::owner_all,
                                   std::filesystem::perm_options::add, error);
    }
  }
  std::filesystem::remove_all(path_, error);
}

// A file that cannot be opened reads as empty text.
std::string ReadBytes(const std::filesystem::path& file) {
  std::ifstream in(file, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

void WriteBytes(const std::filesystem::path& file, std::string_view bytes) {
  std::ofstream out(file, std::ios::binary | std::ios::trunc);
  out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
  // The flush pushes buffered bytes out so that a late write error is seen here; a failed open is
  // caught too.
  if (!out.flush()) throw std::runtime_error("cannot write " + file.string());
}

std::vector<std::string> NamesIn(const std::filesystem::path& folder) {
  std::vector<std::string> names;
  for (const auto& entry : std::filesystem::directory_iterator(folder)) {
    names.push_back(entry.path().filename().string());
  }
  std::sort(names.begin(), names.end());
  return names;
}

// Other exception types pass through; inside InChild they become a "child threw" text.
std::string MessageOf(const std::function<void()>& action) {
  try {
    action();
  } catch (const text::Error& error) {
    return error.what();
  }
  return "";
}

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
      seen = {std::string("child threw: ") + error.what()};
    }
    // The child leaves by _exit right after this, so it does not run the test program's exit
    // handlers or flush its copy of buffered output.
    WriteAllTo(pipe_ends[1], Serialise(seen));
    ::_exit(0);
  }
  ::close(pipe_ends[1]);
  // Read before waiting: a child whose texts overfill the pipe blocks in write until they are
  // read, and a parent already in waitpid would then wait for ever.
  const std::string bytes = ReadAllFrom(pipe_ends[0]);
  ::close(pipe_ends[0]);
  int status = 0;
  ::waitpid(child, &status, 0);
  if (!WIFEXITED(status) || WEXITSTATUS(status) != 0) {
    // This is the raw wait status, not the exit code.
    return {"child died with status " + std::to_string(status)};
  }
  return Deserialise(bytes);
}

std::string WithPath(std::string_view pattern, const std::filesystem::path& file) {
  std::string expanded(pattern);
  if (const auto at = expanded.find("%s"); at != std::string::npos) {
    expanded.replace(at, 2, file.string());
  }
  return expanded;
}

CommandResult RunCommand(const std::string& command_line) {
  const ScratchFolder streams;
  const std::filesystem::path out = streams / "out";
  const std::filesystem::path err = streams / "err";
  const std::string shell = "bash -c " + Quoted(command_line) + " >" + Quoted(out.string()) +
                            " 2>" + Quoted(err.string());
  const int status = std::system(shell.c_str());
  CommandResult result;
  // A shell that did not exit normally gives -1.
  result.status = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
  result.out = ReadBytes(out);
  result.err = ReadBytes(err);
  return result;
}

// A single quote cannot stand inside single quotes, so it closes them, adds an escaped quote and
// opens them again: it's becomes 'it'\''s'.
std::string Quoted(std::string_view word) {
  std::string quoted = "'";
  for (const char c : word) {
    if (c == '\'') {
      quoted += "'\\''";
    } else {
      quoted += c;
    }
  }
  return quoted + "'";
}

}  // namespace faults
