#pragma once

// Running a program as an operator's script would, and collecting what it wrote.

#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

namespace test_support {

struct ProgramResult {
  int status = -1;  // the exit status; -1 when the program did not exit by itself
  std::string out;
  std::string err;
};

// Runs `program` with `arguments` (UTF-8, passed as they are), in `folder` when one is given.
ProgramResult RunProgram(const std::filesystem::path& program,
                         const std::vector<std::string>& arguments,
                         const std::filesystem::path& folder = {});

}  // namespace test_support
