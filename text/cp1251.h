#pragma once

#include <string>
#include <string_view>

namespace text {

// The Windows-1251 <-> Unicode table. It is a bijection over all 256 bytes (0x98, which
// Windows-1251 leaves undefined, stands for U+0098), so bytes shown on screen and read back
// unchanged come back identical.
char16_t Cp1251ToUnicode(unsigned char byte);

// The byte for a Unicode code point, or '?' when Windows-1251 cannot hold it.
unsigned char UnicodeToCp1251(char32_t code_point);

std::string Cp1251ToUtf8(std::string_view cp1251);

// Invalid UTF-8 sequences and characters outside Windows-1251 each become '?'.
std::string Utf8ToCp1251(std::string_view utf8);

}  // namespace text
