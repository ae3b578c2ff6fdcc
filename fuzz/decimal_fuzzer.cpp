// Compares StrToInt on arbitrary bytes with an independent reading of the accepted forms built
// on std::from_chars, checks the conversion error's message, and that IntToStr writes back
// what StrToInt reads.
#include <charconv>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "fuzz/require.h"
#include "test_support/plain_rules.h"
#include "text/cp1251.h"
#include "text/decimal.h"
#include "text/errors.h"

namespace {

using fuzz::Require;

// All of `digits` read as one unsigned number in `base`; from_chars takes no sign and no
// prefix for an unsigned type, so anything but digits is refused.
std::optional<std::uint64_t> ReadAll(std::string_view digits, int base) {
  std::uint64_t value = 0;
  const char* end = digits.data() + digits.size();
  const auto [stop, error] = std::from_chars(digits.data(), end, value, base);
  if (digits.empty() || error != std::errc() || stop != end) return std::nullopt;
  return value;
}

std::optional<std::int32_t> ModelStrToInt(std::string_view text) {
  while (text.starts_with(' ')) text.remove_prefix(1);
  for (const std::string_view prefix : {"0x", "0X", "$", "x", "X"}) {
    if (!text.starts_with(prefix)) continue;
    const auto pattern = ReadAll(text.substr(prefix.size()), 16);
    if (!pattern || *pattern > 0xFFFFFFFFu) return std::nullopt;
    return static_cast<std::int32_t>(static_cast<std::uint32_t>(*pattern));
  }
  const bool negative = text.starts_with('-');
  if (negative || text.starts_with('+')) text.remove_prefix(1);
  const auto magnitude = ReadAll(text, 10);
  if (!magnitude || *magnitude > (negative ? 2147483648u : 2147483647u)) return std::nullopt;
  const auto value = static_cast<std::int64_t>(*magnitude);
  return static_cast<std::int32_t>(negative ? -value : value);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string_view input(reinterpret_cast<const char*>(data), size);
  const std::optional<std::int32_t> expected = ModelStrToInt(input);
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
