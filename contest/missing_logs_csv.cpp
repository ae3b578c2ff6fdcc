/*
 * Builds the whole CSV as one string, a byte order mark and a heading record followed by the rows;
 * with no missing logs the heading stands alone.
 */
#include "contest/missing_logs_csv.h"

#include <array>

#include "contest/csv_fields.h"
#include "text/cp1251.h"
#include "text/decimal.h"

namespace contest {

std::string MissingLogsCsv(std::span<const MissingLog> missing_logs) {
  constexpr std::array<std::string_view, 3> kHeader = {"callsign", "logs", "lines"};
  std::string csv =
      std::string(kUtf8ByteOrderMark) + CsvRecord(kHeader, [](std::size_t) { return false; });
  for (const MissingLog& missing : missing_logs) {
    const std::array<std::string, 3> row = {text::Cp1251ToUtf8(missing.call),
                                            text::IntToStr(std::int64_t(missing.logs)),
                                            text::IntToStr(std::int64_t(missing.lines))};
    // Only column 0, the callsign, is text out of the logs; the other two are counts made here.
    csv += CsvRecord(row, [](std::size_t column) { return column == 0; });
  }
  return csv;
}

}  // namespace contest
