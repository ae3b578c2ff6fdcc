#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <variant>
#include <vector>

#include "qsotally/command_line.h"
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

using BatchRequest = std::variant<BatchArguments, HelpRequest, VersionRequest>;

// `arguments` excludes the program name and are UTF-8. Throws UsageError.
BatchRequest ParseBatchArguments(const std::vector<std::string>& arguments);

// The few lines --help prints.
extern const char* const kBatchUsage;

}  // namespace qsotally
