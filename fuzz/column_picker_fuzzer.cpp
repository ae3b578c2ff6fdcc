// Holds PickColumn and ExtractColumn to a plain split: every separator ends a field, field c
// lies between separator c-1 and separator c, and a column of 0 or less or past the last field
// gives the empty text. No 8-bit counters: fields of any length and any number of them.
#include <fuzzer/FuzzedDataProvider.h>

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "fuzz/require.h"
#include "qsotally/column_picker.h"
#include "test_support/plain_rules.h"
#include "text/line_document.h"

namespace {

using fuzz::Require;

std::vector<std::string> SplitFields(std::string_view line, char separator) {
  std::vector<std::string> fields(1);
  for (const char c : line) {
    if (c == separator) {
      fields.emplace_back();
    } else {
      fields.back() += c;
    }
  }
  return fields;
}

std::string FieldOf(std::string_view line, char separator, std::int64_t column) {
  const std::vector<std::string> fields = SplitFields(line, separator);
  if (column <= 0 || column > static_cast<std::int64_t>(fields.size())) return "";
  return fields[static_cast<std::size_t>(column - 1)];
}

// Columns near the edges matter most: small ones, the old 8-bit wrap points, and the extremes.
std::int64_t ConsumeColumn(FuzzedDataProvider& in) {
  static constexpr std::int64_t kEdges[] = {INT64_MIN, INT32_MIN, -257, -256, -1,
                                            255,       256,       257,  511,  INT32_MAX};
  if (in.ConsumeBool()) return in.ConsumeIntegralInRange<std::int64_t>(-2, 12);
  if (in.ConsumeBool()) return in.PickValueInArray(kEdges);
  return in.ConsumeIntegral<std::int64_t>();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  FuzzedDataProvider in(data, size);
  const char separator = in.ConsumeBool() ? ' ' : in.ConsumeIntegral<char>();
  const std::int64_t column = ConsumeColumn(in);
  const std::int32_t extract_column = static_cast<std::int32_t>(
      column < INT32_MIN ? INT32_MIN : (column > INT32_MAX ? INT32_MAX : column));
  const std::string report = in.ConsumeRemainingBytesAsString();

  const std::string line = report.substr(0, report.find_first_of("\r\n"));
  Require(qsotally::PickColumn(line, separator, column) == FieldOf(line, separator, column),
          "PickColumn gives the field between separators c-1 and c");

  // The extraction rewrites each line in place, one after another, as the literal rule does.
  text::LineDocument doc(report);
  test_support::LiteralLines model(test_support::UpToNul(report));
  const int count = model.LineCount();
  for (int i = 0; i < count; ++i) {
    model.ReplacePieces(static_cast<std::size_t>(i), 1,
                        {FieldOf(model.Line(i), ' ', extract_column).substr(0, 9)});
  }
  qsotally::ExtractColumn(doc, extract_column);
  Require(doc.Text() == model.text(), "ExtractColumn keeps the first 9 characters of each field");
  return 0;
}
