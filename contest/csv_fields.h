#pragma once

#include <cstdint>
#include <optional>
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

// A record of a CSV text and the line it begins on, from 1: a quoted field may span lines.
struct CsvRow {
  std::size_t line = 0;
  std::vector<std::string> fields;
};

// Where a text breaks RFC 4180, by the line the fault is on.
struct CsvFault {
  enum class Kind : std::uint8_t {
    kUnclosedQuote,  // a quoted field runs to the end of the text: its opening line
    kStrayQuote,     // a quotation mark within a field that does not begin with one, or text
                     // after a field's closing one
  };
  Kind kind;
  std::size_t line = 0;
};

// The records of a CSV text and its first fault. Records end at CR LF or a lone LF (a lone CR
// outside quotation marks is dropped); a final record without a line break counts unless it is
// empty, and an empty line is a record of one empty field. A text with faults is read as far as
// it goes: a stray quotation mark opens quoting as a field's first one does.
struct CsvReading {
  std::vector<CsvRow> rows;
  std::optional<CsvFault> fault;
};
CsvReading ReadCsv(std::string_view csv);

// The records of an RFC 4180 text, each a list of fields, read as ReadCsv reads them.
std::vector<std::vector<std::string>> CsvRecords(std::string_view csv);

}  // namespace contest
