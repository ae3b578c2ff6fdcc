#pragma once

// The rules the system follows, written the slow, obvious way, for tests and fuzz targets to
// hold the real code to.

#include <algorithm>
#include <cstddef>
#include <optional>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "text/cp1251.h"

namespace test_support {

inline constexpr std::string_view kBreak = "\r\n";

inline std::string UpToNul(std::string_view text) {
  return std::string(text.substr(0, text.find('\0')));
}

// Every lone CR and every lone LF becomes CR LF.
inline std::string NormaliseLiterally(std::string_view text) {
  std::string out;
  for (std::size_t at = 0; at < text.size(); ++at) {
    if (text[at] == '\r' && at + 1 < text.size() && text[at + 1] == '\n') {
      out += kBreak;
      ++at;
    } else if (text[at] == '\r' || text[at] == '\n') {
      out += kBreak;
    } else {
      out += text[at];
    }
  }
  return out;
}

// How a file is read, by the plain rules: a byte order mark; UTF-16 told by the zeros of its
// first 64 byte pairs; UTF-8 when all of it is valid and not all ASCII; Windows-1251 bytes
// otherwise.

// The code point of a well-formed UTF-8 sequence of exactly these bytes, by the definition:
// the bits of the lead and continuation bytes, the shortest form, no surrogate, at most
// U+10FFFF.
inline std::optional<char32_t> Utf8CharacterOf(std::string_view bytes) {
  const auto lead = static_cast<unsigned char>(bytes[0]);
  std::size_t length = 0;
  char32_t code_point = 0;
  if (lead < 0x80) length = 1, code_point = lead;
  if (lead >= 0xC0 && lead < 0xE0) length = 2, code_point = lead & 0x1F;
  if (lead >= 0xE0 && lead < 0xF0) length = 3, code_point = lead & 0x0F;
  if (lead >= 0xF0 && lead < 0xF8) length = 4, code_point = lead & 0x07;
  if (length == 0 || length != bytes.size()) return std::nullopt;
  for (std::size_t i = 1; i < length; ++i) {
    const auto byte = static_cast<unsigned char>(bytes[i]);
    if ((byte & 0xC0) != 0x80) return std::nullopt;
    code_point = (code_point << 6) | (byte & 0x3F);
  }
  const char32_t shortest[] = {0, 0, 0x80, 0x800, 0x10000};
  if (code_point < shortest[length] || code_point > 0x10FFFF) return std::nullopt;
  if (code_point >= 0xD800 && code_point <= 0xDFFF) return std::nullopt;
  return code_point;
}

// The UTF-8 bytes of a character, by the definition: the lead byte's length bits and the
// code point's top bits, then six bits in each continuation byte.
inline std::string Utf8BytesOf(char32_t code_point) {
  if (code_point < 0x80) return std::string(1, static_cast<char>(code_point));
  const std::size_t length = code_point < 0x800 ? 2 : code_point < 0x10000 ? 3 : 4;
  std::string bytes(length, '\0');
  for (std::size_t i = length - 1; i > 0; --i, code_point >>= 6) {
    bytes[i] = static_cast<char>(0x80 | (code_point & 0x3F));
  }
  const unsigned lead_bits[] = {0, 0, 0xC0, 0xE0, 0xF0};
  bytes[0] = static_cast<char>(lead_bits[length] | code_point);
  return bytes;
}

// Whether the bytes begin some well-formed sequence: a character's whole sequence, or a start
// of one, found once among those of every character there is. A character's low six bits
// make only its last byte, so every 64th character gives all the starts.
inline bool BeginsUtf8Character(std::string_view bytes) {
  static const std::set<std::string, std::less<>> starts = [] {
    std::set<std::string, std::less<>> all;
    for (char32_t c = 0; c <= 0x10FFFF; c += 64) {
      if (c >= 0xD800 && c <= 0xDFFF) continue;  // surrogates are no characters
      const std::string sequence = Utf8BytesOf(c);
      for (std::size_t length = 1; length < sequence.size(); ++length) {
        all.insert(sequence.substr(0, length));
      }
    }
    return all;
  }();
  return Utf8CharacterOf(bytes).has_value() || starts.contains(bytes);
}

// UTF-8 as Windows-1251: each character by the code page's table, and each maximal invalid
// subsequence (the longest start of a well-formed sequence, or else one byte) as one '?'.
inline std::string Utf8Literally(std::string_view bytes) {
  std::string out;
  std::size_t at = 0;
  while (at < bytes.size()) {
    std::size_t taken = 0;
    for (std::size_t length = 1; length <= 4 && at + length <= bytes.size(); ++length) {
      if (const auto c = Utf8CharacterOf(bytes.substr(at, length))) {
        out += static_cast<char>(text::UnicodeToCp1251(*c));
        taken = length;
      }
    }
    if (taken == 0) {
      out += '?';
      taken = 1;
      while (at + taken < bytes.size() && taken < 3 &&
             BeginsUtf8Character(bytes.substr(at, taken + 1))) {
        ++taken;
      }
    }
    at += taken;
  }
  return out;
}

inline bool ValidUtf8WithAMultiByteCharacter(std::string_view bytes) {
  bool multi_byte = false;
  for (std::size_t at = 0; at < bytes.size();) {
    std::size_t length = 1;
    while (length <= 4 &&
           !(at + length <= bytes.size() && Utf8CharacterOf(bytes.substr(at, length)))) {
      ++length;
    }
    if (length > 4) return false;
    multi_byte = multi_byte || length > 1;
    at += length;
  }
  return multi_byte;
}

// UTF-16 code units as Windows-1251: a surrogate pair, a lone surrogate and an odd last byte
// each become '?'.
inline std::string Utf16Literally(std::string_view bytes, bool little_endian) {
  std::vector<char32_t> units;
  for (std::size_t at = 0; at + 1 < bytes.size(); at += 2) {
    const auto a = static_cast<unsigned char>(bytes[at]);
    const auto b = static_cast<unsigned char>(bytes[at + 1]);
    units.push_back(little_endian ? a + 256 * b : 256 * a + b);
  }
  const auto high = [](char32_t u) { return u >= 0xD800 && u <= 0xDBFF; };
  const auto low = [](char32_t u) { return u >= 0xDC00 && u <= 0xDFFF; };
  std::string out;
  for (std::size_t i = 0; i < units.size(); ++i) {
    if (high(units[i]) && i + 1 < units.size() && low(units[i + 1])) ++i;
    out +=
        high(units[i]) || low(units[i]) ? '?' : static_cast<char>(text::UnicodeToCp1251(units[i]));
  }
  if (bytes.size() % 2 == 1) out += '?';
  return out;
}

// UTF-16 without a mark: of the first 64 byte pairs, at least 4 and three quarters are an
// ASCII byte other than 0 beside a 0, in one order, and none in the other.
inline std::optional<bool> Utf16LittleEndianByItsZeros(std::string_view bytes) {
  const std::size_t pairs = std::min<std::size_t>(bytes.size() / 2, 64);
  const auto ascii = [](char c) { return c != 0 && static_cast<unsigned char>(c) < 128; };
  std::size_t little = 0, big = 0;
  for (std::size_t p = 0; p < pairs; ++p) {
    little += ascii(bytes[2 * p]) && bytes[2 * p + 1] == 0;
    big += bytes[2 * p] == 0 && ascii(bytes[2 * p + 1]);
  }
  if (little >= 4 && 4 * little >= 3 * pairs && big == 0) return true;
  if (big >= 4 && 4 * big >= 3 * pairs && little == 0) return false;
  return std::nullopt;
}

// The text a load gives for a file's bytes, before its lines are normalised; nothing when
// no rule claims the file and it is read as Windows-1251 bytes.
inline std::optional<std::string> DecodedByARule(std::string_view bytes) {
  if (bytes.starts_with("\xFF\xFE")) return Utf16Literally(bytes.substr(2), true);
  if (bytes.starts_with("\xFE\xFF")) return Utf16Literally(bytes.substr(2), false);
  if (bytes.starts_with("\xEF\xBB\xBF")) return Utf8Literally(bytes.substr(3));
  if (const auto little_endian = Utf16LittleEndianByItsZeros(bytes)) {
    return Utf16Literally(bytes, *little_endian);
  }
  if (ValidUtf8WithAMultiByteCharacter(bytes)) return Utf8Literally(bytes);
  return std::nullopt;
}

// What a load gives: the text up to its first byte 0, every lone CR and LF made CR LF.
inline std::string LoadedLiterally(std::string_view bytes) {
  const std::optional<std::string> decoded = DecodedByARule(bytes);
  return NormaliseLiterally(UpToNul(decoded ? *decoded : std::string(bytes)));
}

// The line operations applied literally to a plain string: line i starts after the i-th
// CR LF counted from the start, and an empty last piece is no line.
class LiteralLines {
 public:
  explicit LiteralLines(std::string text) : text_(std::move(text)) {}
  const std::string& text() const { return text_; }

