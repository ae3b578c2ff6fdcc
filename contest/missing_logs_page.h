#pragma once

#include <span>
#include <string>

#include "contest/contest_log.h"
#include "contest/page_words.h"

namespace contest {

// The standings page's section on the calls the logs worked that sent no log: how many there
// are, the first 20 of missing-logs.csv (callsign, logs, lines) and a link to the whole file,
// relative to the page; in `words`' language.
std::string MissingLogsSection(std::span<const MissingLog> missing_logs, const PageWords& words);

}  // namespace contest
