#pragma once

#include <string>
#include <string_view>

namespace text {

// ASCII a-z as A-Z; every other byte, Windows-1251's Cyrillic among them, as it is: calls,
// Cabrillo tags and encoding names are told apart without case only in their Latin letters.
constexpr char AsciiUpper(char c) {
  return c >= 'a' && c <= 'z' ? static_cast<char>(c - 'a' + 'A') : c;
}

// `text` with every byte AsciiUpper.
std::string AsciiUpperCase(std::string_view text);
// The same in place, for a buffer reused line after line.
void MakeAsciiUpperCase(std::string& text);

// Whether the two texts are one text without ASCII case.
bool EqualWithoutAsciiCase(std::string_view a, std::string_view b);

}  // namespace text
