#pragma once

#include <cstdint>
#include <string>
#include <string_view>

namespace text {

// Reads a signed 32-bit integer: leading blanks, then either an optional sign and decimal
// digits, or a hexadecimal prefix ("$", "x", "X", "0x", "0X") and up to FFFFFFFF taken as a
// two's-complement pattern; nothing may follow. Throws Error "'%s' is not a valid integer
// value" with the text as passed (Windows-1251, shown in UTF-8).
std::int32_t StrToInt(std::string_view text);

// Signed decimal, a minus sign for negatives, no leading zeros.
std::string IntToStr(std::int64_t value);

}  // namespace text
