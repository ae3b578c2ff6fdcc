#include "contest/standings_folder.h"

#include <fstream>
#include <iterator>
#include <optional>
#include <system_error>

#include "contest/standings_csv.h"
#include "platform/path_text.h"
#include "program_shell/command_line.h"
#include "text/errors.h"

namespace contest {
namespace {

std::vector<std::string> NamesIn(const std::filesystem::path& dir) {
  std::vector<std::string> names;
  std::error_code error;
  for (std::filesystem::directory_iterator entry(dir, error), end; !error && entry != end;
       entry.increment(error)) {
    names.push_back(platform::PathToUtf8(entry->path().filename()));
  }
  if (error)
    throw text::Error("cannot read the folder " + platform::PathToUtf8(dir) + ": " +
                      error.message());
  return names;
}

// The folders of the earlier run in DIR, by its standings.csv; nothing when there is none.
std::optional<std::vector<std::string>> EarlierRunFolders(const std::filesystem::path& dir) {
  const std::filesystem::path csv = dir / kStandingsCsvName;
  std::error_code error;
  if (!std::filesystem::is_regular_file(std::filesystem::symlink_status(csv, error))) {
    return std::nullopt;
  }
  std::ifstream in(csv, std::ios::binary);
  return FoldersInStandingsCsv(
      std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()));
}

// Whether a name from the earlier standings names an entry of DIR itself, and no other place,
// on POSIX and on Windows alike.
bool IsEntryName(const std::string& name) {
  return !name.empty() && name != "." && name != ".." &&
         name.find_first_of(std::string_view("/\\:\0", 4)) == std::string::npos;
}

void Remove(const std::filesystem::path& entry) {
  std::error_code error;
  std::filesystem::remove_all(entry, error);
  if (error)
    throw text::Error("cannot remove " + platform::PathToUtf8(entry) + ": " + error.message());
}

void RemoveEarlierRun(const std::filesystem::path& dir, const std::vector<std::string>& folders) {
  for (const std::string& folder : folders) {
    std::error_code error;
    // A link stays: the earlier run made folders only.
    if (IsEntryName(folder) && std::filesystem::is_directory(std::filesystem::symlink_status(
                                   dir / platform::Utf8ToPath(folder), error))) {
      Remove(dir / platform::Utf8ToPath(folder));
    }
  }
  Remove(dir / kCrossCheckCsvName);
  Remove(dir / kStandingsPageName);
  // The last to go: should the removal stop half way, the next run still finds the run.
  Remove(dir / kStandingsCsvName);
}

}  // namespace

std::vector<std::string> PrepareStandingsFolder(const std::filesystem::path& dir) {
  std::error_code error;
  if (!std::filesystem::exists(dir, error)) {
    std::filesystem::create_directories(dir, error);
    if (error) {
      throw text::Error("cannot create the folder " + platform::PathToUtf8(dir) + ": " +
                        error.message());
    }
  }
  if (!std::filesystem::is_directory(dir, error)) {
    throw program_shell::UsageError("--out " + platform::PathToUtf8(dir) + " is not a folder");
  }
  std::vector<std::string> names = NamesIn(dir);
  if (!names.empty()) {
    const std::optional<std::vector<std::string>> folders = EarlierRunFolders(dir);
    if (!folders) {
      throw program_shell::UsageError("--out " + platform::PathToUtf8(dir) +
                                      " is not empty and holds no standings.csv of an earlier run");
    }
    RemoveEarlierRun(dir, *folders);
    names = NamesIn(dir);
  }
  names.emplace_back(kStandingsCsvName);
  names.emplace_back(kStandingsPageName);
  names.emplace_back(kCrossCheckCsvName);
  return names;
}

}  // namespace contest
