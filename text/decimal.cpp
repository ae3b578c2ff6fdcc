/*
 * Converts between text and signed integers. StrToInt relies on ParseInteger, which picks the base
 * and limit for ParseDigits; a failure comes back up as an empty optional and becomes an Error
 * only in StrToInt.
 */
#include "text/decimal.h"

#include <optional>

#include "text/cp1251.h"
#include "text/errors.h"

namespace text {
namespace {

int DigitValue(char c, int base) {
  // 99 is above either base, so a non-digit fails the same final test as 'A' (10) does in base 10.
  int value = 99;
  if (c >= '0' && c <= '9') value = c - '0';
  if (c >= 'a' && c <= 'f') value = c - 'a' + 10;
  if (c >= 'A' && c <= 'F') value = c - 'A' + 10;
  return value < base ? value : -1;
}

// The value of one or more digits, or nothing when a character is no digit or the value
// passes `limit`.
std::optional<std::uint64_t> ParseDigits(std::string_view digits, int base, std::uint64_t limit) {
  if (digits.empty()) return std::nullopt;
  std::uint64_t value = 0;
  for (const char c : digits) {
    const int digit = DigitValue(c, base);
    if (digit < 0) return std::nullopt;
    value = value * static_cast<std::uint64_t>(base) + static_cast<std::uint64_t>(digit);
    // Tested after each digit, so the value being multiplied never exceeds 32 bits and the 64-bit
    // sum cannot overflow, however long the text.
    if (value > limit) return std::nullopt;
  }
  return value;
}

std::optional<std::int32_t> ParseInteger(std::string_view text) {
  const std::size_t start = text.find_first_not_of(' ');
  if (start == std::string_view::npos) return std::nullopt;
  text.remove_prefix(start);

  // Prefixes are tried before any sign, so "-$10" is refused: after a sign only decimal digits are
  // read.
  for (const std::string_view prefix : {"$", "x", "X", "0x", "0X"}) {
    if (text.starts_with(prefix)) {
      // Hexadecimal: the 32-bit pattern, read as a signed number.
      const auto pattern = ParseDigits(text.substr(prefix.size()), 16, 0xFFFFFFFFu);
      if (!pattern) return std::nullopt;
      // "$FFFFFFFF" gives -1 and "$80000000" gives -2147483648.
      return static_cast<std::int32_t>(static_cast<std::uint32_t>(*pattern));
    }
  }

  const bool negative = text.starts_with('-');
  if (negative || text.starts_with('+')) text.remove_prefix(1);
  // The negative side reaches one further; 2147483648 has no positive 32-bit form, so the sign is
  // applied in 64 bits.
  const std::uint64_t limit = negative ? 2147483648u : 2147483647u;
  const auto magnitude = ParseDigits(text, 10, limit);
  if (!magnitude) return std::nullopt;
  const auto value = static_cast<std::int64_t>(*magnitude);
  return static_cast<std::int32_t>(negative ? -value : value);
}

}  // namespace

std::int32_t StrToInt(std::string_view text) {
  if (const auto value = ParseInteger(text)) return *value;
  throw Error(messages::Message::Of<messages::Id::kNotAValidInteger>(Cp1251ToUtf8(text)));
}

std::string IntToStr(std::int64_t value) { return std::to_string(value); }

}  // namespace text
