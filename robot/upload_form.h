#pragma once

#include <cstddef>
#include <string_view>
#include <variant>

namespace robot {

// The most bytes a log may have, and a whole request (the form around the log).
inline constexpr std::size_t kMostUploadBytes = 4 * 1024 * 1024;
inline constexpr std::size_t kMostRequestBytes = 5 * 1024 * 1024;

// What the upload form sent: the file field `log` (its name as the browser gave it, and its
// bytes) and the text field `text`. A browser sends an empty file field when no file was
// chosen.
struct UploadFields {
  std::string_view file_name;
  std::string_view file;
  std::string_view text;
};

// Why a form holds no log that may be read.
enum class FormProblem {
  kNothingSent,         // neither a file nor a text
  kFileNameNamesAPath,  // a name that could reach beyond the file itself
  kTooLarge,            // more than kMostUploadBytes
};

// The log the form sent: the file when it has bytes, else the pasted text.
std::variant<std::string_view, FormProblem> UploadedLog(const UploadFields& fields);

// Whether a file's name holds a folder separator of any system ("/", "\", ":"), "..", or a
// control character.
bool NamesAPath(std::string_view file_name);

}  // namespace robot
