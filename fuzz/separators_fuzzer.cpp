// Holds the separator normalisation to its literal two passes (replace, drop the first
// character, collapse pairs from the left, append), checks that normalising twice changes
// nothing, and that Begin's whole rule, Cabrillo logs included, is also unchanged by a second
// pass.
#include <cstdint>
#include <string>

#include "formatting/report_formatting.h"
#include "formatting/separators.h"
#include "fuzz/require.h"
#include "test_support/plain_rules.h"

using fuzz::Require;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  // The literal collapse is quadratic; a few kilobytes say everything about the rules.
  const std::string input(reinterpret_cast<const char*>(data), size < 4096 ? size : 4096);
  std::string once = input;
  formatting::NormaliseSeparatorsInPlace(once);
  Require(once == test_support::NormaliseSeparatorsLiterally(input).value_or(""),
          "equals the two literal passes; a text of separators alone becomes empty");
  std::string twice = once;
  formatting::NormaliseSeparatorsInPlace(twice);
  Require(twice == once, "normalising twice changes nothing");

  // Begin's whole rule, Cabrillo logs included: a second pass changes nothing.
  const std::string begun = formatting::FormatReport(input).text;
  Require(formatting::FormatReport(begun).text == begun, "a second Begin changes nothing");
  return 0;
}
