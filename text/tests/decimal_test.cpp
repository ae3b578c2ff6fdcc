/*
 * Checks the conversions between text and integers in both directions. StrToInt is run through
 * Converted, which turns its conversion error into an empty optional, so that good and bad inputs
 * share one table; a separate test looks at how the error message encodes the text it quotes.
 * IntToStr is compared with its expected output directly.
 */
#include "text/decimal.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <limits>
#include <optional>
#include <string>

#include "text/errors.h"

namespace text {
namespace {

// The value StrToInt gives, or nothing when it fails with the conversion error.
std::optional<std::int32_t> Converted(const std::string& text) {
  try {
    return StrToInt(text);
  } catch (const Error& error) {
    // Every rejected case thus checks the message too. The table's texts are all ASCII, so the
    // UTF-8 message quotes them byte for byte. An exception of another type is not caught and
    // fails the test.
    EXPECT_EQ(error.what(), "'" + text + "' is not a valid integer value");
    return std::nullopt;
  }
}

// Decimal input is limited by signed range, hexadecimal by 32 bits: "2147483648" fails while
// "$80000000" gives the lowest value. The value counts and not the number of digits, so
// "$000000001" is 1 but "$100000000", which needs 33 bits, fails. A sign is accepted only before
// decimal digits.
TEST(StrToInt, ReadsDecimalAndHexadecimalIntegers) {
  const struct {
    std::string text;
    std::optional<std::int32_t> value;
  } cases[] = {
      // Decimal, with the edges of the 32-bit range.
      {"0", 0},
      {"42", 42},
      {"007", 7},
      {"+5", 5},
      {"-5", -5},
      {"-0", 0},
      {"2147483647", 2147483647},
      {"-2147483648", std::numeric_limits<std::int32_t>::min()},
      {"2147483648", std::nullopt},
      {"-2147483649", std::nullopt},
      {"99999999999999999999999", std::nullopt},
      // Leading blanks only; nothing at all may follow the digits.
      {"   12", 12},
      {"\t12", std::nullopt},
      {"12 ", std::nullopt},
      {"1 2", std::nullopt},
      {"12a", std::nullopt},
      {"", std::nullopt},
      {"   ", std::nullopt},
      {"-", std::nullopt},
      {"+", std::nullopt},
      {"- 5", std::nullopt},
      {"--5", std::nullopt},
      {"1.0", std::nullopt},
      // Every hexadecimal prefix, digits in either case, the 32-bit pattern as a signed value.
      {"$1f", 31},
      {"x1F", 31},
      {"X1f", 31},
      {"0x1F", 31},
      {"0XaB", 171},
      {"  $10", 16},
      {"$7FFFFFFF", 2147483647},
      {"$80000000", std::numeric_limits<std::int32_t>::min()},
      {"$FFFFFFFF", -1},
      {"0xffffffff", -1},
      {"$000000001", 1},
      {"$100000000", std::nullopt},
      {"$", std::nullopt},
      {"x", std::nullopt},
      {"0x", std::nullopt},
      {"-$5", std::nullopt},
      {"+$5", std::nullopt},
      {"$-5", std::nullopt},
      {"$ 5", std::nullopt},
      {"$5 ", std::nullopt},
      {"$g", std::nullopt},
      {"0x0x1", std::nullopt},
      {"1f", std::nullopt},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(testing::PrintToString(c.text));
    EXPECT_EQ(Converted(c.text), c.value);
  }
}

TEST(StrToInt, QuotesTheTextAsPassedInUtf8) {
  try {
    // The blanks at both ends must reappear in the message, though the leading one would be
    // skipped in conversion.
    StrToInt(" \xC0\xE1\xA8 1 ");  // Windows-1251 for "АбЁ"
    // Reached only if nothing was thrown; without it the test would then pass unnoticed.
    FAIL() << "no conversion error";
  } catch (const Error& error) {
    EXPECT_STREQ(error.what(), "' АбЁ 1 ' is not a valid integer value");
  }
}

// Takes 64-bit values, so 2147483648 is written although StrToInt would refuse to read it back.
// The lowest value is a case of its own because its negation does not fit the type.
TEST(IntToStr, WritesPlainSignedDecimals) {
  const struct {
    std::int64_t value;
    const char* text;
  } cases[] = {
      {0, "0"},
      {7, "7"},
      {-7, "-7"},
      {2147483648, "2147483648"},
      {std::numeric_limits<std::int64_t>::min(), "-9223372036854775808"},
      {std::numeric_limits<std::int64_t>::max(), "9223372036854775807"},
  };
  for (const auto& c : cases) EXPECT_EQ(IntToStr(c.value), c.text);
}

}  // namespace
}  // namespace text
