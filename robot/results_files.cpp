#include "robot/results_files.h"

#include <system_error>

#include "platform/path_text.h"

namespace robot {
namespace {

// A step of a results path names a file or folder of its own folder, and nothing beyond it.
bool IsPlainStep(std::string_view step) {
  return !step.empty() && step != "." && step != ".." &&
         step.find_first_of(std::string_view(":\\\0", 3)) == std::string_view::npos;
}

}  // namespace

std::optional<std::filesystem::path> ResultsFile(const std::filesystem::path& results_folder,
                                                 std::string_view request_path) {
  // Every step is looked at without following links: a link anywhere on the way could lead
  // out of the folder, and the contest tool writes none there.
  std::filesystem::path path = results_folder;
  std::filesystem::file_type type = std::filesystem::file_type::directory;
  std::size_t at = 0;
  while (true) {
    if (type != std::filesystem::file_type::directory) return std::nullopt;
    const std::size_t slash = request_path.find('/', at);
    const std::string_view step = request_path.substr(at, slash - at);
    if (!IsPlainStep(step)) return std::nullopt;
    path /= platform::Utf8ToPath(step);
    std::error_code error;
    type = std::filesystem::symlink_status(path, error).type();
    if (slash == std::string_view::npos) break;
    at = slash + 1;
  }
  if (type != std::filesystem::file_type::regular) return std::nullopt;
  return path;
}

std::string_view ResultsContentType(const std::filesystem::path& file) {
  const std::filesystem::path extension = file.extension();
  if (extension == ".html") return "text/html; charset=utf-8";
  if (extension == ".csv") return "text/csv; charset=utf-8";
  if (extension == ".txt") return "text/plain; charset=utf-8";
  return "application/octet-stream";
}

}  // namespace robot
