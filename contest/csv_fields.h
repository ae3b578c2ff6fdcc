#pragma once

#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace contest {

// The CSV files the committee opens in a spreadsheet: RFC 4180, UTF-8 with a byte order mark
// (so that Excel reads it as UTF-8), CR LF after every record, a field quoted only when it
// holds a comma, a quotation mark or a line break.

inline constexpr std::string_view kUtf8ByteOrderMark = "\xEF\xBB\xBF";

// A text field that begins with = + - @, a tab or a CR, which a spreadsheet would take for a
// formula, gets a leading ' when `guard_formula`, which the spreadsheet then hides; so does
// one that begins with ', which the spreadsheet would hide.
std::string CsvField(std::string_view cell, bool guard_formula);
// The same, appended to a record being written.
void AppendCsvField(std::string& record, std::string_view cell, bool guard_formula);

// The text a guarded field stood for.
std::string UnguardedField(std::string field);

// The record of `cells`, its line break included; cell i is guarded when guard(i).
template <typename Cells, typename Guard>
std::string CsvRecord(const Cells& cells, Guard guard) {
  std::string record;
  for (std::size_t i = 0; i < std::size(cells); ++i) {
    if (i > 0) record += ',';
    record += CsvField(cells[i], guard(i));
  }
  return record + "\r\n";
}

// The records of an RFC 4180 text, each a list of fields; a lone LF also ends a record.
std::vector<std::vector<std::string>> CsvRecords(std::string_view csv);

}  // namespace contest
