#include "logprep/separators.h"

#include <array>

namespace logprep {
namespace {

constexpr std::array<bool, 256> kIsSeparator = [] {
  std::array<bool, 256> table{};
  for (const unsigned char c : std::string_view(" .,!?")) table[c] = true;
  return table;
}();

bool IsSeparator(char c) { return kIsSeparator[static_cast<unsigned char>(c)]; }

}  // namespace

std::string WithNormalisedSeparators(std::string_view text) {
  std::size_t i = 0;
  while (i < text.size() && IsSeparator(text[i])) ++i;
  if (i == text.size()) return {};

  std::string result;
  result.reserve(text.size() - i + 1);
  while (i < text.size()) {
    // Copy the stretch up to the next separator in one go; the byte-by-byte test is the
    // whole cost of a large report.
    const std::size_t word_start = i;
    while (i < text.size() && !IsSeparator(text[i])) ++i;
    result.append(text, word_start, i - word_start);
    if (i == text.size()) break;
    result += ' ';
    while (i < text.size() && IsSeparator(text[i])) ++i;
  }
  if (result.back() != ' ') result += ' ';
  return result;
}

void NormaliseSeparators(text::LineDocument& pane) {
  pane.SetText(WithNormalisedSeparators(pane.Text()));
}

}  // namespace logprep
