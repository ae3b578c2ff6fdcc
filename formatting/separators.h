#pragma once

#include <string>

namespace formatting {

// Turns every run of separators (blank . , ! ?) inside a line into one blank, removes the run
// at the very start of the text, and ends the text with one blank: appended unless the text
// already ends in a separator run. Runs never merge across a line break, and every other
// byte, CR and LF included, stays as it is and in its order. A text without any byte other
// than separators (the empty text among them) becomes the empty text.
void NormaliseSeparatorsInPlace(std::string& text);

}  // namespace formatting
