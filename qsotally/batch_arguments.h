#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "text/encoding.h"

namespace qsotally {

// What qsotally-batch was asked to do. The three answers are Windows-1251, as if typed at the
// prompts; the paths are native.
struct BatchArguments {
  std::optional<std::string> column;  // nothing: --column auto, the suggested column
  std::string callsign;
  std::string own_zone;
  std::filesystem::path out = ".";
  std::filesystem::path report;
  std::optional<text::Encoding> encoding;  // nothing: told by the report's bytes
};

// `arguments` excludes the program name and are UTF-8. Throws program_shell::UsageError.
BatchArguments ParseBatchArguments(const std::vector<std::string>& arguments);

}  // namespace qsotally
