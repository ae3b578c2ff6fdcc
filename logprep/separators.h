#pragma once

#include <string>
#include <string_view>

#include "text/line_document.h"

namespace logprep {

// The text with every run of separators (blank . , ! ?) inside a line turned into one blank,
// the run at the very start of the text removed, and one blank at the end: appended unless
// the text already ends in a separator run. Runs never merge across a line break, and every
// other byte, CR and LF included, stays as it is and where it is. A text without any byte
// other than separators (the empty text among them) gives the empty text.
std::string WithNormalisedSeparators(std::string_view text);

// Rewrites the pane's whole text as above; lone CR and LF stay untouched.
void NormaliseSeparators(text::LineDocument& pane);

}  // namespace logprep
