/*
 * Turns the names that the calculator builds into files inside one folder and writes results
 * there. Each save goes through PrepareFile, which has FileFor map the name and then creates the
 * folder, unless the folder keeps nothing. Names arrive in Windows-1251 and are checked in it;
 * only the path and the texts of errors are converted.
 */
#include "qsotally/result_folder.h"

#include <algorithm>
#include <array>
#include <string>
#include <system_error>

#include "platform/file_system.h"
#include "platform/path_text.h"
#include "text/cp1251.h"
#include "text/errors.h"

namespace qsotally {
namespace {

constexpr std::string_view kDrivePrefix = "C:\\";

// Characters that Windows refuses in a file name; "/" would also leave the result folder here.
bool CanBeInFileName(char c) {
  // Letters above 127 are negative where char is signed; without the cast they would fall below 32
  // and be refused.
  return static_cast<unsigned char>(c) >= 32 &&
         std::string_view(R"(/\:*?"<>|)").find(c) == std::string_view::npos;
}

bool CanNameFile(std::string_view name) {
  return std::all_of(name.begin(), name.end(), CanBeInFileName);
}

}  // namespace

std::string SafeFileName(std::string_view name) {
  std::string safe(name);
  // One character for one, so different names can meet: "a/b" and "a:b" both give "a-b".
  std::replace_if(
      safe.begin(), safe.end(), [](char c) { return !CanBeInFileName(c); }, '-');
  return safe;
}

// Windows takes the name before its first full stop, less the blanks that end it, for the
// device it names.
bool IsReservedByWindows(std::string_view name) {
  static constexpr std::array<std::string_view, 22> kReserved = {
      "CON",  "PRN",  "AUX",  "NUL",  "COM1", "COM2", "COM3", "COM4", "COM5", "COM6", "COM7",
      "COM8", "COM9", "LPT1", "LPT2", "LPT3", "LPT4", "LPT5", "LPT6", "LPT7", "LPT8", "LPT9"};
  // Without a full stop find gives npos and the whole name is the stem. "con .txt" has the stem
  // "con ", then "con", and matches as CON.
  std::string_view stem = name.substr(0, name.find('.'));
  while (stem.ends_with(' ')) stem.remove_suffix(1);
  return std::find(kReserved.begin(), kReserved.end(), text::UpperCase(stem)) != kReserved.end();
}

ResultFolder ResultFolder::InHome() {
  return ResultFolder(platform::NativeFileSystem().HomeFolder() / "drive_c");
}

std::string ResultFolder::InHomeAsWritten() {
  return std::string(platform::HomeFolderAsWritten()) +
         static_cast<char>(std::filesystem::path::preferred_separator) + "drive_c";
}

std::optional<std::filesystem::path> ResultFolder::FileFor(std::string_view name_as_built) const {
  std::string_view name = name_as_built;
  if (name.starts_with(kDrivePrefix)) name.remove_prefix(kDrivePrefix.size());
  // Windows drops trailing blanks from a file name, so "x_itog.cbr  " is stored as x_itog.cbr.
  const std::size_t last = name.find_last_not_of(' ');
  name = name.substr(0, last == std::string_view::npos ? 0 : last + 1);
  // A name of blanks alone is empty by now. "C:\a/b_itog.cbr  " is refused for its "/", but under
  // kMadeSafe becomes a-b_itog.cbr.
  if (name.empty() || (unsafe_names_ == UnsafeNames::kRefused && !CanNameFile(name))) {
    return std::nullopt;
  }
  // Changes nothing under kRefused, where the name has passed the same check.
  return folder_ / platform::Utf8ToPath(text::Cp1251ToUtf8(SafeFileName(name)));
}

ResultFolder ResultFolder::KeepingNothing() {
  ResultFolder nowhere({}, UnsafeNames::kMadeSafe);
  nowhere.keeps_files_ = false;
  return nowhere;
}

std::filesystem::path ResultFolder::PrepareFile(std::string_view name_as_built) const {
  const std::optional<std::filesystem::path> file = FileFor(name_as_built);
  // Thrown before the folder is created, so a refused name leaves no folder behind.
  if (!file) throw text::CreateError(text::Cp1251ToUtf8(name_as_built));
  std::error_code error;
  std::filesystem::create_directories(folder_, error);
  // A folder that already exists sets no error.
  if (error) throw text::CreateError(text::Cp1251ToUtf8(name_as_built));
  return *file;
}

void ResultFolder::Save(const text::LineDocument& pane, std::string_view name_as_built) const {
  // Ahead of PrepareFile, so that a folder keeping nothing neither creates a folder nor throws for
  // a bad name.
  if (!keeps_files_) return;
  pane.Save(PrepareFile(name_as_built), text::Cp1251ToUtf8(name_as_built), durability_);
}

void ResultFolder::SaveBytes(std::string_view bytes, std::string_view name_as_built) const {
  SaveWritten([bytes](const text::ByteSink& sink) { sink(bytes); }, name_as_built);
}

void ResultFolder::Save(const CodedPane& pane, std::string_view name_as_built) const {
  SaveWritten([&pane](const text::ByteSink& sink) { pane.WriteText(sink); }, name_as_built);
}

void ResultFolder::Save(const CodedReport& report, std::string_view name_as_built) const {
  SaveWritten([&report](const text::ByteSink& sink) { report.WriteText(sink); }, name_as_built);
}

void ResultFolder::SaveWritten(const std::function<void(const text::ByteSink&)>& write_content,
                               std::string_view name_as_built) const {
  if (!keeps_files_) return;
  text::WriteFileReplacing(PrepareFile(name_as_built), text::Cp1251ToUtf8(name_as_built),
                           write_content, durability_);
}

}  // namespace qsotally
