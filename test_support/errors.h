#pragma once

#include <filesystem>
#include <string>
#include <string_view>
#include <utility>

#include "platform/path_text.h"
#include "text/errors.h"

namespace test_support {

// The message of the text::Error that `action` throws, or the empty text when it succeeds.
template <typename Action>
std::string MessageOf(Action&& action) {
  try {
    std::forward<Action>(action)();
  } catch (const text::Error& error) {
    return error.what();
  }
  return "";
}

// `pattern` with its "%s", if any, replaced by the file's path: a message as the file errors
// word it.
inline std::string WithPath(std::string_view pattern, const std::filesystem::path& file) {
  std::string expanded(pattern);
  if (const auto at = expanded.find("%s"); at != std::string::npos) {
    expanded.replace(at, 2, platform::PathToUtf8(file));
  }
  return expanded;
}

}  // namespace test_support
