#pragma once

// How a load reads a file in an encoding named outright, by the plain rules: the encoding's
// own byte order mark is no text; UTF-8 and UTF-16 are decoded as plain_rules.h decodes them;
// the Cyrillic code pages of DOS, Unix and ISO byte by byte through the C library's iconv,
// which knows them independently of our tables.

#include <iconv.h>

#include <array>
#include <cstdint>
#include <map>
#include <stdexcept>
#include <string>
#include <string_view>

#include "test_support/plain_rules.h"
#include "text/cp1251.h"
#include "text/encoding.h"

namespace test_support {

// The code point iconv gives for one byte of a single-byte code page.
inline char32_t CodePointByIconv(const char* code_page, unsigned char byte) {
  const iconv_t conversion = iconv_open("UTF-32LE", code_page);
  if (conversion == reinterpret_cast<iconv_t>(-1)) {
    throw std::runtime_error(std::string("iconv knows no ") + code_page);
  }
  char in = static_cast<char>(byte);
  std::array<unsigned char, 4> out{};
  char* in_at = &in;
  auto* out_at = reinterpret_cast<char*>(out.data());
  std::size_t in_left = 1;
  std::size_t out_left = out.size();
  const std::size_t converted = iconv(conversion, &in_at, &in_left, &out_at, &out_left);
  iconv_close(conversion);
  if (converted == static_cast<std::size_t>(-1)) {
    throw std::runtime_error(std::string(code_page) + " has no character for a byte");
  }
  return out[0] | (out[1] << 8) | (out[2] << 16) | (char32_t{out[3]} << 24);
}

// A single-byte code page as Windows-1251, a character at a time. iconv is asked once per
// byte value and code page: opening a conversion costs far more than a fuzz input's bytes.
inline std::string SingleByteLiterally(std::string_view bytes, const char* code_page) {
  static std::map<std::string, std::array<char32_t, 256>> known;
  if (!known.contains(code_page)) {
    std::array<char32_t, 256>& code_points = known[code_page];
    for (unsigned byte = 0; byte < 256; ++byte) {
      code_points[byte] = CodePointByIconv(code_page, static_cast<unsigned char>(byte));
    }
  }
  const std::array<char32_t, 256>& code_points = known.at(code_page);
  std::string out;
  for (const char byte : bytes) {
    out += static_cast<char>(text::UnicodeToCp1251(code_points[static_cast<unsigned char>(byte)]));
  }
  return out;
}

// The text a file in `encoding` gives, before its lines are normalised.
inline std::string DecodedAsNamed(std::string_view bytes, text::Encoding encoding) {
  const auto without = [&](std::string_view mark) {
    return bytes.starts_with(mark) ? bytes.substr(mark.size()) : bytes;
  };
  switch (encoding) {
    case text::Encoding::kCp1251:
      return std::string(bytes);
    case text::Encoding::kCp866:
      return SingleByteLiterally(bytes, "CP866");
    case text::Encoding::kKoi8R:
      return SingleByteLiterally(bytes, "KOI8-R");
    case text::Encoding::kIso8859_5:
      return SingleByteLiterally(bytes, "ISO-8859-5");
    case text::Encoding::kUtf8:
      return Utf8Literally(without("\xEF\xBB\xBF"));
    case text::Encoding::kUtf16Le:
      return Utf16Literally(without("\xFF\xFE"), true);
    case text::Encoding::kUtf16Be:
      return Utf16Literally(without("\xFE\xFF"), false);
  }
  throw std::logic_error("an encoding without a rule");
}

// What a load of the file in `encoding` gives: up to the first byte 0, every lone CR and LF
// made CR LF.
inline std::string LoadedAsNamedLiterally(std::string_view bytes, text::Encoding encoding) {
  return NormaliseLiterally(UpToNul(DecodedAsNamed(bytes, encoding)));
}

}  // namespace test_support
