#pragma once

#include <filesystem>
#include <string>
#include <string_view>

namespace platform {

// A path as the UTF-8 text that messages, titles and command lines hold, and back. Not
// path::string(): on Windows that is the ANSI code page, which cannot hold a Chinese folder
// name and mangles a Cyrillic one. On POSIX both keep the bytes as they are.
std::string PathToUtf8(const std::filesystem::path& path);
std::filesystem::path Utf8ToPath(std::string_view utf8);

}  // namespace platform
