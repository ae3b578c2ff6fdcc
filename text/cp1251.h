#pragma once

#include <array>
#include <string>
#include <string_view>

namespace text {

// The Windows-1251 <-> Unicode table. It is a bijection over all 256 bytes (0x98, which
// Windows-1251 leaves undefined, stands for U+0098), so bytes shown on screen and read back
// unchanged come back identical.
char16_t Cp1251ToUnicode(unsigned char byte);

// Every code point Windows-1251 holds is below this one.
inline constexpr char32_t kCp1251CodePointsEnd = 0x2200;
// The byte of each code point below kCp1251CodePointsEnd; '?' where the code page has none.
extern const std::array<unsigned char, kCp1251CodePointsEnd> kCp1251ByteOfCodePoint;

// The byte for a Unicode code point, or '?' when Windows-1251 cannot hold it. Inline: a
// decoder asks it for every character.
inline unsigned char UnicodeToCp1251(char32_t code_point) {
  return code_point < kCp1251CodePointsEnd ? kCp1251ByteOfCodePoint[code_point] : '?';
}

std::string Cp1251ToUtf8(std::string_view cp1251);

// The text with every letter in upper case, the Latin ones and every Cyrillic one the code
// page holds, so that two names can be compared without case. Other bytes stay as they are.
std::string UpperCase(std::string_view cp1251);

// Each character outside Windows-1251, and each maximal invalid UTF-8 subsequence (RFC 3629,
// strictly), becomes '?'.
std::string Utf8ToCp1251(std::string_view utf8);

}  // namespace text
