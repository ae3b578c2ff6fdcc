// Loads arbitrary bytes as a report file, in the encoding its bytes tell or in one named
// outright, and holds the text to the plain rules read character by character: the byte order
// marks, UTF-16 told by its zeros, UTF-8 told by being valid, Windows-1251 otherwise; the text
// up to its first byte 0, every lone CR and LF made CR LF. The file arrives in reads of
// arbitrary sizes, from a file that can seek back or from a pipe that cannot, and the text is
// refused exactly when it passes the capacity.
#include <fuzzer/FuzzedDataProvider.h>

#include <algorithm>
#include <cstdint>
#include <cstring>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "fuzz/require.h"
#include "platform/byte_source.h"
#include "test_support/encoding_model.h"
#include "test_support/plain_rules.h"
#include "text/encoding.h"
#include "text/errors.h"
#include "text/line_document.h"
#include "text/text_reading.h"

namespace {

using fuzz::Require;

// A file's bytes handed out in reads of the given sizes, in turn: short reads, as a pipe or a
// slow disk gives them, put a chunk's end anywhere, inside a character or a byte order mark.
class ChunkedBytes : public platform::ByteSource {
 public:
  ChunkedBytes(std::string_view bytes, std::vector<std::size_t> read_sizes, bool can_seek)
      : bytes_(bytes), read_sizes_(std::move(read_sizes)), can_seek_(can_seek) {}

  std::size_t Read(std::span<char> buffer) override {
    const std::size_t size =
        std::min({buffer.size(), bytes_.size() - at_, read_sizes_[reads_++ % read_sizes_.size()]});
    std::memcpy(buffer.data(), bytes_.data() + at_, size);
    at_ += size;
    return size;
  }
  bool CanSeek() const override { return can_seek_; }
  void SeekTo(std::uint64_t offset) override {
    Require(can_seek_, "a file that cannot seek is never asked to");
    Require(offset <= bytes_.size(), "a seek stays inside the file");
    at_ = static_cast<std::size_t>(offset);
  }

 private:
  std::string_view bytes_;
  std::vector<std::size_t> read_sizes_;
  bool can_seek_;
  std::size_t reads_ = 0;
  std::size_t at_ = 0;
};

constexpr text::Encoding kEncodings[] = {text::Encoding::kCp1251, text::Encoding::kCp866,
                                         text::Encoding::kKoi8R,  text::Encoding::kIso8859_5,
                                         text::Encoding::kUtf8,   text::Encoding::kUtf16Le,
                                         text::Encoding::kUtf16Be};

std::optional<text::Encoding> ConsumeEncoding(FuzzedDataProvider& in) {
  if (in.ConsumeBool()) return std::nullopt;  // told by the bytes, as most loads are
  return in.PickValueInArray(kEncodings);
}

std::vector<std::size_t> ConsumeReadSizes(FuzzedDataProvider& in) {
  if (in.ConsumeBool()) return {text::LineDocument::kCapacity};  // whole reads
  std::vector<std::size_t> sizes(in.ConsumeIntegralInRange<std::size_t>(1, 4));
  for (std::size_t& size : sizes) size = in.ConsumeIntegralInRange<std::size_t>(1, 300);
  return sizes;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  FuzzedDataProvider in(data, size);
  const std::optional<text::Encoding> named = ConsumeEncoding(in);
  const bool can_seek = in.ConsumeBool();
  const std::vector<std::size_t> read_sizes = ConsumeReadSizes(in);
  // Near the text's own size, where a capacity decides, or the panes' own.
  const std::size_t capacity = in.ConsumeBool()
                                   ? text::LineDocument::kCapacity
                                   : in.ConsumeIntegralInRange<std::size_t>(0, 2 * size + 2);
  const bool size_known = in.ConsumeBool();
  const std::string bytes = in.ConsumeRemainingBytesAsString();

  const std::string expected = named ? test_support::LoadedAsNamedLiterally(bytes, *named)
                                     : test_support::LoadedLiterally(bytes);
  ChunkedBytes file(bytes, read_sizes, can_seek);
  try {
    const std::string loaded = text::ReadText(file, capacity, named, size_known ? bytes.size() : 0);
    Require(expected.size() <= capacity, "a text past the capacity is refused");
    Require(loaded == expected, "the text is the file's characters by the rules");
    if (!named && !test_support::DecodedByARule(bytes)) {
      Require(loaded == test_support::NormaliseLiterally(test_support::UpToNul(bytes)),
              "a file no rule claims is its Windows-1251 bytes");
    }
  } catch (const text::Error& error) {
    Require(expected.size() > capacity, "only a text past the capacity is refused");
    Require(error.what() == std::string_view("Text exceeds memo capacity"), "capacity message");
  }
  return 0;
}
