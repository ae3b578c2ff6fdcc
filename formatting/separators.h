#pragma once

#include <array>
#include <cstddef>
#include <string>
#include <string_view>

namespace formatting {

// Whether each byte value is in a set.
using ByteSet = std::array<bool, 256>;

constexpr ByteSet SetOf(std::string_view bytes) {
  ByteSet set{};
  for (const char c : bytes) set[static_cast<unsigned char>(c)] = true;
  return set;
}

// The separators of a QSO line of a Cabrillo log: those of any report (blank . , ! ?) and a
// tab. The words of a QSO line, the runs between them, are the same before formatting and after.
inline constexpr ByteSet kQsoLineSeparators = SetOf(" .,!?\t");

inline bool IsQsoLineSeparator(char c) { return kQsoLineSeparators[static_cast<unsigned char>(c)]; }

// Turns every run of separators (blank . , ! ?) inside a line into one blank, removes the run
// at the very start of the text, and ends the text with one blank: appended unless the text
// already ends in a separator run. Runs never merge across a line break, and every other
// byte, CR and LF included, stays as it is and in its order. A text without any byte other
// than separators (the empty text among them) becomes the empty text.
void NormaliseSeparatorsInPlace(std::string& text);

// Writes a line inside a text as NormaliseSeparatorsInPlace leaves it, a tab counting as a
// separator too, as it does in a QSO line of a Cabrillo log; gives how many bytes it wrote.
// `to` may be at or before the line's own bytes.
std::size_t WriteQsoLineNormalised(std::string_view line, char* to);

}  // namespace formatting
