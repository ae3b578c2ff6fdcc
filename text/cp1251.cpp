#include "text/cp1251.h"

#include <array>
#include <cstdint>

namespace text {
namespace {

// Bytes 0x80 to 0xBF; below them Windows-1251 is ASCII, above them the Cyrillic alphabet
// U+0410 to U+044F in order. 0x98 has no character of its own and stands for U+0098.
constexpr std::array<char16_t, 64> kUpperPunctuation = {
    0x0402, 0x0403, 0x201A, 0x0453, 0x201E, 0x2026, 0x2020, 0x2021, 0x20AC, 0x2030, 0x0409,
    0x2039, 0x040A, 0x040C, 0x040B, 0x040F, 0x0452, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022,
    0x2013, 0x2014, 0x0098, 0x2122, 0x0459, 0x203A, 0x045A, 0x045C, 0x045B, 0x045F, 0x00A0,
    0x040E, 0x045E, 0x0408, 0x00A4, 0x0490, 0x00A6, 0x00A7, 0x0401, 0x00A9, 0x0404, 0x00AB,
    0x00AC, 0x00AD, 0x00AE, 0x0407, 0x00B0, 0x00B1, 0x0406, 0x0456, 0x0491, 0x00B5, 0x00B6,
    0x00B7, 0x0451, 0x2116, 0x0454, 0x00BB, 0x0458, 0x0405, 0x0455, 0x0457,
};

constexpr char16_t kFirstCyrillicLetter = 0x0410;

// The bytes of the UTF-8 sequence that `lead` starts, or 0 when no sequence starts with it.
std::size_t SequenceLength(unsigned char lead) {
  if (lead < 0x80) return 1;
  if (lead < 0xC0) return 0;
  if (lead < 0xE0) return 2;
  if (lead < 0xF0) return 3;
  return lead < 0xF8 ? 4 : 0;
}

bool IsContinuation(char byte) { return (static_cast<unsigned char>(byte) & 0xC0) == 0x80; }

char32_t SmallestCodePoint(std::size_t length) {
  constexpr std::array<char32_t, 5> kSmallest = {0, 0, 0x80, 0x800, 0x10000};
  return kSmallest[length];
}

}  // namespace

char16_t Cp1251ToUnicode(unsigned char byte) {
  if (byte < 0x80) return byte;
  if (byte < 0xC0) return kUpperPunctuation[byte - 0x80];
  return static_cast<char16_t>(kFirstCyrillicLetter + (byte - 0xC0));
}

unsigned char UnicodeToCp1251(char32_t code_point) {
  if (code_point < 0x80) return static_cast<unsigned char>(code_point);
  if (code_point >= kFirstCyrillicLetter && code_point < kFirstCyrillicLetter + 64) {
    return static_cast<unsigned char>(0xC0 + (code_point - kFirstCyrillicLetter));
  }
  for (std::size_t i = 0; i < kUpperPunctuation.size(); ++i) {
    if (kUpperPunctuation[i] == code_point) return static_cast<unsigned char>(0x80 + i);
  }
  return '?';
}

std::string Cp1251ToUtf8(std::string_view cp1251) {
  std::string utf8;
  utf8.reserve(cp1251.size() * 2);
  for (const char c : cp1251) {
    const char16_t u = Cp1251ToUnicode(static_cast<unsigned char>(c));
    if (u < 0x80) {
      utf8 += static_cast<char>(u);
    } else if (u < 0x800) {
      utf8 += static_cast<char>(0xC0 | (u >> 6));
      utf8 += static_cast<char>(0x80 | (u & 0x3F));
    } else {
      utf8 += static_cast<char>(0xE0 | (u >> 12));
      utf8 += static_cast<char>(0x80 | ((u >> 6) & 0x3F));
      utf8 += static_cast<char>(0x80 | (u & 0x3F));
    }
  }
  return utf8;
}

std::string Utf8ToCp1251(std::string_view utf8) {
  std::string cp1251;
  cp1251.reserve(utf8.size());
  std::size_t i = 0;
  while (i < utf8.size()) {
    const auto lead = static_cast<unsigned char>(utf8[i]);
    const std::size_t length = SequenceLength(lead);
    char32_t code_point = length == 1 ? lead : lead & (0x7F >> length);
    std::size_t taken = 1;
    while (taken < length && i + taken < utf8.size() && IsContinuation(utf8[i + taken])) {
      code_point = (code_point << 6) | (static_cast<unsigned char>(utf8[i + taken]) & 0x3F);
      ++taken;
    }
    // An overlong form is malformed too: it must not smuggle in a NUL or a line break.
    const bool valid = length != 0 && taken == length && code_point >= SmallestCodePoint(length);
    cp1251 += static_cast<char>(valid ? UnicodeToCp1251(code_point) : '?');
    i += taken;
  }
  return cp1251;
}

}  // namespace text
