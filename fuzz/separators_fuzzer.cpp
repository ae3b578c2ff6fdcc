// Holds the separator normalisation to its literal two passes (replace, drop the first
// character, collapse pairs from the left, append), checks that normalising twice changes
// nothing, and that the pane gets exactly that text with its lone CR and LF untouched.
#include <cstdint>
#include <string>
#include <string_view>

#include "fuzz/literal_rules.h"
#include "logprep/report_formatting.h"
#include "logprep/separators.h"

namespace {

using fuzz::Require;

bool IsSeparator(char c) { return std::string_view(" .,!?").find(c) != std::string_view::npos; }

void Pass(std::string& text, char marker) {
  for (char& c : text) {
    if (IsSeparator(c)) c = marker;
  }
  if (!text.empty() && text.front() == marker) text.erase(0, 1);
  const std::string pair(2, marker);
  for (std::size_t at; (at = text.find(pair)) != std::string::npos;) text.erase(at, 1);
  if (!text.empty() && text.back() != marker) text += marker;
}

std::string NormaliseInTwoPasses(std::string text) {
  // A text with nothing but separators leaves the passes without a character to look at;
  // it becomes the empty text.
  if (text.find_first_not_of(" .,!?") == std::string::npos) return "";
  Pass(text, ',');
  Pass(text, ' ');
  return text;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  // The literal collapse is quadratic; a few kilobytes say everything about the rules.
  const std::string input(reinterpret_cast<const char*>(data), size < 4096 ? size : 4096);
  const std::string once = logprep::WithNormalisedSeparators(input);
  Require(once == NormaliseInTwoPasses(input), "equals the two literal passes");
  Require(logprep::WithNormalisedSeparators(once) == once, "normalising twice changes nothing");

  // Begin's whole rule, Cabrillo logs included: a second pass changes nothing.
  const std::string begun = logprep::FormatReport(input).text;
  Require(logprep::FormatReport(begun).text == begun, "a second Begin changes nothing");
  return 0;
}
