#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "contest/standings.h"
#include "text/text_file.h"

namespace contest {

// standings.csv (csv_fields.h), its text fields guarded against formulas, with the check's
// columns when `cross_checked`. It goes to `write` a record at a time.
void WriteStandingsCsv(const std::vector<ContestLog>& logs, bool cross_checked,
                       const text::ByteSink& write);

// The folders an earlier run's standings.csv names, as written; nothing when the text is not
// a standings.csv (its first record is not our header, with or without the check's columns).
std::optional<std::vector<std::string>> FoldersInStandingsCsv(std::string_view csv);

}  // namespace contest
