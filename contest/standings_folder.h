#pragma once

#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

namespace contest {

inline constexpr std::string_view kStandingsCsvName = "standings.csv";
inline constexpr std::string_view kStandingsPageName = "standings.html";
inline constexpr std::string_view kCrossCheckCsvName = "crosscheck.csv";
inline constexpr std::string_view kMissingLogsCsvName = "missing-logs.csv";

// Makes DIR ready for a run: creates it when missing, and removes an earlier run from it, that
// is its standings files, its crosscheck.csv and missing-logs.csv and the folders its
// standings.csv names; nothing else is ever removed. Gives the names DIR holds then, and those
// four files', which no log's folder may take. Throws program_shell::UsageError when DIR is no
// folder, or when it holds something but no earlier run; text::Error when it cannot be created,
// when the earlier run's standings.csv cannot be read, or when that run cannot be removed.
std::vector<std::string> PrepareStandingsFolder(const std::filesystem::path& dir);

}  // namespace contest
