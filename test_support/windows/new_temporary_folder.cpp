#include <windows.h>

#include <atomic>
#include <stdexcept>
#include <string>

#include "test_support/files.h"

namespace test_support {

std::filesystem::path NewTemporaryFolder(std::string_view prefix) {
  static std::atomic<unsigned> count{0};
  const std::filesystem::path temporary = std::filesystem::temp_directory_path();
  // A name of this process that another (or an earlier one with the same id) already took
  // is told by CreateDirectoryW failing, and the next one is tried.
  for (int attempt = 0; attempt < 100; ++attempt) {
    const std::filesystem::path folder =
        temporary / (std::string(prefix) + "." + std::to_string(::GetCurrentProcessId()) + "." +
                     std::to_string(count++));
    if (::CreateDirectoryW(folder.c_str(), nullptr)) return folder;
    if (::GetLastError() != ERROR_ALREADY_EXISTS) break;
  }
  throw std::runtime_error("cannot make a temporary folder for " + std::string(prefix));
}

}  // namespace test_support
