#pragma once

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <variant>
#include <vector>

#include "messages/catalogue.h"
#include "text/encoding.h"

namespace contest {

// The own zone read from each log: the first two characters of this column of its first line.
struct OwnZoneColumn {
  std::int32_t column = 0;
};

// What qsotally-contest was asked to do. The answers are Windows-1251, as if typed at the
// prompts; the paths are native.
struct ContestArguments {
  std::optional<std::string> column;                  // nothing: each log's suggested column
  std::variant<std::string, OwnZoneColumn> own_zone;  // the same answer for every log, or read
  unsigned jobs = 1;
  std::optional<text::Encoding> encoding;  // nothing: told by each log's bytes
  std::filesystem::path out;
  std::vector<std::filesystem::path> logs;  // as given: files and folders
  // With --cross-check: how many minutes two logs' clocks may differ for one contact;
  // nothing: every log is scored as its author sent it.
  std::optional<int> cross_check_minutes;
  // With --cross-check: each log's clock fitted to its partners' before the lines are paired.
  bool clock_fit = false;
  // With --cross-check: the committee's rulings file (rulings.h), as given.
  std::optional<std::filesystem::path> rulings;
  // What the tool says, the standings page and the check reports are in: --language or the
  // user's, which the command-line form takes (program_shell/command_line.h).
  messages::Language language = messages::Language::kEnglish;
};

// --minutes when --cross-check is given without it, and the most it may be.
inline constexpr int kDefaultCrossCheckMinutes = 5;
inline constexpr int kMostCrossCheckMinutes = 1440;

// The most threads --jobs may ask for.
inline constexpr unsigned kMostJobs = 256;

// `arguments` excludes the program name and are UTF-8; `cores` is the default for --jobs.
// Throws program_shell::UsageError.
ContestArguments ParseContestArguments(const std::vector<std::string>& arguments, unsigned cores);

}  // namespace contest
