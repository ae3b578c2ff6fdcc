#pragma once

// What the fault and bad-input tests share: a scratch folder, byte-exact file access, and a
// forked child that runs one operation under an unprivileged user or a file-size limit.

#include <sys/resource.h>
#include <sys/types.h>

#include <filesystem>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace faults {

// A fresh folder under the system's temporary folder, removed with everything in it.
class ScratchFolder {
 public:
  ScratchFolder();
  ScratchFolder(const ScratchFolder&) = delete;
  ScratchFolder& operator=(const ScratchFolder&) = delete;
  ~ScratchFolder();

  const std::filesystem::path& path() const { return path_; }
  std::filesystem::path operator/(std::string_view name) const { return path_ / name; }

 private:
  std::filesystem::path path_;
};

std::string ReadBytes(const std::filesystem::path& file);
void WriteBytes(const std::filesystem::path& file, std::string_view bytes);
// The names in a folder, sorted; hidden ones (a left-over temporary file) included.
std::vector<std::string> NamesIn(const std::filesystem::path& folder);

// How the child runs: as the unprivileged user nobody (so permission bits hold even when the
// tests run as root), and with writes limited to `file_size_limit` bytes per file (so a save
// meets a full disk part way; the signal that would end the process is ignored, and the write
// fails instead).
struct ChildLimits {
  bool unprivileged = false;
  rlim_t file_size_limit = RLIM_INFINITY;
};

// Runs `body` in a forked child under `limits` and hands back the texts it returned (what it
// saw of the state afterwards). A child that dies or throws hands back one text saying so.
std::vector<std::string> InChild(const ChildLimits& limits,
                                 const std::function<std::vector<std::string>()>& body);

// The message of the text::Error that `action` throws, or the empty text when it succeeds.
std::string MessageOf(const std::function<void()>& action);

// `pattern` with its "%s" (if any) replaced by the file's path.
std::string WithPath(std::string_view pattern, const std::filesystem::path& file);

// Runs a command line through bash; the exit status and what it wrote to each stream.
struct CommandResult {
  int status = -1;
  std::string out;
  std::string err;
};
CommandResult RunCommand(const std::string& command_line);

// A word quoted for bash.
std::string Quoted(std::string_view word);

}  // namespace faults
