#include "contest/standings_folder.h"

#include <optional>
#include <system_error>

#include "contest/standings_csv.h"
#include "platform/file_system.h"
#include "platform/path_text.h"
#include "program_shell/command_line.h"
#include "text/errors.h"

namespace contest {
namespace {

using messages::Id;
using messages::Message;

std::vector<std::string> NamesIn(const std::filesystem::path& dir) {
  std::error_code error;
  const std::vector<std::filesystem::path> entries =
      platform::NativeFileSystem().ListFolder(dir, error);
  if (error) {
    throw text::ReadFolderError(platform::PathToUtf8(dir), error);
  }
  std::vector<std::string> names;
  for (const std::filesystem::path& entry : entries) names.push_back(platform::PathToUtf8(entry));
  return names;
}

// The folders of the earlier run in DIR, by its standings.csv; nothing when there is none.
// Throws text::Error "Cannot open file <standings.csv>" when it is there but cannot be read:
// which folders to remove is then unknown.
std::optional<std::vector<std::string>> EarlierRunFolders(const std::filesystem::path& dir) {
  const std::filesystem::path csv = dir / kStandingsCsvName;
  std::error_code error;
  if (!std::filesystem::is_regular_file(std::filesystem::symlink_status(csv, error))) {
    return std::nullopt;
  }
  const std::optional<std::string> bytes =
      platform::ReadWholeFile(platform::NativeFileSystem(), csv);
  if (!bytes) throw text::OpenError(platform::PathToUtf8(csv));
  return FoldersInStandingsCsv(*bytes);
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
  if (error) {
    throw text::Error(Message::Of<Id::kCannotRemove>(platform::PathToUtf8(entry), error.message()));
  }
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
  Remove(dir / kMissingLogsCsvName);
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
      throw text::CreateFolderError(platform::PathToUtf8(dir), error);
    }
  }
  if (!std::filesystem::is_directory(dir, error)) {
    throw program_shell::UsageError(Message::Of<Id::kOutIsNoFolder>(platform::PathToUtf8(dir)));
  }
  std::vector<std::string> names = NamesIn(dir);
  if (!names.empty()) {
    const std::optional<std::vector<std::string>> folders = EarlierRunFolders(dir);
    if (!folders) {
      throw program_shell::UsageError(
          Message::Of<Id::kOutHoldsNoEarlierRun>(platform::PathToUtf8(dir)));
    }
    RemoveEarlierRun(dir, *folders);
    names = NamesIn(dir);
  }
  names.emplace_back(kStandingsCsvName);
  names.emplace_back(kStandingsPageName);
  names.emplace_back(kCrossCheckCsvName);
  names.emplace_back(kMissingLogsCsvName);
  return names;
}

}  // namespace contest