  int LineCount() const {
    int breaks = 0;
    for (auto at = text_.find(kBreak); at != std::string::npos; at = text_.find(kBreak, at + 2)) {
      ++breaks;
    }
    return text_.empty() || text_.ends_with(kBreak) ? breaks : breaks + 1;
  }
  // The pieces but an empty last one.
  std::vector<std::string> Lines() const {
    std::vector<std::string> lines = Pieces();
    if (lines.back().empty()) lines.pop_back();
    return lines;
  }
  std::string Line(int i) const {
    if (i < 0 || i >= LineCount()) return "";
    return text_.substr(Start(i), End(i) - Start(i));
  }
  // The pieces between line breaks, an empty last one included: one more than the breaks.
  std::vector<std::string> Pieces() const {
    std::vector<std::string> pieces(1);
    for (std::size_t at = 0; at < text_.size(); ++at) {
      if (text_.compare(at, kBreak.size(), kBreak) == 0) {
        pieces.emplace_back();
        ++at;
      } else {
        pieces.back() += text_[at];
      }
    }
    return pieces;
  }
  // Pieces `first` to `first + count` give way to `pieces`, and the text is joined again.
  void ReplacePieces(std::size_t first, std::size_t count, const std::vector<std::string>& pieces) {
    std::vector<std::string> all = Pieces();
    const auto at = all.begin() + static_cast<std::ptrdiff_t>(first);
    all.insert(all.erase(at, at + static_cast<std::ptrdiff_t>(count)), pieces.begin(),
               pieces.end());
    text_.clear();
    for (std::size_t i = 0; i < all.size(); ++i) {
      if (i > 0) text_ += kBreak;
      text_ += all[i];
    }
  }
  void AppendLine(std::string_view line) {
    if (!text_.empty() && !text_.ends_with(kBreak)) text_ += kBreak;
    text_ += line;
  }

 private:
  std::size_t Start(int i) const {
    std::size_t start = 0;
    for (int k = 0; k < i; ++k) start = text_.find(kBreak, start) + 2;
    return start;
  }
  std::size_t End(int i) const { return std::min(text_.find(kBreak, Start(i)), text_.size()); }

  std::string text_;
};

// The separator normalisation's two passes exactly as described step by step, rescans and
// all: replace every separator with the marker, drop a first marker, collapse pairs from the
// left, append a marker. Nothing when a step finds no character to test.
inline std::optional<std::string> NormaliseSeparatorsLiterally(std::string text) {
  const auto is_separator = [](char c) {
    return std::string_view(" .,!?").find(c) != std::string_view::npos;
  };
  for (const char marker : {',', ' '}) {
    for (char& c : text) {
      if (is_separator(c)) c = marker;
    }
    if (text.empty()) return std::nullopt;
    if (text.front() == marker) text.erase(0, 1);
    const std::string pair(2, marker);
    for (std::size_t at; (at = text.find(pair)) != std::string::npos;) text.erase(at, 1);
    if (text.empty()) return std::nullopt;
    if (text.back() != marker) text += marker;
  }
  return text;
}

}  // namespace test_support
