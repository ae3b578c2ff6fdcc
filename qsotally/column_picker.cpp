#include "qsotally/column_picker.h"

namespace qsotally {

std::string PickColumn(std::string_view line, char separator, std::int64_t column) {
  if (column <= 0) return {};
  std::size_t start = 0;  // just after separator (field - 1)
  for (std::int64_t field = 1; field < column; ++field) {
    const std::size_t found = line.find(separator, start);
    if (found == std::string_view::npos) return {};
    start = found + 1;
  }
  const std::size_t end = line.find(separator, start);
  return std::string(line.substr(start, end == std::string_view::npos ? end : end - start));
}

void ExtractColumn(text::LineDocument& report, std::int32_t column) {
  const int count = report.LineCount();
  for (int i = 0; i < count; ++i) {
    const std::string field = PickColumn(report.LineView(i), ' ', column);
    report.ReplaceLine(i, std::string_view(field).substr(0, kCodeLength));
  }
}

}  // namespace qsotally
