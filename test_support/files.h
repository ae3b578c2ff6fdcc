#pragma once

// Files as tests see them: a scratch folder, exact bytes in and out, and the fixtures of
// testdata/.

#include <cstddef>
#include <filesystem>
#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "platform/path_text.h"

namespace test_support {

// A fresh folder under the system's temporary folder, removed with everything in it, also
// what a test made read-only. Others may pass through it, so that a child process running
// as an unprivileged user reaches what a test puts there.
class ScratchFolder {
 public:
  ScratchFolder();
  ScratchFolder(const ScratchFolder&) = delete;
  ScratchFolder& operator=(const ScratchFolder&) = delete;
  ~ScratchFolder();

  const std::filesystem::path& path() const { return path_; }
  // The path of `name` (UTF-8) in the folder.
  std::filesystem::path operator/(std::string_view name) const {
    return path_ / platform::Utf8ToPath(name);
  }

 private:
  std::filesystem::path path_;
};

// A new, empty folder of the system's temporary folder, made where no other can be made at
// the same time. Throws std::runtime_error when it cannot be made.
std::filesystem::path NewTemporaryFolder(std::string_view prefix);

// Every byte of the file; the empty text when it cannot be read.
std::string ReadBytes(const std::filesystem::path& file);
// Replaces the file with exactly these bytes; throws std::runtime_error when it cannot.
void WriteBytes(const std::filesystem::path& file, std::string_view bytes);
// Writes the file, its folder first if need be, and gives it `perms`; gives its path.
std::filesystem::path PlaceFile(const std::filesystem::path& file, std::string_view bytes,
                                std::filesystem::perms perms);
// The names (UTF-8) in a folder, sorted, hidden ones included; none when the folder is missing.
std::vector<std::string> NamesIn(const std::filesystem::path& folder);
// Each file of a folder by name with its bytes; none when the folder is missing.
std::map<std::string, std::string> FilesIn(const std::filesystem::path& folder);

// What a folder holds, deep, by path relative to it: each entry's kind, permission bits and
// bytes (or a link's target). Links are not followed, so a loop of them is no trouble.
struct FolderEntry {
  std::filesystem::file_type type;
  std::filesystem::perms perms;
  std::string content;
  bool operator==(const FolderEntry&) const = default;
};
using FolderSnapshot = std::map<std::string, FolderEntry>;
FolderSnapshot SnapshotOf(const std::filesystem::path& folder);

// A fixture by its path under testdata/.
std::filesystem::path FixturePath(std::string_view relative);
std::string Fixture(std::string_view relative);

inline std::string Blanks(std::size_t count) { return std::string(count, ' '); }

}  // namespace test_support
