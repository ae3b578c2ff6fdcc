#pragma once

#include <cstddef>
#include <cstdint>
#include <cstring>
#include <string>
#include <string_view>

namespace text {

// One step through UTF-8 bytes: a character, or a maximal invalid subsequence (the longest
// start of a would-be character that is still valid, or else one byte), which stands for one
// replacement.
struct Utf8Sequence {
  static constexpr char32_t kInvalid = 0xFFFFFFFF;

  char32_t code_point = kInvalid;
  std::size_t length = 0;
  bool Valid() const { return code_point != kInvalid; }
};

// The sequence at the start of `bytes` (not empty), strictly by RFC 3629: no encoded
// surrogates, no overlong forms, nothing past U+10FFFF. When the bytes end inside a sequence
// that is valid so far, the result is invalid and spans all of them, and `complete` is false.
inline Utf8Sequence NextUtf8Sequence(std::string_view bytes, bool& complete) {
  complete = true;
  const auto lead = static_cast<unsigned char>(bytes[0]);
  if (lead < 0x80) return {lead, 1};
  // The range of the byte after the lead; every later byte is 80..BF.
  std::size_t length = 0;
  unsigned low = 0x80;
  unsigned high = 0xBF;
  if (lead >= 0xC2 && lead <= 0xDF) {
    length = 2;
  } else if (lead >= 0xE0 && lead <= 0xEF) {
    length = 3;
    if (lead == 0xE0) low = 0xA0;   // shorter forms are overlong
    if (lead == 0xED) high = 0x9F;  // higher ones encode surrogates
  } else if (lead >= 0xF0 && lead <= 0xF4) {
    length = 4;
    if (lead == 0xF0) low = 0x90;   // overlong below
    if (lead == 0xF4) high = 0x8F;  // past U+10FFFF above
  } else {
    return {Utf8Sequence::kInvalid, 1};
  }
  char32_t code_point = lead & (0xFFu >> (length + 1));
  for (std::size_t at = 1; at < length; ++at) {
    if (at == bytes.size()) {
      complete = false;
      return {Utf8Sequence::kInvalid, at};
    }
    const auto byte = static_cast<unsigned char>(bytes[at]);
    if (byte < low || byte > high) return {Utf8Sequence::kInvalid, at};
    low = 0x80;
    high = 0xBF;
    code_point = (code_point << 6) | (byte & 0x3Fu);
  }
  return {code_point, length};
}

// The bytes as they are where they are UTF-8, and U+FFFD in place of each maximal invalid
// subsequence: a file name, which may be any bytes, made fit for a UTF-8 document.
std::string WithValidUtf8(std::string_view bytes);

// Whether the eight bytes from `bytes` on are all ASCII (below 0x80); `word` gets them.
inline bool EightAreAscii(const char* bytes, std::uint64_t& word) {
  std::memcpy(&word, bytes, sizeof word);
  return (word & 0x8080808080808080u) == 0;
}

// How many bytes at the start of `bytes` are ASCII.
inline std::size_t AsciiPrefixLength(std::string_view bytes) {
  std::size_t at = 0;
  for (std::uint64_t word; at + 8 <= bytes.size() && EightAreAscii(bytes.data() + at, word);) {
    at += 8;
  }
  while (at < bytes.size() && static_cast<unsigned char>(bytes[at]) < 0x80) ++at;
  return at;
}

// Turns UTF-8 that arrives in chunks into Windows-1251, a byte for each character ('?' where
// the code page has none). A chunk may end inside a character, whose bytes then wait for the
// next chunk. A maximal invalid subsequence either becomes one '?' or stops the conversion.
class Utf8Converter {
 public:
  enum class OnInvalid { kReplace, kStop };

  explicit Utf8Converter(OnInvalid on_invalid) : on_invalid_(on_invalid) {}

  // Appends the text of the characters the bytes complete; false when an invalid sequence
  // stopped it (what came before it is appended).
  bool Feed(std::string_view bytes, std::string& out);
  // The end of the bytes, which makes a character left open invalid.
  bool Finish(std::string& out);

 private:
  bool Put(const Utf8Sequence& sequence, char*& out) const;

  OnInvalid on_invalid_;
  std::string waiting_;
};

}  // namespace text
