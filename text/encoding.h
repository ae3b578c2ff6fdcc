#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace text {

// The encodings a report file may be read in. Whatever a file is read in, the text it gives
// is Windows-1251.
enum class Encoding { kCp1251, kCp866, kKoi8R, kIso8859_5, kUtf8, kUtf16Le, kUtf16Be };

// The encoding a name given on a command line stands for ("utf-8" as well as "UTF-8"), or
// nothing for a name we do not know.
std::optional<Encoding> EncodingNamed(std::string_view name);

// The names EncodingNamed knows, for a message: "CP1251, CP866, ..., UTF-16BE".
std::string EncodingNames();

}  // namespace text
