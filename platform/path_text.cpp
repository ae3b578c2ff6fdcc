/*
 * Both directions go through char8_t strings, which std::filesystem takes as UTF-8 whatever the
 * system's code page.
 */
#include "platform/path_text.h"

namespace platform {

std::string PathToUtf8(const std::filesystem::path& path) {
  const std::u8string utf8 = path.u8string();
  return std::string(utf8.begin(), utf8.end());
}

std::filesystem::path Utf8ToPath(std::string_view utf8) {
  return std::filesystem::path(std::u8string(utf8.begin(), utf8.end()));
}

}  // namespace platform
