#pragma once

#include <vector>

#include "contest/contest_log.h"
#include "text/text_file.h"

namespace contest {

// standings.html: one page that needs nothing else, no script and no file from elsewhere,
// written as XHTML5 (well-formed XML that browsers read as HTML). The overall table of the
// standings, a row whose score differs from its claimed score marked; a bar chart (inline
// SVG) of the 20 highest scores; and a table for each category, ranked within it. Every text
// from a log is escaped. After a cross-check the tables show its columns too, and each
// callsign that took part links to its check page. The page goes to `write` piece by piece.
void WriteStandingsPage(const std::vector<ContestLog>& logs, bool cross_checked,
                        const text::ByteSink& write);

}  // namespace contest
