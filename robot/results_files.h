#pragma once

#include <filesystem>
#include <optional>
#include <string_view>

namespace robot {

// The file of the committee's results that `request_path` names (the URL's path after
// /committee/results/, decoded): a regular file beneath `results_folder`, reached through
// folders only. Nothing for anything else: a path that is absolute or holds an empty step, "."
// or "..", a backslash, a colon or a NUL, or one that meets a symbolic link, a folder or nothing
// there.
std::optional<std::filesystem::path> ResultsFile(const std::filesystem::path& results_folder,
                                                 std::string_view request_path);

// The content type a results file is served with, told by its extension: the pages, the CSV
// files and the text reports are UTF-8, anything else is bytes to keep.
std::string_view ResultsContentType(const std::filesystem::path& file);

}  // namespace robot
