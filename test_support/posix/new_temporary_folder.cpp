/*
 * Makes a new, uniquely named folder under the system's temporary folder.
 */
#include <stdlib.h>

#include <stdexcept>
#include <string>

#include "test_support/files.h"

namespace test_support {

std::filesystem::path NewTemporaryFolder(std::string_view prefix) {
  std::string pattern =
      (std::filesystem::temp_directory_path() / (std::string(prefix) + ".XXXXXX")).string();
  // mkdtemp replaces the six X's inside the string itself, so pattern then holds the real path.
  if (::mkdtemp(pattern.data()) == nullptr) {
    throw std::runtime_error("cannot make a temporary folder like " + pattern);
  }
  return pattern;
}

}  // namespace test_support
