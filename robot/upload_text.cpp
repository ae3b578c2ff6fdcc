#include "robot/upload_text.h"

#include <algorithm>
#include <cstring>
#include <span>

#include "platform/byte_source.h"
#include "text/encoding_detection.h"
#include "text/line_document.h"
#include "text/text_reading.h"

namespace robot {
namespace {

// An upload's bytes, held in memory, read as a file is.
class BytesInMemory : public platform::ByteSource {
 public:
  explicit BytesInMemory(std::string_view bytes) : bytes_(bytes) {}

  std::size_t Read(std::span<char> buffer) override {
    const std::size_t size = std::min(buffer.size(), bytes_.size() - at_);
    std::memcpy(buffer.data(), bytes_.data() + at_, size);
    at_ += size;
    return size;
  }
  bool CanSeek() const override { return true; }
  void SeekTo(std::uint64_t offset) override {
    at_ = static_cast<std::size_t>(std::min<std::uint64_t>(offset, bytes_.size()));
  }

 private:
  std::string_view bytes_;
  std::size_t at_ = 0;
};

constexpr char kCtrlZ = '\x1A';

bool IsUtf16(std::string_view bytes) {
  const std::optional<text::FileReading> reading =
      text::ReadingByFileStart(bytes.substr(0, text::kUtf16SampleBytes), std::nullopt);
  return reading && (reading->encoding == text::Encoding::kUtf16Le ||
                     reading->encoding == text::Encoding::kUtf16Be);
}

bool IsLineBreak(char c) { return c == '\r' || c == '\n'; }

// A control character no log holds; tab, the line breaks and form feed are a text's own.
bool IsForeignControl(char c) {
  return static_cast<unsigned char>(c) < 0x20 && c != '\t' && !IsLineBreak(c) && c != '\f';
}

// Whether the text is one a logger could have written: no foreign control character, but
// Ctrl-Z, the end-of-file mark of DOS tools, where only such marks and line breaks follow.
bool HoldsOnlyTextCharacters(std::string_view text) {
  const auto tail = std::find_if_not(text.rbegin(), text.rend(),
                                     [](char c) { return c == kCtrlZ || IsLineBreak(c); });
  const std::string_view body = text.substr(0, text.size() - std::size_t(tail - text.rbegin()));
  return std::none_of(body.begin(), body.end(), IsForeignControl);
}

}  // namespace

std::optional<std::string> ReadUploadText(std::string_view bytes) {
  if (bytes.find('\0') != std::string_view::npos && !IsUtf16(bytes)) return std::nullopt;
  BytesInMemory source(bytes);
  std::string text =
      text::ReadText(source, text::LineDocument::kCapacity, std::nullopt, bytes.size());
  if (!HoldsOnlyTextCharacters(text)) return std::nullopt;
  return text;
}

}  // namespace robot
