#pragma once

// A minimal reader of the text an XML 1.0 processor takes from a text node or an attribute
// value, for the fuzz targets to check that escaped text leaves a page well-formed and reads
// back as it was.

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

#include "test_support/plain_rules.h"

namespace test_support {

inline constexpr char32_t kReplacementCharacter = 0xFFFD;

// The characters of UTF-8 bytes, each maximal invalid subsequence as U+FFFD; nothing for an
// invalid sequence when `strict`.
inline std::optional<std::u32string> CodePointsOf(std::string_view utf8, bool strict) {
  std::u32string code_points;
  for (std::size_t at = 0; at < utf8.size();) {
    std::size_t length = 1;
    while (length <= 4 && !(at + length <= utf8.size() && Utf8CharacterOf(utf8.substr(at, length))))
      ++length;
    if (length <= 4) {
      code_points += *Utf8CharacterOf(utf8.substr(at, length));
      at += length;
      continue;
    }
    if (strict) return std::nullopt;
    code_points += kReplacementCharacter;
    std::size_t taken = 1;
    while (at + taken < utf8.size() && taken < 3 &&
           BeginsUtf8Character(utf8.substr(at, taken + 1))) {
      ++taken;
    }
    at += taken;
  }
  return code_points;
}

// The Char production of XML 1.0.
inline bool IsXmlCharacter(char32_t c) {
  return c == 0x9 || c == 0xA || c == 0xD || (c >= 0x20 && c <= 0xD7FF) ||
         (c >= 0xE000 && c <= 0xFFFD) || (c >= 0x10000 && c <= 0x10FFFF);
}

// The character a reference such as "amp" or "#x41" stands for; nothing for any other name.
inline std::optional<char32_t> ReferencedCharacter(std::u32string_view name) {
  if (name == U"amp") return U'&';
  if (name == U"lt") return U'<';
  if (name == U"gt") return U'>';
  if (name == U"quot") return U'"';
  if (name == U"apos") return U'\'';
  if (name.size() < 2 || name[0] != U'#') return std::nullopt;
  const bool hex = name[1] == U'x';
  const std::u32string_view digits = name.substr(hex ? 2 : 1);
  if (digits.empty() || digits.size() > 8) return std::nullopt;
  char32_t value = 0;
  for (const char32_t d : digits) {
    int digit = -1;
    if (d >= U'0' && d <= U'9') digit = static_cast<int>(d - U'0');
    if (hex && d >= U'a' && d <= U'f') digit = static_cast<int>(d - U'a' + 10);
    if (hex && d >= U'A' && d <= U'F') digit = static_cast<int>(d - U'A' + 10);
    if (digit < 0) return std::nullopt;
    value = value * (hex ? 16 : 10) + static_cast<char32_t>(digit);
  }
  if (!IsXmlCharacter(value)) return std::nullopt;
  return value;
}

enum class XmlPlace { kTextNode, kAttributeValue };

// The characters an XML processor reports for `markup` (UTF-8) standing as a text node, or as
// an attribute value between quotation marks; nothing when it would not be well-formed there.
// Line ends are normalised first (CR LF and a lone CR become LF), and in an attribute value
// each white space character that stands as itself becomes a blank.
inline std::optional<std::u32string> ReadXml(std::string_view markup, XmlPlace place) {
  std::optional<std::u32string> characters = CodePointsOf(markup, true);
  if (!characters) return std::nullopt;
  std::u32string text;
  for (std::size_t i = 0; i < characters->size(); ++i) {
    const char32_t c = (*characters)[i];
    if (!IsXmlCharacter(c)) return std::nullopt;
    if (c == U'\r' && i + 1 < characters->size() && (*characters)[i + 1] == U'\n') continue;
    text += c == U'\r' ? U'\n' : c;
  }
  std::u32string read;
  for (std::size_t i = 0; i < text.size(); ++i) {
    const char32_t c = text[i];
    if (c == U'<') return std::nullopt;
    if (place == XmlPlace::kAttributeValue && c == U'"') return std::nullopt;
    if (place == XmlPlace::kTextNode && text.substr(i, 3) == U"]]>") return std::nullopt;
    if (c == U'&') {
      const std::size_t end = text.find(U';', i);
      if (end == std::u32string::npos) return std::nullopt;
      const std::optional<char32_t> referenced =
          ReferencedCharacter(std::u32string_view(text).substr(i + 1, end - i - 1));
      if (!referenced) return std::nullopt;
      read += *referenced;
      i = end;
    } else if (place == XmlPlace::kAttributeValue && (c == U'\t' || c == U'\n' || c == U'\r')) {
      read += U' ';
    } else {
      read += c;
    }
  }
  return read;
}

}  // namespace test_support
