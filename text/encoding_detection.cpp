/*
 * Chooses a decoder from a file's first bytes, trying the surest sign first: an encoding the
 * caller names, then a byte order mark, then the pattern of zero bytes in unmarked UTF-16. The
 * result pairs the decoder with the length of the mark, which the caller has to skip before
 * decoding.
 */
#include "text/encoding_detection.h"

#include <algorithm>
#include <array>
#include <utility>

namespace text {
namespace {

struct ByteOrderMark {
  std::string_view bytes;
  Encoding encoding;
};

constexpr std::array<ByteOrderMark, 3> kMarks = {{
    {"\xFF\xFE", Encoding::kUtf16Le},
    {"\xFE\xFF", Encoding::kUtf16Be},
    {"\xEF\xBB\xBF", Encoding::kUtf8},
}};

std::optional<Encoding> Utf16ByItsZeros(std::string_view start) {
  const std::size_t pairs = std::min(start.size(), kUtf16SampleBytes) / 2;
  // Where char is signed, c > 0 already rejects bytes from 0x80 up; where it is unsigned, the cast
  // does.
  const auto is_ascii = [](char c) { return c > 0 && static_cast<unsigned char>(c) < 0x80; };
  std::size_t little_endian = 0;
  std::size_t big_endian = 0;
  for (std::size_t pair = 0; pair < pairs; ++pair) {
    const char first = start[2 * pair];
    const char second = start[2 * pair + 1];
    if (is_ascii(first) && second == 0) ++little_endian;
    if (first == 0 && is_ascii(second)) ++big_endian;
  }
  // Of 64 pairs 48 must agree; of 5 pairs 4 must, since 16 >= 15. One pair in the other order
  // refutes the claim.
  const auto claims = [pairs](std::size_t one, std::size_t other) {
    return one >= 4 && 4 * one >= 3 * pairs && other == 0;
  };
  if (claims(little_endian, big_endian)) return Encoding::kUtf16Le;
  if (claims(big_endian, little_endian)) return Encoding::kUtf16Be;
  return std::nullopt;
}

}  // namespace

std::optional<FileReading> ReadingByFileStart(std::string_view start,
                                              std::optional<Encoding> named) {
  const auto mark_of = [&](Encoding encoding) -> std::size_t {
    for (const ByteOrderMark& mark : kMarks) {
      if (mark.encoding == encoding && start.starts_with(mark.bytes)) return mark.bytes.size();
    }
    return 0;
  };
  if (named) return FileReading{MakeDecoder(*named), mark_of(*named), *named};
  for (const ByteOrderMark& mark : kMarks) {
    if (start.starts_with(mark.bytes))
      return FileReading{MakeDecoder(mark.encoding), mark.bytes.size(), mark.encoding};
  }
  if (const std::optional<Encoding> utf16 = Utf16ByItsZeros(start)) {
    return FileReading{MakeDecoder(*utf16), 0, *utf16};
  }
  return std::nullopt;
}

}  // namespace text
