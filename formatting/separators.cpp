#include "formatting/separators.h"

#include <array>
#include <string_view>

namespace formatting {
namespace {

constexpr std::array<bool, 256> kIsSeparator = [] {
  std::array<bool, 256> table{};
  for (const unsigned char c : std::string_view(" .,!?")) table[c] = true;
  return table;
}();

bool IsSeparator(char c) { return kIsSeparator[static_cast<unsigned char>(c)]; }

}  // namespace

void NormaliseSeparatorsInPlace(std::string& text) {
  std::size_t from = 0;
  while (from < text.size() && IsSeparator(text[from])) ++from;
  if (from == text.size()) {
    text.clear();
    return;
  }

  // No branch depends on the bytes, so a report full of short words costs no more than plain
  // text: every byte is written, but the write position stays put on a separator that follows
  // another one, and the next byte overwrites the blank already there. Writing never
  // overtakes reading, so one buffer serves both. The buffer and its size are held locally: a
  // byte written through the string could alias them, and they would be read again each time.
  char* const bytes = text.data();
  const std::size_t size = text.size();
  std::size_t length = 0;
  bool after_separator = false;
  for (; from < size; ++from) {
    const char c = bytes[from];
    const bool separator = IsSeparator(c);
    bytes[length] = separator ? ' ' : c;
    length += !(separator && after_separator);
    after_separator = separator;
  }
  text.resize(length);
  if (!after_separator) text += ' ';
}

}  // namespace formatting
