#include "qsotally/result_folder.h"

#include <string>
#include <system_error>

#include "text/cp1251.h"
#include "text/errors.h"
#include "text/file_system.h"
#include "text/path_text.h"

namespace qsotally {
namespace {

constexpr std::string_view kDrivePrefix = "C:\\";

// Characters that Windows refuses in a file name; "/" would also leave the result folder here.
bool CanNameFile(std::string_view name) {
  if (name.empty()) return false;
  for (const char c : name) {
    if (static_cast<unsigned char>(c) < 32) return false;
    if (std::string_view(R"(/\:*?"<>|)").find(c) != std::string_view::npos) return false;
  }
  return true;
}

}  // namespace

ResultFolder ResultFolder::InHome() {
  return ResultFolder(text::NativeFileSystem().HomeFolder() / "drive_c");
}

std::optional<std::filesystem::path> ResultFolder::FileFor(std::string_view name_as_built) const {
  std::string_view name = name_as_built;
  if (name.starts_with(kDrivePrefix)) name.remove_prefix(kDrivePrefix.size());
  // Windows drops trailing blanks from a file name, so "x_itog.cbr  " is stored as x_itog.cbr.
  const std::size_t last = name.find_last_not_of(' ');
  name = name.substr(0, last == std::string_view::npos ? 0 : last + 1);
  if (!CanNameFile(name)) return std::nullopt;
  return folder_ / text::Utf8ToPath(text::Cp1251ToUtf8(name));
}

void ResultFolder::Save(const text::LineDocument& pane, std::string_view name_as_built) const {
  const std::optional<std::filesystem::path> file = FileFor(name_as_built);
  if (!file) throw text::CreateError(text::Cp1251ToUtf8(name_as_built));
  std::error_code error;
  std::filesystem::create_directories(folder_, error);
  if (error) throw text::CreateError(text::Cp1251ToUtf8(name_as_built));
  pane.Save(*file, text::Cp1251ToUtf8(name_as_built));
}

}  // namespace qsotally
