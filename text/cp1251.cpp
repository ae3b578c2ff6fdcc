#include "text/cp1251.h"

#include <array>
#include <cstdint>

#include "text/utf8.h"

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

// The capital of a letter the code page holds: a..z, а..я (U+0430..U+044F), ѐ..џ
// (U+0450..U+045F) and ґ (U+0491); any other character is its own.
char16_t UpperCaseOf(char16_t letter) {
  int shift = 0;
  if ((letter >= u'a' && letter <= u'z') || (letter >= 0x0430 && letter <= 0x044F)) shift = 0x20;
  if (letter >= 0x0450 && letter <= 0x045F) shift = 0x50;
  if (letter == 0x0491) shift = 1;
  return static_cast<char16_t>(letter - shift);
}

}  // namespace

constexpr std::array<unsigned char, kCp1251CodePointsEnd> kCp1251ByteOfCodePoint = [] {
  std::array<unsigned char, kCp1251CodePointsEnd> table{};
  table.fill('?');
  for (unsigned byte = 0; byte < 0x80; ++byte) table[byte] = static_cast<unsigned char>(byte);
  for (unsigned i = 0; i < kUpperPunctuation.size(); ++i) {
    table[kUpperPunctuation[i]] = static_cast<unsigned char>(0x80 + i);
  }
  for (unsigned i = 0; i < 64; ++i) {
    table[kFirstCyrillicLetter + i] = static_cast<unsigned char>(0xC0 + i);
  }
  return table;
}();
// Decoders look up any code point past the table as its last entry.
static_assert(kCp1251ByteOfCodePoint.back() == '?');

char16_t Cp1251ToUnicode(unsigned char byte) {
  if (byte < 0x80) return byte;
  if (byte < 0xC0) return kUpperPunctuation[byte - 0x80];
  return static_cast<char16_t>(kFirstCyrillicLetter + (byte - 0xC0));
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
  Utf8Converter converter(Utf8Converter::OnInvalid::kReplace);
  converter.Feed(utf8, cp1251);
  converter.Finish(cp1251);
  return cp1251;
}

std::string UpperCase(std::string_view cp1251) {
  std::string upper(cp1251);
  for (char& c : upper) {
    c = static_cast<char>(
        UnicodeToCp1251(UpperCaseOf(Cp1251ToUnicode(static_cast<unsigned char>(c)))));
  }
  return upper;
}

}  // namespace text
