#include "qsotally/column_picker.h"

#include "platform/large_buffer.h"

namespace qsotally {

std::string_view FieldOf(std::string_view line, char separator, std::int64_t column) {
  if (column <= 0) return {};
  // Fields are a few bytes long: a byte loop costs less than a search call for each, and this
  // runs for every line of every report.
  std::size_t start = 0;  // just after separator (column - 1)
  for (std::int64_t before = column - 1; before > 0; ++start) {
    if (start == line.size()) return {};
    if (line[start] == separator) --before;
  }
  std::size_t end = start;
  while (end < line.size() && line[end] != separator) ++end;
  return line.substr(start, end - start);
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
