#pragma once

#include <cstddef>
#include <memory>
#include <optional>
#include <string_view>

#include "text/decoders.h"
#include "text/encoding.h"

namespace text {

// How many bytes at the start of a file decide a UTF-16 file without a byte order mark.
inline constexpr std::size_t kUtf16SampleBytes = 128;

// How to read a file, as its first bytes tell.
struct FileReading {
  std::unique_ptr<Decoder> decoder;
  std::size_t mark_length = 0;  // the bytes of the byte order mark that come before the text
  Encoding encoding{};          // what the decoder reads
};

// `start` holds the file's first kUtf16SampleBytes bytes, or all of it when it is shorter.
// A named encoding is read as such, without its own byte order mark. Otherwise:
// 1. FF FE starts UTF-16 LE, FE FF UTF-16 BE, EF BB BF UTF-8; the mark is no text.
// 2. Without a mark, the file is UTF-16 when of its first 64 byte pairs (all, when it has
//    fewer) at least 4, and at least three quarters, are a non-zero ASCII byte and a 0 in one
//    order, and none is in the other order.
// Nothing when the start does not tell: the file is then UTF-8 when all of it is valid UTF-8
// holding at least one multi-byte sequence, and Windows-1251 bytes otherwise.
std::optional<FileReading> ReadingByFileStart(std::string_view start,
                                              std::optional<Encoding> named);

}  // namespace text
