#include "formatting/separators.h"

namespace formatting {
namespace {

constexpr ByteSet kSeparators = SetOf(" .,!?");

// Writes `size` bytes from `from` to `to` with every run of separators made one blank, and
// gives how many it wrote; `after_separator` says whether the last byte before them was one,
// and then whether the last of them was. No branch depends on the bytes, so a report full of
// short words costs no more than plain text: every byte is written, but the write position
// stays put on a separator that follows another one, and the next byte overwrites the blank
// already there. Writing never overtakes reading, so `to` may be `from` or anywhere before
// it.
std::size_t WriteRunsCollapsed(const ByteSet& separators, const char* from, std::size_t size,
                               char* to, bool& after_separator) {
  std::size_t length = 0;
  bool after = after_separator;
  for (std::size_t at = 0; at < size; ++at) {
    const char c = from[at];
    const bool separator = separators[static_cast<unsigned char>(c)];
    to[length] = separator ? ' ' : c;
    length += !(separator && after);
    after = separator;
  }
  after_separator = after;
  return length;
}

}  // namespace

void NormaliseSeparatorsInPlace(std::string& text) {
  std::size_t from = 0;
  while (from < text.size() && kSeparators[static_cast<unsigned char>(text[from])]) ++from;
  if (from == text.size()) {
    text.clear();
    return;
  }
  bool after_separator = false;
  text.resize(WriteRunsCollapsed(kSeparators, text.data() + from, text.size() - from, text.data(),
                                 after_separator));
  if (!after_separator) text += ' ';
}

std::size_t WriteQsoLineNormalised(std::string_view line, char* to) {
  bool after_separator = false;
  return WriteRunsCollapsed(kQsoLineSeparators, line.data(), line.size(), to, after_separator);
}

}  // namespace formatting
