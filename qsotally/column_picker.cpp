#include "qsotally/column_picker.h"

#include "platform/large_buffer.h"

namespace qsotally {

std::string_view FieldOf(std::string_view line, char separator, std::int64_t column) {
  if (column <= 0) return {};
  std::size_t start = 0;  // just after separator (field - 1)
  for (std::int64_t field = 1; field < column; ++field) {
    const std::size_t found = line.find(separator, start);
    if (found == std::string_view::npos) return {};
    start = found + 1;
  }
  const std::size_t end = line.find(separator, start);
  return line.substr(start, end == std::string_view::npos ? end : end - start);
}

std::string PickColumn(std::string_view line, char separator, std::int64_t column) {
  return std::string(FieldOf(line, separator, column));
}

// Each line is rewritten where it stands, so the result is built in one pass beside the text.
void ExtractColumn(text::LineDocument& report, std::int32_t column) {
  std::string codes;
  platform::ReserveLarge(codes, report.TextLength());
  report.ForEachLine([&](std::string_view line, bool line_break_follows) {
    codes += FieldOf(line, ' ', column).substr(0, kCodeLength);
    if (line_break_follows) codes += "\r\n";
  });
  report.AdoptText(std::move(codes));
}

}  // namespace qsotally
