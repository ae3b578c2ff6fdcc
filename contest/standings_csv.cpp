#include "contest/standings_csv.h"

#include <algorithm>
#include <array>
#include <utility>

namespace contest {
namespace {

constexpr std::string_view kByteOrderMark = "\xEF\xBB\xBF";
constexpr std::string_view kFormulaStarts = "=+-@\t\r";
constexpr std::size_t kFolderColumn = [] {
  std::size_t column = 0;
  while (kStandingsColumns[column].name != "folder") ++column;
  return column;
}();

std::string Field(std::string_view cell, bool is_text) {
  std::string field;
  if (is_text && !cell.empty() && kFormulaStarts.find(cell.front()) != std::string_view::npos) {
    field += '\'';
  }
  field += cell;
  if (field.find_first_of(",\"\r\n") == std::string::npos) return field;
  std::string quoted = "\"";
  for (const char c : field) quoted += c == '"' ? std::string("\"\"") : std::string(1, c);
  return quoted + "\"";
}

template <typename Cell>
std::string Record(const std::array<Cell, kStandingsColumns.size()>& cells, bool guard_texts) {
  std::string record;
  for (std::size_t column = 0; column < cells.size(); ++column) {
    if (column > 0) record += ',';
    record += Field(cells[column], guard_texts && !kStandingsColumns[column].number);
  }
  return record + "\r\n";
}

std::array<std::string_view, kStandingsColumns.size()> Header() {
  std::array<std::string_view, kStandingsColumns.size()> header;
  for (std::size_t column = 0; column < header.size(); ++column) {
    header[column] = kStandingsColumns[column].name;
  }
  return header;
}

// The records of an RFC 4180 text, each a list of fields; a lone LF also ends a record.
std::vector<std::vector<std::string>> RecordsOf(std::string_view csv) {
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

}  // namespace

void WriteStandingsCsv(const std::vector<ContestLog>& logs, const text::ByteSink& write) {
  write(std::string(kByteOrderMark) + Record(Header(), false));
  for (const Placing& placing : Standings(logs)) write(Record(RowOf(placing), true));
}

std::optional<std::vector<std::string>> FoldersInStandingsCsv(std::string_view csv) {
  if (csv.starts_with(kByteOrderMark)) csv.remove_prefix(kByteOrderMark.size());
  const std::vector<std::vector<std::string>> records = RecordsOf(csv);
  const auto header = Header();
  if (records.empty() ||
      !std::equal(records[0].begin(), records[0].end(), header.begin(), header.end())) {
    return std::nullopt;
  }
  std::vector<std::string> folders;
  for (std::size_t i = 1; i < records.size(); ++i) {
    if (records[i].size() <= kFolderColumn) continue;
    std::string folder = records[i][kFolderColumn];
    if (folder.size() > 1 && folder[0] == '\'' &&
        kFormulaStarts.find(folder[1]) != std::string::npos) {
      folder.erase(0, 1);
    }
    folders.push_back(std::move(folder));
  }
  return folders;
}

}  // namespace contest
