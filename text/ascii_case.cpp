/*
 * Changes or compares letter case one byte at a time through AsciiUpper, so lengths stay as they
 * were and no locale matters.
 */
#include "text/ascii_case.h"

#include <algorithm>

namespace text {

std::string AsciiUpperCase(std::string_view text) {
  std::string upper(text);
  MakeAsciiUpperCase(upper);
  return upper;
}

void MakeAsciiUpperCase(std::string& text) {
  for (char& c : text) c = AsciiUpper(c);
}

bool EqualWithoutAsciiCase(std::string_view a, std::string_view b) {
  return std::ranges::equal(a, b, {}, AsciiUpper, AsciiUpper);
}

}  // namespace text
