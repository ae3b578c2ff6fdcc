#include "contest/csv_fields.h"

#include <algorithm>

namespace contest {
namespace {

// The starts a guard goes before: a formula's, and the guard's own, so that a text that
// begins with ' is not taken for a guarded one.
constexpr std::string_view kGuardedStarts = "=+-@\t\r'";

}  // namespace

void AppendCsvField(std::string& record, std::string_view cell, bool guard_formula) {
  const bool guarded =
      guard_formula && !cell.empty() && kGuardedStarts.find(cell.front()) != std::string_view::npos;
  // A byte loop: a search call per byte for any of four bytes costs more, on millions of cells.
  const bool quoted = std::any_of(cell.begin(), cell.end(), [](char c) {
    return c == ',' || c == '"' || c == '\r' || c == '\n';
  });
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

std::vector<std::vector<std::string>> CsvRecords(std::string_view csv) {
  std::vector<std::vector<std::string>> records;
  std::vector<std::string> record(1);
  bool quoted = false;
  for (std::size_t i = 0; i < csv.size(); ++i) {
    const char c = csv[i];
    if (quoted) {
      const bool escaped_quote = c == '"' && i + 1 < csv.size() && csv[i + 1] == '"';
      if (c == '"' && !escaped_quote) quoted = false;
      if (c != '"' || escaped_quote) record.back() += c;
      i += escaped_quote ? 1 : 0;
    } else if (c == '"') {
      quoted = true;
    } else if (c == ',') {
      record.emplace_back();
    } else if (c == '\n') {
      records.push_back(std::move(record));
      record.assign(1, "");
    } else if (c != '\r') {
      record.back() += c;
    }
  }
  if (record.size() > 1 || !record.front().empty()) records.push_back(std::move(record));
  return records;
}

}  // namespace contest
