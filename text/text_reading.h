#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <span>
#include <stdexcept>
#include <string>

#include "platform/byte_source.h"
#include "text/encoding.h"

namespace text {

// The text of a file: Windows-1251 whatever encoding the file is in (named, or told by its
// bytes as ReadingByFileStart says), up to its first byte 0, with every lone CR and LF turned
// into CR LF. Throws Error "Text exceeds memo capacity" as soon as the text is sure to pass
// `capacity`. `size_hint` is the file's size, where known.
std::string ReadText(platform::ByteSource& source, std::size_t capacity,
                     std::optional<Encoding> encoding, std::size_t size_hint);

}  // namespace text
