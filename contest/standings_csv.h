#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "contest/standings.h"
#include "text/text_file.h"

namespace contest {

// standings.csv: RFC 4180, UTF-8 with a byte order mark (so that Excel reads it as UTF-8),
// CR LF after every record, a field quoted only when it holds a comma, a quotation mark or a
// line break. A text field that begins with = + - @, a tab or a CR, which a spreadsheet would
// take for a formula, gets a leading ', which the spreadsheet then hides.
// It goes to `write` a record at a time.
void WriteStandingsCsv(const std::vector<ContestLog>& logs, const text::ByteSink& write);

// The folders an earlier run's standings.csv names, as written; nothing when the text is not
// a standings.csv (its first record is not our header).
std::optional<std::vector<std::string>> FoldersInStandingsCsv(std::string_view csv);

}  // namespace contest
