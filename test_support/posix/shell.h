#pragma once

// Command lines for bash, for tests that start a program under a changed user or limits.

#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

#include "test_support/programs.h"

namespace test_support {

// Runs a bash command line; its exit status and what it wrote to each stream.
ProgramResult RunCommand(const std::string& command_line);

// A word quoted for bash.
std::string Quoted(std::string_view word);

// The bash command line that runs `program` with `arguments`, each quoted, in place of the
// shell.
std::string CommandLine(const std::filesystem::path& program,
                        const std::vector<std::string>& arguments);

}  // namespace test_support
