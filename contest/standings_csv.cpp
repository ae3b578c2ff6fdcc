/*
 * Writes the standings as CSV and reads the folder names back from such a text. Both directions
 * take their columns from kStandingsColumns, so changing a column name there makes previously
 * written files unrecognised.
 */
#include "contest/standings_csv.h"

#include <algorithm>

#include "contest/csv_fields.h"

namespace contest {
namespace {

// Found while compiling, which gives 4 here; without a "folder" column the search would run off
// the array and the build would fail.
constexpr std::size_t kFolderColumn = [] {
  std::size_t column = 0;
  while (kStandingsColumns[column].name != "folder") ++column;
  return column;
}();

std::vector<std::string_view> Header(bool cross_checked) {
  std::vector<std::string_view> header;
  for (const StandingsColumn& column : StandingsColumns(cross_checked)) {
    header.push_back(column.name);
  }
  return header;
}

bool IsHeader(const std::vector<std::string>& record, bool cross_checked) {
  const std::vector<std::string_view> header = Header(cross_checked);
  return std::equal(record.begin(), record.end(), header.begin(), header.end());
}

}  // namespace

void WriteStandingsCsv(const std::vector<ContestLog>& logs, bool cross_checked,
                       const text::ByteSink& write) {
  write(std::string(kUtf8ByteOrderMark) +
        CsvRecord(Header(cross_checked), [](std::size_t) { return false; }));
  for (const Placing& placing : Standings(logs)) {
    // Only text columns are guarded, so a negative difference such as -5 stays a plain number.
    write(CsvRecord(RowOf(placing, cross_checked),
                    [](std::size_t column) { return !kStandingsColumns[column].number; }));
  }
}

std::optional<std::vector<std::string>> FoldersInStandingsCsv(std::string_view csv) {
  // Left in place, the mark would be part of the first field, and "rank" would not match.
  if (csv.starts_with(kUtf8ByteOrderMark)) csv.remove_prefix(kUtf8ByteOrderMark.size());
  const std::vector<std::vector<std::string>> records = CsvRecords(csv);
  if (records.empty() || !(IsHeader(records[0], false) || IsHeader(records[0], true))) {
    return std::nullopt;
  }
  std::vector<std::string> folders;
  for (std::size_t i = 1; i < records.size(); ++i) {
    // A record too short to reach the folder column is passed over, not treated as an error.
    if (records[i].size() <= kFolderColumn) continue;
    folders.push_back(UnguardedField(records[i][kFolderColumn]));
  }
  return folders;
}

}  // namespace contest
