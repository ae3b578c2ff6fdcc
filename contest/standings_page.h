#pragma once

#include <span>
#include <vector>

#include "contest/contest_log.h"
#include "contest/page_words.h"
#include "text/text_file.h"

namespace contest {

// standings.html: one page that needs nothing else, no script and no file from elsewhere,
// written as XHTML5 (well-formed XML that browsers read as HTML), that fits a window of any
// width. A bar chart (inline SVG, scaled to the width) of the 20 highest scores; the
// standings' rank, callsign, score and status, a row whose score differs from its claimed
// score marked; behind a toggle each, a table of the other columns of the standings and,
// after a cross-check, one of its columns; and the rank, callsign, score and status of each
// category, ranked within it. Callsigns show in upper case and log files by their names
// alone; every text from a log is escaped. After a cross-check each callsign that took part
// links to its check page, relative to the page, so the folder reads the same wherever it is
// published; and a section on the calls the logs worked that sent no log, `missing_logs`, the
// first of them and a link to missing-logs.csv. The page is in the language of `words`, and goes
// to `write` piece by piece.
void WriteStandingsPage(const std::vector<ContestLog>& logs, bool cross_checked,
                        std::span<const MissingLog> missing_logs, const PageWords& words,
                        const text::ByteSink& write);

}  // namespace contest
