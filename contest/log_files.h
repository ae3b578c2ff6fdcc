#pragma once

#include <filesystem>
#include <vector>

namespace contest {

// The log files that the LOG operands stand for, in order: a folder for every regular file
// in it (a link to one included) in name order, as folder/name; anything else for itself, as
// given, so that a missing or unreadable one fails as a log of its own.
std::vector<std::filesystem::path> LogFilesOf(const std::vector<std::filesystem::path>& operands);

}  // namespace contest
