#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

#include "text/line_document.h"

namespace qsotally {

// How many characters of a picked field make the report code that the classification reads.
inline constexpr std::size_t kCodeLength = 9;

// The text of field `column` of `line`, every separator ending a field: field c lies between
// separator c-1 and separator c (separator 0 is the start of the line; after the last
// separator the field runs to the end). Empty for a column of 0 or less, or past the last field.
std::string PickColumn(std::string_view line, char separator, std::int64_t column);
// The same field without a copy.
std::string_view FieldOf(std::string_view line, char separator, std::int64_t column);

// Replaces every line of the report with the first 9 characters of its field `column`
// (blank-separated); a line without that field becomes empty. The line count stays.
void ExtractColumn(text::LineDocument& report, std::int32_t column);

}  // namespace qsotally
