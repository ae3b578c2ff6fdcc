// Compares StrToInt on arbitrary bytes with the plain reading of its accepted forms, checks the
// conversion error's message, and that IntToStr writes back what StrToInt reads.
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "fuzz/require.h"
#include "test_support/plain_rules.h"
#include "test_support/scoring_run_model.h"
#include "text/cp1251.h"
#include "text/decimal.h"
#include "text/errors.h"

using fuzz::Require;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string_view input(reinterpret_cast<const char*>(data), size);
  const std::optional<std::int32_t> expected = test_support::StrToIntLiterally(input);
  try {
    const std::int32_t value = text::StrToInt(input);
    Require(expected.has_value(), "accepts only the documented forms");
    Require(value == *expected, "value");
    Require(text::StrToInt(text::IntToStr(value)) == value, "IntToStr reads back");
  } catch (const text::Error& error) {
    Require(!expected.has_value(), "refuses none of the documented forms");
    // what() is a C string: a byte 0 in the text ends the message there.
    const std::string message = "'" + text::Cp1251ToUtf8(input) + "' is not a valid integer value";
    Require(error.what() == test_support::UpToNul(message), "conversion error message");
  }
  return 0;
}
