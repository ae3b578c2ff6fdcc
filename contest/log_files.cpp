/*
 * Expands the operands into a flat list of files. A folder that cannot be listed is passed on as
 * itself, while an empty folder adds nothing.
 */
#include "contest/log_files.h"
#include "platform/path_text.h"

#include <algorithm>
#include <optional>
#include <string>
#include <system_error>

namespace contest {
namespace {

// The names of the regular files in a folder, sorted byte by byte; nothing when the folder
// cannot be listed.
std::optional<std::vector<std::string>> FileNamesIn(const std::filesystem::path& folder) {
  std::vector<std::string> names;
  std::error_code error;
  // A failed step makes the iterator equal to the end, so `error` is tested again after the loop
  // to tell a listing broken off from a finished one.
  for (std::filesystem::directory_iterator entry(folder, error), end; !error && entry != end;
       entry.increment(error)) {
    // A separate error code, so that an entry whose type cannot be read is passed over without
    // ending the listing.
    std::error_code broken_link;
    if (entry->is_regular_file(broken_link))
      names.push_back(platform::PathToUtf8(entry->path().filename()));
  }
  if (error) return std::nullopt;
  // Directory iteration has no set order; sorting makes the order of the logs repeatable.
  std::sort(names.begin(), names.end());
  return names;
}

}  // namespace

std::vector<std::filesystem::path> LogFilesOf(const std::vector<std::filesystem::path>& operands) {
  std::vector<std::filesystem::path> files;
  for (const std::filesystem::path& operand : operands) {
    std::error_code not_a_folder;
    const std::optional<std::vector<std::string>> names =
        std::filesystem::is_directory(operand, not_a_folder) ? FileNamesIn(operand) : std::nullopt;
    if (!names) {
      files.push_back(operand);
      continue;
    }
    for (const std::string& name : *names) files.push_back(operand / platform::Utf8ToPath(name));
  }
  return files;
}

}  // namespace contest
