#pragma once

#include <string>
#include <vector>

#include "qsotally/contest/contest_log.h"

namespace qsotally {

// standings.html: one page that needs nothing else, no script and no file from elsewhere,
// written as XHTML5 (well-formed XML that browsers read as HTML). The overall table of the
// standings, a row whose score differs from its claimed score marked; a bar chart (inline
// SVG) of the 20 highest scores; and a table for each category, ranked within it. Every text
// from a log is escaped.
std::string StandingsPage(const std::vector<ContestLog>& logs);

}  // namespace qsotally
