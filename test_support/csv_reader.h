#pragma once

// A strict reader of RFC 4180 text, the way a spreadsheet takes a CSV file in, for the fuzz
// targets to read back what the tools write.

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace test_support {

using CsvTable = std::vector<std::vector<std::string>>;

// The records of the text: fields split at commas, records ended by CR LF (the last one's
// optional); a field in quotation marks may hold commas, CR, LF and doubled quotation marks.
// Nothing when the text breaks the format: a quotation mark inside a field that does not
// begin with one, anything but a comma or CR LF after a closing one, an unclosed one, or a
// CR or LF outside quotation marks that is not a CR LF.
inline std::optional<CsvTable> ReadCsvStrictly(std::string_view csv) {
  CsvTable records;
  std::size_t at = 0;
  while (at < csv.size()) {
    std::vector<std::string> record;
    for (bool more_fields = true; more_fields;) {
      std::string field;
      if (at < csv.size() && csv[at] == '"') {
        for (++at;; ++at) {
          if (at == csv.size()) return std::nullopt;
          if (csv[at] != '"') {
            field += csv[at];
          } else if (at + 1 < csv.size() && csv[at + 1] == '"') {
            field += '"';
            ++at;
          } else {
            ++at;
            break;
          }
        }
      } else {
        for (; at < csv.size() && csv[at] != ',' && csv[at] != '\r' && csv[at] != '\n'; ++at) {
          if (csv[at] == '"') return std::nullopt;
          field += csv[at];
        }
      }
      record.push_back(field);
      more_fields = at < csv.size() && csv[at] == ',';
      if (more_fields) ++at;
    }
    records.push_back(record);
    if (at == csv.size()) break;
    if (csv.substr(at, 2) != "\r\n") return std::nullopt;
    at += 2;
  }
  return records;
}

}  // namespace test_support
