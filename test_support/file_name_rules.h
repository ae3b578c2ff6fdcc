#pragma once

// What a folder name must be to name a folder of its own inside DIR on Linux and on Windows
// alike, by the systems' own rules, for the fuzz targets to hold the names the tools make to.

#include <locale.h>
#include <wctype.h>

#include <array>
#include <filesystem>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>

#include "test_support/plain_rules.h"

namespace test_support {

// Why the name (UTF-8) cannot name a folder of its own in DIR; nothing when it can.
inline std::optional<std::string> FolderNameProblem(const std::string& name) {
  if (name.empty()) return "the empty name";
  if (name == "." || name == "..") return "the folder itself or its parent";
  for (const char c : name) {
    if (static_cast<unsigned char>(c) < 32 ||
        std::string_view("/\\:*?\"<>|").find(c) != std::string_view::npos) {
      return "a character that no file name on Windows or Linux may hold";
    }
  }
  const std::filesystem::path inside = std::filesystem::path("DIR") / name;
  if (inside.lexically_normal() != inside || inside.parent_path() != "DIR") return "leaves DIR";
  // Windows drops a final full stop or blank, so the folder it makes is another one.
  if (name.ends_with('.') || name.ends_with(' ')) return "ends in a full stop or a blank";
  // Windows reads the name before its first full stop, without its trailing blanks, as a
  // device when it is one of these, whatever the case of its letters.
  std::string device = name.substr(0, name.find('.'));
  while (device.ends_with(' ')) device.pop_back();
  for (char& c : device) c = c >= 'a' && c <= 'z' ? static_cast<char>(c - 32) : c;
  static constexpr std::array<std::string_view, 22> kDevices = {
      "CON",  "PRN",  "AUX",  "NUL",  "COM1", "COM2", "COM3", "COM4", "COM5", "COM6", "COM7",
      "COM8", "COM9", "LPT1", "LPT2", "LPT3", "LPT4", "LPT5", "LPT6", "LPT7", "LPT8", "LPT9"};
  for (const std::string_view reserved : kDevices) {
    if (device == reserved) return "a name Windows reserves";
  }
  return std::nullopt;
}

// The name (valid UTF-8) as a file system that ignores case compares it: each character in
// upper case by the C library's Unicode tables.
inline std::u32string WithoutCase(std::string_view utf8) {
  static const locale_t unicode = newlocale(LC_CTYPE_MASK, "C.UTF-8", locale_t{});
  if (unicode == locale_t{}) throw std::runtime_error("no C.UTF-8 locale");
  std::u32string folded;
  for (std::size_t at = 0; at < utf8.size();) {
    std::size_t length = 1;
    while (length <= 4 && !Utf8CharacterOf(utf8.substr(at, length))) ++length;
    if (length > 4) throw std::invalid_argument("a name that is not UTF-8");
    folded += static_cast<char32_t>(
        towupper_l(static_cast<wint_t>(*Utf8CharacterOf(utf8.substr(at, length))), unicode));
    at += length;
  }
  return folded;
}

}  // namespace test_support
