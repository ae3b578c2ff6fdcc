#include "contest/csv_fields.h"

#include <utility>

namespace contest {
namespace {

// The starts a guard goes before: a formula's, and the guard's own, so that a text that
// begins with ' is not taken for a guarded one.
constexpr std::string_view kGuardedStarts = "=+-@\t\r'";

}  // namespace

void AppendCsvField(std::string& record, std::string_view cell, bool guard_formula) {
  const bool guarded =
      guard_formula && !cell.empty() && kGuardedStarts.find(cell.front()) != std::string_view::npos;
  // Every byte looked at without a branch, which the compiler makes a few wide compares: a
  // search call per byte, or a stop at the first hit, costs more on millions of short cells.
  bool quoted = false;
  for (const char c : cell) quoted |= (c == ',') | (c == '"') | (c == '\r') | (c == '\n');
  if (quoted) record += '"';
  if (guarded) record += '\'';
  if (!quoted) {
    record += cell;
    return;
  }
  for (const char c : cell) {
    record += c;
    if (c == '"') record += '"';
  }
  record += '"';
}

std::string CsvField(std::string_view cell, bool guard_formula) {
  std::string field;
  AppendCsvField(field, cell, guard_formula);
  return field;
}

std::string UnguardedField(std::string field) {
  if (field.size() > 1 && field[0] == '\'' && kGuardedStarts.find(field[1]) != std::string::npos) {
    field.erase(0, 1);
  }
  return field;
}

CsvReading ReadCsv(std::string_view csv) {
  CsvReading reading;
  const auto fault = [&reading](CsvFault::Kind kind, std::size_t line) {
    if (!reading.fault) reading.fault = CsvFault{kind, line};
  };
  std::size_t line = 1;
  CsvRow row{line, {""}};
  bool quoted = false;
  bool quote_closed = false;  // the field's quoted part has ended
  std::size_t quote_line = 0;
  for (std::size_t i = 0; i < csv.size(); ++i) {
    const char c = csv[i];
    std::string& field = row.fields.back();
    if (quoted) {
      const bool escaped_quote = c == '"' && i + 1 < csv.size() && csv[i + 1] == '"';
      if (c == '"' && !escaped_quote) {
        quoted = false;
        quote_closed = true;
      } else {
        field += c;
      }
      i += escaped_quote ? 1 : 0;
    } else if (c == '"') {
      if (!field.empty() || quote_closed) fault(CsvFault::Kind::kStrayQuote, line);
      quoted = true;
      quote_line = line;
    } else if (c == ',') {
      row.fields.emplace_back();
      quote_closed = false;
    } else if (c == '\n') {
      reading.rows.push_back(std::move(row));
      row = CsvRow{line + 1, {""}};
      quote_closed = false;
    } else if (c != '\r') {
      if (quote_closed) fault(CsvFault::Kind::kStrayQuote, line);
      field += c;
    }
    if (c == '\n') ++line;
  }
  if (quoted) fault(CsvFault::Kind::kUnclosedQuote, quote_line);
  if (row.fields.size() > 1 || !row.fields.front().empty()) reading.rows.push_back(std::move(row));
  return reading;
}

std::vector<std::vector<std::string>> CsvRecords(std::string_view csv) {
  std::vector<std::vector<std::string>> records;
  for (CsvRow& row : ReadCsv(csv).rows) records.push_back(std::move(row.fields));
  return records;
}

}  // namespace contest
